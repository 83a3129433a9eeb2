// The margins that make an embedded web view cover a rectangle of the
// interface, on screens of every size.

#include <gtest/gtest.h>

#include "platform/engine/Clock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "social/WebViewUtils.hpp"

namespace {

TEST(WebViewMargins, CoverTheRectangleOnScreensOfEverySize) {
    platform::FakeClock clock;
    platform::Scene scene{&clock};
    struct Case {
        const char* name;
        platform::ScreenMapping screen;
        platform::Vec2 centre, size;
        social::WebViewUtils::Margins margins;
    };
    const Case cases[] = {
        {"logical", platform::ScreenMapping::letterbox(960, 540), {0, 10}, {600, 300}, {180, 110, 180, 130}},
        {"double", platform::ScreenMapping::letterbox(1920, 1080), {0, 10}, {600, 300}, {360, 220, 360, 260}},
        {"bars", platform::ScreenMapping::letterbox(1000, 540), {0, 10}, {600, 300}, {200, 110, 200, 130}},
        // Corners off the pixel grid: each screen point (origin bottom left)
        // is truncated before the subtraction: left 100.7, top y 489.7, right
        // 700.2, bottom y 150.4.
        {"fractions",
         platform::ScreenMapping::letterbox(960, 540),
         {(100.7f + 700.2f) / 2 - 480, (489.7f + 150.4f) / 2 - 270},
         {700.2f - 100.7f, 489.7f - 150.4f},
         {100, 51, 260, 150}},
    };
    for (const Case& c : cases) {
        platform::GameObject& rect = platform::UiBuilder::node(scene, nullptr, c.name, c.centre, c.size);
        EXPECT_EQ(social::WebViewUtils::ToMargins(rect.transform(), c.screen), c.margins) << c.name;
    }
}

}  // namespace
