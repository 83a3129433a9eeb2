// The crossword stage line and its grid: reading and writing cells, the
// words as runs, bad lines from other players, the saved cells of a resume
// record and the point rule.

#include <gtest/gtest.h>

#include "catalogue/StageFixtures.hpp"

#include <string>
#include <vector>

#include "catalogue/TamvoksStages.hpp"
#include "catalogue/crossword/CwExtentions.hpp"
#include "catalogue/crossword/CwField.hpp"
#include "catalogue/crossword/CwResumeData.hpp"
#include "catalogue/crossword/CwStage.hpp"
#include "framework/Exceptions.hpp"
#include "framework/Json.hpp"
#include "framework/SpriteLib.hpp"
#include "platform/engine/Log.hpp"

namespace T = framework::Tamvoks;
using namespace catalogue;
using stagetest::letters;
using stagetest::StageModelTest;

namespace {

// Checks the crossword model from its text form to its score. A stage line is parsed into a flat
// list of cells, words are derived from that list as runs along rows and columns, and a field lays
// a play or a saved record over cells built from the stage. The tests share one category per test,
// and many add stages to it first, because a stage's id, place and points depend on the category
// that holds it. The last test stands apart from the fixture and covers how a typed letter is
// shown.
class CwGridTest : public StageModelTest {
protected:
    std::shared_ptr<CwStageCategory> category = stagetest::cwCategory("k", "アリ;トリ");
};

// The key stands before the comma, cells are separated by asterisks, and each cell reads column,
// row, state letter, answer. リ at column 4, row 2 ends both アリ going down and トリ going across,
// which makes two words out of three cells.
TEST_F(CwGridTest, AStageLineBecomesCellsInOrderWithItsWords) {
    auto stage = stagetest::addStage(category, "07,4:1:f:ア*4:2:e:リ*3:2:f:ト");
    EXPECT_EQ(stage->stageId, "k.07");
    EXPECT_EQ(stage->memberKey, "07");
    EXPECT_EQ(stage->stageName.ja(), "07");
    EXPECT_EQ(stage->stageName.en(), "07");
    EXPECT_EQ(stage->categoryKey, "k");
    EXPECT_EQ(stage->clearBorderTime, 1000000000);
    EXPECT_EQ(stage->crossWordGroupCount, 2);

    const auto& cells = *stage->wordFrames();
    ASSERT_EQ(cells.size(), 3u);
    struct Want {
        int x, y;
        const CwWordFrameState* state;
        std::string goal, now;
    };
    // Cells keep the order of the line and are not sorted by position: ト lies left of リ but comes
    // third. A closed cell has its answer in goalWord and an empty nowWord.
    const Want want[] = {{4, 1, &CwWordFrameState::WORD_FIX, "ア", "ア"},
                         {4, 2, &CwWordFrameState::WORD_EDITABLE, "リ", ""},
                         {3, 2, &CwWordFrameState::WORD_FIX, "ト", "ト"}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i]->x, want[i].x);
        EXPECT_EQ(cells[i]->y, want[i].y);
        EXPECT_EQ(cells[i]->state, want[i].state);
        EXPECT_EQ(cells[i]->goalWord, want[i].goal);
        EXPECT_EQ(cells[i]->nowWord, want[i].now);
        EXPECT_EQ(cells[i]->okngTypes[0], &CwWordOkNgType::UNDEFINED);
    }
    // Index 0 holds the words along rows and index 1 those down columns. Each is found under its
    // first cell, so トリ needs the cell of ト, cells[2].
    const CwWordGroups words = CwExtentions::extractWordFrameGroups(cells);
    ASSERT_EQ(words[0].size(), 1u);
    ASSERT_EQ(words[1].size(), 1u);
    EXPECT_EQ(letters(words[0].get(cells[2])), "トリ") << "the row word, keyed by its first cell";
    EXPECT_EQ(letters(words[1].get(cells[0])), "アリ");
    // A cell can start a new word only in a direction where it has no neighbour yet. リ has one
    // both ways, while ア is taken downwards and still free across.
    EXPECT_FALSE(cells[1]->newBranchCreatable()) << "リ is a crossing";
    EXPECT_TRUE(cells[0]->newBranchCreatable());
    EXPECT_TRUE(cells[0]->horizontalFree());
    EXPECT_FALSE(cells[0]->verticalFree());
}

