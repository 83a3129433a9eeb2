// The crossword stage generator: the patterns a word laid across a line must
// match, the fitting place of a word, and whole runs on the built-in country
// words and on inputs that could make a run hang or build broken stages.

#include <gtest/gtest.h>

#include "catalogue/CwGeneratorFixture.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "catalogue/AppCategoryLevelType.hpp"
#include "catalogue/TamvoksStages.hpp"
#include "catalogue/crossword/CwAdminTool.hpp"
#include "catalogue/crossword/CwExtentions.hpp"
#include "catalogue/crossword/CwField.hpp"
#include "catalogue/crossword/CwStage.hpp"
#include "framework/Exceptions.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/Random.hpp"

namespace T = framework::Tamvoks;
using namespace catalogue;
using Outcome = CwAdminTool::Outcome;
using Strings = std::vector<std::string>;

namespace {

using gentest::CwGeneratorTest;

// Keeps the order in which the patterns came, so the comparisons below pin their order as well as
// their text.
Strings patternTexts(const std::vector<CwLinePattern>& patterns) {
    Strings out;
    for (const auto& p : patterns) out.push_back(p.toString());
    return out;
}

// Each pattern is one way for a word to take in letters of the line: end on a letter, run on past
// it, or begin at it. The gap bounds count free cells, and the gap after the last letter counts no
// further than column 6. With あ in column 3, up to three letters fit before it (columns 0 to 2)
// and up to three after it (columns 4 to 6). A letter in column 0 has no room before it, so no
// separate pattern begins at it, and a letter in column 7 gives no pattern.
TEST(CwLinePatterns, ALetterWithFreeRoomOnBothSidesGivesThreePatterns) {
    struct Case {
        std::u32string row;  // columns 0..7 of row 1; rows 0 and 2 are empty
        Strings patterns;
    };
    // In the fourth row one free cell lies between あ and い, so a word through both needs exactly
    // one letter there, written as {1,1}.
    const std::vector<Case> cases = {
        {U"...あ....", {"^.{0,3}あ$", "^.{0,3}あ.{0,3}$", "^あ.{0,3}$"}},
        {U"あ.......", {"^.{0,0}あ$", "^.{0,0}あ.{0,6}$"}},
        {U"......あ.", {"^.{0,6}あ.{0,0}$", "^あ.{0,0}$"}},
        {U".あ.い...", {"^.{0,1}あ$", "^.{0,1}あ.{1,1}い$", "^.{0,1}あ.{1,1}い.{0,3}$", "^い.{0,3}$"}},
        {U"あい.....", {"^.{0,0}あ.{0,0}い$", "^.{0,0}あ.{0,0}い.{0,5}$"}},
        {U".......あ", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::u32ToUtf8(c.row));
        // The empty rows above and below keep side cells out of this test, so the bounds come from
        // the row's own letters alone.
        auto grid = stagetest::gridOf({U"........", c.row, U"........"});
        EXPECT_EQ(patternTexts(CwExtentions::createHorizontalRegex(*grid, 1)), c.patterns);
    }
}

// A new letter in a cell with a neighbour across the line would form an unintended word there, so
// such a cell counts as a wall. The room before い is therefore column 3 alone, which gives {0,1},
// although columns 2 and 3 are both empty.
TEST(CwLinePatterns, ACellBesideTheLineBlocksItAndSplitsThePatterns) {
    auto grid = stagetest::gridOf({
        U"..か.....",
        U".あ..い..",
    });
    // Column 2 of row 1 has か above it: あ must end before it, い begins after it.
    EXPECT_EQ(patternTexts(CwExtentions::createHorizontalRegex(*grid, 1)),
              (Strings{"^.{0,1}あ.{0,0}$", "^.{0,1}い$", "^.{0,1}い.{0,2}$", "^い.{0,2}$"}));
    // Down column 1 the wall is row 0, which has か at its right, so nothing may come before あ and
    // the bound is {0,0}. Below あ in row 1, rows 2 to 10 are nine free cells, hence {0,9}.
    EXPECT_EQ(patternTexts(CwExtentions::createVerticalRegex(*grid, 1)),
              (Strings{"^.{0,0}あ$", "^.{0,0}あ.{0,9}$"}))
        << "a column scans rows 0 to 10";
}

// Both sides have to be normalised for a match: the grid's katakana ア becomes あ inside the
// pattern, and the tested word goes through normalised() before matches().
TEST(CwLinePatterns, GridLettersMatchOnlyThemselvesAfterKanaNormalisation) {
    auto grid = stagetest::gridOf({U"........", U"..ア.....", U"........"});
    const auto patterns = CwExtentions::createHorizontalRegex(*grid, 1);
    // A word suits the line as soon as one pattern takes it, so a false result means that none of
    // them did.
    auto anyMatch = [&](const std::string& word) {
        for (const auto& p : patterns)
            if (p.matches(CwExtentions::normalised(word))) return true;
        return false;
    };
    // あ stands in column 2, so a word may have at most two letters before the one that lands on
    // it. かあ has one, while いういあ would need three.
    EXPECT_TRUE(anyMatch("あい"));
    EXPECT_TRUE(anyMatch("かあ"));
    EXPECT_TRUE(anyMatch("ああああ"));
    EXPECT_FALSE(anyMatch("いう")) << "no あ";
    EXPECT_FALSE(anyMatch("いういあ")) << "three letters before あ, where two fit";

    // Words may hold characters with a meaning in regular expressions. A grid letter must go into
    // the pattern as a literal, or the "$" here would act as an anchor and ab could match.
    auto dots = stagetest::gridOf({U"........", U"..$.....", U"........"});
    const auto dollar = CwExtentions::createHorizontalRegex(*dots, 1);
    auto matchesDollar = [&](const std::string& word) {
        for (const auto& p : dollar)
            if (p.matches(CwExtentions::normalised(word))) return true;
        return false;
    };
    EXPECT_TRUE(matchesDollar("a$b"));
    EXPECT_TRUE(matchesDollar("$"));
    EXPECT_FALSE(matchesDollar("ab")) << "\"$\" is a letter, not the end of the text";
    EXPECT_FALSE(matchesDollar("a.b"));
}

// The index functions return the starting column or row, or -1 when there is no place. かあ has to
// put its あ on column 4 and so starts at 3. かかあ would start at 2, where its new first letter would
// touch い in row 1.
TEST(CwPlacement, AWordFitsAtTheLeftmostPlaceThatMeetsALetterAndNoSideCell) {
    auto grid = stagetest::gridOf({
        U"....あ...",
        U"..い.....",
    });
    const auto& cells = *grid;
    EXPECT_EQ(CwExtentions::horizontalAdjustIndex(cells, "かあ", 0), 3);
    EXPECT_EQ(CwExtentions::horizontalAdjustIndex(cells, "アか", 0), 4) << "katakana meets hiragana";
    EXPECT_EQ(CwExtentions::horizontalAdjustIndex(cells, "かかあ", 0), -1) << "column 2 has い below it";
    EXPECT_EQ(CwExtentions::horizontalAdjustIndex(cells, "かき", 0), -1) << "a word must meet a letter";
    // Going down column 4 the word's あ lies on the grid's あ in row 0, and う goes into the empty
    // cell below it.
    EXPECT_EQ(CwExtentions::verticalAdjustIndex(cells, "あう", 4), 0);
    EXPECT_EQ(CwExtentions::horizontalAdjustIndex(cells, "人々", 1), -1);

    // The word takes columns 3 to 5 of row 0. New cells go to the end of the list, so the run is
    // read from the last cell, which also proves that the new cells join up with the old あ.
    CwExtentions::horizontalAdjustNew(grid, "かあき", 0);
    EXPECT_EQ(stagetest::letters(grid->back()->horizontalBranch()), "かあき");
    EXPECT_EQ(grid->size(), 4u) << "the existing あ is kept, two cells are added";
    // Where the index functions answer -1, the laying functions throw. The catch is written out
    // because the message, with its word and column, is checked too.
    try {
        CwExtentions::verticalAdjustNew(grid, "ぬぬ", 7);
        FAIL() << "no place";
    } catch (const framework::IllegalStateException& e) {
        EXPECT_STREQ(e.what(), "adjY 特定失敗 [word=ぬぬ, x=7]");
    }
    // Eight letters fill a row of eight only from column 0, so this start would need a column past
    // 7.
    EXPECT_THROW(CwExtentions::horizontalNew(grid, "あいうえおかきく", 1, 5), framework::ArgumentException)
        << "never a cell outside the grid";
}

// A scene with the generator, driven frame by frame.

TEST_F(CwGeneratorTest, TheCountryWordsMakeTenSoundStagesAtEveryLevel) {
    const Strings words = AppSettings::builtInWords().get("official_country");
    for (const AppCategoryLevelType* level : AppCategoryLevelType::values()) {
        // Several seeds per level make it less likely that one lucky sequence of random choices
        // hides a fault in the rules.
        for (uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(level->name()) + " seed " + std::to_string(seed));
            auto category = categoryOf(words);
            // The seed is set right before each run, so a failing level and seed from the trace
            // can be repeated alone.
            tool->random.seed(seed);
            // A true result says that the run came to an end, not that it succeeded; a refused run
            // gives true as well. The outcome has to be checked separately.
            ASSERT_TRUE(generate(category, 10, level));
            EXPECT_EQ(tool->lastRun().outcome, Outcome::Completed);
            ASSERT_EQ(category->stages->size(), 10u);
            expectSoundStages(category);
            // The level's minimum is held against the mean of the ten stages, since a single grid
            // may fall below it. With a minimum of 0.40, a mean of 0.36 would still pass and 0.34
            // would not.
            double open = 0;
            for (const auto& s : *category->stages)
                open += CwExtentions::openRate(*std::static_pointer_cast<CwStage>(s)->wordFrames());
            EXPECT_GE(open / 10, level->openRateMin - 0.05) << "about the level's share of cells is open";
        }
    }
}

