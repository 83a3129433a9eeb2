/*
 * Turns Escape, Return and Tab into button presses or page calls. Each frame update asks the event
 * system for keys nobody else claimed. An open dialog comes first: Escape and Return act on the
 * topmost one and Tab does nothing; without a dialog, Escape and Tab go to the current page. A
 * press is queued as a pointer down and up at the button's position, so it takes the same path as
 * a touch, and only when the button can be hit there.
 */
#include "shell/KeyCommands.hpp"

#include <array>
#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/UiTree.hpp"
#include "shell/VPT.hpp"
#include "shell/VelmoraPage.hpp"
#include "shell/ViewManager.hpp"

namespace shell {

using platform::Button;
using platform::GameObject;

namespace {

constexpr std::array<std::string_view, 8> kMainNames{"OkButton",  "ConfirmButton", "CompleteButton",
                                                     "YesButton", "ResumeButton",  "GoStageButton",
                                                     "goButton",  "AgreeButton"};
constexpr std::array<std::string_view, 4> kCancelNames{"CloseButton", "CancelButton", "NoButton",
                                                       "BackButton"};

// Every shown object under g, g first, in drawing order.
void shownInOrder(GameObject& g, std::vector<GameObject*>& out) {
    // A switched-off object hides its whole subtree, so the walk does not go below it.
    if (!g.activeSelf()) return;
    out.push_back(&g);
    for (auto& c : g.children()) shownInOrder(*c, out);
}

std::vector<GameObject*> shownInOrder(const platform::Scene& scene) {
    std::vector<GameObject*> out;
    for (GameObject* root : platform::uitree::orderedRoots(scene)) shownInOrder(*root, out);
    return out;
}

bool isWithin(const GameObject* g, const GameObject& root) {
    for (; g; g = g->parent())
        if (g == &root) return true;
    return false;
}

}  // namespace

bool DialogKeys::isMainName(std::string_view name) {
    for (auto n : kMainNames)
        if (n == name) return true;
    return false;
}

bool DialogKeys::isCancelName(std::string_view name) {
    for (auto n : kCancelNames)
        if (n == name) return true;
    return false;
}

DialogKeys* KeyCommands::topDialog() const {
    DialogKeys* top = nullptr;
    // Later in drawing order means further in front, so the last enabled match is the topmost
    // dialog.
    for (GameObject* g : shownInOrder(scene()))
        if (auto* d = g->getComponent<DialogKeys>(); d && d->isActiveAndEnabled()) top = d;
    return top;
}

bool KeyCommands::reachable(Button& button) const {
    if (!button.isActiveAndEnabled() || !button.isInteractable()) return false;
    auto* es = platform::EventSystem::of(scene());
    if (!es) return false;
    // The hit may be a child of the button, such as its label, so any object within the button
    // counts. Something drawn over that point makes the button unreachable, and so does hitting
    // nothing.
    GameObject* hit = es->objectAt(button.transform().worldPosition());
    return isWithin(hit, button.gameObject());
}

Button* KeyCommands::findButton(GameObject& root, bool main, std::string_view only) const {
    // The last one drawn wins: an inner box is built over the panel it sits on.
    Button* found = nullptr;
    std::vector<GameObject*> shown;
    shownInOrder(root, shown);
    for (GameObject* g : shown) {
        auto* b = g->getComponent<Button>();
        if (!b) continue;
        // A given name replaces both lists; otherwise main chooses between the confirming and the
        // cancelling names.
        const bool named = !only.empty() ? g->name() == only
                           : main        ? DialogKeys::isMainName(g->name())
                                         : DialogKeys::isCancelName(g->name());
        if (named && reachable(*b)) found = b;
    }
    return found;
}

bool KeyCommands::press(Button* button) {
    // Checked here too, because a dialog's stored buttons come without passing through findButton.
    // True means the events were queued, not that the click has already run.
    if (!button || !reachable(*button)) return false;
    auto* es = platform::EventSystem::of(scene());
    const platform::Vec2 at = button->transform().worldPosition();
    es->push(platform::InputEvent::pointer(platform::InputEvent::Type::PointerDown, at));
    es->push(platform::InputEvent::pointer(platform::InputEvent::Type::PointerUp, at));
    return true;
}

bool KeyCommands::escape() {
    if (DialogKeys* d = topDialog()) {
        // A stored cancel button decides alone: if it cannot be reached, Escape does nothing
        // rather than trying names.
        if (d->cancelButton) return press(d->cancelButton.get());
        // Returning here also keeps Escape from reaching the page behind the dialog.
        if (!d->cancelByName) return false;
        Button* cancel = findButton(d->gameObject(), false);
        // A message's only button closes it.
        return press(cancel ? cancel : findButton(d->gameObject(), true, "OkButton"));
    }
    ViewManager* vm = viewManager.get();
    if (!vm || !vm->currentPage) return false;
    const VPT& page = *vm->currentPage;
    // The page's contents are asked first, and the first that handles the key ends the search.
    // Then comes a visible BackButton, and last the previous page.
    for (GameObject* g : page.contentsRequires(*vm))
        if (VelmoraPage* p = g ? g->getComponent<VelmoraPage>() : nullptr; p && p->onBackKey()) return true;
    // findButton tests only the switches from the given root downwards, so the root's own
    // ancestors are checked here.
    for (GameObject* g : page.requiredObjects(*vm))
        if (g && g->activeInHierarchy())
            if (Button* back = findButton(*g, false, "BackButton")) return press(back);
    // Tests first that the function is set, then that it yields a page for the present state.
    if (page.previousPageVPT && page.previousPageVPT(*vm)) {
        vm->goPreviousPage();
        return true;
    }
    return false;
}

bool KeyCommands::tab() {
    ViewManager* vm = viewManager.get();
    if (topDialog() || !vm || !vm->currentPage) return false;
    for (GameObject* g : vm->currentPage->contentsRequires(*vm))
        if (VelmoraPage* p = g ? g->getComponent<VelmoraPage>() : nullptr; p && p->onTabKey()) return true;
    return false;
}

bool KeyCommands::enter() {
    DialogKeys* d = topDialog();
    if (!d) return false;
    // A stored main button goes before the names. With neither, press receives null and returns
    // false.
    return press(d->mainButton ? d->mainButton.get() : findButton(d->gameObject(), true));
}

void KeyCommands::update() {
    auto* es = platform::EventSystem::of(scene());
    if (!es) return;
    if (es->keyUnclaimedThisFrame(platform::Key::Escape)) escape();
    if (es->keyUnclaimedThisFrame(platform::Key::Return)) enter();
    if (es->keyUnclaimedThisFrame(platform::Key::Tab)) tab();
}

}  // namespace shell
