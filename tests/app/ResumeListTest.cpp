// The saved-plays list of a stage: rows stepping down the list with the end
// date, the playing mark and the retired mark; the sort label that cycles
// without reordering; the empty list; the confirm dialog and the hand-over to
// the game page; the back move to the page that opened the list, by its
// button and by Escape; and kept plays that survive a restart whose record is
// read before the catalogue, a record of a stage not in the catalogue kept but
// not listed.

#include "app/BuiltAppFixture.hpp"
#include "app/BuiltInCatalogue.hpp"
#include "catalogue/crossword/CwResumeData.hpp"
#include "stages/AppResumeDataPrefab.hpp"
#include "stages/AppResumeListPage.hpp"
#include "stages/AppStageCategoryListPage.hpp"
#include "stages/AppStageIconPrefab.hpp"
#include "stages/AppStageSelect.hpp"
#include "stages/CategoryDetailOpenable.hpp"
#include "userdata/SaveManager.hpp"

namespace builtapp {
namespace {

using catalogue::AppResumeData;
using shell::VPT;
using Records = std::vector<std::shared_ptr<AppResumeData>>;

// Runs the saved-plays list on the built-in country category, without a server. A test makes
// records, hands them over through the view parameters as the opening page would, and reads the
// rows back from the page. The restart test replaces both user and category, so the helpers must
// reach them through the fields.
class ResumeListTest : public BuiltAppFixture {
protected:
    ResumeListTest() {
        user = setUser(true);
        user->config.tutorialOpened = true;
        qod->loadingProcessTree->completed = true;
        category = app_testing::installBuiltInCountryCategory();
    }
    static std::string stageId(const std::string& member) { return "official_country." + member; }
    std::shared_ptr<AppResumeData> record(const std::string& member, const std::string& clearedYmd,
                                          bool retired = false) {
        // A member without a dot is a stage of the built-in category: "01" becomes
        // official_country.01. One with a dot, such as "gone.1", is taken as a whole key and
        // stands for a stage the catalogue lacks. An empty date with retired false is a play still
        // going on.
        auto r = std::make_shared<catalogue::CwResumeData>();
        r->clStageKey = member.find('.') == std::string::npos ? stageId(member) : member;
        r->clearedYmd = clearedYmd;
        r->retired = retired;
        r->userId = user->identity.userId;
        return r;
    }
    stages::AppResumeListPage& page() { return component<stages::AppResumeListPage>(vm->clResumeSel); }
    stages::AppStageCategoryListPage& categoryList() {
        return component<stages::AppStageCategoryListPage>(vm->clStageCategorySel);
    }
    // As the stage detail hands them over.
    void showList(const Records& records) {
        // The page narrows the list it is given to the stages it knows, so it gets a new vector.
        // The caller's vector keeps its entries, while the records themselves are shared and can
        // be compared by pointer.
        vp->resumeShowDatas = std::make_shared<Records>(records);
        showPage(&VPT::APP_RESUME_SEL);
    }
    std::vector<std::string> rowStages() {
        std::vector<std::string> out;
        for (auto& row : page().itemPrefabs) out.push_back(row->appResumeData->clStageKey);
        return out;
    }
    // 150 for each row, so three rows give 450 and an empty list 0.
    float listHeight() { return page().itemListGo->transform().size().y; }
    // The category list with the stage select open on the built-in category.
    void openStageSelect() {
        // The category list has to be the current page before the detail is opened on it; the step
        // afterwards lets the dialog take its place.
        showPage(&VPT::APP_STAGE_CATEGORY_SEL);
        stages::CategoryDetailOpenables::openDetail(&categoryList(), category, vp);
        driver.step();
    }
    // Until the fade of a page change has uncovered the screen, which takes every press meanwhile.
    void settle() {
        // Looks at what would receive a press at the centre: nothing at all, or an object other
        // than the fade, means presses get through again. Without this wait a click right after a
        // page change would be lost in the fade.
        ASSERT_TRUE(stepUntil([&] {
            return !events.objectAt({0, 0}) || events.objectAt({0, 0})->name() != "Fade";
        }));
    }
    // Both events are queued before the step, so the page sees a whole key press in one step.
    void pressEscape() {
        events.push(platform::InputEvent::keyDown(platform::Key::Escape));
        events.push(platform::InputEvent::keyUp(platform::Key::Escape));
        driver.step();
    }
    // The device save, run here directly, and the record read back as the next start reads it.
    std::shared_ptr<userdata::User> saveAndReadBack() {
        auto* save = built.saveManager;
        // Set by hand, since no start-up has loaded the player data in these tests.
        save->playerdataLoaded = true;
        // The lambda captures nothing and gets the manager as a parameter. A coroutine's
        // parameters are copied into its frame, whereas captures would stay in the lambda object,
        // which is gone once this statement ends, before the task has finished.
        save->startTask([](userdata::SaveManager* s) -> platform::Task {
            platform::Task t = s->localSave(false);
            co_await t;
        }(save));
        // Gives the save its steps before the file is read; reading at once could find the record
        // of an earlier save or none.
        driver.run(5);
        // A new user object, not the one in use; the caller decides whether it becomes the current
        // user.
        return save->localLoad();
    }

