// The logo page and the title task with its start-up notices, the title
// page for new and returning players, and the name dialog that leads a new
// player to the main menu.

#include <functional>
#include <optional>

#include "app/BuiltAppFixture.hpp"
#include "catalogue/crossword/CwResumeData.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "shell/TitlePage.hpp"
#include "shell/UserInitDialog.hpp"
#include "userdata/SaveManager.hpp"

namespace builtapp {
namespace {

using shell::VPT;

// Both accessors look the component up at each call, from the page objects that vm holds, so the
// tests keep no copy that could go stale.
class StartPagesTest : public BuiltAppFixture {
protected:
    shell::TitlePage& title() { return component<shell::TitlePage>(vm->title); }
    shell::UserInitDialog& nameDialog() { return component<shell::UserInitDialog>(vm->userinit_dialog); }
};

// Nothing but the catalogue changes between the three stages of this test, so the logo page has to
// look at it again while it is shown. A finished load is not enough to leave the page, and neither
// is a category without stages.
TEST_F(StartPagesTest, TheLogoStaysUntilTheFirstCategoryHoldsAStage) {
    vm->logo->setActive(true);
    driver.run(120);
    ASSERT_TRUE(qod->loadingProcessTree->completed) << "the start-up load ran through";
    EXPECT_EQ(vm->currentPage, &VPT::LOGO) << "no catalogue at all";

    setCatalogue(0);
    driver.run(60);
    EXPECT_EQ(vm->currentPage, &VPT::LOGO) << "a first category without stages";
    EXPECT_TRUE(vm->logo->activeSelf());
    EXPECT_FALSE(vm->title->activeSelf());

    setCatalogue(1);
    EXPECT_TRUE(stepUntil([&] { return vm->currentPage == &VPT::TITLE; }, 30));
    EXPECT_TRUE(vm->title->activeSelf());
    EXPECT_FALSE(vm->logo->activeSelf());
}

// The first reload, held until released, then failing.
platform::Task heldFailingReload(const bool* released, std::function<void(bool)> success) {
    // The flag is read through a pointer on every check, so the caller's bool must outlive the
    // task. The callback is taken by value and so lives in the coroutine until it is called.
    co_await platform::waitUntil([released] { return *released; });
    success(false);
}

// Three notices queue up during the start-up: one put in by hand, one from openNetworkNgDialog and
// one for an unreadable user record. They may not cover the network error, so they wait until the
// failed reload has been reported and its dialog closed.
TEST_F(StartPagesTest, StartUpNoticesShowOneAfterAnotherOnceTheFirstPageIsUpAndTheFirstReloadsErrorIsRead) {
    bool released = false;
    // Installed before the logo is shown, so that the start-up picks up this task and its first
    // reload hangs until released is set.
    userdata::CatalogueLoader::NETWORK_RELOAD_TASK = [&released](std::function<void(bool)> success,
                                                                 framework::QodSystem*) {
        return heldFailingReload(&released, std::move(success));
    };
    // Stored before the start-up reads the user data. The text can't be parsed as a record, which
    // leads to the last of the notices below.
    settings.setString(userdata::SaveManager::USER_DATA_SAVE_KEY, "not a record");
    vm->startupNotices.push_back(framework::Lstrings::en("設定ファイルの知らせ", "the settings notice"));
    setCatalogue(1);
    vm->logo->setActive(true);
    GameObject& dialog = *pv->networkNgDialog;
    // Looks the label up at each call, so every check reads the text shown at that moment.
    auto message = [&] { return find(dialog, "Message")->getComponent<platform::Label>()->text(); };

    ASSERT_TRUE(stepUntil([&] { return vm->currentPage == &VPT::TITLE && qod->hadInitialized; }, 600));
    // Gives the notices 30 frames in which they could wrongly appear while the reload is still
    // held.
    driver.run(30);
    EXPECT_FALSE(dialog.activeSelf())
        << "the notices wait for the first reload, whose error takes the dialog";
    vp->openNetworkNgDialog("端末に保存できなかった知らせ");
    EXPECT_FALSE(dialog.activeSelf()) << "a message of the user data during the start-up joins the notices";

    released = true;
    const std::string networkError = "通信できませんでした。<br>ネットワーク状況をご確認ください。";
    ASSERT_TRUE(stepUntil([&] { return dialog.activeSelf(); }, 60));
    EXPECT_EQ(message(), networkError);
    // The error stays for 30 frames without a click, so a waiting notice doesn't replace it by
    // itself.
    driver.run(30);
    EXPECT_EQ(message(), networkError) << "the notices wait until it is closed";
    clickButton(dialog, "OkButton");
    // The click must already have closed the dialog: if it were still open, this wait could end at
    // once and the old text would be read. The next notice then has five steps to appear.
    ASSERT_TRUE(stepUntil([&] { return dialog.activeSelf(); }, 5));
    EXPECT_EQ(message(), "設定ファイルの知らせ");
    clickButton(dialog, "OkButton");
    ASSERT_TRUE(stepUntil([&] { return dialog.activeSelf(); }, 5));
    EXPECT_EQ(message(), "端末に保存できなかった知らせ");
    clickButton(dialog, "OkButton");
    ASSERT_TRUE(stepUntil([&] { return dialog.activeSelf(); }, 5));
    // Checks for the code inside the message, not the whole wording, and prints the full text if
    // the code is absent.
    EXPECT_NE(message().find("USER_DATA_UNREADABLE_1"), std::string::npos) << message();
    clickButton(dialog, "OkButton");
    driver.run(30);
    EXPECT_FALSE(dialog.activeSelf()) << "each notice once";
    // The same call that only queued its message during the start-up now opens the dialog at once,
    // without a frame in between.
    vp->openNetworkNgDialog("later");
    EXPECT_TRUE(dialog.activeSelf()) << "after the start-up, messages show at once";
}

// Runs once with false for a new player and once with true for a returning one.
class TitlePlayerTest : public StartPagesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TitlePlayerTest, AReturningPlayerSeesTheIdANewOneTheTakeoverAndStartLeadsOnAccordingly) {
    const bool returning = GetParam();
    completeMenuData();
    setUser(returning);
    showPage(&VPT::TITLE);
    // The id and the takeover button exclude each other: exactly one of them shows for either kind
    // of player.
    EXPECT_EQ(title().userId->gameObject().activeSelf(), returning);
    EXPECT_EQ(title().extendsButton->gameObject().activeSelf(), !returning);
    if (returning) {
        EXPECT_EQ(title().userId->text(), "ユーザーID: 4455607");
    }

