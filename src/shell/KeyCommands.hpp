#pragma once
// The keys a desktop player expects, over whatever shows: Escape presses the
// top dialog's cancel button (a message's OK); with no dialog up it asks the page (the game
// opens its menu) and else follows the page's way back: its back button, or
// its back rule; where there is none it does nothing, and it never quits.
// Return presses the top dialog's main button; Tab, with no dialog up, goes to
// the page (the game's word inputs). A key a text field uses (its
// edit keys, Return and Escape ending the edit) never reaches here. A button
// is pressed as a click at its centre, so only one the player could click is.

#include <string_view>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace shell {

class ViewManager;

// On a dialog's backdrop: which of its buttons the keys press. Unset, they are
// found by name among the buttons the player can click now (a dialog's inner
// box, such as a confirmation, comes before the rest).
class DialogKeys : public platform::Component {
public:
    platform::Ref<platform::Button> mainButton;
    platform::Ref<platform::Button> cancelButton;
    // False for a dialog that must not be dismissed by Escape (its only button agrees).
    bool cancelByName = true;

    static bool isMainName(std::string_view name);
    static bool isCancelName(std::string_view name);

protected:
    void visitRefs(platform::RefVisitor& v) override {
        v(mainButton);
        v(cancelButton);
    }
};

class KeyCommands : public platform::Component {
public:
    platform::Ref<ViewManager> viewManager;

    // What the keys do; true when they did something.
    bool escape();
    bool enter();
    // With no dialog up, the page's use of Tab (the game's first word input).
    bool tab();

    // The shown dialog drawn last, or null.
    DialogKeys* topDialog() const;

protected:
    void update() override;
    void visitRefs(platform::RefVisitor& v) override { v(viewManager); }

private:
    // Queues a click at the button's centre when the player could click it there.
    bool press(platform::Button* button);
    // The last drawn clickable button under root with a main (or cancel)
    // name, or with the name `only` when given.
    platform::Button* findButton(platform::GameObject& root, bool main, std::string_view only = {}) const;
    bool reachable(platform::Button& button) const;
};

}  // namespace shell
