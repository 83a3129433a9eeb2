// Where the builder puts a node: by its centre, relative to the parent's
// centre, whatever the parent's pivot and anchors.

#include <gtest/gtest.h>

#include <string>

#include "UiHarness.hpp"

using namespace platform;
using platform::uitest::centreOf;
using platform::uitest::UiHarness;

namespace {

struct ParentCase {
    const char* name;
    Vec2 pivot;
    // Equal values pin the parent to one point; different ones make it span part of the area it is
    // anchored to.
    Vec2 anchorMin, anchorMax;
};

class NodePlacement : public testing::TestWithParam<ParentCase> {};

TEST_P(NodePlacement, IsRelativeToTheParentsCentre) {
    const ParentCase& c = GetParam();
    UiHarness ui;
    // Made by hand and not through the builder, so that the pivot and anchors can be varied.
    GameObject& parent = ui.scene.createObject("Parent");
    parent.transform().anchorMin = c.anchorMin;
    parent.transform().anchorMax = c.anchorMax;
    parent.transform().pivot = c.pivot;
    parent.transform().setSize({300, 200});
    parent.transform().anchoredPosition = {40, -30};

    // The parent is fully set up first, as the child is placed from its geometry. With TopPivot
    // the pivot is 100 above the centre of the 200-high parent, so a child 20 above the centre is
    // 80 below the pivot.
    GameObject& child = UiBuilder::node(ui.scene, &parent, "Child", {10, 20}, {50, 60});
    // Comparing centres on the screen leaves open how the child's own anchors express the offset.
    Vec2 pc = centreOf(parent), cc = centreOf(child);
    EXPECT_FLOAT_EQ(cc.x, pc.x + 10);
    EXPECT_FLOAT_EQ(cc.y, pc.y + 20);
    EXPECT_FLOAT_EQ(child.transform().size().x, 50);
    EXPECT_FLOAT_EQ(child.transform().size().y, 60);
}

INSTANTIATE_TEST_SUITE_P(UiBuilder, NodePlacement,
                         testing::Values(ParentCase{"CentredPivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
                                         ParentCase{"TopPivot", {0.5f, 1}, {0.5f, 0.5f}, {0.5f, 0.5f}},
                                         ParentCase{"LowerLeftPivot", {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}},
                                         ParentCase{"TopAnchoredStretched", {0.5f, 1}, {0, 1}, {1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