    // A returning player goes to the main menu, a new one reads the terms of use first.
    clickButton(*vm->title, "StartButton");
    // A fixed run instead of stepUntil, because for a new player the test has to see that the page
    // does not change.
    driver.run(30);
    EXPECT_EQ(vm->currentPage, returning ? &VPT::MAIN_MENU : &VPT::TITLE);
    EXPECT_EQ(vm->agreement_dialog->activeSelf(), !returning);
}

// Names the two runs "new" and "returning" in place of the default index numbers.
INSTANTIATE_TEST_SUITE_P(Players, TitlePlayerTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "returning" : "new"); });

// The dialog depends on the record alone, not on whether it was shown before.
TEST_F(StartPagesTest, ABackupRecordOpensTheResumeDialogOnEveryTitleRedraw) {
    completeMenuData();
    auto u = setUser(true);
    showPage(&VPT::TITLE);
    EXPECT_FALSE(pv->backupResumeDialog->activeSelf()) << "no backup, no dialog";

    u->appHistory.backupResume = std::make_shared<catalogue::CwResumeData>();
    u->appHistory.backupResume->clStageKey = "k.1";
    redraw();
    EXPECT_TRUE(pv->backupResumeDialog->activeSelf());
    // Hiding the object leaves the record in place, so the next redraw opens the dialog again.
    // closeBackupResumeDialog() also drops the record, and after that the dialog stays shut.
    pv->backupResumeDialog->setActive(false);
    redraw();
    EXPECT_TRUE(pv->backupResumeDialog->activeSelf()) << "again on the next redraw";

    vm->closeBackupResumeDialog();
    EXPECT_FALSE(u->appHistory.backupResume) << "closing forgets the record";
    redraw();
    EXPECT_FALSE(pv->backupResumeDialog->activeSelf());
}

TEST_F(StartPagesTest, TheTitleClearsTheInboxFlagOnEveryFrameItIsShown) {
    completeMenuData();
    setUser(true);
    // The flag is set twice: first with the title off, where a frame leaves it alone, then with
    // the title on. The second time shows that clearing happens on each frame and not just when
    // the page opens.
    vp->serverInboxChecked = true;
    driver.step();
    EXPECT_TRUE(vp->serverInboxChecked) << "not while the title is off";
    showPage(&VPT::TITLE);
    EXPECT_FALSE(vp->serverInboxChecked);
    vp->serverInboxChecked = true;
    driver.step();
    EXPECT_FALSE(vp->serverInboxChecked);
}

TEST_F(StartPagesTest, TheTitleRedrawStartsTheBannerFade) {
    completeMenuData();
    setUser(true);
    showPage(&VPT::TITLE);
    driver.run(45);
    // Tests for any visible drop below full opacity and not for an exact alpha, which would tie
    // the test to the speed of the fade.
    EXPECT_LT(title().ovixFightImage->color.a, 0.99f) << "the banner fades out and in";
}

// One name to try. The label becomes part of the test's name, so it may hold only letters, digits
// and underscores.
struct NameCase {
    const char* label;
    std::string name;
    bool accepted;
};

class NameRuleTest : public StartPagesTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameRuleTest, ANameOfOneToTwelveUtf16UnitsIsAccepted) {
    const NameCase& c = GetParam();
    completeMenuData();
    setUser(false);
    showPage(&VPT::TITLE);
    // Goes straight to the name dialog, without clicking through the start button and the terms.
    vm->closeAgreementAndOpenUserInitDialog();
    driver.step();
    shell::UserInitDialog& d = nameDialog();
    // An accepted name must leave the hint's colour as it was, so the colour is remembered before
    // the click. A refused name turns it red.
    const platform::Color before = d.lengthAllert->color;
    d.userNameInputText->setText(c.name);
    clickButton(*vm->userinit_dialog, "ConfirmButton");