// An unknown or empty state letter does not make a line bad; the cell is read as closed. Falling
// back to open would give the answer away.
TEST_F(CwGridTest, OnlyTheLetterFOpensACell) {
    for (const char* letter : {"f", "m", "e", "n", "x", ""}) {
        SCOPED_TRACE(letter);
        auto stage = std::make_shared<CwStage>(category, std::string("01,0:0:") + letter + ":ア");
        const auto& cell = stage->wordFrames()->at(0);
        const bool opened = std::string(letter) == "f";
        EXPECT_EQ(cell->state, opened ? &CwWordFrameState::WORD_FIX : &CwWordFrameState::WORD_EDITABLE);
        EXPECT_EQ(cell->nowWord, opened ? "ア" : "");
        EXPECT_EQ(cell->goalWord, "ア");
    }
}

TEST_F(CwGridTest, BadLinesGiveNoStageAndALogLineWhileSmallFaultsAreReadAround) {
    // Columns run from 0 to 7 and rows from 0 to 11, so 8, 12 and -1 are each just outside. In the
    // last line a single cell out of range spoils a stage whose first cell is good.
    for (const std::string line :
         {"no comma", "01,8:0:f:ア", "01,0:12:f:ア", "01,-1:0:f:ア*0:0:f:イ", "01,0:0:f:ア*3:99:e:イ"}) {
        SCOPED_TRACE(line);
        platform::LogCapture log;
        // Lines can come from other players, so a bad one is answered with null and a log entry
        // instead of an exception that would stop the loading.
        EXPECT_EQ(Tamvoks::toStage(line, category), nullptr);
        EXPECT_TRUE(log.contains(line)) << "the line is logged";
        EXPECT_EQ(log.lines().size(), 2u) << "the error, then the line";
    }
    EXPECT_EQ(Tamvoks::toStage("01,0:0:f:ア", nullptr), nullptr) << "no category";

    // The first line has a piece with two parts, which is skipped, and one with five, whose last
    // part is ignored. In the second, a:b becomes 0:0, so ウ and エ are neighbours and form one
    // word. A key with no cells is still a stage.
    const auto read =
        Tamvoks::toStages({"01,0:0:f:ア*1:0*1:0:e:イ:extra", "02,a:b:f:ウ*1:0:f:エ", "03,", "bad"}, category);
    ASSERT_EQ(read.size(), 3u) << "only the bad line is dropped";
    auto s1 = std::static_pointer_cast<CwStage>(read[0]);
    ASSERT_EQ(s1->wordFrames()->size(), 2u) << "a piece of fewer than four parts is skipped";
    EXPECT_EQ(s1->wordFrames()->at(1)->goalWord, "イ");
    auto s2 = std::static_pointer_cast<CwStage>(read[1]);
    EXPECT_EQ(s2->wordFrames()->at(0)->x, 0) << "a coordinate that is not a number reads as 0";
    EXPECT_EQ(s2->crossWordGroupCount, 1);
    EXPECT_TRUE(std::static_pointer_cast<CwStage>(read[2])->wordFrames()->empty());
}

TEST_F(CwGridTest, RunsAreTwoOrMoreCellsBetweenGapsReadLeftToRightAndTopToBottom) {
    auto grid = stagetest::gridOf({
        U"あい.う",
        U"か....",
        U"きくけ.",
    });
    const auto& cells = *grid;
    // う has no neighbour, and い and く in column 1 are parted by the empty row 1, so neither makes
    // a word.
    EXPECT_EQ(CwExtentions::wordFrameGroupNum(cells), 3) << "あい, あかき, きくけ; う is in no word";
    const auto words = CwExtentions::extractWordFrameGroups(cells);
    std::vector<std::string> rows, columns;
    for (const auto& [head, run] : words[0]) rows.push_back(letters(run));
    for (const auto& [head, run] : words[1]) columns.push_back(letters(run));
    EXPECT_EQ(rows, (std::vector<std::string>{"あい", "きくけ"}));
    EXPECT_EQ(columns, (std::vector<std::string>{"あかき"}));
    const auto& ke = cells.back();
    EXPECT_EQ(letters(ke->horizontalBranch()), "きくけ") << "from any cell of the run";
    // The third entry of hvoGroup() is the cell by itself, after its row run and its column run.
    EXPECT_EQ(letters(ke->hvoGroup()[2]), "け");
}

