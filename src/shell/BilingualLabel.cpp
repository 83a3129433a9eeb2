/*
 * Compares the locale last written with the current one late in each frame and rewrites the
 * label's text only when they differ.
 */
#include "shell/BilingualLabel.hpp"

#include "framework/Const.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Label.hpp"

namespace shell {

void BilingualLabel::apply() {
    shown_ = framework::Const::locale();
    if (auto* label = gameObject().getComponent<platform::Label>()) label->setText(text.toString());
}

void BilingualLabel::lateUpdate() {
    if (shown_ != framework::Const::locale()) apply();
}

}  // namespace shell