// Both runs start from a new category and the same seed. Comparing the written lines covers the
// member keys and the cells with their order and states, so a choice that depends on anything but
// the seed and the words shows up here.
TEST_F(CwGeneratorTest, TheSameSeedMakesTheSameStages) {
    const Strings words = AppSettings::builtInWords().get("official_country");
    Strings lines[2];
    for (auto& out : lines) {
        auto category = categoryOf(words);
        tool->random.seed(42);
        ASSERT_TRUE(generate(category, 3));
        for (const auto& s : *category->stages) out.push_back(s->toEscapedLineString());
    }
    EXPECT_EQ(lines[0], lines[1]);
}

// The slice budget may decide where a run pauses, but must not influence a random choice.
// Otherwise a change of budget would change the stages made from a given seed.
TEST_F(CwGeneratorTest, HowTheWorkFallsIntoFramesNeverChangesTheStages) {
    const Strings words = AppSettings::builtInWords().get("official_country");
    struct Case {
        int sliceBudget;
        Strings lines;
        int frames = 0;
    };
    // The budgets must go from large to small, because the frame count of each case is compared
    // with that of the case before it.
    std::vector<Case> cases = {{CwAdminTool::kDefaultSliceBudget, {}}, {2000, {}}, {50, {}}};
    for (auto& c : cases) {
        auto category = categoryOf(words);
        tool->random.seed(9);
        tool->sliceBudget = c.sliceBudget;
        ASSERT_TRUE(generate(category, 5));
        // The count is a member of the fixture and belongs to the run just made, so it is copied
        // before the next case starts.
        c.frames = frames;
        for (const auto& s : *category->stages) c.lines.push_back(s->toEscapedLineString());
    }
    for (size_t i = 1; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].sliceBudget);
        EXPECT_EQ(cases[i].lines, cases[0].lines);
        EXPECT_GT(cases[i].frames, cases[i - 1].frames) << "a smaller slice takes more frames";
    }
}

