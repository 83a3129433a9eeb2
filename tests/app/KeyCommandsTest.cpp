// The desktop keys over the app's pages and dialogs: Escape opens and closes
// the game menu, closes the top dialog or goes back, and leaves a dialog that
// must be answered; Return presses the top dialog's main button; in a text
// field both only end the edit, and Tab goes between the row and column word.

#include "app/GamePageFixture.hpp"

#include "shell/KeyCommands.hpp"
#include "shell/UserInitDialog.hpp"

namespace gametest {
namespace {

using KeysTest = GamePageFixture;

// A key pressed and released; then the frame that takes the click it asks for.
void press(GamePageFixture&, EventSystem& events, HeadlessDriver& driver, Key k) {
    events.push(InputEvent::keyDown(k));
    events.push(InputEvent::keyUp(k));
    // Both key events are queued before this step, along with any input a caller queued earlier,
    // so typed text that was not stepped yet arrives ahead of the key.
    driver.step();
    driver.step();
}

TEST_F(KeysTest, EscapeOpensTheGameMenuAndClosesItButInAFieldOnlyEndsTheEdit) {
    open("01");
    GameObject& menu = *page->menuGo;
    press(*this, events, driver, Key::Escape);
    EXPECT_TRUE(menu.activeSelf()) << "Escape during a stage opens the menu";
    press(*this, events, driver, Key::Escape);
    EXPECT_FALSE(menu.activeSelf()) << "and closes it again";

    // The cell must be selected first, because the row and column inputs work on the word through
    // the selected cell. Input 0 holds the row word and input 1 the column word.
    select(4, 4);
    clickObject(input(0).gameObject());
    // On the Japanese locale romaji turns into kana: "oranda" becomes おらんだ, whose third kana ん is
    // the one that lands in cell (4, 4) once the edit ends.
    events.push(InputEvent::typed("oranda"));
    driver.step();
    // The menu is closed at this point, so an Escape that got past the field would open it and
    // show up in the check below.
    press(*this, events, driver, Key::Escape);
    EXPECT_FALSE(input(0).focused());
    EXPECT_FALSE(menu.activeSelf()) << "the field took the key";
    EXPECT_EQ(cell(4, 4)->nowWord, "ん") << "ending the edit enters the word";

    // Return in a field ends the edit too, and presses nothing.
    select(4, 8);
    clickObject(input(0).gameObject());
    // No step follows here, so the text and the Return are handled in the same step. "roshia"
    // becomes ろしあ, which puts あ in cell (4, 8).
    events.push(InputEvent::typed("roshia"));
    press(*this, events, driver, Key::Return);
    EXPECT_FALSE(input(0).focused());
    EXPECT_EQ(cell(4, 8)->nowWord, "あ");
}

TEST_F(KeysTest, TabGoesBetweenTheRowAndTheColumnWord) {
    open("01");
    select(4, 4);
    // No input has the focus after a cell is pressed, so this Tab starts from the grid; the next
    // two go from input 0 to 1 and round to 0 again.
    press(*this, events, driver, Key::Tab);
    EXPECT_TRUE(input(0).focused()) << "from the grid to the row word";
    press(*this, events, driver, Key::Tab);
    EXPECT_TRUE(input(1).focused());
    press(*this, events, driver, Key::Tab);
    EXPECT_TRUE(input(0).focused());
    select(4, 3);  // the column only: the row input is locked
    press(*this, events, driver, Key::Tab);
    EXPECT_TRUE(input(1).focused()) << "from the grid to the column word";
    // With the row input locked the search for the next input comes back to the column input,
    // which keeps the focus instead of losing it.
    press(*this, events, driver, Key::Tab);
    EXPECT_TRUE(input(1).focused()) << "a locked input is passed over";
}

TEST_F(KeysTest, ReturnPressesTheTopDialogsMainButtonAndEscapeItsCancelButton) {
    open("01");
    struct Case {
        const char* what;
        std::function<void()> openIt;
        // Called anew at each use, so the dialog is looked up after openIt has run and not when
        // the table is built.
        std::function<GameObject*()> dialog;
        Key key;
        // The active state expected of the dialog after the key; true only for Escape on the
        // terms.
        bool staysOpen;
    };
    const Case cases[] = {
        {"a message closes with Return", [&] { vm->openNetworkNgDialog("x"); },
         [&] { return built.persistentView->networkNgDialog.get(); }, Key::Return, false},
        {"and with Escape", [&] { vm->openNetworkNgDialog("x"); },
         [&] { return built.persistentView->networkNgDialog.get(); }, Key::Escape, false},
        {"the other menu closes with Escape", [&] { vm->openOtherMenuDialog(); },
         [&] { return vm->otherMenuDialog.get(); }, Key::Escape, false},
        {"the terms are not dismissed by Escape", [&] { vm->openAgreementDialog(); },
         [&] { return vm->agreement_dialog.get(); }, Key::Escape, true},
        {"Return agrees to them", [&] { vm->openAgreementDialog(); },
         [&] { return vm->agreement_dialog.get(); }, Key::Return, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.openIt();
        driver.step();
        // Without this a dialog that never opened would pass the cases that expect it closed.
        ASSERT_TRUE(c.dialog()->activeSelf());
        press(*this, events, driver, c.key);
        EXPECT_EQ(c.dialog()->activeSelf(), c.staysOpen);
        // The terms stay open after Escape, and a dialog left over would take the next case's key.
        // The name dialog is closed in each round for the same reason, whether or not the case
        // opened it.
        c.dialog()->setActive(false);
        vm->userinit_dialog->setActive(false);
        driver.step();
    }
    EXPECT_FALSE(page->menuGo->activeSelf()) << "a key on a dialog never reaches the page under it";
}

TEST_F(KeysTest, TheNameDialogGoesForwardWithReturnAndBackWithEscape) {
    open("01");
    vm->userinit_dialog->setActive(true);
    driver.step();
    auto* dialog = vm->userinit_dialog->getComponent<shell::UserInitDialog>();
    // Stops the test here, since the lines below dereference the pointer.
    ASSERT_NE(dialog, nullptr);
    press(*this, events, driver, Key::Escape);
    EXPECT_TRUE(dialog->inputModeGo->activeSelf()) << "nothing to cancel while entering";
    clickObject(dialog->userNameInputText->gameObject());
    events.push(InputEvent::typed("hanako"));
    press(*this, events, driver, Key::Return);
    EXPECT_TRUE(dialog->inputModeGo->activeSelf()) << "Return in the field only ends the edit";
    EXPECT_EQ(dialog->userNameInputText->text(), "はなこ") << "kana by default in Japanese";
    // The field lost the focus to the first Return, so this second one reaches the dialog's main
    // button and moves on to the confirmation.
    press(*this, events, driver, Key::Return);
    EXPECT_TRUE(dialog->confirmModeGo->activeSelf());
    press(*this, events, driver, Key::Escape);
    EXPECT_TRUE(dialog->inputModeGo->activeSelf()) << "Escape goes back";
}

TEST_F(KeysTest, EscapeOnAPageFollowsItsWayBackAndElsewhereDoesNothing) {
    vm->pageChangeAction(&VPT::APP_STAGE_CATEGORY_SEL);
    driver.step();
    press(*this, events, driver, Key::Escape);
    // Gives the page change time to finish before the current page is compared, which is done by
    // the address of the VPT entry.
    runSeconds(1);
    EXPECT_EQ(vm->currentPage, &VPT::MAIN_MENU) << "the category list's back button";

    vm->pageChangeAction(&VPT::TITLE);
    driver.step();
    press(*this, events, driver, Key::Escape);
    press(*this, events, driver, Key::Return);
    // The same wait as above, so that a change started by either key would have shown by now.
    runSeconds(1);
    EXPECT_EQ(vm->currentPage, &VPT::TITLE);
}

}  // namespace
}  // namespace gametest
