// The digit icons' random picks and sprites, and dragging an icon over targets.

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <vector>

#include "framework/Exceptions.hpp"
#include "framework/QodSystem.hpp"
#include "framework/SpriteLib.hpp"
#include "modes/DragableIcon.hpp"
#include "modes/NumIconType.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/Random.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiBuilder.hpp"

using namespace modes;
using namespace platform;

namespace {

// Each range gets 2000 draws from a fixed seed, so every reachable icon should turn up and the
// result is the same on each run. The set holds pointers, so it counts distinct icon objects.
// Range 10 must reach ten icons including ZERO, range 9 reaches nine without it, and range 1 gives
// ONE alone.
TEST(NumIconTypeTest, SeededPicksKeepToTheirRange) {
    Random random(11);
    const RandomRange r = randomRangeOf(random);
    struct Case {
        int range;
        size_t reached;
        bool zero;
    };
    for (const Case& c : {Case{10, 10, true}, Case{9, 9, false}, Case{1, 1, false}}) {
        std::set<const NumIconType*> seen;
        for (int i = 0; i < 2000; ++i) seen.insert(NumIconType::randomGet(c.range, r));
        EXPECT_EQ(seen.size(), c.reached) << c.range;
        EXPECT_EQ(seen.count(&NumIconType::ZERO) > 0, c.zero) << c.range;
        if (c.range == 1) EXPECT_EQ(*seen.begin(), &NumIconType::ONE);
    }
    // Counting the draws shows that a bad range is refused before the random source is used, so
    // draws must still be 0 after 0, -1 and 11 have all thrown.
    int draws = 0;
    const RandomRange counting = [&](int lo, int hi) {
        ++draws;
        return r(lo, hi);
    };
    for (int bad : {0, -1, 11})
        EXPECT_THROW((void)NumIconType::randomGet(bad, counting), framework::InvalidOperationException)
            << bad;
    EXPECT_EQ(draws, 0);
}

TEST(NumIconTypeTest, RandomGetsCanRepeatAndCountZeroGivesNone) {
    // The scripted source ignores the bounds it is given and hands out these numbers in turn. A
    // drawn n picks the icon for n + 1, so 3 gives FOUR and 0 gives ONE, while 9 wraps round to
    // ZERO.
    std::deque<int> script{3, 3, 9, 0};
    const RandomRange scripted = [&](int, int) {
        const int v = script.front();
        script.pop_front();
        return v;
    };
    EXPECT_EQ(NumIconType::randomGets(10, 4, scripted),
              (std::vector<const NumIconType*>{&NumIconType::FOUR, &NumIconType::FOUR, &NumIconType::ZERO,
                                               &NumIconType::ONE}));
    // The script is used up by now, and popping an empty deque is undefined, so a count of zero or
    // below must return before it draws.
    EXPECT_TRUE(NumIconType::randomGets(10, 0, scripted).empty());
    EXPECT_TRUE(NumIconType::randomGets(10, -3, scripted).empty());
}

TEST(NumIconTypeTest, ImageSpriteTakesTheSystemsIcons) {
    FakeClock clock;
    Scene scene{&clock};
    auto& qod = scene.createObject("QodSystem").addComponent<framework::QodSystem>();
    auto& lib = scene.createObject("SpriteLib").addComponent<framework::SpriteLib>();
    // With no spriteLib set yet, the lookup gives null and does not fail.
    EXPECT_EQ(NumIconType::ONE.imageSprite(qod), nullptr);
    lib.fillStandIns();
    qod.spriteLib = &lib;
    // The names follow the order of values(), where the zero icon comes last: index 9 expects
    // icon00.
    const char* names[] = {"icon01", "icon02", "icon03", "icon04", "icon05",
                           "icon06", "icon07", "icon08", "icon09", "icon00"};
    std::set<const Sprite*> distinct;
    for (size_t i = 0; i < NumIconType::values().size(); ++i) {
        auto sprite = NumIconType::values()[i]->imageSprite(qod);
        // A null sprite has to end the test here, because the next lines dereference it.
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->name, names[i]);
        distinct.insert(sprite.get());
    }
    EXPECT_EQ(distinct.size(), 10u);
    EXPECT_EQ(NumIconType::ZERO.graphicKey, "00");
}