// The cell list may hold two cells at one position, and the lookups then differ: the matrix is
// filled in list order, so the last one stays, while identifyFrame stops at the first. Code that
// mixes the two can get different cells for the same place.
TEST_F(CwGridTest, TheMatrixAndTheLookupsKeepInsideTheGrid) {
    auto grid = stagetest::gridOf({U"あい"});
    auto later = CwWordFrame::make("う", grid, 0, 0);
    const CwMatrix m = CwExtentions::asMatrix(*grid);
    EXPECT_EQ(m[0][0], later) << "a later cell at a position replaces an earlier one";
    EXPECT_EQ(CwExtentions::identifyFrame(*grid, 0, 0), grid->at(0)) << "the first cell in list order";
    EXPECT_EQ(CwExtentions::getPosOf(*grid, 1, 0), grid->at(1));
    EXPECT_EQ(CwExtentions::getPosOf(*grid, -1, 0), nullptr);
    EXPECT_EQ(CwExtentions::getPosOf(*grid, 0, 12), nullptr);

    // Adding a cell in column 8 raises no error by itself. The exception comes when a matrix is
    // built, and so also when a run is asked for from a cell that is well inside.
    CwWordFrame::make("え", grid, 8, 0);
    EXPECT_THROW((void)CwExtentions::asMatrix(*grid), framework::IndexOutOfRangeException);
    EXPECT_THROW((void)grid->at(0)->horizontalBranch(), framework::IndexOutOfRangeException);
    // getPosOf tests the range before it looks, so it answers null although the list does hold a
    // cell there.
    EXPECT_EQ(CwExtentions::getPosOf(*grid, 8, 0), nullptr);
    EXPECT_EQ(CwExtentions::identifyFrame(*grid, 8, 0), grid->back()) << "no range test";
}

TEST_F(CwGridTest, RunsAndWordsAreFoundAgainWhenTheGridGainsCells) {
    auto grid = stagetest::gridOf({U"あい"});
    CwField field(nullptr, category, grid, {});
    // The runs are read once before the grid grows. Without this first read, results remembered
    // from the smaller grid could not be caught below.
    EXPECT_EQ(letters(grid->at(0)->hvoGroup()[0]), "あい");
    EXPECT_EQ(field.horVerWordFrameGroups()[0].size(), 1u);

    // う lengthens the row word, and え below あ starts a column word that did not exist, so both a
    // changed and a new run have to be found.
    CwWordFrame::make("う", grid, 2, 0);
    CwWordFrame::make("え", grid, 0, 1);
    EXPECT_EQ(letters(grid->at(0)->hvoGroup()[0]), "あいう") << "the lengthened run";
    EXPECT_EQ(letters(grid->at(0)->hvoGroup()[1]), "あえ");
    const auto& words = field.horVerWordFrameGroups();
    EXPECT_EQ(letters(words[0].get(grid->at(0))), "あいう");
    EXPECT_EQ(words[1].size(), 1u);
}

TEST_F(CwGridTest, AGridIsWrittenWithItsCurrentStatesAndReadsBack) {
    auto stage = stagetest::addStage(category, "01,4:1:f:ア*4:2:e:リ*3:2:f:ト");
    // createWordFrames() gives the play cells of its own, so the state set next is a state of this
    // play.
    auto cells = stage->createWordFrames();
    // A cell revealed in play is written with the letter m, which is not f, so reading the line
    // back closes it again.
    cells->at(1)->state = &CwWordFrameState::WORD_FIX_BY_MOVIE;
    const std::string line = CwExtentions::convertToStageString(*cells, "02");
    EXPECT_EQ(line, "02,4:1:f:ア*4:2:m:リ*3:2:f:ト");
    CwField field(nullptr, category, cells, {});
    EXPECT_EQ(field.toLineString(), "4:1:f:ア*4:2:m:リ*3:2:f:ト");

    auto back = std::make_shared<CwStage>(category, line);
    ASSERT_EQ(back->wordFrames()->size(), 3u);
    EXPECT_EQ(back->wordFrames()->at(1)->state, &CwWordFrameState::WORD_EDITABLE)
        << "a revealed cell reads as editable";
    EXPECT_EQ(back->crossWordGroupCount, 2);

    // The full stop also separates category and member in a stage id, yet only the written line
    // replaces it with a full-width one; stageId keeps the key as given.
    auto escaped = std::make_shared<CwStage>(category, "0.7,4:1:f:ア");
    EXPECT_EQ(escaped->toEscapedLineString(), "0．7,4:1:f:ア") << "only the member key is escaped";
    EXPECT_EQ(escaped->stageId, "k.0.7");
}