TEST_F(CwGeneratorTest, AFrameHoldsManyLaidWordsAndTheWidgetShowsTheLatestStepOfEachFrame) {
    // Counts what the generator shows, frame by frame.
    struct Counter : platform::Component, CwFieldView {
        // Steps counts both binds and cell selections, wordsShown the binds alone. Showing or
        // hiding the widget counts as neither.
        int steps = 0, wordsShown = 0;
        void bind(shell::VelmoraPage*, std::shared_ptr<CwField>) override {
            ++steps;
            ++wordsShown;
        }
        void selectCell(int, int) override { ++steps; }
        void setShown(bool) override {}
    };
    auto& widget = scene.createObject("grid").addComponent<Counter>();
    tool->cwFieldPrefab = &widget;
    // Open mode makes the generator bind the widget after each laid word, which is what lets binds
    // stand for words here.
    tool->openMode = true;
    auto category = categoryOf(AppSettings::builtInWords().get("official_country"));
    // The task is started by hand instead of through generate(), so that the counters can be read
    // around each single frame.
    platform::TaskHandle h = tool->startTask(tool->createQ(category, 10, &AppCategoryLevelType::NORMAL));
    int runFrames = 0, framesShowingNothing = 0;
    // The cap turns a run that hangs into a failed assertion below instead of a test program that
    // does not end.
    for (; h.running() && runFrames < 100000; ++runFrames) {
        const int before = widget.steps;
        driver.step();
        // The frame in which the run finishes is left out, as it may have nothing more to show.
        if (h.running() && widget.steps == before) ++framesShowingNothing;
    }
    ASSERT_FALSE(h.running());
    ASSERT_EQ(tool->lastRun().outcome, Outcome::Completed);
    EXPECT_EQ(framesShowingNothing, 0) << "each frame of the run shows how far it has come";
    // The widget must be bound more than three times per frame on average: 100 frames need at
    // least 301 binds. One word per frame would fail.
    EXPECT_LT(runFrames * 3, widget.wordsShown) << "no frame waits for the word it laid";
}

