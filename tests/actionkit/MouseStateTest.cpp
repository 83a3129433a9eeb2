// The primary mouse button and the pointer, followed frame by frame from the
// sprite layer's scene events.

#include <gtest/gtest.h>

#include <vector>

#include "actionkit/MouseState.hpp"
#include "actionkit/Renders.hpp"
#include "actionkit/ScrManagerFP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/EventSystem.hpp"

namespace {

using namespace actionkit;
using platform::InputEvent;
using platform::Vec2;
using T = InputEvent::Type;

// A point of the 960 x 540 screen counted from its top-left corner, y down,
// as the event system holds it (y up, origin at the centre).
Vec2 screenPoint(float px, float py) {
    return {px - 480, 270 - py};
}

class MouseStateTest : public ::testing::Test {
protected:
    MouseStateTest() {
        Renders::reset();
        Renders::setSceneOf(scene.createObject("anchor"));
        scene.finishBuild();
    }
    ~MouseStateTest() override { Renders::reset(); }

    // One frame: the events go through the input step, then the state runs.
    void frame(MouseState& mouse, const std::vector<T>& presses, Vec2 at = {}) {
        for (T t : presses) events.push(InputEvent::pointer(t, at));
        scene.step(1.0 / 30);
        mouse.runAndRunChildren();
    }

    platform::Scene scene;
    platform::EventSystem events{scene};
    ScrManagerFP sm{ScrManagerFP::SmArg{500, nullptr, 900}};
};

TEST_F(MouseStateTest, CountsHeldFramesAndFramesSinceRelease) {
    MouseState mouse(sm);
    struct Step {
        std::vector<T> events;
        int charge, chargeFormer, rest;
        bool clicked;
    } steps[] = {
        {{}, 0, 0, 1, false},
        {{T::PointerDown}, 1, 0, 2, true},
        {{}, 2, 1, 0, true},
        {{}, 3, 2, 0, true},
        {{}, 4, 3, 0, true},
        {{T::PointerUp}, 0, 4, 0, false},
        {{}, 0, 0, 1, false},
        {{}, 0, 0, 2, false},
        // Down and up in one frame: never held.
        {{T::PointerDown, T::PointerUp}, 0, 0, 3, false},
        {{}, 0, 0, 4, false},
        // Up and down again in one frame while held: still held.
        {{T::PointerDown}, 1, 0, 5, true},
        {{T::PointerUp, T::PointerDown}, 2, 1, 0, true},
    };
    int n = 0;
    for (const auto& s : steps) {
        frame(mouse, s.events);
        ++n;
        EXPECT_EQ(mouse.charge(), s.charge) << "frame " << n;
        EXPECT_EQ(mouse.chargeFormer(), s.chargeFormer) << "frame " << n;
        EXPECT_EQ(mouse.rest(), s.rest) << "frame " << n;
        EXPECT_EQ(mouse.isClicked(), s.clicked) << "frame " << n;
    }
}

TEST_F(MouseStateTest, PosIsTheMainCamerasWorldPointTimes300) {
    struct Case {
        Vec2 screen;
        Dim3 pos;
    } cases[] = {
        {{480, 270}, {0, 0, 0}},
        {{0, 0}, {-144000, 81000, 0}},
        {{960, 540}, {144000, -81000, 0}},
        {{500, 200}, {6000, 21000, 0}},
    };
    MouseState mouse(sm);
    for (const auto& c : cases) {
        frame(mouse, {T::PointerMove}, screenPoint(c.screen.x, c.screen.y));
        EXPECT_EQ(mouse.pos(), c.pos) << c.screen.x << ", " << c.screen.y;
    }
}

TEST_F(MouseStateTest, TheCameraIsTakenWhenTheStateIsMade) {
    // A camera showing the world from (0, 0) to (480, 270).
    Renders::setVisibleRect({0, 0}, {480, 270});
    MouseState mouse(sm);
    Renders::setVisibleRect({-480, -270}, {480, 270});
    frame(mouse, {T::PointerMove}, screenPoint(0, 0));
    EXPECT_EQ(mouse.pos(), Dim3(0, 270 * 300, 0));
    frame(mouse, {T::PointerMove}, screenPoint(480, 270));
    EXPECT_EQ(mouse.pos(), Dim3(240 * 300, 135 * 300, 0));
}

TEST_F(MouseStateTest, WithoutTheLayersSceneNothingIsReadAndTheCountsGoOn) {
    Renders::reset();
    MouseState mouse(sm);
    frame(mouse, {T::PointerDown}, screenPoint(0, 0));
    frame(mouse, {});
    EXPECT_FALSE(mouse.isClicked());
    EXPECT_EQ(mouse.charge(), 0);
    EXPECT_EQ(mouse.rest(), 2);
    EXPECT_EQ(mouse.pos(), Dim3::ZERO);
    EXPECT_EQ(&mouse.sm(), &sm);
    EXPECT_EQ(mouse.mouseInput, nullptr);
}

}  // namespace
