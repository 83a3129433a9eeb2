// Scripted steps driving a scene through the event system.

#include <gtest/gtest.h>

#include "app/ScriptRunner.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/UiBuilder.hpp"

using namespace app;
using namespace platform;

namespace {

// Parses a text script into steps, gives them to a ScriptRunner bound to the fixture's scene and
// event system, and wraps each driver step between the runner's beforeFrame and afterFrame. A test
// first builds its scene and calls finishBuild, then calls run, and last reads failure(),
// finished() and the returned frame count. Each run replaces the runner, so those results belong
// to the latest script.
class ScriptRunnerTest : public ::testing::Test {
protected:
    // Runs the script until it ends or fails; returns the frames it took.
    int run(const std::string& text, int limit = 1000) {
        auto parsed = parseScript(text);
        EXPECT_TRUE(std::holds_alternative<std::vector<ScriptStep>>(parsed));
        // EXPECT_TRUE does not leave the function, so after a parse error std::get throws here and
        // no frame is run.
        runner = std::make_unique<ScriptRunner>(std::get<std::vector<ScriptStep>>(parsed), scene, events);
        int frames = 0;
        // A frame counts once the driver has stepped: a script that ends in beforeFrame adds none,
        // while a failure in afterFrame includes the frame just run.
        while (frames < limit) {
            runner->beforeFrame();
            if (runner->failure() || runner->finished()) break;
            driver.step();
            ++frames;
            runner->afterFrame();
            if (runner->failure()) break;
        }
        return frames;
    }
    FakeClock clock;
    // Scene, events and driver are built from the members above them, so the declaration order
    // matters; the runner comes last and is destroyed first.
    Scene scene{&clock};
    EventSystem events{scene};
    HeadlessDriver driver{scene, &clock};
    std::unique_ptr<ScriptRunner> runner;
};

TEST_F(ScriptRunnerTest, TapsByNameAndByPointTypeAndExpect) {
    int clicks = 0;
    auto b = UiBuilder::button(scene, nullptr, "Go", "Go", {-200, 100}, {120, 60}, Color(0.2f, 0.4f, 0.8f));
    b.button.onClick.addListener([&] { ++clicks; });
    auto in = UiBuilder::inputField(scene, nullptr, "Field", {100, -100}, {300, 60}, "name");
    auto& shown = UiBuilder::label(scene, nullptr, "Echo", "", {0, 200}, {400, 40}, 24);
    in.field.onEndEdit.addListener([&](const std::string& t) { shown.setText(t); });
    scene.finishBuild();

    // (-200, 100) in the centred y-up space is (280, 170) from the top-left.
    run("tap Go\ntap 280 170\ntap Field\ntype kyouto\nkey return\nexpect Echo きょうと\n");
    EXPECT_EQ(runner->failure(), std::nullopt);
    EXPECT_TRUE(runner->finished());
    // One click comes from the tap by name, one from the tap by point: -200 + 480 = 280 and 270 -
    // 100 = 170 in a 960 by 540 view.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(in.field.text(), "きょうと");
}

TEST_F(ScriptRunnerTest, FailingStepsStopWithTheirLine) {
    UiBuilder::label(scene, nullptr, "Title", "タイトル", {0, 0}, {200, 40}, 24);
    auto& hidden = UiBuilder::panel(scene, nullptr, "Later", {0, 0}, {10, 10}, Color::white);
    hidden.gameObject().setActive(false);
    scene.finishBuild();
    struct Case {
        std::string script;
        const char* mentions;
    };
    std::vector<Case> cases = {
        {"wait 1\nexpect Title Title\n", "line 2"},
        {"tap Nowhere\n", "Nowhere"},
        {"waitfor Later 5\n", "within 5 frames"},
        {"expect Missing x\n", "Missing"},
    };
    for (auto& c : cases) {
        int frames = run(c.script);
        ASSERT_TRUE(runner->failure()) << c.script;
        EXPECT_NE(runner->failure()->find(c.mentions), std::string::npos) << *runner->failure();
        if (c.script.starts_with("waitfor")) {
            // The panel stays inactive, so the wait uses up its whole allowance of 5 frames before
            // failing.
            EXPECT_EQ(frames, 5);
        }
    }
}

TEST_F(ScriptRunnerTest, WaitForEndsWhenTheObjectShows) {
    auto& later = UiBuilder::panel(scene, nullptr, "Later", {0, 0}, {10, 10}, Color::white);
    later.gameObject().setActive(false);
    struct Shower : Component {
        GameObject* target = nullptr;
        int frames = 0;
        void update() override {
            if (++frames == 4) target->setActive(true);
        }
    };
    scene.createObject("shower").addComponent<Shower>().target = &later.gameObject();
    scene.finishBuild();
    int frames = run("waitfor Later 10\n");
    EXPECT_EQ(runner->failure(), std::nullopt);
    // The fourth update activates the panel, and the wait ends after that frame instead of using
    // all 10.
    EXPECT_EQ(frames, 4);
}

}  // namespace
