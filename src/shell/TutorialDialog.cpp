/*
 * Builds the rules dialog and steps through its three pages. install() creates a page and a button
 * for each step, with the buttons stacked on one spot, and onOpen() must run before the dialog is
 * shown because install() does not hide pages two and three. The buttons all call next(), which
 * relies on currentPage and not on which button was pressed.
 */
#include "shell/TutorialDialog.hpp"

#include "platform/engine/Scene.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/ViewManager.hpp"
#include "userdata/User.hpp"

namespace shell {

using framework::Lstrings;

TutorialDialog& TutorialDialog::install(platform::Scene& scene, platform::GameObject& dialog,
                                        platform::GameObject& panel, framework::QodSystem* qod) {
    auto& d = dialog.addComponent<TutorialDialog>();
    const framework::Lstring pages[] = {
        Lstrings::en("マスをタップして選び、<br>ヨコかタテの言葉を入力しましょう。",
                     "Tap a cell to select it,<br>then enter the across or down word."),
        Lstrings::en(
            "すべての言葉が正しく埋まればクリアです。<br>答えはカテゴリの言葉から選ばれます。",
            "Fill in every word correctly to clear the stage.<br>The answers are words of the category."),
        Lstrings::en("わからないマスは、広告を見ると<br>答えを表示できます。",
                     "Stuck on a cell? Watch an ad<br>to reveal its answer."),
    };
    // Pointers to the component's fields, in the same order as pages, let one loop fill the
    // separately named members: i = 0 builds RulePage01 and stores it in rulePage01.
    platform::Ref<platform::GameObject>* pageFields[] = {&d.rulePage01, &d.rulePage02, &d.rulePage03};
    platform::Ref<platform::GameObject>* buttonFields[] = {&d.ruleButton01, &d.ruleButton02, &d.ruleButton03};
    for (int i = 0; i < 3; ++i) {
        platform::GameObject& page = platform::UiBuilder::node(
            scene, &panel, "RulePage0" + std::to_string(i + 1), {0, 10}, {560, 200});
        shellLabel(scene, &page, "Text", pages[i], {0, 20}, {560, 120}, 24);
        shellLabel(scene, &page, "PageNumber",
                   Lstrings::en(std::to_string(i + 1) + " / 3", std::to_string(i + 1) + " / 3"), {0, -60},
                   {200, 30}, 18, ShellStyle::mutedText);
        *pageFields[i] = &page;
        // The last button reads as closing because next() closes the dialog from page index 2.
        auto caption = i < 2 ? Lstrings::en("次へ", "Next") : Lstrings::en("閉じる", "Close");
        auto button = shellButton(scene, &panel, "RuleButton0" + std::to_string(i + 1), caption, {0, -154},
                                  {180, 52}, qod);
        // Keeps a reference to the component, so d must live as long as the buttons under the
        // panel.
        button.button.onClick.addListener([&d] { d.next(); });
        *buttonFields[i] = &button.object;
    }
    return d;
}

void TutorialDialog::onOpen() {
    // The rules count as seen once opened, even if the player does not reach the last page.
    // Without a user nothing is recorded, but the dialog still works.
    if (auto u = user()) u->config.tutorialOpened = true;
    // A finished run leaves currentPage at 3, where next() would change no page, so reopening has
    // to start from 0.
    currentPage = 0;
    ViewManagers::setActive(rulePage01, true);
    ViewManagers::setActive(ruleButton01, true);
    ViewManagers::setActive(rulePage02, false);
    ViewManagers::setActive(ruleButton02, false);
    ViewManagers::setActive(rulePage03, false);
    ViewManagers::setActive(ruleButton03, false);
}

void TutorialDialog::next() {
    // Cases 0 and 1 set all the pages and buttons, so the outcome does not depend on what was
    // visible before.
    switch (currentPage) {
        case 0:
            ViewManagers::setActive(rulePage01, false);
            ViewManagers::setActive(ruleButton01, false);
            ViewManagers::setActive(rulePage02, true);
            ViewManagers::setActive(ruleButton02, true);
            ViewManagers::setActive(rulePage03, false);
            ViewManagers::setActive(ruleButton03, false);
            break;
        case 1:
            ViewManagers::setActive(rulePage01, false);
            ViewManagers::setActive(ruleButton01, false);
            ViewManagers::setActive(rulePage02, false);
            ViewManagers::setActive(ruleButton02, false);
            ViewManagers::setActive(rulePage03, true);
            ViewManagers::setActive(ruleButton03, true);
            break;
        case 2:
            onClose();
            break;
        default:
            break;
    }
    // Also runs after closing, which takes the index from 2 to 3; a stray further call then lands
    // in the default case and shows nothing.
    currentPage += 1;
}

void TutorialDialog::onClose() {
    // Only hides the dialog. Pages and index stay as they are until onOpen() resets them.
    gameObject().setActive(false);
}

void TutorialDialog::visitRefs(platform::RefVisitor& v) {
    VelmoraPage::visitRefs(v);
    v(rulePage01);
    v(rulePage02);
    v(rulePage03);
    v(ruleButton01);
    v(ruleButton02);
    v(ruleButton03);
}

}  // namespace shell
