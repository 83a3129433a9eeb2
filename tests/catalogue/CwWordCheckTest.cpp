// The word check of a crossword play after every change, the clear it
// starts, the check of a generated grid against its category's words, the
// kana-normalised word lists and the genre suggestion.

#include <gtest/gtest.h>

#include "stages/StageFixtures.hpp"

#include <string>
#include <vector>

#include "platform/engine/Clock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Scene.hpp"
#include "catalogue/AppStageGenre.hpp"
#include "catalogue/crossword/CwExtentions.hpp"
#include "catalogue/crossword/CwField.hpp"
#include "stages/crossword/CwGamePage.hpp"
#include "catalogue/crossword/CwResumeData.hpp"

using namespace stages;
using stagetest::StageModelTest;

namespace {

// A play page whose clear sequence takes a few frames and is counted.
class CountingGamePage : public CwGamePage {
public:
    int clears = 0;
    platform::Task clearedTask() override {
        ++clears;
        for (int i = 0; i < 3; ++i) co_await platform::nextFrame();
    }
};

class CwWordCheckTest : public StageModelTest {
protected:
    // A row word of two cells at the top left, and a column word of three
    // through its first cell: the answers ココ and コアラ, both editable.
    CwGrid grid() {
        auto cells = std::make_shared<CwWordFrameList>();
        CwWordFrame::make("コ", "", cells, 0, 0);
        CwWordFrame::make("コ", "", cells, 1, 0);
        CwWordFrame::make("ア", "", cells, 0, 1);
        CwWordFrame::make("ラ", "", cells, 0, 2);
        return cells;
    }
    static void type(CwField& field, const std::vector<std::string>& now) {
        for (size_t i = 0; i < now.size(); ++i) field.wordFrames->at(i)->nowWord = now[i];
        field.onWordChanged();
    }
    const CwWordFrame& head() const { return *cells_->at(0); }

    std::shared_ptr<CwStageCategory> category = stagetest::cwCategory("k", "ココ;コアラ;ここあ;ゴアラ");
    CwGrid cells_;
};

TEST_F(CwWordCheckTest, EachWordIsRightWrongOrNotFilledAfterEveryChange) {
    category->addWords = "コイ;こばら";
    struct Case {
        const char* what;
        std::vector<std::string> now;  // コ, コ, ア, ラ
        const CwWordOkNgType* row;
        const CwWordOkNgType* column;
    };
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
        EXPECT_EQ(cells_->at(1)->okngTypes[0], &CwWordOkNgType::UNDEFINED)
            << "only a word's first cell is marked";
    }
}

TEST_F(CwWordCheckTest, WithoutACrosswordCategoryOnlyTheAnswersPass) {
    cells_ = grid();
    auto plain = std::make_shared<AppStageCategory>();
    for (const std::shared_ptr<AppStageCategory>& other : {plain, std::shared_ptr<AppStageCategory>()}) {
        CwField field(nullptr, other, cells_, {});
        type(field, {"ゴ", "コ", "ア", "ラ"});
        EXPECT_EQ(head().okngTypes[0], &CwWordOkNgType::NG);
        type(field, {"こ", "こ", "あ", "ら"});
        EXPECT_EQ(head().okngTypes[0], &CwWordOkNgType::OK);
    }
}

class ClearTest : public CwWordCheckTest {
protected:
    void SetUp() override {
        page = &scene.createObject("game").addComponent<CountingGamePage>();
        scene.finishBuild();
        record = std::make_shared<CwResumeData>("7", "k.01");
        page->cwm = std::make_shared<CwManager>(page, record);
        cells_ = grid();
    }
    platform::FakeClock clock;
    platform::Scene scene{&clock};
    platform::HeadlessDriver driver{scene, &clock};
    CountingGamePage* page = nullptr;
    std::shared_ptr<CwResumeData> record;
};

