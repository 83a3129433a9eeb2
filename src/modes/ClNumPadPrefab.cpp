/*
 * Builds the number pad and turns its clicks into edits of the typed answer. A digit key passes
 * its number to the pad it was bound to, while the back and clear keys call the pad directly. Each
 * edit asks clm for the current question anew and changes its string a, which the question row
 * copies to its label every frame. init() has to follow build(), as until then the digit keys have
 * no pad.
 */
#include "modes/ClNumPadPrefab.hpp"

#include <string>

#include "modes/ClManager.hpp"
#include "modes/ClQuiz.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/BilingualLabel.hpp"
#include "shell/ShellWidgets.hpp"

namespace modes {

using platform::Color;
using platform::GameObject;
using platform::UiBuilder;
using platform::Vec2;

void ClNumPadPrefab::init(shell::VelmoraPage*, ClManager* manager) {
    clm = manager;
    for (auto& key : numPrefabs)
        if (key) key->bind(this);
}

void ClNumPadPrefab::numInput(int num) {
    ClQa* qa = clm ? clm->currentQa() : nullptr;
    if (!qa) return;
    // Digits are appended as text, so a leading zero stays: 0 then 7 gives "07", which does not
    // match the answer "7".
    qa->a += std::to_string(num);
}

void ClNumPadPrefab::back() {
    ClQa* qa = clm ? clm->currentQa() : nullptr;
    // The empty test is needed because pop_back() on an empty string is undefined.
    if (!qa || qa->a.empty()) return;
    qa->a.pop_back();
}

void ClNumPadPrefab::allClear() {
    ClQa* qa = clm ? clm->currentQa() : nullptr;
    if (!qa) return;
    qa->a.clear();
}

void ClNumPadPrefab::visitRefs(platform::RefVisitor& v) {
    for (auto& key : numPrefabs) v(key);
}

ClNumPadPrefab& ClNumPadPrefab::build(platform::Scene& scene, platform::GameObject& parent) {
    constexpr Vec2 kKey{96, 62};
    constexpr float kStepX = 106, kStepY = 70;
    GameObject& padObject = UiBuilder::node(scene, &parent, "NumPad", {0, 0}, {3 * kStepX, 4 * kStepY});
    auto& pad = padObject.addComponent<ClNumPadPrefab>();
    platform::Ref<ClNumPadPrefab> padRef(&pad);
    // 7 8 9 / 4 5 6 / 1 2 3 / back 0 clear
    const int layout[4][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}, {-1, 0, -2}};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            const int n = layout[row][col];
            // Centres the grid on the pad: key 7 (row 0, column 0) lands at (-106, 105) and the
            // clear key (row 3, column 2) at (106, -105).
            const Vec2 at{(static_cast<float>(col) - 1) * kStepX, (1.5f - static_cast<float>(row)) * kStepY};
            // Negative entries of the layout are commands, not digits: -1 is back and -2 is clear.
            // They stay out of numPrefabs and need no bind().
            if (n < 0) {
                const bool isBack = n == -1;
                auto parts = UiBuilder::button(scene, &padObject, isBack ? "BackKey" : "AllClearKey", "", at,
                                               kKey, shell::ShellStyle::bar);
                const auto text = isBack ? framework::Lstrings::en("けす", "Back")
                                         : framework::Lstrings::en("クリア", "Clear");
                parts.label.setText(text.toString());
                parts.label.fontSize = 20;
                parts.label.gameObject().addComponent<shell::BilingualLabel>().text = text;
                parts.button.onClick.addListener([padRef, isBack] {
                    if (!padRef) return;
                    if (isBack)
                        padRef->back();
                    else
                        padRef->allClear();
                });
                continue;
            }
            auto parts = UiBuilder::button(scene, &padObject, "NumKey" + std::to_string(n), "", at, kKey,
                                           shell::ShellStyle::panelFrame);
            parts.label.fontSize = 30;
            parts.label.color = Color::white;
            platform::markAsData(parts.label);
            auto& key = parts.object.addComponent<ClNumPadNumPrefab>();
            key.num = n;
            // The label is built empty; start() writes the digit into it from num.
            key.numText = &parts.label;
            platform::Ref<ClNumPadNumPrefab> keyRef(&key);
            parts.button.onClick.addListener([keyRef] {
                if (keyRef) keyRef->onClick();
            });
            // Registered here so that init() reaches the key. The order is that of the layout, so
            // index 0 holds the 7, not the 0.
            pad.numPrefabs.push_back(&key);
        }
    return pad;
}

void ClNumPadNumPrefab::bind(ClNumPadPrefab* pad) {
    numPadPrefab = pad;
}

void ClNumPadNumPrefab::onClick() {
    if (!numPadPrefab) return;
    numPadPrefab->numInput(num);
}

void ClNumPadNumPrefab::start() {
    if (numText) numText->setText(std::to_string(num));
}

void ClNumPadNumPrefab::visitRefs(platform::RefVisitor& v) {
    v(numText);
    v(numPadPrefab);
}

}  // namespace modes