TEST_F(CwGeneratorTest, NewStagesAreNumberedAfterTheOnesTheCategoryHas) {
    auto category = categoryOf(AppSettings::builtInWords().get("official_country"));
    // Twelve stages with the keys 01 to 12 make the next free number 13, and their indexes 0 to 11
    // put the first new stage at index 12.
    for (int i = 1; i <= 12; ++i) stagetest::addStage(category, T::format("{0:00}", i) + ",0:0:f:ア");
    // The publish state selects the closing text: a category already uploaded is told to upload
    // again, where the others are told to publish.
    category->publishState = &AppStageCategoryPublishState::UPLOADED;
    ASSERT_TRUE(generate(category, 2));
    ASSERT_EQ(category->stages->size(), 14u);
    EXPECT_EQ(category->stages->at(12)->memberKey, "13");
    EXPECT_EQ(category->stages->at(13)->memberKey, "14");
    EXPECT_EQ(category->stages->at(12)->stageId, "gen.13");
    // Index 12 is the first generated stage; the ones before it are the single-cell stages added
    // by hand above.
    expectSoundStages(category, 12);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "作成済 0 / 2");
    EXPECT_EQ(texts.back(), "追加完了! 結果を確認して、問題を再アップロードしてみましょう！");
}

// With nothing to make, the closing text is the sole text shown; not even a "0 / 0" progress line
// comes before it.
TEST_F(CwGeneratorTest, NoStageAskedForAddsNoneAndStillCompletes) {
    auto category = categoryOf(AppSettings::builtInWords().get("official_country"));
    ASSERT_TRUE(generate(category, 0));
    EXPECT_TRUE(category->stages->empty());
    EXPECT_EQ(tool->lastRun().outcome, Outcome::Completed);
    EXPECT_EQ(texts, (Strings{"作成完了! 結果を確認して、問題を公開してみましょう！"}));
}