TEST_F(ClearTest, AllWordsRightStartsTheClearOnce) {
    CwField field(page, category, cells_, {});
    EXPECT_EQ(page->clears, 0) << "an empty grid is not cleared";
    type(field, {"コ", "コ", "ア", ""});
    EXPECT_EQ(page->clears, 0) << "one word is not filled";
    type(field, {"コ", "コ", "ア", "ラ"});
    EXPECT_EQ(page->clears, 1);
    type(field, {"こ", "こ", "ア", "ラ"});
    EXPECT_EQ(page->clears, 1) << "checked again while the clear plays";
    driver.run(5);
    field.onWordChanged();
    EXPECT_EQ(page->clears, 2) << "a clear that has ended starts again while the record is not cleared";
}

TEST_F(ClearTest, ShowModeAndOtherPagesStartNoClear) {
    record->clearedYmd = "20240101000000";
    CwField shown(page, category, cells_, {});
    type(shown, {"コ", "コ", "ア", "ラ"});
    EXPECT_EQ(page->clears, 0) << "a cleared record is only shown";
    record->clearedYmd.clear();
    record->retired = true;
    shown.onWordChanged();
    EXPECT_EQ(page->clears, 0) << "nor is a retired one";

    record->retired = false;
    page->cwm = nullptr;
    shown.onWordChanged();
    EXPECT_EQ(page->clears, 0) << "no play built yet";

    CwField noPage(nullptr, category, cells_, {});
    noPage.onWordChanged();
    EXPECT_EQ(page->clears, 0);
}

TEST_F(CwWordCheckTest, AGeneratedGridPassesOnlyWhenEveryRunIsAWordNotAnAddedWord) {
    cells_ = grid();
    EXPECT_TRUE(CwExtentions::wordExistsCheck(*cells_, category.get()));
    EXPECT_EQ(head().okngTypes[0], &CwWordOkNgType::OK);

    category->words = "ココ";
    category->addWords = "コアラ";
    EXPECT_FALSE(CwExtentions::wordExistsCheck(*cells_, category.get())) << "added words do not count";
    EXPECT_EQ(head().okngTypes[1], &CwWordOkNgType::NG);

    category->words = "ココ;コアラ";
    EXPECT_TRUE(CwExtentions::wordExistsCheck(*cells_, category.get()))
        << "the list is read again once it changes";

    cells_->at(3)->goalWord = "";
    EXPECT_FALSE(CwExtentions::wordExistsCheck(*cells_, category.get()));
    EXPECT_EQ(head().okngTypes[1], &CwWordOkNgType::NOT_FILLED);
    EXPECT_FALSE(CwExtentions::wordExistsCheck(*grid(), nullptr));
    EXPECT_TRUE(CwExtentions::wordExistsCheck(CwWordFrameList{}, category.get())) << "a grid without words";
}

TEST_F(CwWordCheckTest, TheNormalisedListsFollowTheirWords) {
    EXPECT_EQ(category->wordsHiragana(), ";ここ;こあら;ここあ;ごあら;");
    category->words = "";
    EXPECT_EQ(category->wordsHiragana(), ";;");
    category->words = "タ々";
    category->addWords = "イカ";
    EXPECT_EQ(category->wordsHiragana(), ";たた;");
    EXPECT_EQ(category->allWordsHiragana(), ";たた;いか;");
    category->addWords = "イカ;タコ";
    EXPECT_EQ(category->allWordsHiragana(), ";たた;いか;たこ;") << "a filled list that changes";
}

TEST_F(StageModelTest, AGenreIsSuggestedByItsExactName) {
    auto language = std::make_shared<AppStageGenre>("言語", "01_language", 1);
    AppStageCategory::stageGenres = {language, AppStageGenre::otherGenre()};
    EXPECT_EQ(CwExtentions::suggestGenre("言語"), language);
    EXPECT_EQ(CwExtentions::suggestGenre("01_language"), language);
    EXPECT_EQ(CwExtentions::suggestGenre("01_Language"), AppStageGenre::otherGenre());
    EXPECT_EQ(CwExtentions::suggestGenre("なし"), AppStageGenre::otherGenre());
}

}  // namespace
