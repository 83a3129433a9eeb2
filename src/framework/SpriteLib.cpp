#include "framework/SpriteLib.hpp"

#include <algorithm>
#include <cmath>

namespace framework {

namespace {

constexpr int kSide = 64;
constexpr int kBorder = 4;

// A square frame: the border in `edge` (by position along it, for the
// rainbow), the face in `face`.
template <class Edge>
std::shared_ptr<platform::Sprite> frame(const char* name, Edge edge, platform::Color face) {
    auto t = std::make_shared<platform::Texture>(kSide, kSide);
    t->name = name;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const bool border = x < kBorder || y < kBorder || x >= kSide - kBorder || y >= kSide - kBorder;
            t->setPixel(x, y, border ? edge(x, y) : face);
        }
    auto s = platform::Sprite::whole(t);
    s->name = name;
    return s;
}

auto plain(platform::Color c) {
    return [c](int, int) { return c; };
}

// A hue wheel around the border.
platform::Color hue(float h) {
    auto channel = [h](float offset) {
        const float k = std::fmod(h * 6 + offset, 6.f);
        return std::clamp(std::min(k, 4 - k), 0.f, 1.f) * 0.8f + 0.15f;
    };
    return {channel(5), channel(3), channel(1), 1};
}

}  // namespace

void SpriteLib::fillStandIns() {
    using platform::Color;
    // Frames are drawn over dark cards and icons: only the border is opaque.
    const Color face = Color::rgb8(255, 255, 255, 0);
    auto fill = [&](std::shared_ptr<platform::Sprite>& slot, const char* name, Color edge, Color inside) {
        if (!slot) slot = frame(name, plain(edge), inside);
    };
    if (!frameRainbow)
        frameRainbow = frame(
            "frameRainbow", [](int x, int y) { return hue(static_cast<float>(x + y) / (2.f * kSide)); },
            Color::rgb8(255, 240, 200, 40));
    fill(frameGold, "frameGold", Color::rgb8(232, 180, 30), Color::rgb8(255, 220, 120, 30));
    fill(frameSilver, "frameSilver", Color::rgb8(190, 198, 212), Color::rgb8(220, 228, 240, 24));
    fill(frameBronze, "frameBronze", Color::rgb8(196, 120, 64), Color::rgb8(240, 180, 130, 24));
    fill(frameNormal, "frameNormal", Color::rgb8(120, 130, 150), face);
    fill(frameNormalBlue, "frameNormalBlue", Color::rgb8(70, 130, 210), face);
    fill(frameNotClear, "frameNotClear", Color::rgb8(150, 156, 170), face);
    fill(noImage, "noImage", Color::rgb8(200, 204, 212), Color::rgb8(228, 230, 236));
}

}  // namespace framework