    std::shared_ptr<userdata::User> user;
    std::shared_ptr<catalogue::CwStageCategory> category;
};

TEST_F(ResumeListTest, RowsStepDownTheListAndShowEachPlaysState) {
    struct Case {
        std::shared_ptr<AppResumeData> record;
        const char *endJa, *tryJa, *endEn, *tryEn;
    };
    // The date decides the first text: 20260102030405 shows as 2026/01/02 03:04, without its
    // seconds. With no date a play counts as going on, unless it is retired; then the missing date
    // is named and the retired mark appears.
    const std::vector<Case> cases = {
        {record("01", "20260102030405"), "終了日時 2026/01/02 03:04", "", "Cleared date 2026/01/02 03:04",
         ""},
        {record("02", ""), "<color=#F66>挑戦中！</color>", "", "<color=#F66>Playing!</color>", ""},
        {record("03", "", true), "終了日時 日付データなし", "リタイア", "Cleared date No date data",
         "Retired"},
    };
    Records records;
    for (const Case& c : cases) records.push_back(c.record);
    showList(records);
    ASSERT_EQ(page().itemPrefabs.size(), 3u);
    EXPECT_FALSE(page().emptyMessageGo->activeSelf());
    EXPECT_EQ(listHeight(), 450);
    for (const bool english : {false, true}) {
        // Texts are written when the page is drawn, so a change of language shows only after the
        // redraw below. The expected texts are checked in both languages on the same records.
        framework::Const::setLocale(english ? &framework::Locale::EN : &framework::Locale::JA);
        redraw();
        for (size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(std::to_string(i) + (english ? " (en)" : " (ja)"));
            // Fetched after the redraw and not kept across it, so the check does not depend on
            // whether a redraw reuses its rows.
            stages::AppResumeDataPrefab& row = *page().itemPrefabs[i];
            // The rows start at -10 and go down by 150: -10, -160 and -310.
            EXPECT_EQ(row.transform().anchoredPosition, (platform::Vec2{220, -10 - 150.f * i}));
            EXPECT_EQ(row.clearedYmdText->text(), english ? cases[i].endEn : cases[i].endJa);
            EXPECT_EQ(row.tryCountText->text(), english ? cases[i].tryEn : cases[i].tryJa);
            auto stage = catalogue::AppStages::toStage(cases[i].record->clStageKey);
            EXPECT_EQ(row.stageNameText->text(), stage->stageNameLong());
            EXPECT_EQ(row.iconPrefab->appStage, stage);
            EXPECT_FALSE(row.inEnemyEndWaitingBattle);
        }
    }
}

TEST_F(ResumeListTest, TheSortButtonCyclesItsLabelAndKeepsTheRowOrder) {
    // The stages are out of order on purpose: if the button really sorted, 03, 01, 02 would change
    // and the comparison below would fail.
    showList({record("03", ""), record("01", ""), record("02", "")});
    const std::vector<std::string> order = rowStages();
    // The label is checked before each press, so three labels mean three presses. They lead from
    // the saved date to the stage order, back again, and once more to the stage order, which is
    // the type the user's history holds at the end.
    for (const char* label : {"並び替え: 保存日付", "並び替え: ステージ順", "並び替え: 保存日付"}) {
        SCOPED_TRACE(label);
        EXPECT_EQ(page().sortButtonText->text(), label);
        EXPECT_EQ(rowStages(), order);
        clickButton(*vm->clResumeSel, "SortButton");
    }
    EXPECT_EQ(user->appHistory.appResumeSortType, &catalogue::AppResumeSortType::STAGE);
}

TEST_F(ResumeListTest, WithNothingToShowTheEmptyMessageShowsAndNoDialogOpens) {
    const std::vector<std::pair<const char*, Records>> cases = {
        {"no records", {}},
        {"only stages not in the catalogue", {record("gone.1", ""), record("gone.2", "20260102030405")}},
    };
    for (const auto& [what, records] : cases) {
        SCOPED_TRACE(what);
        showList(records);
        EXPECT_TRUE(page().emptyMessageGo->activeSelf());
        EXPECT_TRUE(page().itemPrefabs.empty());
        EXPECT_EQ(listHeight(), 0);
        EXPECT_TRUE(vp->resumeShowDatas->empty()) << "narrowed to known stages";
        // The first case selects a record of a known stage, the second one of an unknown stage.
        // There is no row to press, so onConfirm() is called directly; it must open nothing in
        // either case.
        vp->selectedResume = records.empty() ? record("01", "") : records.front();
        page().onConfirm();
        EXPECT_FALSE(page().confirmDialogGo->activeSelf());
    }
}

TEST_F(ResumeListTest, ARowAsksFirstAndYesOpensItsRecordOnTheGamePage) {
    auto running = record("02", "");
    auto cleared = record("01", "20260102030405");
    showList({cleared, running});
    // A play with an end date is asked about viewing its result, one without about going on with
    // it. The cleared play comes first, so the running one is the last selected.
    const std::vector<std::tuple<size_t, std::shared_ptr<AppResumeData>, const char*>> asks = {
        {0, cleared, "結果確認しますか？"}, {1, running, "再開しますか？"}};
    for (const auto& [i, r, question] : asks) {
        SCOPED_TRACE(question);
        GameObject& row = page().itemPrefabs[i]->gameObject();
        // A press at the row's own position, not a click on a named button, so it also proves that
        // nothing lies over the row there.
        const platform::Vec2 at = row.transform().worldPosition();
        events.push(platform::InputEvent::pointer(platform::InputEvent::Type::PointerDown, at));
        events.push(platform::InputEvent::pointer(platform::InputEvent::Type::PointerUp, at));
        driver.step();
        ASSERT_TRUE(page().confirmDialogGo->activeSelf());
        // The same record object, not an equal one; the game page later receives this very
        // pointer.
        EXPECT_EQ(vp->selectedResume, r);
        EXPECT_EQ(page().dialogMessage->text(), question);
        EXPECT_EQ(page().confirmPrefab->appResumeData, r);
        clickButton(*page().confirmDialogGo, "NoButton");
        EXPECT_FALSE(page().confirmDialogGo->activeSelf());
    }
    // The dialog is closed, but its preview still shows the play asked about last, the running
    // one.
    EXPECT_EQ(page().confirmPrefab->clearedYmdText->text(), "<color=#F66>挑戦中！</color>");

    // The list was opened without passing through a stage detail, so the category is still unset
    // and is filled in before the game page needs it.
    vp->selectedAppStageCategory = category;
    // Asks again for the record selected last, which is the running play of stage 02; its row need
    // not be pressed a second time.
    page().onConfirm();
    clickButton(*page().confirmDialogGo, "YesButton");
    EXPECT_FALSE(page().confirmDialogGo->activeSelf());
    ASSERT_TRUE(stepUntil([&] { return vm->currentPage == &VPT::APP_GAME; }, 60));
    EXPECT_EQ(vp->appResumeData, running);
    EXPECT_EQ(vp->selectedAppStage(), catalogue::AppStages::toStage(stageId("02")));
}

TEST_F(ResumeListTest, TheBackButtonAndEscapeReturnToThePageThatOpenedTheList) {
    // Two stages have a kept play, but the detail hands over those of its own stage, so 01 alone
    // is expected in the list.
    user->appHistory.resumeSaveDatas = {record("01", ""), record("02", "")};
    // From the stage detail of the category list: back to it, its stage select still open.
    openStageSelect();
    clickButton(*vm->clStageCategorySel, "showDataButton");
    ASSERT_TRUE(stepUntil([&] { return vm->currentPage == &VPT::APP_RESUME_SEL; }, 60));
    // The page has already changed at this point, but the fade still covers it and would swallow
    // the press on the back button.
    settle();
    EXPECT_EQ(rowStages(), std::vector<std::string>{stageId("01")});
    clickButton(*vm->footer_onlyBackButton, "BackButton");
    ASSERT_TRUE(stepUntil([&] { return vm->currentPage == &VPT::APP_STAGE_CATEGORY_SEL; }, 60));

    EXPECT_TRUE(categoryList()._stageSelectDialog->gameObject().activeInHierarchy());

    // Whatever page opened it; the stage editor and the main menu, under the profile popup, too.
    for (const VPT* opener : {&VPT::APP_STAGE_CATEGORY_SEL, &VPT::APP_STAGE_CREATE, &VPT::MAIN_MENU}) {
        // Three openers with two ways back each make six rounds, so neither way can work merely
        // for the page the list is usually opened from.
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(std::string(opener->name()) + (byKey ? ", Escape" : ", button"));
            showPage(opener);
            // Left open by the first part of the test. It is switched off so that the rounds start
            // alike and it cannot take the Escape or the press meant for the list.
            categoryList()._stageSelectDialog->gameObject().setActive(false);
            // Made anew in each round, as the page works on the list it is handed. goRecord() then
            // opens the page with it, leaving the opener to be remembered as the place to go back
            // to.
            vp->resumeShowDatas = std::make_shared<Records>(Records{record("02", "")});
            vm->goRecord();
            ASSERT_TRUE(stepUntil([&] { return vm->currentPage == &VPT::APP_RESUME_SEL; }, 60));
            settle();
            if (byKey)
                pressEscape();
            else
                clickButton(*vm->footer_onlyBackButton, "BackButton");
            ASSERT_TRUE(stepUntil([&] { return vm->currentPage == opener; }, 60));
        }
    }
}

TEST_F(ResumeListTest, KeptPlaysSurviveARestartThatReadsTheRecordBeforeTheCatalogue) {
    auto kept = record("01", "20260102030405");
    auto elsewhere = record("gone.1", "");
    // The unknown stage stands first, so a record dropped on reading would show in both the size
    // and the first entry. The same key goes into resumeDatas, which is kept separately and has to
    // survive as well.
    user->appHistory.resumeSaveDatas = {elsewhere, kept};
    user->appHistory.resumeDatas.set("gone.1", record("gone.1", ""));
    user->appHistory.resumeDatas.set(stageId("02"), record("02", ""));
    user->appHistory.loadable = true;

    // The second round saves what the first one read. A record lost or spoilt by being read
    // without the catalogue would then be missing from the file, even if the first round still
    // looked right.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        auto read = saveAndReadBack();
        ASSERT_TRUE(read);
        // As the start-up: the record stamped while the catalogue is still empty, then the catalogue.
        catalogue::AppStageCategory::stageCategories.reset();
        // A new start's view parameters hold no stage of the catalogue before.
        vp->selectedAppStageCategory = nullptr;
        vp->_selectedAppStage = {};
        // The user has to be in the library before loadAfterUserLoaded() runs, as that call takes
        // no user of its own. The fixture's field follows, so that record() and the checks use the
        // user just read.
        qod->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, read);
        vp->loadAfterUserLoaded();
        user = read;
        // Checked while the catalogue is still empty: at this moment no stage is known, and even
        // so both plays must be kept.
        ASSERT_EQ(user->appHistory.resumeSaveDatas.size(), 2u);
        EXPECT_EQ(user->appHistory.resumeSaveDatas[0]->clStageKey, "gone.1");
        EXPECT_EQ(user->appHistory.resumeDatas.keys(), (std::vector<std::string>{"gone.1", stageId("02")}));
        // From here on the stage keys can be resolved, and the kept record of stage 01 finds its
        // stage without being read again.
        category = app_testing::installBuiltInCountryCategory();

        openStageSelect();
        clickButton(*vm->clStageCategorySel, "showDataButton");
        ASSERT_TRUE(stepUntil([&] { return vm->currentPage == &VPT::APP_RESUME_SEL; }, 60));
        settle();
        EXPECT_EQ(rowStages(), std::vector<std::string>{stageId("01")});
        // The date has gone through the save and the reading unchanged.
        EXPECT_EQ(page().itemPrefabs[0]->clearedYmdText->text(), "終了日時 2026/01/02 03:04");
        // Every kept play handed over: the one of a stage not in the catalogue is not listed.
        showList(user->appHistory.resumeSaveDatas);
        EXPECT_EQ(rowStages(), std::vector<std::string>{stageId("01")});
        // showList() handed over a copy, so narrowing the shown list to known stages leaves the
        // user's own two entries in place.
        EXPECT_EQ(user->appHistory.resumeSaveDatas.size(), 2u) << "the record itself keeps both";
        // Back to the category list, so the second start begins from an ordinary page and not from
        // the saved-plays list.
        showPage(&VPT::APP_STAGE_CATEGORY_SEL);
    }
}

}  // namespace
}  // namespace builtapp
