// The crossword play page in the shell scene: which record is played, the
// grid built from the stage line and the record's cells, the selection, the
// three inputs, delete and reveal, the backup after each change, the clear
// sequence and its menu, show mode, and the menu actions of the game page.

#include "app/GamePageFixture.hpp"

#include "userdata/AdsenseType.hpp"
#include "userdata/GoogleAds.hpp"

namespace gametest {
namespace {

using catalogue::CwResumeData;
using catalogue::CwWordFrameForSave;
using catalogue::CwWordFrameState;
using catalogue::CwWordOkNgType;
using userdata::AdsenseType;

using GamePageTest = GamePageFixture;

// Stage "01": the column インドネシア at x 4 from y 3, crossed by オランダ on
// row 4 (x 2..5) and ロシア on row 8 (x 2..4). Only ン (4,4) and ア (4,8)
// are to be entered.

TEST_F(GamePageTest, ANewStageStartsANewRecordAndASuspendedOneContinuesWithItsCells) {
    struct Case {
        const char* what;
        bool suspended;
        const char* expectNow;  // ン and ア
    };
    for (const Case& c : {Case{"new", false, ""}, Case{"suspended", true, "んか"}}) {
        SCOPED_TRACE(c.what);
        // The previous case must leave nothing behind, or the "new" stage would continue it.
        user->appHistory.resumeDatas.clear();
        std::shared_ptr<CwResumeData> kept;
        if (c.suspended) {
            kept = std::make_shared<CwResumeData>("1234567", "official_country.01");
            // Two letters for the editable cells, then an X on the given イ and a Y at a place
            // without a cell. The first two must come back; the others must change nothing.
            kept->wordFrames = {CwWordFrameForSave("ん", 4, 4, false), CwWordFrameForSave("か", 4, 8, false),
                                CwWordFrameForSave("X", 4, 3, false), CwWordFrameForSave("Y", 7, 11, false)};
            user->appHistory.resumeDatas.set("official_country.01", kept);
        }
        open("01");
        ASSERT_TRUE(record());
        EXPECT_EQ(record()->clStageKey, "official_country.01");
        EXPECT_EQ(record()->userId, "1234567");
        if (c.suspended) {
            EXPECT_EQ(record(), kept) << "the very record continues";
        }
        // The letters return as they were saved, in hiragana and even where wrong: か stands where
        // the answer is ア.
        EXPECT_EQ(letters({{4, 4}, {4, 8}}), c.expectNow);
        EXPECT_EQ(cell(4, 3)->nowWord, "イ") << "an opened cell keeps its letter";
        // The words have 6, 4 and 3 letters and cross twice, so 13 - 2 = 11 cells.
        EXPECT_EQ(field().wordFrames->size(), 11u) << "a saved cell where the grid has none is ignored";
        EXPECT_EQ(user->appHistory.resumeDatas.containsKey("official_country.01"), c.suspended)
            << "a new record is kept only from its first backup";
        EXPECT_EQ(page->stageTitleText->text(), "[地名] 国名: ステージ 01");
        EXPECT_TRUE(page->playMode->activeSelf());
        EXPECT_FALSE(page->showModeGo->activeSelf());
        EXPECT_TRUE(page->suspendButton && !page->retireButton->activeSelf());

        // Every redraw rebuilds the grid from the stage line and the record.
        cell(4, 4)->nowWord = "Z";
        redraw();
        EXPECT_EQ(letters({{4, 4}, {4, 8}}), c.expectNow) << "an unsaved letter is not in the record";
        // Leaves the page so that the next case opens it anew.
        vm->pageChangeAction(&VPT::APP_STAGE_CATEGORY_SEL);
        driver.step();
    }
}

TEST_F(GamePageTest, AfterTheBindTheFirstCellIsSelectedAndTheCursorMovesToItOnTheNextFrame) {
    open("02");
    auto first = field().wordFrames->front();
    ASSERT_EQ(vp->selectedCwWordFrame, first);
    auto* button = widget(first->x, first->y).gameObject().getComponent<shell::SelectableButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->touched) << "its button is lit";
    // The panel follows the selection at once, while the grid's cursor is moved in the next frame;
    // hence the step before the cursor is checked.
    EXPECT_EQ(panel().focusPrefab->cwWordFrame, first) << "the input panel shows it at once";
    driver.step();
    EXPECT_EQ(grid().currentWordI, first->x);
    EXPECT_EQ(grid().currentWordJ, first->y);
    EXPECT_EQ(grid().cursorRt->transform().anchoredPosition,
              stages::CwFieldPrefab::cursorPosition(first->x, first->y));

