// The word check of a crossword play after every change, the clear it
// starts, the check of a generated grid against its category's words, the
// kana-normalised word lists and the genre suggestion.

#include <gtest/gtest.h>

#include "catalogue/StageFixtures.hpp"

#include <string>
#include <vector>

#include "catalogue/AppStageGenre.hpp"
#include "catalogue/crossword/CwExtentions.hpp"
#include "catalogue/crossword/CwField.hpp"
#include "catalogue/crossword/CwResumeData.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Scene.hpp"

using namespace catalogue;
using stagetest::StageModelTest;

namespace {

// Types letters into a small grid through CwField and reads the verdicts back from the cells. Row
// and column share cell 0: cells 0 and 1 make the row word, cells 0, 2 and 3 the column word.
// Their verdicts land in that first cell's okngTypes, index 0 for the row and 1 for the column.
// The field and the test work on the same cells through cells_, so a test fills cells_ before it
// builds a field or calls head().
class CwWordCheckTest : public StageModelTest {
protected:
    static CwGrid grid() { return stagetest::kokoKoalaGrid(); }
    static void type(CwField& field, const std::vector<std::string>& now) { stagetest::type(field, now); }
    const CwWordFrame& head() const { return *cells_->at(0); }

    // ゴアラ differs from the answer コアラ by its first letter alone, so a column can be right without
    // being the answer. Each test gets a fresh category, so tests may rewrite its lists.
    std::shared_ptr<CwStageCategory> category = stagetest::cwCategory("k", "ココ;コアラ;ここあ;ゴアラ");
    CwGrid cells_;
};

TEST_F(CwWordCheckTest, EachWordIsRightWrongOrNotFilledAfterEveryChange) {
    category->addWords = "コイ;こばら";
    struct Case {
        const char* what;
        std::vector<std::string> now;  // コ, コ, ア, ラ
        // The verdicts are shared static objects, compared by address.
        const CwWordOkNgType* row;
        const CwWordOkNgType* column;
    };
    // Expected verdicts follow from the two runs. ゴ, コ, ア, ラ gives the row ゴコ, which is in no
    // list, and the column ゴアラ, which is. コ, ア, ア, ア gives the row コア, which merely begins コアラ, so
    // a match must cover a whole word. 々 stands for the letter before it, so こ々 reads ここ.
    const std::vector<Case> cases = {
        {"nothing typed", {"", "", "", ""}, &CwWordOkNgType::NOT_FILLED, &CwWordOkNgType::NOT_FILLED},
        {"one cell empty", {"コ", "コ", "ア", ""}, &CwWordOkNgType::OK, &CwWordOkNgType::NOT_FILLED},
        {"the answers", {"コ", "コ", "ア", "ラ"}, &CwWordOkNgType::OK, &CwWordOkNgType::OK},
        {"hiragana for katakana", {"こ", "こ", "あ", "ら"}, &CwWordOkNgType::OK, &CwWordOkNgType::OK},
        {"the repeat mark", {"こ", "々", "あ", "ら"}, &CwWordOkNgType::OK, &CwWordOkNgType::OK},
        {"another word of the category", {"ゴ", "コ", "ア", "ラ"}, &CwWordOkNgType::NG, &CwWordOkNgType::OK},
        {"an added word", {"コ", "イ", "バ", "ラ"}, &CwWordOkNgType::OK, &CwWordOkNgType::OK},
        {"part of a word", {"コ", "ア", "ア", "ア"}, &CwWordOkNgType::NG, &CwWordOkNgType::NG},
        {"wrong", {"タ", "コ", "ア", "ラ"}, &CwWordOkNgType::NG, &CwWordOkNgType::NG},
    };
    cells_ = grid();
    CwField field(nullptr, category, cells_, {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        type(field, c.now);
        EXPECT_EQ(head().okngTypes[0], c.row);
        EXPECT_EQ(head().okngTypes[1], c.column);
        // Cell 1 lies inside the row word and starts none, so its entry keeps the initial value.
        EXPECT_EQ(cells_->at(1)->okngTypes[0], &CwWordOkNgType::UNDEFINED)
            << "only a word's first cell is marked";
    }
}

TEST_F(CwWordCheckTest, WithoutACrosswordCategoryOnlyTheAnswersPass) {
    cells_ = grid();
    auto plain = std::make_shared<AppStageCategory>();
    // A category of the base type and a null one must behave alike: there is no word list to
    // consult, but hiragana still matches the katakana answers.
    for (const std::shared_ptr<AppStageCategory>& other : {plain, std::shared_ptr<AppStageCategory>()}) {
        CwField field(nullptr, other, cells_, {});
        type(field, {"ゴ", "コ", "ア", "ラ"});
        EXPECT_EQ(head().okngTypes[0], &CwWordOkNgType::NG);
        type(field, {"こ", "こ", "あ", "ら"});
        EXPECT_EQ(head().okngTypes[0], &CwWordOkNgType::OK);
    }
}

// The page that shows a grid, as the grid sees it (the crossword play page
// is one; its own tests cover the clear sequence it starts).
struct CountingPage : platform::Component, CwFieldPage {
    // A count rather than a flag, so that repeated calls show.
    int told = 0;
    void onAllWordsCorrect() override { ++told; }
};

TEST_F(CwWordCheckTest, ThePageIsToldEachTimeEveryWordIsRight) {
    platform::FakeClock clock;
    platform::Scene scene{&clock};
    // The scene owns the page and the fields hold a plain pointer to it, so the scene is declared
    // before them and outlives them.
    auto& page = scene.createObject("game").addComponent<CountingPage>();
    cells_ = grid();
    CwField field(&page, category, cells_, {});
    EXPECT_EQ(page.told, 0) << "an empty grid is not right";
    type(field, {"コ", "コ", "ア", ""});
    EXPECT_EQ(page.told, 0) << "one word is not filled";
    type(field, {"コ", "コ", "ア", "ラ"});
    EXPECT_EQ(page.told, 1);
    type(field, {"こ", "こ", "ア", "ラ"});
    EXPECT_EQ(page.told, 2) << "told again at every check that passes";

    // With no words, "every word is right" would hold trivially; the field must still stay silent.
    CwField emptyGrid(&page, category, std::make_shared<CwWordFrameList>(), {});
    emptyGrid.onWordChanged();
    EXPECT_EQ(page.told, 2) << "a grid without words tells nothing";
    // The cells still hold the right letters typed above, so this check passes with no page to
    // tell and must cope with the null.
    CwField noPage(nullptr, category, cells_, {});
    noPage.onWordChanged();
    EXPECT_EQ(page.told, 2);
}

TEST_F(CwWordCheckTest, AGeneratedGridPassesOnlyWhenEveryRunIsAWordNotAnAddedWord) {
    cells_ = grid();
    // Nothing has been typed here: this check reads each cell's goalWord, not its nowWord, and
    // still writes its verdicts into the first cells.
    EXPECT_TRUE(CwExtentions::wordExistsCheck(*cells_, category.get()));
    EXPECT_EQ(head().okngTypes[0], &CwWordOkNgType::OK);

    // The column コアラ is now only an added word. That would pass while playing, but not for a
    // generated grid.
    category->words = "ココ";
    category->addWords = "コアラ";
    EXPECT_FALSE(CwExtentions::wordExistsCheck(*cells_, category.get())) << "added words do not count";
    EXPECT_EQ(head().okngTypes[1], &CwWordOkNgType::NG);

    category->words = "ココ;コアラ";
    EXPECT_TRUE(CwExtentions::wordExistsCheck(*cells_, category.get()))
        << "the list is read again once it changes";

    // Blanking ラ, the column's last letter, leaves the row ココ whole and makes the column unfilled.
    cells_->at(3)->goalWord = "";
    EXPECT_FALSE(CwExtentions::wordExistsCheck(*cells_, category.get()));
    EXPECT_EQ(head().okngTypes[1], &CwWordOkNgType::NOT_FILLED);
    EXPECT_FALSE(CwExtentions::wordExistsCheck(*grid(), nullptr));
    EXPECT_TRUE(CwExtentions::wordExistsCheck(CwWordFrameList{}, category.get())) << "a grid without words";
}

TEST_F(CwWordCheckTest, TheNormalisedListsFollowTheirWords) {
    // Separators on both ends let a whole word be found as ";word;". Voiced marks survive the
    // folding, so ごあら and こあら stay different words.
    EXPECT_EQ(category->wordsHiragana(), ";ここ;こあら;ここあ;ごあら;");
    category->words = "";
    EXPECT_EQ(category->wordsHiragana(), ";;");
    category->words = "タ々";
    category->addWords = "イカ";
    EXPECT_EQ(category->wordsHiragana(), ";たた;");
    // Added words go into the combined list only; wordsHiragana above leaves them out.
    EXPECT_EQ(category->allWordsHiragana(), ";たた;いか;");
    // Only addWords changes here, so the combined list has to notice a change in either source.
    category->addWords = "イカ;タコ";
    EXPECT_EQ(category->allWordsHiragana(), ";たた;いか;たこ;") << "a filled list that changes";
}

TEST_F(StageModelTest, AGenreIsSuggestedByItsExactName) {
    auto language = std::make_shared<AppStageGenre>("言語", "01_language", 1);
    // The lookup searches this static list, which the fixture's TearDown empties again.
    AppStageCategory::stageGenres = {language, AppStageGenre::otherGenre()};
    EXPECT_EQ(CwExtentions::suggestGenre("言語"), language);
    EXPECT_EQ(CwExtentions::suggestGenre("01_language"), language);
    // One capital letter is enough to miss: matching is case-sensitive, and a miss falls back to
    // the shared other genre.
    EXPECT_EQ(CwExtentions::suggestGenre("01_Language"), AppStageGenre::otherGenre());
    EXPECT_EQ(CwExtentions::suggestGenre("なし"), AppStageGenre::otherGenre());
}

}  // namespace
