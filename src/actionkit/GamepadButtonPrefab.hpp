#pragma once
// A drawn set of the six controller key buttons (A, B and the four
// directions), each with a label that shows the input bound to it and the
// label's background. The key configuration shows two: one always, one that
// highlights the focused key alone.

#include <string>

#include "actionkit/Controller.hpp"
#include "framework/Map.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Label.hpp"

namespace actionkit {

class KeyConfigPrefab;

class GamepadButtonPrefab : public platform::Component {
public:
    // Set in the scene: per key its button object, its label and the label's
    // background. C_keyCode is never filled or shown.
    platform::Ref<platform::GameObject> A, A_keyCodeBack, B, B_keyCodeBack, DOWN, DOWN_keyCodeBack, LEFT,
        LEFT_keyCodeBack, RIGHT, RIGHT_keyCodeBack, UP, UP_keyCodeBack;
    platform::Ref<platform::Label> A_keyCode, B_keyCode, C_keyCode, DOWN_keyCode, LEFT_keyCode, RIGHT_keyCode,
        UP_keyCode;
    // The configuration that bound this set.
    platform::Ref<KeyConfigPrefab> parent;

    // Key to button object, to label background, to label: filled on a read
    // that finds the map empty, in the order A, B, UP, DOWN, LEFT, RIGHT; C
    // is in none.
    const framework::Map<const Controller::Key*, platform::Ref<platform::GameObject>>& keyToObjects();
    const framework::Map<const Controller::Key*, platform::Ref<platform::GameObject>>& keyToKeyCodeBacks();
    const framework::Map<const Controller::Key*, platform::Ref<platform::Label>>& keyToTexts();

    // Shows parent's key map: every label "設定なし" / "none" in the current
    // language, then the bound input's name for each key but C (a key bound
    // to nothing keeps the former). A click on a key's button then focuses
    // that key in parent.
    void bindKeyConfigPrefab(KeyConfigPrefab& parent);
    // Shows the button, background and label of focusTarget alone.
    void focusButton(const Controller::Key* focusTarget);

protected:
    void visitRefs(platform::RefVisitor& v) override;

private:
    framework::Map<const Controller::Key*, platform::Ref<platform::GameObject>> _keyToKeyCodeBacks,
        _keyToObjects;
    framework::Map<const Controller::Key*, platform::Ref<platform::Label>> _keyToTexts;
    // The click listener added to each key's button, replaced on every bind.
    framework::Map<const Controller::Key*, int> clickListeners_;
};

}  // namespace actionkit