// The fixture builds an icon to drag and two objects to drag it over, one with an Image and one
// with only a Label. finishBuild and a first step run before any test body, so the icon has been
// set up at (-300, 0) when the first pointer event arrives.
class DragableIconTest : public ::testing::Test {
protected:
    DragableIconTest() {
        iconImage = &UiBuilder::panel(scene, nullptr, "Icon", {-300, 0}, {60, 60}, Color::white);
        both = &UiBuilder::panel(scene, nullptr, "Both", {100, 0}, {120, 120}, Color::rgb8(200, 0, 0));
        noImage = &UiBuilder::label(scene, nullptr, "NoImage", "text", {300, 0}, {120, 120}, 20);
        // The label is made a raycast target so that the pointer can hit an object that has no
        // Image.
        noImage->raycastTarget = true;
        icon = &iconImage->gameObject().addComponent<DragableIcon>();
        scene.finishBuild();
        driver.step();
    }
    // Every event gets a step of its own, so a press, a move and a release are never handled
    // together.
    void push(InputEvent::Type t, Vec2 at) {
        events.push(InputEvent::pointer(t, at));
        driver.step();
    }
    // Presses the icon and moves the pointer through the points, then lets go at the last.
    void drag(const std::vector<Vec2>& path) {
        // The press is fixed at the icon's home, so a second drag works only if the first one sent
        // the icon back there.
        push(InputEvent::Type::PointerDown, {-300, 0});
        for (Vec2 p : path) push(InputEvent::Type::PointerMove, p);
        // The path must hold at least one point, since back() on an empty vector is undefined.
        push(InputEvent::Type::PointerUp, path.back());
    }

    // The order of these members matters: the scene takes the clock's address, and the event
    // system and driver are built on the scene, so each must be constructed after what it uses and
    // destroyed before it.
    FakeClock clock;
    Scene scene{&clock};
    EventSystem events{scene};
    HeadlessDriver driver{scene, &clock};
    Image* iconImage = nullptr;
    Image* both = nullptr;
    Label* noImage = nullptr;
    DragableIcon* icon = nullptr;
};

TEST_F(DragableIconTest, TargetsAreToldOnEveryMoveAndOnTheDrop) {
    std::vector<std::string> calls;
    icon->imageAndDragActions.set(DragableIcon::keyOf(both->gameObject()), [&](Image* image) {
        calls.push_back(image == both ? "drag:both" : "drag:?");
    });
    icon->imageAndDropActions.set(DragableIcon::keyOf(both->gameObject()), [&](Image* image) {
        calls.push_back(image == both ? "drop:both" : "drop:?");
    });
    int ended = 0;
    icon->dragEndAction = [&] {
        ++ended;
        calls.push_back("end");
    };
    // Moved by other code after the component was made: the drop still sends it home.
    iconImage->transform().anchoredPosition = {-250, 50};

    // The press lands on the icon's moved position. The first move is over neither target, the
    // next two are inside the panel around (100, 0), and the release repeats the last point. That
    // makes two drag calls, then the end action, then the drop action.
    push(InputEvent::Type::PointerDown, {-250, 50});
    push(InputEvent::Type::PointerMove, {-200, 50});
    EXPECT_EQ(iconImage->transform().worldPosition().x, -200);
    EXPECT_EQ(iconImage->transform().worldPosition().y, 50);
    push(InputEvent::Type::PointerMove, {90, 10});
    push(InputEvent::Type::PointerMove, {110, -10});
    push(InputEvent::Type::PointerUp, {110, -10});
    EXPECT_EQ(calls, (std::vector<std::string>{"drag:both", "drag:both", "end", "drop:both"}));
    // Home is where the icon stood when the component was set up, (-300, 0), not the (-250, 50) it
    // was dragged from.
    EXPECT_EQ(iconImage->transform().anchoredPosition.x, -300);
    EXPECT_EQ(iconImage->transform().anchoredPosition.y, 0);
    // The panel was hit several times but is cached once.
    EXPECT_EQ(icon->go2imageBuffer.count(), 1u);
}

TEST_F(DragableIconTest, AnObjectWithoutAnImageIsPassedAsNoneAndCached) {
    std::vector<Image*> given;
    icon->imageAndDropActions.set(DragableIcon::keyOf(noImage->gameObject()),
                                  [&](Image* image) { given.push_back(image); });
    // The same drag runs twice so that the second drop meets an entry already cached as null. It
    // must still call the action and must not add another entry.
    drag({{0, 0}, {300, 0}});
    drag({{0, 0}, {300, 0}});
    EXPECT_EQ(given, (std::vector<Image*>{nullptr, nullptr}));
    EXPECT_TRUE(icon->go2imageBuffer.containsKey(DragableIcon::keyOf(noImage->gameObject())));
    EXPECT_EQ(icon->go2imageBuffer.count(), 1u);
}

TEST_F(DragableIconTest, ADropOverNothingStillEndsTheDrag) {
    int ended = 0, told = 0;
    icon->dragEndAction = [&] { ++ended; };
    icon->imageAndDropActions.set(DragableIcon::keyOf(both->gameObject()), [&](Image*) { ++told; });
    // These points lie well above the panels, which reach only 60 units from their centres.
    drag({{-100, 200}, {-100, 220}});
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(told, 0);
    EXPECT_EQ(iconImage->transform().anchoredPosition.x, -300);
}

}  // namespace