TEST_F(CwGridTest, AResumeRecordKeepsAndRestoresTheEnteredCells) {
    auto stage = stagetest::addStage(category, "01,4:1:f:ア*4:2:e:リ*3:2:f:ト*5:2:e:ン");
    // The record holds just the id of its stage, so the stage must be in the catalogue before a
    // field can be built from the record.
    stagetest::setCatalogue({category});
    auto record = std::make_shared<CwResumeData>("7", stage->stageId);

    {
        CwField play(nullptr, category, record);
        auto& cells = *play.wordFrames;
        // The letter is entered in hiragana on purpose: it must be restored as typed and still
        // count as the katakana answer リ.
        cells[1]->nowWord = "り";
        cells[3]->nowWord = "ン";
        cells[3]->state = &CwWordFrameState::WORD_FIX_BY_MOVIE;
        // The block ends the first play once its cells are copied into the record, so what follows
        // can come from the record alone.
        record->wordFrames = CwExtentions::convertForSave(cells);
    }
    ASSERT_EQ(record->wordFrames.size(), 4u);
    EXPECT_TRUE(record->wordFrames[3].movieFixed);

    auto saved = std::make_shared<CwResumeData>();
    framework::fromJsonOverwrite(framework::toJson(*record), *saved);
    ASSERT_EQ(saved->wordFrames.size(), 4u) << "the cells travel in the record's JSON";
    // Saved cells are matched by position. A record may hold a position the stage lacks, and that
    // entry must not create a new cell.
    saved->wordFrames.push_back(CwWordFrameForSave("ゴミ", 7, 11, false));  // no cell there: ignored
    saved->wordFrames.push_back(CwWordFrameForSave("ウ", 4, 1, true));      // an opened cell

    CwField again(nullptr, category, saved);
    const auto& cells = *again.wordFrames;
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[1]->nowWord, "り");
    EXPECT_EQ(cells[3]->nowWord, "ン");
    EXPECT_EQ(cells[3]->state, &CwWordFrameState::WORD_FIX_BY_MOVIE);
    EXPECT_EQ(cells[0]->nowWord, "ア") << "an opened cell keeps its letter";
    EXPECT_EQ(cells[0]->state, &CwWordFrameState::WORD_FIX_BY_MOVIE) << "but a set movieFixed still marks it";
    // Index 1 is the result for the column word. Restoring has to run the answer check as well, or
    // a resumed grid would show finished words as unanswered.
    EXPECT_EQ(cells[0]->okngTypes[1], &CwWordOkNgType::OK) << "the check ran: アり is アリ";

    platform::LogCapture log;
    CwField orphan(nullptr, category, std::make_shared<CwResumeData>("7", "k.99"));
    EXPECT_TRUE(orphan.wordFrames->empty()) << "a record whose stage is gone gives an empty grid";
    EXPECT_TRUE(log.contains("k.99"));
}

// The place is the index plus one, and the largest divisor wins. Place 100 also divides by 50, 10
// and 5, so testing the small ones first would give the wrong type; place 150 fails at 100 and
// takes 50, and place 15 takes 5.
TEST_F(CwGridTest, TheBonusFollowsThePlaceInTheCategoryTestedFromTheHundredthDown) {
    for (int i = 0; i < 200; ++i) stagetest::addStage(category, "s" + std::to_string(i) + ",0:0:f:ア");
    const std::vector<std::pair<int, const CwStagePointType*>> cases = {
        {0, &CwStagePointType::TYPE_NORMAL}, {4, &CwStagePointType::TYPE_05},
        {9, &CwStagePointType::TYPE_10},     {49, &CwStagePointType::TYPE_50},
        {99, &CwStagePointType::TYPE_100},   {149, &CwStagePointType::TYPE_50},
        {199, &CwStagePointType::TYPE_100},  {14, &CwStagePointType::TYPE_05}};
    for (const auto& [index, type] : cases) {
        auto stage = std::static_pointer_cast<CwStage>(category->stages->at(index));
        EXPECT_EQ(stage->stagePointType(), type) << index;
    }
    EXPECT_EQ(CwStagePointType::TYPE_50.bonusPoint, 150);

    framework::SpriteLib lib;
    lib.frameBronze = std::make_shared<platform::Sprite>();
    EXPECT_EQ(category->stages->at(4)->timeToFrameSprite(0, lib), lib.frameBronze);
}