TEST_F(CwGeneratorTest, ACentreWordIsLaidDownTheMiddleColumn) {
    struct Case {
        std::string word;
        int firstRow;
    };
    // The first row is half of the rows left over, rounded down: (12 - n) / 2. Five letters leave
    // seven rows and start at row 3, seven letters leave five and start at row 2, and twelve fill
    // the column from row 0.
    const std::vector<Case> cases = {
        {"あいうえおかきくけこさし", 0}, {"あいうえお", 3}, {"あいうえおか", 3}, {"あいうえおかき", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        // A category of one word leaves the random choice no alternative, so the result can be
        // compared exactly.
        auto category = categoryOf({c.word});
        // The preparing phase has to run first, since the centre word is drawn from the goal words
        // it sets up.
        platform::Task prepare = tool->phase0_prepareGoalWords(category);
        tool->startTask(std::move(prepare));
        auto cells = std::make_shared<CwWordFrameList>();
        ASSERT_EQ(tool->phase1_putCenterWord(cells, false), c.word);
        const size_t n = platform::utf8ToU32(c.word).size();
        ASSERT_EQ(cells->size(), n);
        EXPECT_EQ(cells->front()->x, 4);
        EXPECT_EQ(cells->front()->y, c.firstRow);
        EXPECT_EQ(cells->back()->y, c.firstRow + static_cast<int>(n) - 1);
        // The laid word must be recorded as used, or the same grid could take it a second time.
        EXPECT_EQ(tool->alreadyExistsGoalWords.back(), c.word);
    }
}

TEST_F(CwGeneratorTest, ACancelEndsTheRunWithinAFrameAndAddsNothing) {
    auto category = categoryOf(AppSettings::builtInWords().get("official_country"));
    // A hundred stages are asked for so that the run is still far from its end when the third grid
    // is accepted.
    platform::Task task = tool->createQ(category, 100, &AppCategoryLevelType::EASY);
    platform::TaskHandle h = tool->startTask(std::move(task));
    // Cancelled in the middle of the run: some grids accepted, most still to come.
    auto accepted = [&] { return std::find(texts.begin(), texts.end(), "作成済 3 / 100") != texts.end(); };
    for (int i = 0; h.running() && !accepted() && i < 100000; ++i) driver.step();
    ASSERT_TRUE(accepted());
    ASSERT_TRUE(h.running());
    const size_t textsBefore = texts.size();
    tool->cancel();
    driver.step();
    EXPECT_FALSE(h.running());
    EXPECT_EQ(tool->lastRun().outcome, Outcome::Cancelled);
    // Three grids had been accepted by then, yet the category stays empty: accepted grids are held
    // back while the run goes on, so a cancel needs no clearing up in the category.
    EXPECT_TRUE(category->stages->empty());
    EXPECT_EQ(texts.size(), textsBefore) << "the progress text is left as it was";
}

TEST_F(CwGeneratorTest, InOpenModeTheWidgetShowsEachStepAndIsBoundAtTheEndOfEachGrid) {
    // The grid widget as the generator uses it (the stage pages' CwFieldPrefab,
    // which a bind switches on).
    struct Recorder : platform::Component, CwFieldView {
        int binds = 0, selections = 0;
        std::vector<std::string> calls;
        std::shared_ptr<CwField> cwField;
        void bind(shell::VelmoraPage*, std::shared_ptr<CwField> f) override {
            ++binds;
            calls.push_back("bind");
            // The field is kept so that the test can compare the last grid shown with the finished
            // stages.
            cwField = std::move(f);
            gameObject().setActive(true);
        }
        void selectCell(int, int) override {
            ++selections;
            calls.push_back("select");
        }
        void setShown(bool shown) override {
            calls.push_back(shown ? "show" : "hide");
            gameObject().setActive(shown);
        }
    };
    auto& widget = scene.createObject("grid").addComponent<Recorder>();
    tool->cwFieldPrefab = &widget;
    auto category = categoryOf(AppSettings::builtInWords().get("official_country"));
    ASSERT_TRUE(generate(category, 2));
    ASSERT_FALSE(widget.calls.empty());
    EXPECT_EQ(widget.calls.front(), "hide") << "the widget is switched off as the run starts";
    // Outside open mode a grid is bound once when it is built, rejected grids included. The extra
    // bind puts an accepted grid back on show at the end.
    EXPECT_EQ(widget.binds, tool->lastRun().gridsBuilt + 1)
        << "once per grid when not in open mode, and once more at the end";
    EXPECT_EQ(widget.selections, 0);
    ASSERT_NE(widget.cwField, nullptr);
    EXPECT_TRUE(widget.gameObject().activeSelf());
    // It ends on a grid that became a stage, not on the last one tried.
    const std::string shownLine = CwExtentions::convertToStageString(*widget.cwField->wordFrames, "01");
    // The "01" passed above is a placeholder key. What follows the first comma is compared,
    // because cwFieldLineString holds the cells without their key.
    bool isAStage = false;
    for (const auto& stage : *category->stages)
        if (auto* cw = dynamic_cast<CwStage*>(stage.get()))
            isAStage |= shownLine.substr(shownLine.find(',') + 1) == cw->cwFieldLineString;
    EXPECT_TRUE(isAStage);

    tool->openMode = true;
    // The count starts again because the next check sets the binds of this second run against its
    // own number of built grids.
    widget.binds = 0;
    auto shown = categoryOf(AppSettings::builtInWords().get("official_country"));
    ASSERT_TRUE(generate(shown, 1));
    EXPECT_GT(widget.selections, 0) << "each chosen cell";
    EXPECT_GT(widget.binds, 2 * tool->lastRun().gridsBuilt)
        << "bound at the start, after each word and at the end";
}

TEST_F(CwGeneratorTest, HardInputsEndWithStagesOrAClearReason) {
    // The fixed seed gives the same five thousand words each time, so a failure can be repeated.
    platform::Random words(7);
    const std::u32string kana =
        U"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわ";
    Strings many;
    while (many.size() < 5000) {
        // The upper bound of range() is exclusive, as the index into kana requires, so words have
        // two to seven letters.
        std::u32string w;
        for (int i = 0, n = words.range(2, 8); i < n; ++i)
            w += kana[words.range(0, static_cast<int>(kana.size()))];
        many.push_back(platform::u32ToUtf8(w));
    }
    const Strings country = AppSettings::builtInWords().get("official_country");
    struct Case {
        const char* what;
        Strings words;
        int qnum;
        // Several outcomes are allowed where the random choices decide whether the words suffice.
        // What matters is that the run ends and gives a reason.
        std::set<Outcome> outcomes;
        int leftOut;
    };
    // Among the words with pattern characters, three are left out: "a,b", "x:y" and "a.*". They
    // hold the comma, colon and asterisk that separate the parts of a stage line, so their cells
    // could not be read back.
    const std::vector<Case> cases = {
        {"exactly ten words for a hundred stages",
         Strings(country.begin(), country.begin() + 10),
         100,
         {Outcome::WordsRanOut, Outcome::AttemptLimit},
         0},
        {"words that share no letters",
         {"あい", "うえ", "おか", "きく", "けこ", "さし", "すせ", "そた", "ちつ", "てと"},
         5,
         {Outcome::AttemptLimit},
         0},
        {"one word repeated", Strings(20, "アメリカ"), 3, {Outcome::AttemptLimit}, 0},
        {"words with the repeat mark",
         {"ひとびと", "人々", "時々", "ときどき", "々々", "佐々木", "木々", "ささき", "とき", "きと", "ひと",
          "びと", "々", "人人", "時時"},
         3,
         {Outcome::Completed, Outcome::WordsRanOut, Outcome::AttemptLimit},
         0},
        {"words with pattern characters",
         {"a.b", "(ab)", "[a]", "a?b", "b+a", "^ab", "ab$", "a|b", "..", "a.*", "(.)", "b.a", "?+", "$^",
          "a,b", "x:y"},
         3,
         {Outcome::Completed, Outcome::WordsRanOut, Outcome::AttemptLimit},
         3},
        {"blank lines",
         {"アメリカ", "", "  ", "\n", "イギリス", "\r", "アイルランド", "イタリア", "スイス", "イラン"},
         3,
         {Outcome::Completed, Outcome::WordsRanOut, Outcome::AttemptLimit},
         3},
        {"five thousand words", many, 3, {Outcome::Completed}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto category = categoryOf(c.words);
        tool->random.seed(11);
        platform::LogCapture log;
        ASSERT_TRUE(generate(category, c.qnum)) << "the run ended";
        const auto& report = tool->lastRun();
        EXPECT_TRUE(c.outcomes.count(report.outcome))
            << static_cast<int>(report.outcome) << " " << report.reason;
        EXPECT_EQ(report.wordsLeftOut, c.leftOut);
        // The category was empty before the run, so its size must equal the reported number.
        EXPECT_EQ(static_cast<int>(category->stages->size()), report.added);
        // Stopping early is not a cancel: the stages made so far are kept and must be sound, while
        // the reason goes to the log and a notice about too few words to the user.
        if (report.outcome != Outcome::Completed) {
            EXPECT_LT(report.added, c.qnum);
            EXPECT_FALSE(report.reason.empty());
            EXPECT_TRUE(log.contains(report.reason));
            EXPECT_NE(std::find(texts.begin(), texts.end(), "問題数に対して単語が少ないようです。"),
                      texts.end());
        } else {
            EXPECT_EQ(report.added, c.qnum);
        }
        expectSoundStages(category);
        // Without this, the notice left by an earlier case would satisfy the search for it in a
        // later one.
        texts.clear();
    }
}

// A refusal is an ordinary end of the run with its own outcome, so generate() still returns true
// and no stage is added.
TEST_F(CwGeneratorTest, AMissingCategoryOrLevelIsRefused) {
    ASSERT_TRUE(generate(nullptr, 3));
    EXPECT_EQ(tool->lastRun().outcome, Outcome::Refused);
    auto category = categoryOf(AppSettings::builtInWords().get("official_country"));
    ASSERT_TRUE(generate(category, 3, nullptr));
    EXPECT_EQ(tool->lastRun().outcome, Outcome::Refused);
    EXPECT_TRUE(category->stages->empty());
}

}  // namespace