    // Exactly one view is on after the click: the input view stays for a refused name, and the
    // confirm view takes over for an accepted one.
    EXPECT_EQ(d.inputModeGo->activeSelf(), !c.accepted);
    EXPECT_EQ(d.confirmModeGo->activeSelf(), c.accepted);
    if (c.accepted) {
        EXPECT_EQ(d.confirmName->text(), c.name);
        EXPECT_EQ(d.lengthAllert->color, before);
    } else {
        EXPECT_EQ(d.lengthAllert->color, platform::Color(1, 0, 0, 1));
    }
}

// The cases tell the ways of counting apart. Twelve kana are 36 bytes in UTF-8 and must pass, so
// bytes are not the measure. Six surrogate pairs and one kana are only seven characters and must
// fail, so characters are not the measure either.
INSTANTIATE_TEST_SUITE_P(
    Names, NameRuleTest,
    ::testing::Values(NameCase{"empty", "", false}, NameCase{"one", "a", true},
                      NameCase{"twelveKana", "あいうえおかきくけこさし", true},
                      NameCase{"thirteenKana", "あいうえおかきくけこさしす", false},
                      NameCase{"thirteenAscii", "abcdefghijklm", false},
                      // Six characters beyond U+FFFF are twelve units; one more kana is thirteen.
                      NameCase{"sixSurrogatePairs", "𠮷𠮷𠮷𠮷𠮷𠮷", true},
                      NameCase{"surrogatesAndKana", "𠮷𠮷𠮷𠮷𠮷𠮷あ", false}),
    [](const auto& info) { return std::string(info.param.label); });

// Walks the whole way by clicks: start, terms, name, confirm, back, confirm, complete, main menu.
TEST_F(StartPagesTest, ANewPlayerNamesThemselfAndArrivesAtTheMainMenuWithTheNameAsTyped) {
    completeMenuData();
    auto u = setUser(false);
    showPage(&VPT::TITLE);
    clickButton(*vm->title, "StartButton");
    clickButton(*vm->agreement_dialog, "CloseButton");
    ASSERT_TRUE(vm->userinit_dialog->activeSelf()) << "the terms lead to the name dialog";

    shell::UserInitDialog& d = nameDialog();
    // The tags count towards the length: 3 + 3 + 4 makes ten units, which is within the limit of
    // twelve.
    const std::string typed = "<b>タロウ</b>";
    d.userNameInputText->setText(typed);
    clickButton(*vm->userinit_dialog, "ConfirmButton");
    ASSERT_TRUE(d.confirmModeGo->activeSelf());
    EXPECT_EQ(d.confirmName->text(), typed);
    EXPECT_FALSE(d.confirmName->richText) << "tags in a name are shown, not read";

    clickButton(*vm->userinit_dialog, "BackButton");
    EXPECT_TRUE(d.inputModeGo->activeSelf());
    EXPECT_FALSE(d.confirmModeGo->activeSelf());
    // The name is not typed again, so this works only if going back keeps the text in the input
    // field.
    clickButton(*vm->userinit_dialog, "ConfirmButton");
    clickButton(*vm->userinit_dialog, "CompleteButton");

    // The name is in the user record right after the click, and the dialog and both its views are
    // already off. Only the change to the main menu needs frames.
    EXPECT_EQ(u->identity.name, typed);
    EXPECT_FALSE(vm->userinit_dialog->activeSelf());
    EXPECT_FALSE(d.inputModeGo->activeSelf());
    EXPECT_FALSE(d.confirmModeGo->activeSelf());
    ASSERT_TRUE(stepUntil([&] { return vm->currentPage == &VPT::MAIN_MENU; }, 30));
    // One more frame after the page change before the menu's name label is read.
    driver.step();
    EXPECT_EQ(vp->userNameText->text(), typed);
    EXPECT_FALSE(vp->userNameText->richText);
}

// Leaves the dialog while the confirm view is on, then opens it again. The view must be set back
// on opening or closing, or the player would return to a confirmation of the old name.
TEST_F(StartPagesTest, TheNameDialogOpensOnTheInputViewEachTime) {
    completeMenuData();
    setUser(false);
    vm->closeAgreementAndOpenUserInitDialog();
    driver.step();
    shell::UserInitDialog& d = nameDialog();
    d.userNameInputText->setText("Taro");
    d.onClickConfirmButton();
    ASSERT_TRUE(d.confirmModeGo->activeSelf());
    vm->closeUserInitDialog();
    vm->closeAgreementAndOpenUserInitDialog();
    driver.step();
    EXPECT_TRUE(d.inputModeGo->activeSelf());
    EXPECT_FALSE(d.confirmModeGo->activeSelf());
}

}  // namespace
}  // namespace builtapp