TEST_F(CwGridTest, PointsAreTheClosedCellsOfTheLatestPlayPlusTheBonus) {
    // Four stages in front put the tested one fifth, where the bonus for every fifth place
    // applies.
    for (int i = 0; i < 4; ++i) stagetest::addStage(category, "0" + std::to_string(i) + ",0:0:f:ア");
    auto stage = stagetest::addStage(category, "05,4:1:f:ア*4:2:e:リ*3:2:e:ト");  // index 4: 50 bonus
    struct Case {
        std::string creator;
        int downloads;
        int points;
    };
    // Two closed cells and the bonus of 50 make 52. Another player's category needs at least five
    // downloads to count, so 4 gives 0 and 5 gives 52. A creator id that begins with "official" is
    // exempt, as official_x with no downloads shows.
    const std::vector<Case> cases = {
        {"official", -1, 52}, {"77", 4, 0}, {"77", -1, 0}, {"77", 5, 52}, {"official_x", 0, 52}};
    for (const auto& c : cases) {
        category->creatorUserId = c.creator;
        category->downloadCount = c.downloads;
        EXPECT_EQ(CwStage::pointCalculation(stage, 1.0f), c.points) << c.creator << " " << c.downloads;
    }
    category->creatorUserId = "official";
    EXPECT_EQ(stage->bestPoint(), 52);

    // A play builds new cells; a cell revealed in it counts as open.
    auto play = stage->createWordFrames();
    // Revealing リ leaves ト as the one closed cell of the latest play, so the points fall from 52
    // to 51. The open rate counts the revealed cell too: two of three.
    play->at(1)->state = &CwWordFrameState::WORD_FIX_BY_MOVIE;
    EXPECT_EQ(CwStage::pointCalculation(stage, 1.0f), 51);
    EXPECT_EQ(CwStage::pointCalculation(nullptr, 1.0f), 0);
    EXPECT_EQ(CwExtentions::openRate(*play), 2.0f / 3.0f);
    // An empty grid must give 0 and not the result of dividing by zero.
    EXPECT_EQ(CwExtentions::openRate({}), 0.0f);
}

TEST_F(CwGridTest, TheTitleAndTheTargetOfAStage) {
    category->categoryGenreStr = "地名";
    category->categoryNameJpn = "国名";
    auto stage = stagetest::addStage(category, "03,4:1:f:ア*4:2:e:リ*3:2:f:ト");
    EXPECT_EQ(stage->textForStageHeader().ja(), "[地名] 国名: ステージ 03");
    EXPECT_EQ(stage->textForStageHeader().en(), "[地名] 国名: Stage 03");
    // The header text carries both languages at once, but targetText() and stageNameLong() choose
    // by the current locale, so it has to be set before they are called.
    framework::Const::setLocale(&framework::Locale::JA);
    EXPECT_EQ(stage->targetText(), "全2単語を当てよう！");
    EXPECT_EQ(stage->stageNameLong(), "[地名] 国名: ステージ 03");
    framework::Const::setLocale(&framework::Locale::EN);
    EXPECT_EQ(stage->targetText(), "Let's answer 2 words");
    EXPECT_EQ(stage->bestRecordText(3), "");
}

}  // namespace

namespace {

// Typed letters may be in the other kana script than the answer, and showing them unchanged would
// mix scripts within a word. The script is taken from the answer; where the answer or the typed
// letter belongs to neither script, the letter stays as it is, and an empty cell stays empty.
TEST(CwWordFrameScript, ALetterIsShownInTheScriptOfItsAnswer) {
    struct Case {
        const char* typed;
        const char* answer;
        const char* shown;
    };
    const Case cases[] = {
        {"ん", "ン", "ン"},                      // hiragana under a katakana answer
        {"ン", "ン", "ン"}, {"ゃ", "ャ", "ャ"},  // small forms too
        {"ダ", "だ", "だ"},                      // katakana under a hiragana answer
        {"ー", "ー", "ー"},                      // the long-vowel mark belongs to neither
        {"あ", "A", "あ"},                       // an answer in neither script leaves the letter
        {"あ", "", "あ"},   {"", "ア", ""},     {"漢", "ア", "漢"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CwWordFrame::inScriptOf(c.typed, c.answer), c.shown) << c.typed << " under " << c.answer;
}

}  // namespace
