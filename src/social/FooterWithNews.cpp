/*
 * Shows one news text in the footer and steps to the next as a looping move carries the label
 * along. pageUpdate records where the label starts, draws the current text and starts the move.
 * update then compares the label's world x with that start and advances the index held in the view
 * parameters, which currentText reads back.
 */
#include "social/FooterWithNews.hpp"

#include <cmath>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Tween.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/ViewParam.hpp"

namespace social {

FooterWithNews& FooterWithNews::install(platform::Scene& scene, platform::GameObject& footer) {
    FooterWithNews& f = footer.addComponent<FooterWithNews>();
    platform::GameObject* existing = footer.findChild("NewsText");
    platform::Label* label = existing ? existing->getComponent<platform::Label>() : nullptr;
    if (!label) {
        const platform::Vec2 size = footer.transform().size();
        label = &platform::UiBuilder::label(scene, &footer, "NewsText", "", {0, 0}, {size.x - 40, size.y - 8},
                                            20, platform::Color::white, platform::TextAnchor::MiddleLeft);
    }
    f.footerNews = label;
    return f;
}

std::string FooterWithNews::currentText() const {
    if (newses.empty()) return "";
    const int n = static_cast<int>(newses.size());
    const int index = viewParam ? viewParam->footerNewsIndex : 0;
    // The double modulo keeps a negative index in range: with 2 texts, -1 gives (-1 + 2) % 2 = 1.
    return newses[((index % n) + n) % n].toString();
}

void FooterWithNews::showCurrent() {
    if (footerNews) footerNews->setText(currentText());
}

void FooterWithNews::pageUpdate() {
    platform::Label* label = footerNews.get();
    if (!label) return;
    // A length near zero means no start is recorded yet. Later redraws find the label in mid-move,
    // and recording again would shift the switch point.
    if (std::sqrt(baseCoord.x * baseCoord.x + baseCoord.y * baseCoord.y + baseCoord.z * baseCoord.z) <
        0.00001f) {
        const platform::Vec2 p = label->transform().worldPosition();
        baseCoord = {p.x, p.y, label->transform().z};
    }
    showCurrent();
    // moveBy hands back the identical move already running, so one runs at a time.
    platform::tweens::moveBy(label->gameObject(), {kMoveX, 0, 0}, kMoveSeconds, platform::Ease::Linear,
                             platform::LoopType::Loop);
}

void FooterWithNews::update() {
    platform::Label* label = footerNews.get();
    if (!label) return;
    const float x = label->transform().worldPosition().x;
    // A label starting at x = 100 switches at 72. The flag stops further steps until the loop puts
    // the label back to the right of that point.
    if (x <= baseCoord.x + kSwitchX) {
        if (!alreadyCountUped) {
            if (viewParam && !newses.empty())
                viewParam->footerNewsIndex =
                    (viewParam->footerNewsIndex + 1) % static_cast<int>(newses.size());
            showCurrent();
            alreadyCountUped = true;
        }
    } else {
        alreadyCountUped = false;
    }
}

}  // namespace social
