// Every raycast target under a point, topmost first.

#include <gtest/gtest.h>

#include "UiHarness.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UiTree.hpp"

namespace platform {
namespace {

TEST(HitTestAllTest, ListsEveryObjectUnderThePointTopmostFirst) {
    uitest::UiHarness h;
    // Back spans -200..200 and Middle, its child, -100..100 on both axes; Top spans x 0..100 and y
    // -50..50. Passive and Veiled are made later and cover every point that Back covers, so they
    // would head those lists if they counted as targets.
    auto& back = UiBuilder::panel(h.scene, nullptr, "Back", {0, 0}, {400, 400}, Color::white);
    auto& middle = UiBuilder::panel(h.scene, &back.gameObject(), "Middle", {0, 0}, {200, 200}, Color::white);
    auto& top = UiBuilder::panel(h.scene, nullptr, "Top", {50, 0}, {100, 100}, Color::white);
    auto& passive = UiBuilder::panel(h.scene, nullptr, "Passive", {0, 0}, {400, 400}, Color::white);
    passive.raycastTarget = false;
    auto& hiddenGroup = UiBuilder::panel(h.scene, nullptr, "Veiled", {0, 0}, {400, 400}, Color::white);
    hiddenGroup.gameObject().addComponent<CanvasGroup>().blocksRaycasts = false;
    // A second target on the same object lists it once.
    middle.gameObject().addComponent<Label>().raycastTarget = true;
    h.scene.finishBuild();

    struct Case {
        Vec2 at;
        std::vector<GameObject*> want;
    };
    // The points peel off one layer at a time: (60, 0) is in all three, (-80, 80) misses Top,
    // (-180, 180) misses Middle too, and (300, 0) misses everything.
    const std::vector<Case> cases = {
        {{60, 0}, {&top.gameObject(), &middle.gameObject(), &back.gameObject()}},
        {{-80, 80}, {&middle.gameObject(), &back.gameObject()}},
        {{-180, 180}, {&back.gameObject()}},
        {{300, 0}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(uitree::hitTestAll(h.scene, c.at), c.want) << c.at.x << ", " << c.at.y;
        Drawable* single = uitree::hitTest(h.scene, c.at);
        // The single-result lookup must agree with the head of the list, and give null where the
        // list is empty.
        EXPECT_EQ(single ? &single->gameObject() : nullptr, c.want.empty() ? nullptr : c.want.front());
    }
}

}  // namespace
}  // namespace platform
