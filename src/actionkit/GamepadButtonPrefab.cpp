/*
 * Ties the scene's button objects and labels to controller keys through three maps that share the
 * same key set. Binding writes the input names into the labels and puts a click listener on each
 * button that reports its key to the configuration. Focusing walks the same maps to show one key's
 * parts and hide the others.
 */
#include "actionkit/GamepadButtonPrefab.hpp"

#include "actionkit/KeyConfigPrefab.hpp"
#include "framework/Lstring.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/DataText.hpp"

namespace actionkit {

namespace {
using K = Controller::Key;
}

const framework::Map<const K*, platform::Ref<platform::GameObject>>& GamepadButtonPrefab::keyToObjects() {
    // Filled on demand because the scene sets the members after construction. The map keeps copies
    // of the references, so a member reassigned after the first fill is not picked up.
    if (_keyToObjects.empty())
        _keyToObjects = {{&K::A, A},       {&K::B, B},       {&K::UP, UP},
                         {&K::DOWN, DOWN}, {&K::LEFT, LEFT}, {&K::RIGHT, RIGHT}};
    return _keyToObjects;
}

const framework::Map<const K*, platform::Ref<platform::GameObject>>&
GamepadButtonPrefab::keyToKeyCodeBacks() {
    if (_keyToKeyCodeBacks.empty())
        _keyToKeyCodeBacks = {{&K::A, A_keyCodeBack},       {&K::B, B_keyCodeBack},
                              {&K::UP, UP_keyCodeBack},     {&K::DOWN, DOWN_keyCodeBack},
                              {&K::LEFT, LEFT_keyCodeBack}, {&K::RIGHT, RIGHT_keyCodeBack}};
    return _keyToKeyCodeBacks;
}

const framework::Map<const K*, platform::Ref<platform::Label>>& GamepadButtonPrefab::keyToTexts() {
    if (_keyToTexts.empty())
        _keyToTexts = {{&K::A, A_keyCode},       {&K::B, B_keyCode},       {&K::UP, UP_keyCode},
                       {&K::DOWN, DOWN_keyCode}, {&K::LEFT, LEFT_keyCode}, {&K::RIGHT, RIGHT_keyCode}};
    return _keyToTexts;
}

void GamepadButtonPrefab::bindKeyConfigPrefab(KeyConfigPrefab& parent) {
    this->parent = &parent;
    const std::string none = framework::Lstrings::en("設定なし", "none").loc().value_or("");
    for (const auto& [key, label] : keyToTexts())
        if (label) label->setText(none);
    if (const KeyMap* map = parent.keyMap())
        for (const auto& [key, input] : *map) {
            // C has no label here, and a key without an input keeps the text set by the loop
            // above.
            if (key == &K::C || !input) continue;
            if (platform::Label* label = keyToTexts().get(key).get()) {
                label->setText(std::string(input->inputName()));
                platform::markAsData(*label);
            }
        }
    for (const auto& [key, object] : keyToObjects()) {
        platform::Button* button = object ? object->getComponent<platform::Button>() : nullptr;
        if (!button) continue;
        int former = 0;
        // Without removing the earlier listener, a second bind would leave two on the button and
        // one click would focus twice.
        if (clickListeners_.tryGetValue(key, former)) button->onClick.removeListener(former);
        clickListeners_.set(
            key, button->onClick.addListener([config = platform::Ref<KeyConfigPrefab>(parent), key] {
                // The listener can outlive the configuration, so it holds a Ref and tests it at
                // each click.
                if (config) config->focus(*key);
            }));
    }
}

void GamepadButtonPrefab::focusButton(const K* focusTarget) {
    for (const auto& [key, object] : keyToObjects()) {
        // Keys are compared by address. A null target, or C, matches no entry and so hides every
        // button, background and label.
        const bool on = key == focusTarget;
        if (object) object->setActive(on);
        if (auto back = keyToKeyCodeBacks().get(key)) back->setActive(on);
        if (auto label = keyToTexts().get(key)) label->gameObject().setActive(on);
    }
}

void GamepadButtonPrefab::visitRefs(platform::RefVisitor& v) {
    // The list holds addresses so that the visitor gets the members themselves, not copies.
    for (auto* r : {&A, &A_keyCodeBack, &B, &B_keyCodeBack, &DOWN, &DOWN_keyCodeBack, &LEFT,
                    &LEFT_keyCodeBack, &RIGHT, &RIGHT_keyCodeBack, &UP, &UP_keyCodeBack})
        v(*r);
    for (auto* r :
         {&A_keyCode, &B_keyCode, &C_keyCode, &DOWN_keyCode, &LEFT_keyCode, &RIGHT_keyCode, &UP_keyCode})
        v(*r);
    v(parent);
}

}  // namespace actionkit
