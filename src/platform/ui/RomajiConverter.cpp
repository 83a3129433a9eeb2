/*
 * Turns Latin letters typed one at a time into UTF-8 hiragana. Each letter goes through feed()
 * into pending_, where resolve() looks it up in a sorted copy of the table and either commits text
 * or waits for more letters. Between calls pending_ is either empty or the beginning of a longer
 * table key, so it holds at most three letters, as in "xts". Any other character first forces out
 * what is pending. The end of the input must be marked with flush(), or a final "n" stays pending.
 */
#include "platform/ui/RomajiConverter.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/ui/Utf8.hpp"

namespace platform {
namespace {

using Entry = std::pair<std::string_view, std::string_view>;

// Apart from "n" (waiting for "na" and the like), no key is a prefix of another,
// so a full match can be committed at once.
constexpr Entry kTable[] = {
    {"a", "あ"},     {"i", "い"},     {"u", "う"},     {"e", "え"},     {"o", "お"},     {"ka", "か"},
    {"ki", "き"},    {"ku", "く"},    {"ke", "け"},    {"ko", "こ"},    {"ca", "か"},    {"cu", "く"},
    {"co", "こ"},    {"ci", "し"},    {"ce", "せ"},    {"qa", "くぁ"},  {"qi", "くぃ"},  {"qu", "く"},
    {"qe", "くぇ"},  {"qo", "くぉ"},  {"kwa", "くぁ"}, {"gwa", "ぐぁ"}, {"ga", "が"},    {"gi", "ぎ"},
    {"gu", "ぐ"},    {"ge", "げ"},    {"go", "ご"},    {"sa", "さ"},    {"si", "し"},    {"shi", "し"},
    {"su", "す"},    {"se", "せ"},    {"so", "そ"},    {"za", "ざ"},    {"zi", "じ"},    {"ji", "じ"},
    {"zu", "ず"},    {"ze", "ぜ"},    {"zo", "ぞ"},    {"ta", "た"},    {"ti", "ち"},    {"chi", "ち"},
    {"tu", "つ"},    {"tsu", "つ"},   {"te", "て"},    {"to", "と"},    {"da", "だ"},    {"di", "ぢ"},
    {"du", "づ"},    {"de", "で"},    {"do", "ど"},    {"na", "な"},    {"ni", "に"},    {"nu", "ぬ"},
    {"ne", "ね"},    {"no", "の"},    {"ha", "は"},    {"hi", "ひ"},    {"hu", "ふ"},    {"fu", "ふ"},
    {"he", "へ"},    {"ho", "ほ"},    {"ba", "ば"},    {"bi", "び"},    {"bu", "ぶ"},    {"be", "べ"},
    {"bo", "ぼ"},    {"pa", "ぱ"},    {"pi", "ぴ"},    {"pu", "ぷ"},    {"pe", "ぺ"},    {"po", "ぽ"},
    {"ma", "ま"},    {"mi", "み"},    {"mu", "む"},    {"me", "め"},    {"mo", "も"},    {"ya", "や"},
    {"yi", "い"},    {"yu", "ゆ"},    {"ye", "いぇ"},  {"yo", "よ"},    {"ra", "ら"},    {"ri", "り"},
    {"ru", "る"},    {"re", "れ"},    {"ro", "ろ"},    {"la", "ぁ"},    {"li", "ぃ"},    {"lu", "ぅ"},
    {"le", "ぇ"},    {"lo", "ぉ"},    {"xa", "ぁ"},    {"xi", "ぃ"},    {"xu", "ぅ"},    {"xe", "ぇ"},
    {"xo", "ぉ"},    {"wa", "わ"},    {"wi", "うぃ"},  {"wu", "う"},    {"we", "うぇ"},  {"wo", "を"},
    {"wha", "うぁ"}, {"whi", "うぃ"}, {"whu", "う"},   {"whe", "うぇ"}, {"who", "うぉ"}, {"wyi", "ゐ"},
    {"wye", "ゑ"},   {"va", "ゔぁ"},  {"vi", "ゔぃ"},  {"vu", "ゔ"},    {"ve", "ゔぇ"},  {"vo", "ゔぉ"},
    {"n", "ん"},     {"nn", "ん"},    {"xn", "ん"},    {"kya", "きゃ"}, {"kyi", "きぃ"}, {"kyu", "きゅ"},
    {"kye", "きぇ"}, {"kyo", "きょ"}, {"gya", "ぎゃ"}, {"gyi", "ぎぃ"}, {"gyu", "ぎゅ"}, {"gye", "ぎぇ"},
    {"gyo", "ぎょ"}, {"sya", "しゃ"}, {"syi", "しぃ"}, {"syu", "しゅ"}, {"sye", "しぇ"}, {"syo", "しょ"},
    {"sha", "しゃ"}, {"shu", "しゅ"}, {"she", "しぇ"}, {"sho", "しょ"}, {"zya", "じゃ"}, {"zyi", "じぃ"},
    {"zyu", "じゅ"}, {"zye", "じぇ"}, {"zyo", "じょ"}, {"ja", "じゃ"},  {"ju", "じゅ"},  {"je", "じぇ"},
    {"jo", "じょ"},  {"jya", "じゃ"}, {"jyi", "じぃ"}, {"jyu", "じゅ"}, {"jye", "じぇ"}, {"jyo", "じょ"},
    {"tya", "ちゃ"}, {"tyi", "ちぃ"}, {"tyu", "ちゅ"}, {"tye", "ちぇ"}, {"tyo", "ちょ"}, {"cha", "ちゃ"},
    {"chu", "ちゅ"}, {"che", "ちぇ"}, {"cho", "ちょ"}, {"cya", "ちゃ"}, {"cyi", "ちぃ"}, {"cyu", "ちゅ"},
    {"cye", "ちぇ"}, {"cyo", "ちょ"}, {"dya", "ぢゃ"}, {"dyi", "ぢぃ"}, {"dyu", "ぢゅ"}, {"dye", "ぢぇ"},
    {"dyo", "ぢょ"}, {"tsa", "つぁ"}, {"tsi", "つぃ"}, {"tse", "つぇ"}, {"tso", "つぉ"}, {"tha", "てゃ"},
    {"thi", "てぃ"}, {"thu", "てゅ"}, {"the", "てぇ"}, {"tho", "てょ"}, {"dha", "でゃ"}, {"dhi", "でぃ"},
    {"dhu", "でゅ"}, {"dhe", "でぇ"}, {"dho", "でょ"}, {"twu", "とぅ"}, {"dwu", "どぅ"}, {"nya", "にゃ"},
    {"nyi", "にぃ"}, {"nyu", "にゅ"}, {"nye", "にぇ"}, {"nyo", "にょ"}, {"hya", "ひゃ"}, {"hyi", "ひぃ"},
    {"hyu", "ひゅ"}, {"hye", "ひぇ"}, {"hyo", "ひょ"}, {"fa", "ふぁ"},  {"fi", "ふぃ"},  {"fe", "ふぇ"},
    {"fo", "ふぉ"},  {"fya", "ふゃ"}, {"fyu", "ふゅ"}, {"fyo", "ふょ"}, {"bya", "びゃ"}, {"byi", "びぃ"},
    {"byu", "びゅ"}, {"bye", "びぇ"}, {"byo", "びょ"}, {"pya", "ぴゃ"}, {"pyi", "ぴぃ"}, {"pyu", "ぴゅ"},
    {"pye", "ぴぇ"}, {"pyo", "ぴょ"}, {"mya", "みゃ"}, {"myi", "みぃ"}, {"myu", "みゅ"}, {"mye", "みぇ"},
    {"myo", "みょ"}, {"rya", "りゃ"}, {"ryi", "りぃ"}, {"ryu", "りゅ"}, {"rye", "りぇ"}, {"ryo", "りょ"},
    {"xya", "ゃ"},   {"xyu", "ゅ"},   {"xyo", "ょ"},   {"lya", "ゃ"},   {"lyu", "ゅ"},   {"lyo", "ょ"},
    {"xtu", "っ"},   {"xtsu", "っ"},  {"ltu", "っ"},   {"ltsu", "っ"},  {"xwa", "ゎ"},   {"lwa", "ゎ"},
    {"xka", "ヵ"},   {"xke", "ヶ"},   {"lka", "ヵ"},   {"lke", "ヶ"},
};

// Sorting places each key directly before the longer keys that begin with it, which lookup()
// depends on. The table is built on the first call and never changed afterwards, so pointers into
// it remain valid for as long as the program uses them.
const std::vector<Entry>& sortedTable() {
    static const std::vector<Entry> table = [] {
        std::vector<Entry> t(std::begin(kTable), std::end(kTable));
        std::sort(t.begin(), t.end());
        return t;
    }();
    return table;
}

// The two fields are independent. "ka" sets only kana, "k" sets only longerExists, "n" sets both,
// and "kk" sets neither.
struct Lookup {
    const std::string_view* kana = nullptr;  // when key is an entry
    bool longerExists = false;               // when some longer entry starts with key
};

Lookup lookup(std::string_view key) {
    const auto& table = sortedTable();
    Lookup result;
    // Finds the first key not less than the one asked for. For "ky" that is "kya", so a bare
    // prefix lands on its first continuation. An empty key lands on the first entry and reports
    // longerExists with no kana.
    auto it = std::lower_bound(table.begin(), table.end(), key,
                               [](const Entry& e, std::string_view k) { return e.first < k; });
    if (it != table.end() && it->first == key) {
        result.kana = &it->second;
        // Stepping past the exact match leaves the only neighbour that needs checking for a
        // continuation. Each key must be listed once: a duplicate would pass for a longer entry,
        // and resolve() would hold the kana back.
        ++it;
    }
    result.longerExists = it != table.end() && it->first.starts_with(key);
    return result;
}

bool isVowel(char c) {
    return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o';
}

}  // namespace

// Each pass either stops or removes one letter, so the loop ends. Several letters can be given up
// in one call: "shs" commits "s" and "h" and leaves the last "s" pending.
void RomajiConverter::resolve(std::string& out) {
    while (!pending_.empty()) {
        const Lookup whole = lookup(pending_);
        // Must be tested before kana. "n" has both flags set, and committing it here would turn
        // "na" into んあ instead of な.
        if (whole.longerExists) return;  // may still grow into a kana
        if (whole.kana) {
            out += *whole.kana;
            pending_.clear();
            return;
        }
        // pending_ can never become a kana: settle its head and retry the rest.
        // Only "n" is both an entry and a prefix, so the head is at most "n".
        const char first = pending_[0], second = pending_.size() > 1 ? pending_[1] : '\0';
        // With "nk" the head "n" gives ん and "k" stays for the next kana. The substring is a
        // temporary, but head.kana points into the static table and so outlives it.
        if (const Lookup head = lookup(pending_.substr(0, 1)); head.kana) {
            out += *head.kana;
        } else if ((first == second && !isVowel(first)) || (first == 't' && second == 'c')) {
            // Only the first letter of the pair is used up. "kka" gives っ at the second "k", then
            // か from the "k" that stayed and the "a"; "tchi" likewise gives っち.
            out += "っ";
        } else {
            // Nothing can begin with these letters, so the first goes out as typed. "tsya" gives
            // "t" and then しゃ.
            out += first;
        }
        pending_.erase(0, 1);
    }
}

std::string RomajiConverter::feed(char32_t c) {
    if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
    std::string out;
    if (c >= U'a' && c <= U'z') {
        // Only ASCII letters get here, so one byte of pending_ is one letter, and resolve() can
        // index and erase by byte.
        pending_ += static_cast<char>(c);
        resolve(out);
        return out;
    }
    // The apostrophe is used up as a separator: "kan'i" gives かんい, where "kani" gives かに. After
    // anything but a lone "n" it is an ordinary character and is passed through below.
    if (c == U'\'' && pending_ == "n") {
        pending_.clear();
        return "ん";
    }
    // Pending letters were typed before c, so they must be committed ahead of it: "n." gives ん。
    // and "k-" gives kー.
    out = flush();
    switch (c) {
        case U'-':
            out += "ー";
            break;
        case U',':
            out += "、";
            break;
        case U'.':
            out += "。";
            break;
        default:
            appendUtf8(out, c);
            break;
    }
    return out;
}

std::string RomajiConverter::flush() {
    std::string out;
    const Lookup whole = lookup(pending_);
    // A kana is found only for "n", the one key that can be left pending; "ky" goes out as "ky".
    // With nothing pending, the result is empty.
    out += whole.kana ? std::string(*whole.kana) : pending_;
    pending_.clear();
    return out;
}

bool RomajiConverter::backspace() {
    if (pending_.empty()) return false;
    // Needs no new lookup, since a shortened beginning of a key is still a beginning: "ky" goes
    // back to "k".
    pending_.pop_back();
    return true;
}

std::string romajiToKana(std::string_view romaji) {
    RomajiConverter converter;
    std::string out;
    for (char32_t c : utf8ToU32(romaji)) out += converter.feed(c);
    // Without the flush, "hon" would end as ほ, with its "n" still waiting.
    return out + converter.flush();
}

}  // namespace platform
