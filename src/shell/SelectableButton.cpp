/*
 * Moves a group's selection by walking its flat list: the pressed button's item gains the
 * selection, touched members outside it are cleared, and change() runs only on buttons whose state
 * flips. A button without a group ignores the press.
 */
#include "shell/SelectableButton.hpp"

#include <algorithm>

namespace shell {

bool SelectableButton::inSameGroup(const SelectableButton* b) const {
    return b && std::any_of(sameGroupButtons.begin(), sameGroupButtons.end(),
                            [b](const auto& r) { return r.get() == b; });
}

void SelectableButton::addSameGroup(SelectableButton* b) {
    if (b && !inSameGroup(b)) sameGroupButtons.emplace_back(b);
}

void SelectableButton::on() {
    if (!allyButtons) return;
    // This copy keeps the group and its list alive through the loop, even if change() leads to
    // allyButtons being replaced.
    std::shared_ptr<SelectableButtonGroup> group = allyButtons;
    for (const auto& r : group->asList()) {
        SelectableButton* b = r.get();
        if (!b) continue;
        if (inSameGroup(b)) {
            if (!b->touched) {
                b->touched = true;
                if (b->allyButtons) b->allyButtons->setFocusChangedFlag(true);
                b->change();
            }
        } else if (b->touched) {
            b->touched = false;
            b->change();
        }
    }
}

void SelectableClickButton::onPointerClick(const platform::PointerEventData&) {
    if (!allyButtons) return;
    std::shared_ptr<SelectableButtonGroup> group = allyButtons;
    for (const auto& r : group->asList()) {
        SelectableButton* b = r.get();
        if (!b) continue;
        if (inSameGroup(b)) {
            // Tests this button, not b, so companions keep their state: with item {a, b} and c
            // touched, clicking a touches a, clears c and leaves b as it was.
            if (!touched) {
                touched = true;
                change();
                if (allyButtons) allyButtons->setFocusChangedFlag(true);
            }
        } else if (b->touched) {
            b->touched = false;
            b->change();
        }
    }
}

}  // namespace shell
