/*
 * Checks the conversion of typed Latin letters to kana, both for whole strings and one character
 * at a time. The table runs complete words through romajiToKana. The stream tests share a fixture
 * with a fresh converter per test: feed returns the text that has become final and keeps undecided
 * letters pending, until more input, a flush, a backspace or a clear deals with them.
 */
#include "platform/ui/RomajiConverter.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct KanaCase {
    const char* name;
    std::string_view romaji;
    std::string_view kana;
};
void PrintTo(const KanaCase& c, std::ostream* os) {
    *os << c.name;
}

class RomajiToKana : public testing::TestWithParam<KanaCase> {};

TEST_P(RomajiToKana, Converts) {
    EXPECT_EQ(romajiToKana(GetParam().romaji), GetParam().kana);
}

// A doubled consonant gives "っ" and its second letter starts the next kana, so "kitte" is ki, っ,
// te; the t of "tch" does the same. "nn" is a complete "ん", so "konnnyaku" reads ko, nn, nya, ku.
// A single n at the end, as in "shinbun", also becomes "ん". Letters that cannot form a kana, such
// as "kt", come out unchanged.
INSTANTIATE_TEST_SUITE_P(
    RomajiConverter, RomajiToKana,
    testing::Values(
        KanaCase{"Vowels", "aiueo", "あいうえお"},
        KanaCase{"Rows", "kasatanahamayarawagazadabapa", "かさたなはまやらわがざだばぱ"},
        KanaCase{"Alternatives", "shisichitichitsutufuhujizidizu", "ししちちちつつふふじじぢず"},
        KanaCase{"YouonAlternatives", "kyashasyachacyatyajajyazya", "きゃしゃしゃちゃちゃちゃじゃじゃじゃ"},
        KanaCase{"YouonRows", "nyuhyomyarigyubyopyadyu", "にゅひょみゃりぎゅびょぴゃぢゅ"},
        KanaCase{"ForeignSounds", "fafifefothidhi", "ふぁふぃふぇふぉてぃでぃ"},
        KanaCase{"WoParticle", "wowa", "をわ"}, KanaCase{"SmallKana", "xaxtultuxyalyoxtsu", "ぁっっゃょっ"},
        KanaCase{"Kyoto", "kyouto", "きょうと"}, KanaCase{"Tokyo", "tokyo", "ときょ"},
        KanaCase{"DoubledConsonant", "kitte", "きって"}, KanaCase{"DoubledBeforeYouon", "issho", "いっしょ"},
        KanaCase{"DoubledCh", "kocchi", "こっち"}, KanaCase{"Tch", "matcha", "まっちゃ"},
        KanaCase{"NBeforeConsonant", "shinbun", "しんぶん"}, KanaCase{"NBeforeP", "sanpo", "さんぽ"},
        KanaCase{"NApostrophe", "kon'ya", "こんや"}, KanaCase{"NnAndLongVowel", "ra-menn", "らーめん"},
        KanaCase{"NnThenNya", "konnnyaku", "こんにゃく"}, KanaCase{"UpperCase", "KANA", "かな"},
        KanaCase{"MixedCase", "ToKyo", "ときょ"}, KanaCase{"Punctuation", "hai,iie.", "はい、いいえ。"},
        KanaCase{"DigitsPassThrough", "ka2n3", "か2ん3"},
        KanaCase{"KanaPassThroughCommitsLetters", "kあ", "kあ"}, KanaCase{"ApostropheWithoutN", "a'", "あ'"},
        KanaCase{"ImpossibleLettersKept", "kt", "kt"}, KanaCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<KanaCase>& info) { return info.param.name; });

class RomajiStream : public testing::Test {
protected:
    RomajiConverter converter;
};

TEST_F(RomajiStream, PendingLettersAreThePreedit) {
    EXPECT_EQ(converter.feed(U'k'), "");
    EXPECT_EQ(converter.pending(), "k");
    // Upper-case input is lowered before it is kept, so the pending text reads "ky".
    EXPECT_EQ(converter.feed(U'Y'), "");
    EXPECT_EQ(converter.pending(), "ky");
    EXPECT_EQ(converter.feed(U'a'), "きゃ");
    EXPECT_EQ(converter.pending(), "");
}

TEST_F(RomajiStream, NCommitsOnlyWhenTheNextLetterDecides) {
    EXPECT_EQ(converter.feed(U'n'), "");
    // An n may still turn into na or nya, so it waits. The k rules that out: "ん" is returned and
    // the k becomes the new pending letter.
    EXPECT_EQ(converter.feed(U'k'), "ん");
    EXPECT_EQ(converter.pending(), "k");
    // "kn" can never become a kana, so the k is given up as a letter.
    EXPECT_EQ(converter.feed(U'n'), "k");
    EXPECT_EQ(converter.pending(), "n");
    EXPECT_EQ(converter.feed(U'i'), "に");
}

TEST_F(RomajiStream, BackspaceRemovesPendingLettersFirst) {
    // False means nothing was pending and the converter removed nothing.
    EXPECT_FALSE(converter.backspace());
    (void)converter.feed(U's');
    (void)converter.feed(U'h');
    EXPECT_TRUE(converter.backspace());
    EXPECT_EQ(converter.pending(), "s");
    EXPECT_EQ(converter.feed(U'a'), "さ");
    // The "さ" was already handed out by feed, so backspace no longer reaches it.
    EXPECT_FALSE(converter.backspace());
}

TEST_F(RomajiStream, FlushSettlesWhatIsPending) {
    (void)converter.feed(U'n');
    // At a flush a lone n counts as "ん", while other unfinished letters come out as they were
    // typed.
    EXPECT_EQ(converter.flush(), "ん");
    EXPECT_EQ(converter.pending(), "");
    (void)converter.feed(U'k');
    EXPECT_EQ(converter.flush(), "k");
    EXPECT_EQ(converter.flush(), "");
    (void)converter.feed(U'k');
    // Unlike flush, clear throws the pending k away without returning it.
    converter.clear();
    EXPECT_EQ(converter.pending(), "");
    EXPECT_EQ(converter.flush(), "");
}

TEST_F(RomajiStream, OtherCharactersCommitPendingFirst) {
    (void)converter.feed(U'n');
    // The settled n comes before the new character in the same returned string, which keeps the
    // typing order.
    EXPECT_EQ(converter.feed(U'-'), "んー");
    (void)converter.feed(U'k');
    EXPECT_EQ(converter.feed(U'1'), "k1");
    EXPECT_EQ(converter.feed(U'ア'), "ア");
}

}  // namespace
}  // namespace platform
