// The main menu's redraw bookkeeping (saves, inbox, flag-done messages, the
// rules dialog), the user delete, and the other-menu dialog's reserve bonus.

#include <optional>

#include "app/BuiltAppFixture.hpp"
#include "shell/FlagDoneDialog.hpp"
#include "shell/MainMenuPage.hpp"
#include "shell/OtherMenuDialog.hpp"
#include "shell/TutorialDialog.hpp"

namespace builtapp {
namespace {

using shell::VPT;

class MainMenuTest : public BuiltAppFixture {
protected:
    shell::MainMenuPage& menu() { return component<shell::MainMenuPage>(vm->mainmenu); }
    // A returning player who has seen the rules, with the menu data ready.
    std::shared_ptr<userdata::User> readyPlayer() {
        completeMenuData();
        auto u = setUser(true);
        u->config.tutorialOpened = true;
        return u;
    }
};

// A user is set and the loading tree is marked complete, yet completeMenuData is not called, and
// that alone must stop the redraw. Because first stays true, the server save of the first redraw
// is still owed when the data arrive.
TEST_F(MainMenuTest, BeforeTheMenuDataAreCompleteTheRedrawDoesNothing) {
    setUser(true);
    qod->loadingProcessTree->completed = true;
    setCatalogue(0);
    showPage(&VPT::MAIN_MENU);
    redraw();
    EXPECT_EQ(vm->remoteAndLocalSaveCount, 0);
    EXPECT_EQ(vm->localSaveCount, 0);
    EXPECT_TRUE(menu().first);
    EXPECT_FALSE(vp->netWorkStateMessageShow);
    EXPECT_TRUE(http.asked.empty()) << "neither the login day nor the inbox";
    EXPECT_FALSE(vm->tutorialDialog->gameObject().activeSelf());
}

TEST_F(MainMenuTest, TheFirstRedrawAsksForAServerSaveAndLaterOnesForDeviceSaves) {
    readyPlayer();
    showPage(&VPT::MAIN_MENU);
    EXPECT_EQ(vm->remoteAndLocalSaveCount, 1);
    EXPECT_EQ(vm->localSaveCount, 0);
    EXPECT_TRUE(vp->netWorkStateMessageShow);
    EXPECT_EQ(http.count("get_server_date"), 1u) << "the login-day check";

    // Coming back to the menu causes one redraw and the explicit call another, hence two device
    // saves. Leaving the page does not make the next redraw a first one again, so the server count
    // stays at 1.
    showPage(&VPT::APP_STAGE_CATEGORY_SEL);
    showPage(&VPT::MAIN_MENU);
    redraw();
    EXPECT_EQ(vm->remoteAndLocalSaveCount, 1);
    EXPECT_EQ(vm->localSaveCount, 2);
}

TEST_F(MainMenuTest, TheInboxIsFetchedOncePerVisitToTheTitle) {
    readyPlayer();
    showPage(&VPT::MAIN_MENU);
    // These extra redraws must not fetch again. Only the visit to the title further down makes the
    // menu ask a second time, which brings the count to 2.
    redraw();
    redraw();
    driver.run(5);
    EXPECT_EQ(http.count("receive_all_present"), 1u);
    EXPECT_EQ(http.count("receive_present_complete"), 1u) << "told also when the list came back empty";

    showPage(&VPT::TITLE);
    showPage(&VPT::MAIN_MENU);
    redraw();
    driver.run(5);
    EXPECT_EQ(http.count("receive_all_present"), 2u);
    EXPECT_FALSE(pv->loadingWindow->activeSelf());
}

TEST_F(MainMenuTest, QueuedFlagMessagesShowOneByOneThenTheInboxIsFetched) {
    readyPlayer();
    // Queued before the page is shown, because the first redraw already chooses between showing a
    // message and fetching the inbox.
    vp->flagDoneMessages = {"first flag", "second flag"};
    showPage(&VPT::MAIN_MENU);
    GameObject& dialog = *pv->flagDoneDialog;
    auto& flagDone = component<shell::FlagDoneDialog>(pv->flagDoneDialog);
    ASSERT_TRUE(dialog.activeSelf());
    EXPECT_EQ(flagDone.message->text(), "first flag");
    EXPECT_EQ(http.count("receive_all_present"), 0u) << "the inbox waits";

    // Each close takes the next message from the queue and keeps the same dialog open; it hides
    // only when the queue has run out.
    clickButton(dialog, "CloseButton");
    ASSERT_TRUE(dialog.activeSelf());
    EXPECT_EQ(flagDone.message->text(), "second flag");
    EXPECT_EQ(http.count("receive_all_present"), 0u);

    clickButton(dialog, "CloseButton");
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_TRUE(vp->flagDoneMessages.empty());
    // The last close does not fetch by itself: it leads to a redraw, so a frame has to pass before
    // the request can be counted.
    driver.step();
    EXPECT_EQ(http.count("receive_all_present"), 1u) << "the redraw after the last message fetches presents";

    vm->openFlagDoneDialog();
    driver.step();
    EXPECT_FALSE(dialog.activeSelf()) << "with nothing queued it closes at once";
}

TEST_F(MainMenuTest, TheUserDeleteNeedsExactlyFiveClicksCountedAfreshOnEachOpening) {
    readyPlayer();
    showPage(&VPT::MAIN_MENU);
    GameObject& dialog = *menu().userDeleteDialog;
    // Reads the label again at each call, since the remaining clicks are visible to the test only
    // in this text.
    auto text = [&] { return menu().userDeleteDialogText->text(); };

    // Taken after the page is shown, because the first redraw makes a save of its own and would
    // otherwise be counted with the one made on opening.
    const int64_t saves = vm->remoteAndLocalSaveCount;
    clickButton(*vm->mainmenu, "UserDeleteButton");
    ASSERT_TRUE(dialog.activeSelf());
    EXPECT_EQ(vm->remoteAndLocalSaveCount, saves + 1) << "opening saves first";
    EXPECT_EQ(text(), "削除する<br>あと5回クリック");
    for (int i = 0; i < 4; ++i) clickButton(dialog, "DeleteClickButton");
    EXPECT_EQ(text(), "削除する<br>あと1回クリック");
    EXPECT_TRUE(dialog.activeSelf());

    // Closed with one click left. Had the count survived, the first click after reopening would
    // delete the user; instead four more clicks, eight in all, still send nothing.
    clickButton(dialog, "CloseButton");
    EXPECT_FALSE(dialog.activeSelf());
    clickButton(*vm->mainmenu, "UserDeleteButton");
    EXPECT_EQ(text(), "削除する<br>あと5回クリック");
    for (int i = 0; i < 4; ++i) clickButton(dialog, "DeleteClickButton");
    EXPECT_EQ(http.count("delete_user_data"), 0u);

    clickButton(dialog, "DeleteClickButton");
    // The dialog closes on the fifth click, before the outcome is known, so a failure has to be
    // reported through the network dialog.
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_EQ(http.count("delete_user_data"), 1u);
    // The server fails the call: the data stay and the player is told.
    driver.run(5);
    EXPECT_TRUE(pv->networkNgDialog->activeSelf());
    EXPECT_EQ(vp->networkNgDialogMessage, "ユーザーの削除に失敗しました。ネットワーク状態をご確認ください");
    EXPECT_FALSE(scene.quitRequested());
}

TEST_F(MainMenuTest, ADeleteTheServerConfirmsClearsEveryStoredSettingAndQuits) {
    readyPlayer();
    // Stored directly so that there is a setting whose removal can be seen after the server has
    // confirmed.
    settings.setString("USER_DATA", "record");
    http.answers["delete_user_data"] = "QZ0000";
    showPage(&VPT::MAIN_MENU);
    clickButton(*vm->mainmenu, "UserDeleteButton");
    for (int i = 0; i < 5; ++i) clickButton(*menu().userDeleteDialog, "DeleteClickButton");
    // The reply and the quit come some frames after the last click, so the test steps until the
    // quit is requested, up to the limit of 10.
    EXPECT_TRUE(stepUntil([&] { return scene.quitRequested(); }, 10));
    EXPECT_FALSE(settings.has("USER_DATA"));
    EXPECT_FALSE(pv->networkNgDialog->activeSelf());
}

TEST_F(MainMenuTest, TheRulesDialogOpensUntilSeenAndItsThirdPageCloses) {
    auto u = readyPlayer();
    // Undoes what readyPlayer set, and does so before the page is shown, since the redraw of the
    // menu is what opens the rules.
    u->config.tutorialOpened = false;
    showPage(&VPT::MAIN_MENU);
    shell::TutorialDialog& rules = *vm->tutorialDialog;
    ASSERT_TRUE(rules.gameObject().activeSelf());
    // The rules count as seen as soon as they open, not when the player has reached the last page.
    EXPECT_TRUE(u->config.tutorialOpened);

    // Three pages first, then three buttons. Page and button of the same number show together, so
    // just one entry in each half is true: page 2 gives {false, true, false, false, true, false}.
    auto pagesShown = [&] {
        return std::vector<bool>{rules.rulePage01->activeSelf(),   rules.rulePage02->activeSelf(),
                                 rules.rulePage03->activeSelf(),   rules.ruleButton01->activeSelf(),
                                 rules.ruleButton02->activeSelf(), rules.ruleButton03->activeSelf()};
    };
    EXPECT_EQ(pagesShown(), (std::vector<bool>{true, false, false, true, false, false}));
    clickButton(rules.gameObject(), "RuleButton01");
    EXPECT_EQ(pagesShown(), (std::vector<bool>{false, true, false, false, true, false}));
    clickButton(rules.gameObject(), "RuleButton02");
    EXPECT_EQ(pagesShown(), (std::vector<bool>{false, false, true, false, false, true}));
    clickButton(rules.gameObject(), "RuleButton03");
    EXPECT_FALSE(rules.gameObject().activeSelf());

    redraw();
    EXPECT_FALSE(rules.gameObject().activeSelf()) << "seen once is enough";
    clickButton(*vm->mainmenu, "RulesButton");
    EXPECT_TRUE(rules.gameObject().activeSelf()) << "the rules button opens it again";
    // The dialog was closed from its third page, so this shows that each opening starts over at
    // the first.
    EXPECT_TRUE(rules.rulePage01->activeSelf());
}

// ---------------------------------------------------------------- other menu

class OtherMenuTest : public MainMenuTest {
protected:
    shell::OtherMenuDialog& other() { return component<shell::OtherMenuDialog>(vm->otherMenuDialog); }
    // Returns nothing because ASSERT_TRUE needs a void function. A failed assertion leaves only
    // this helper, and the calling test runs on.
    void openOther() {
        showPage(&VPT::MAIN_MENU);
        clickButton(*vm->mainmenu, "OtherButton");
        ASSERT_TRUE(vm->otherMenuDialog->activeSelf());
    }
};

TEST_F(OtherMenuTest, TheReserveButtonShowsOnlyWithALinkParameter) {
    readyPlayer();
    // An empty link must count the same as none; only the third value brings up the button. The
    // dialog is closed at the end of each round so that the next one opens it anew with its own
    // link.
    for (const std::optional<std::string>& link :
         {std::optional<std::string>{}, std::optional<std::string>{""},
          std::optional<std::string>{"RSV-1"}}) {
        SCOPED_TRACE(link.value_or("(none)"));
        vp->urlParameter = link;
        openOther();
        EXPECT_EQ(other().reserveReceiveButton->activeSelf(), link && !link->empty());
        EXPECT_FALSE(other().confirmDialog->activeSelf());
        clickButton(*vm->otherMenuDialog, "CloseButton");
        EXPECT_FALSE(vm->otherMenuDialog->activeSelf());
    }
}

// One server outcome and the view it must lead to: whether a save follows, which of the two error
// views shows, and whether the confirmation stays open.
struct ReserveCase {
    const char* label;
    std::optional<std::string> reply;  // none: the request fails
    bool saved, ng1, ng2, confirmOpen;
};

class ReserveResultTest : public OtherMenuTest, public ::testing::WithParamInterface<ReserveCase> {};

TEST_P(ReserveResultTest, EachResultShowsItsView) {
    const ReserveCase& c = GetParam();
    auto u = readyPlayer();
    vp->urlParameter = "RSV-1";
    // For the case without a reply no answer is entered, and that is what makes the request fail.
    if (c.reply) http.answers["reserve_code_authenticate"] = *c.reply;
    openOther();
    // This button only opens the confirmation; the request goes out with the press on YesButton.
    clickButton(*vm->otherMenuDialog, "ReserveReceiveButton");
    ASSERT_TRUE(other().confirmDialog->activeSelf());
    // Counted after the dialogs are open, so the difference below holds only the save caused by
    // the reply.
    const int64_t saves = vm->remoteAndLocalSaveCount;
    clickButton(*vm->otherMenuDialog, "YesButton");
    // The loading window covers the request, so its closing tells that the reply has been handled
    // and the views can be checked.
    ASSERT_TRUE(stepUntil([&] { return !pv->loadingWindow->activeSelf(); }, 30));

    ASSERT_EQ(http.count("reserve_code_authenticate"), 1u);
    // The pass of the player's other writes.
    const std::string pw = userdata::SaveManagers::toAccessPassEncrypted(u->identity.accessPassBaseLong());
    EXPECT_EQ(http.forms.back(), (platform::FormFields{{"id", "4455607"}, {"code", "RSV-1"}, {"pw", pw}}));
    EXPECT_EQ(vm->remoteAndLocalSaveCount, saves + (c.saved ? 1 : 0));
    EXPECT_EQ(other().ngDialogQZ0001->activeSelf(), c.ng1);
    EXPECT_EQ(other().ngDialogQZ0002->activeSelf(), c.ng2);
    EXPECT_EQ(other().confirmDialog->activeSelf(), c.confirmOpen);
}

// Only QZ0000 saves and closes the confirmation. QZ0002 has a view of its own, while an empty
// reply and a failed request share the view of QZ0001. In every failing case the confirmation
// stays open.
INSTANTIATE_TEST_SUITE_P(Results, ReserveResultTest,
                         ::testing::Values(ReserveCase{"ok", "QZ0000", true, false, false, false},
                                           ReserveCase{"unknownCode", "QZ0001", false, true, false, true},
                                           ReserveCase{"used", "QZ0002", false, false, true, true},
                                           ReserveCase{"empty", "", false, true, false, true},
                                           ReserveCase{"failed", std::nullopt, false, true, false, true}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace builtapp