    // A touch selects another cell from the next frame on.
    select(6, 4);
    EXPECT_EQ(vp->selectedCwWordFrame, cell(6, 4));
    EXPECT_EQ(grid().currentWordI, 6);
    EXPECT_EQ(panel().focusPrefab->cwWordFrame, cell(6, 4));
    EXPECT_FALSE(button->touched);
    // A word's mark sits on its first cell. Row 4 starts at (2, 4) and contains the selected (6,
    // 4), so that mark is lit, while the one on (4, 3), outside the row, is not.
    EXPECT_TRUE(widget(2, 4).wordMark->activeSelf()) << "the row word of the selection is lit";
    EXPECT_FALSE(widget(4, 3).wordMark->activeSelf());
}

TEST_F(GamePageTest, EachInputIsOpenOnlyWhereItsRunCanTakeText) {
    open("01");
    struct Case {
        int x, y;
        bool row, column, one;
    };
    // A word input opens only if a word of its direction runs through the cell; the single letter
    // also needs the cell itself to be editable. At (4, 3) stands the given イ, crossed by no row,
    // so the column alone is open.
    const Case cases[] = {
        {4, 3, false, true, false},  // given, column only
        {4, 4, true, true, true},    // an editable crossing
        {2, 4, true, false, false},  // given, row only
        {4, 8, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        select(c.x, c.y);
        // The inputs are numbered 0 for the row, 1 for the column and 2 for the single letter.
        EXPECT_EQ(input(0).interactable, c.row);
        EXPECT_EQ(input(1).interactable, c.column);
        EXPECT_EQ(input(2).interactable, c.one);
        EXPECT_FLOAT_EQ(panel().HVOimages[2]->color.a, c.one ? 0.f : 0.5f) << "a veil over a locked input";
        // Delete and reveal act on the selected cell itself, so they are masked exactly where the
        // single letter is locked.
        EXPECT_EQ(panel().deleteButtonMask->activeSelf(), !c.one);
        EXPECT_EQ(panel().movieButtonMask->activeSelf(), !c.one);
        EXPECT_EQ(panel().oneEditText->text(), c.one ? "入力" : "変更できません");
    }
}

// Stage "02", row 4: パ(e) キ(f) ス(e) タ(f) ン(e) from x 2.
TEST_F(GamePageTest, TypingLaysTheWordOverItsRunFromItsFirstCell) {
    struct Case {
        const char* what;
        int x, y, input;
        const char* text;
        const char* row;  // x 2..6 of row 4 afterwards
    };
    // A character belongs to a place in the run, and a given cell uses up its character without
    // taking it. ぱきすたんだ puts ぱ, す and ん at x 2, 4 and 6, loses き and た to the given キ and タ, and だ
    // finds no cell. あいう fills x 2 and 4 and leaves x 6 empty, so the row reads あキうタ.
    const Case cases[] = {
        {"from a middle cell, the whole word", 4, 4, 0, "パキスタン", "パキスタン"},
        {"extra characters dropped", 2, 4, 0, "ぱきすたんだ", "ぱキすタん"},
        {"too short: the rest untouched", 6, 4, 0, "あいう", "あキうタ"},
        {"opened cells keep their letters", 2, 4, 0, "アイウエオ", "アキウタオ"},
        {"one letter: its first character only", 4, 4, 2, "すし", "キすタ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open("02");
        const int64_t saves = vm->localSaveCount;
        // The first case selects the third cell, yet the word must start at x 2; the selection
        // chooses the run, not the place to start.
        select(c.x, c.y);
        enter(c.input, c.text);
        EXPECT_EQ(letters({{2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}}), c.row);
        EXPECT_TRUE(input(c.input).text().empty()) << "the input is emptied";
        // One backup for the whole entry, however many cells it filled.
        EXPECT_EQ(vm->localSaveCount, saves + 1) << "a change is backed up";
        // Both histories point to the record being played, not to copies, so later changes to it
        // show in both.
        EXPECT_EQ(user->appHistory.backupResume, vp->appResumeData);
        EXPECT_EQ(user->appHistory.resumeDatas.get("official_country.02"), vp->appResumeData);
        vm->pageChangeAction(&VPT::APP_STAGE_CATEGORY_SEL);
        // The backup has stored the stage as suspended. Unless it is removed, the next case would
        // open with this case's letters.
        user->appHistory.resumeDatas.clear();
        driver.step();
    }
}

TEST_F(GamePageTest, EachChangeIsCheckedAndTheSavedCellsFollowTheBackup) {
    open("01");
    select(4, 8);
    type(2, "ka");
    EXPECT_EQ(cell(4, 8)->nowWord, "か") << "romaji typed on a plain keyboard becomes kana";
    // The result of a word is kept on its first cell, at index 0 for the row and 1 for the column.
    // This is the ロ of ロシア.
    const auto* roshia = cell(2, 8).get();
    // か completes the row as ロシか, which is wrong. The column through the same cell still lacks its
    // letter at (4, 4), so it is judged as not filled and not as wrong.
    EXPECT_EQ(roshia->okngTypes[0], &CwWordOkNgType::NG);
    EXPECT_EQ(cell(4, 3)->okngTypes[1], &CwWordOkNgType::NOT_FILLED);
    // The check has already set the results; the marks on the widgets follow in the next frame.
    driver.step();
    EXPECT_TRUE(widget(2, 8).okng[0]->activeSelf());
    EXPECT_EQ(widget(2, 8).okngText[0]->text(), "NG");
    EXPECT_FALSE(widget(4, 3).okng[1]->activeSelf()) << "a word not filled shows no mark";

    select(4, 8);
    enter(2, "あ");
    EXPECT_EQ(roshia->okngTypes[0], &CwWordOkNgType::OK) << "hiragana for the katakana answer";
    EXPECT_EQ(cell(4, 8)->nowWord, "あ") << "stored as typed";
    // Stays false both when the cell is absent from the record and when it holds another letter.
    bool saved = false;
    for (const auto& s : record()->wordFrames)
        if (s.crossWordFieldX == 4 && s.crossWordFieldY == 8) saved = s.nowWord == "あ";
    EXPECT_TRUE(saved) << "the backup wrote the cells into the record";

    // Delete empties the cell and checks, but does not back up.
    const int64_t saves = vm->localSaveCount;
    // Called on the panel directly. The row goes back to not filled in the same call, but the
    // record keeps あ until a later backup.
    panel().onDelete();
    EXPECT_EQ(cell(4, 8)->nowWord, "");
    EXPECT_EQ(roshia->okngTypes[0], &CwWordOkNgType::NOT_FILLED);
    EXPECT_EQ(vm->localSaveCount, saves);
    select(4, 3);
    panel().onDelete();
    EXPECT_EQ(cell(4, 3)->nowWord, "イ") << "a given cell cannot be deleted";
}

// ---------------------------------------------------------------- reveal

TEST_F(GamePageTest, RevealFollowsTheAdRulesAndRevealsOnlyAnEditableCell) {
    // Rewarded at every second press: positions 0 and 2 of 4 take an interstitial.
    userdata::RemoteProperty::adRewardInterSwitchBunshiAndroid = {0, 2};
    open("02");
    select(2, 4);
    // The count before the press decides the kind of ad: this press comes at 0, which is in the
    // list, and the next at 1, which is not. cnt is then 1 and 2.
    panel().onMovie();
    EXPECT_EQ(cell(2, 4)->state, &CwWordFrameState::WORD_FIX_BY_MOVIE) << "an interstitial reveals at once";
    EXPECT_EQ(cell(2, 4)->nowWord, "パ");
    EXPECT_EQ(vp->reservedAdsense(), &AdsenseType::MOVIE_INTERSTITIALAD_NEEDED);
    EXPECT_TRUE(built.persistentView->loadingWindow->activeSelf()) << "2 seconds under the loading overlay";
    EXPECT_EQ(panel().cnt, 1);
    // Taken after the first reveal, so the two saves expected further down belong to the second
    // press and its reward.
    const int64_t saves = vm->localSaveCount;
    // Just longer than the overlay's two seconds.
    runSeconds(2.1);
    EXPECT_FALSE(built.persistentView->loadingWindow->activeSelf());

    select(4, 4);
    panel().onMovie();
    EXPECT_EQ(cell(4, 4)->state, &CwWordFrameState::WORD_EDITABLE) << "a rewarded ad waits for the reward";
    EXPECT_EQ(vp->reservedAdsense(), &AdsenseType::MOVIE_REWORD_ITEM);
    ASSERT_TRUE(vp->rewardEarnedAction);
    // Called by hand in place of the ad's own report. Until then the cell stays editable.
    vp->rewardEarnedAction();
    EXPECT_EQ(cell(4, 4)->state, &CwWordFrameState::WORD_FIX_BY_MOVIE);
    EXPECT_EQ(cell(4, 4)->nowWord, "ス");
    EXPECT_EQ(vm->localSaveCount, saves + 2) << "backed up at the press and at the reveal";
    runSeconds(2.1);
    // The same action is called again with another cell selected. The reward has been used up, so
    // this cell must stay closed.
    select(6, 4);
    vp->rewardEarnedAction();
    EXPECT_EQ(cell(6, 4)->state, &CwWordFrameState::WORD_EDITABLE) << "one reward reveals one cell";

    select(3, 4);
    ASSERT_EQ(panel().focusPrefab->cwWordFrame, cell(3, 4));
    panel().onMovie();
    EXPECT_EQ(cell(3, 4)->state, &CwWordFrameState::WORD_FIX) << "a given cell is not revealed";
    // A press on a given cell is not counted, so it does not shift the turn of the next ad.
    EXPECT_EQ(panel().cnt, 2);
    bool savedAsRevealed = false;
    // Revealed cells are marked in the record too, which keeps them apart from letters the player
    // typed.
    for (const auto& s : record()->wordFrames)
        if (s.crossWordFieldX == 2 && s.crossWordFieldY == 4) savedAsRevealed = s.movieFixed;
    EXPECT_TRUE(savedAsRevealed);
}

TEST_F(GamePageTest, TheTrackingCheckRunsFirstAndOnThisBuildAllowsTheRequiredAd) {
    open("01");
    select(4, 4);
    // Permission starts as refused and the ad as required. The press has to change the first
    // before anything else is decided; the reveal and the closed network dialog show that it did.
    framework::Const::IDFA_ALLOWED = false;
    userdata::RemoteProperty::adRequireFlag = "1";
    panel().onMovie();
    EXPECT_TRUE(framework::Const::IDFA_ALLOWED);
    EXPECT_FALSE(built.persistentView->networkNgDialog->activeSelf());
    EXPECT_EQ(cell(4, 4)->state, &CwWordFrameState::WORD_FIX_BY_MOVIE);
}

// ---------------------------------------------------------------- the clear

TEST_F(GamePageTest, TheClearRunsOnceWhateverChangesAndRedrawsArriveDuringIt) {
    open("01");
    select(4, 3);
    // The column passes through both editable cells, (4, 4) and (4, 8), so this one entry
    // completes all three words and starts the clear.
    enter(1, "インドネシア");
    ASSERT_TRUE(page->clearing());
    EXPECT_EQ(recorder->played,
              std::vector<const framework::BgmLibraryKey*>{&framework::BgmLibraryKey::CLEAR});
    EXPECT_EQ(page->phase, 1);
    EXPECT_TRUE(page->clearText2->gameObject().activeSelf()) << "phase 1 takes the second banner";
    EXPECT_FALSE(page->clearText->gameObject().activeSelf());

    // During the banner: more changes, a check, redraws.
    driver.run(10);
    // A third of a second into the banner a letter is typed, a check is run and the page is
    // redrawn twice. Each could start a second clear, yet the music is counted once, phase stays 1
    // and the grid reads ンア at the end, without the ん typed here.
    select(4, 4);
    enter(2, "ん");
    field().onWordChanged();
    redraw();
    redraw();
    // The record is marked as cleared only after the banner, so a redraw during it still finds a
    // stage in play.
    EXPECT_TRUE(record()->clearedYmd.empty()) << "not yet recorded";
    runSeconds(2.0);
    EXPECT_FALSE(page->clearing());

    EXPECT_EQ(recorder->played.size(), 1u) << "the clear music once";
    EXPECT_EQ(page->phase, 1);
    EXPECT_FALSE(record()->clearedYmd.empty());
    EXPECT_EQ(user->appHistory.clearedStageIds, std::vector<std::string>{"official_country.01"});
    // The record moves from the suspended plays to the best times, and the backup is dropped as
    // well.
    EXPECT_EQ(user->appHistory.resumeBestTimeDatas.get("official_country.01"), vp->appResumeData);
    EXPECT_FALSE(user->appHistory.resumeDatas.containsKey("official_country.01")) << "resumeDelete";
    EXPECT_EQ(user->appHistory.backupResume, nullptr);
    // The whole clear asks for one combined save, whatever came in meanwhile.
    EXPECT_EQ(vm->remoteAndLocalSaveCount, 1);
    EXPECT_TRUE(page->clearMenuGo->activeSelf());
    EXPECT_FALSE(page->saveText->activeSelf());
    EXPECT_EQ(page->clearOrNotClearText->text(), "おめでとうございます！<br>ステージクリアです！");
    EXPECT_TRUE(page->cwm->ended);
    EXPECT_EQ(letters({{4, 4}, {4, 8}}), "ンア");
    bool cellsStored = false;
    for (const auto& s : record()->wordFrames)
        if (s.crossWordFieldX == 4 && s.crossWordFieldY == 8) cellsStored = s.nowWord == "ア";
    EXPECT_TRUE(cellsStored) << "the record keeps the cleared cells";

    // From now on the record is cleared: a redraw shows the stage.
    redraw();
    EXPECT_FALSE(page->playMode->activeSelf());
    EXPECT_TRUE(page->showModeGo->activeSelf());
    EXPECT_FALSE(page->clearing()) << "a finished grid shown starts no clear";
    EXPECT_EQ(user->appHistory.clearedStageIds.size(), 1u);
}

TEST_F(GamePageTest, ACompleteGridRestoredFromItsRecordIsClearedWhenOpened) {
    auto kept = std::make_shared<CwResumeData>("1234567", "official_country.01");
    // Both letters are there but the record carries no clearing date, so it opens for play and the
    // check made on opening finds the grid complete. No input is needed to start the clear.
    kept->wordFrames = {CwWordFrameForSave("ン", 4, 4, false), CwWordFrameForSave("ア", 4, 8, false)};
    user->appHistory.resumeDatas.set("official_country.01", kept);
    open("01");
    EXPECT_TRUE(page->clearing());
    runSeconds(2.5);
    // The test's own pointer shows the result because the page plays this very record.
    EXPECT_TRUE(kept->cleared());
}

TEST_F(GamePageTest, ARecordClearedOrGivenUpOpensInShowModeAndStartsNoClear) {
    for (bool retired : {false, true}) {
        SCOPED_TRACE(retired ? "retired" : "cleared");
        auto done = std::make_shared<CwResumeData>("1234567", "official_country.01");
        // Either mark is enough for show mode; the record needs no cells for it.
        if (retired)
            done->retired = true;
        else
            done->clearedYmd = "20240101120000";
        vp->selectedAppStageCategory = category;
        vp->appResumeData = done;  // as the resume list hands it over
        vm->pageChangeAction(&VPT::APP_GAME);
        driver.step();
        EXPECT_FALSE(page->playMode->activeSelf());
        EXPECT_TRUE(page->showModeGo->activeSelf());
        // Completes the grid by hand and asks for the check, which would start a clear in play. In
        // show mode neither this nor the end of an edit may do anything.
        cell(4, 4)->nowWord = "ン";
        cell(4, 8)->nowWord = "ア";
        field().onWordChanged();
        EXPECT_FALSE(page->clearing());
        panel().onEndEdit();
        EXPECT_TRUE(user->appHistory.clearedStageIds.empty());
        vm->pageChangeAction(&VPT::APP_STAGE_CATEGORY_SEL);
        driver.step();
    }
}

TEST_F(GamePageTest, EverySecondOfThreeGoPressesReservesAnInterstitialAndEachLeavesToTheCategories) {
    open("01");
    for (int press = 1; press <= 9; ++press) {
        SCOPED_TRACE(press);
        // Removes the reservation of the press before, so what is read below comes from this press
        // alone.
        vp->adsenceClear();
        page->onClearGoStageButton();
        // The count is static and shared by all game pages; the comparison needs it to be 0 when
        // the test begins.
        EXPECT_EQ(stages::AppGamePage::count, press);
        // The presses go in groups of three and the second of each takes the ad: 2, 5 and 8.
        const bool ad = press == 2 || press == 5 || press == 8;
        EXPECT_EQ(vp->reservedAdsense(), ad ? &AdsenseType::MOVIE_INTERSTITIALAD_POSITIVE : nullptr);
    }
    // The page change waits for the fade, so it is checked once, after the last press.
    runSeconds(1.0);
    EXPECT_EQ(vm->currentPage, &VPT::APP_STAGE_CATEGORY_SEL);
}

// ---------------------------------------------------------------- menu actions

TEST_F(GamePageTest, SuspendBackupRetireAndKeepMoveTheRecordBetweenTheHistories) {
    const std::string id = "official_country.01";
    open("01");
    select(4, 4);
    enter(2, "ン");
    // The entry has already made a backup, which puts the record into both histories before any
    // menu action.
    EXPECT_EQ(user->appHistory.resumeDatas.get(id), record()) << "a backup: suspended and backed up";
    EXPECT_EQ(user->appHistory.backupResume, record());

    page->onSaveButton();
    page->onSaveButton();
    EXPECT_EQ(user->appHistory.resumeSaveDatas.size(), 1u) << "kept once";
    EXPECT_TRUE(page->saveText->activeSelf());

    const int64_t saves = vm->localSaveCount;
    page->onMenuButton();
    EXPECT_TRUE(page->menuGo->activeSelf());
    // Suspending keeps the record under the stage's key, drops the backup and saves on the device
    // once. The controller ends immediately; the page follows after the fade.
    page->onSuspend();
    EXPECT_EQ(user->appHistory.resumeDatas.get(id), record());
    EXPECT_EQ(user->appHistory.backupResume, nullptr);
    EXPECT_EQ(vm->localSaveCount, saves + 1);
    EXPECT_TRUE(page->cwm->ended);
    runSeconds(1.0);
    EXPECT_EQ(vm->currentPage, &VPT::APP_STAGE_CATEGORY_SEL);

    open("01");
    EXPECT_EQ(cell(4, 4)->nowWord, "ン") << "the suspended play continues";
    // Retiring has to remove what the suspend stored, or the next opening would continue a play
    // that was given up.
    page->onRetire();
    EXPECT_FALSE(user->appHistory.resumeDatas.containsKey(id)) << "retire leaves no suspended play";
    EXPECT_EQ(user->appHistory.backupResume, nullptr);
}

TEST_F(GamePageTest, TheShareHidesTheClearMenuForTheScreenImageAndShowsItAgain) {
    open("01");
    // Opened by hand, as the share only hides and restores the menu and needs no real clear.
    page->clearMenuGo->setActive(true);
    page->onTweet();
    EXPECT_EQ(vp->tweetMessage, std::optional<std::string>("[地名] 国名: ステージ 01クリアしました！"));
    EXPECT_FALSE(page->clearMenuGo->activeSelf());
    runSeconds(2.1);
    EXPECT_TRUE(page->clearMenuGo->activeSelf());

    framework::Const::setLocale(&framework::Locale::EN);
    page->startTask(page->tweetTask(true));
    // Read right after the start, so the text must be set before the task's first wait. The
    // category's name stays as the catalogue has it; the words around it change with the language.
    EXPECT_EQ(vp->tweetMessage,
              std::optional<std::string>("[地名] 国名: Stage 01 cleared! Can you solve it?"));
}

// ---------------------------------------------------------------- faults

TEST_F(GamePageTest, AStageMissingFromTheCatalogueShowsAnEmptyGridKeepsItsCellsAndIsNeverCleared) {
    // The key leads to no stage, so there is no line to build a grid from, but the record still
    // holds one cell.
    auto orphan = std::make_shared<CwResumeData>("1234567", "gone.01");
    orphan->wordFrames = {CwWordFrameForSave("ア", 1, 1, false)};
    vp->appResumeData = orphan;
    vm->pageChangeAction(&VPT::APP_GAME);
    driver.step();
    EXPECT_TRUE(field().wordFrames->empty());
    // With no words, none is unsolved either, so completeness must not be concluded from that
    // alone.
    EXPECT_FALSE(page->clearing()) << "a grid without words is no clear";
    // A backup normally writes the grid's cells into the record. Written from this empty grid, it
    // would wipe the saved one.
    page->onBackupSuspend();
    ASSERT_EQ(orphan->wordFrames.size(), 1u) << "the saved cells are not lost";
    EXPECT_EQ(orphan->wordFrames[0].nowWord, "ア");
    EXPECT_EQ(page->stageTitleText->text(), "");

    // Nothing selected and nothing handed over: nothing to play, no failure.
    vm->pageChangeAction(&VPT::APP_STAGE_CATEGORY_SEL);
    // Without a selected category and without a record the page has nothing to look up. It must
    // open empty, make no record and keep the inputs locked.
    vp->selectedAppStageCategory = nullptr;
    vp->appResumeData = nullptr;
    vm->pageChangeAction(&VPT::APP_GAME);
    driver.step();
    EXPECT_EQ(vp->appResumeData, nullptr);
    EXPECT_TRUE(field().wordFrames->empty());
    EXPECT_FALSE(input(2).interactable);
}

// Stage "01" at (4, 4): the row オランダ has 4 cells, the column インドネシア 6.
TEST_F(GamePageTest, WordInputsTakeAtMostTheirRunAndSayHowManyLettersAreMissing) {
    open("01");
    select(4, 4);
    // The limit of a word input is the length of its run, so it changes with the selected cell.
    EXPECT_EQ(input(0).characterLimit, 4);
    EXPECT_EQ(input(1).characterLimit, 6);
    auto note = [&](size_t i) { return panel().lengthTexts[i]->text(); };
    EXPECT_EQ(note(0), "4文字");
    EXPECT_EQ(note(1), "6文字");

    clickObject(input(0).gameObject());
    // ora becomes おら, two letters of four, so the note counts two missing. Letters are counted
    // after the conversion to kana, not as keys pressed.
    events.push(InputEvent::typed("ora"));
    driver.step();
    EXPECT_EQ(note(0), "あと2文字");
    // The notes are written anew each frame, so the other language shows after one step even in
    // the middle of typing.
    framework::Const::setLocale(&framework::Locale::EN);
    driver.step();
    EXPECT_EQ(note(0), "2 more letters");
    EXPECT_EQ(note(1), "6 letters");
    framework::Const::setLocale(&framework::Locale::JA);
    // nda adds んだ and fills the run; xyz finds no room and is dropped. A full input shows the
    // plain length again, as an empty one does.
    events.push(InputEvent::typed("ndaxyz"));
    driver.step();
    EXPECT_EQ(input(0).text(), "おらんだ") << "no more letters than the run has";
    EXPECT_EQ(note(0), "4文字");

    // Another cell: the limits and notes follow its runs; a locked input says nothing.
    select(4, 3);
    EXPECT_EQ(input(1).characterLimit, 6);
    EXPECT_EQ(note(0), "");
    EXPECT_EQ(note(1), "6文字");
}

TEST_F(GamePageTest, ATypedLetterIsStoredAsTypedAndDrawnInItsAnswersScript) {
    open("01");
    select(4, 4);
    // Of the row's four letters only ん has an editable cell; the others fall on given ones. In the
    // second row this is true of あ.
    type(0, "oranda");
    select(4, 8);
    type(0, "roshia");
    EXPECT_EQ(cell(4, 4)->nowWord, "ん");
    EXPECT_EQ(cell(4, 8)->nowWord, "あ");
    driver.step();
    for (auto [x, y, shown] : {std::tuple{4, 4, "ン"}, std::tuple{4, 8, "ア"}}) {
        // Only the drawing turns to katakana; nowWord stays hiragana, which is also what the
        // record keeps.
        EXPECT_EQ(widget(x, y).wordText->text(), shown);
        EXPECT_TRUE(widget(x, y).wordText->bold) << "in the weight of the given letters";
    }
    EXPECT_EQ(panel().focusPrefab->wordText->text(), "ア");

    // Solved: the clear screen, then the finished stage opened again.
    runSeconds(4);
    ASSERT_TRUE(page->clearMenuGo->activeSelf());
    EXPECT_EQ(widget(4, 4).wordText->text(), "ン");
    // Handed over as a finished record, it opens for showing. The cell still holds the あ as typed
    // and is again drawn as ア.
    vp->appResumeData = user->appHistory.resumeBestTimeDatas.get("official_country.01");
    vm->pageChangeAction(&VPT::APP_GAME);
    driver.step();
    EXPECT_EQ(cell(4, 8)->nowWord, "あ");
    EXPECT_EQ(widget(4, 8).wordText->text(), "ア");
}

}  // namespace
}  // namespace gametest
