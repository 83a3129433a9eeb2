/*
 * Derives a rung's midpoint, tilt and width from the two ends that bind() stores; bind() itself
 * moves nothing, so position(), rotation() and size() have to be read again after it.
 */
#include "shell/BlackRopePrefab.hpp"

#include <cstdlib>

#include "platform/ui/UiBuilder.hpp"

namespace shell {

void BlackRopePrefab::bind(int leftLineNo, int rightLineNo, int leftH, int rightH) {
    this->leftLineNo = leftLineNo;
    this->rightLineNo = rightLineNo;
    this->leftH = leftH;
    this->rightH = rightH;
}

platform::Vec2 BlackRopePrefab::position() const {
    return {(lineNoToPosX(leftLineNo) + lineNoToPosX(rightLineNo)) / 2,
            (hToPosY(leftH) + hToPosY(rightH)) / 2};
}

// Positive when the right end is higher.
float BlackRopePrefab::rotation() const {
    // In 64 bits: the difference of two far-apart steps must not overflow.
    switch (static_cast<int64_t>(rightH) - leftH) {
        case -2:
            return -60;
        case -1:
            return -42;
        case 1:
            return 42;
        case 2:
            return 60;
        default:
            return 0;
    }
}

// The direction of the slope does not matter here, hence the absolute value. Across three or more
// steps the width is 0, so no bar shows.
float BlackRopePrefab::size() const {
    switch (std::llabs(static_cast<int64_t>(rightH) - leftH)) {
        case 0:
            return 135;
        case 1:
            return 170;
        case 2:
            return 270;
        default:
            return 0;
    }
}

BlackRopePrefab& BlackRopePrefab::buildTemplate(platform::Scene& scene, platform::GameObject* parent) {
    platform::Image& bar =
        platform::UiBuilder::panel(scene, parent, "BlackRopePrefab", {0, 0}, {135, kThickness},
                                   platform::Color::rgb8(20, 20, 24), kThickness / 2);
    bar.outlineWidth = 1;
    bar.outlineColor = platform::Color::rgb8(150, 150, 160);
    bar.raycastTarget = false;
    return bar.gameObject().addComponent<BlackRopePrefab>();
}

}  // namespace shell
