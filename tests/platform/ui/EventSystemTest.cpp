// Pointer dispatch to buttons: what makes a click, which object the pointer
// reaches, hover, and the pressed look.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiHarness.hpp"
#include "platform/ui/CanvasGroup.hpp"

using namespace platform;
using platform::uitest::UiHarness;

namespace {

const Color kFace{0.2f, 0.4f, 0.8f, 1};

// A 200x80 button; its clicks are counted into `clicks`.
ButtonParts countedButton(Scene& scene, GameObject* parent, const char* name, Vec2 centre, int& clicks) {
    // Centred on the origin, the button spans x -100..100 and y -40..40; the points in the case
    // tables are chosen against these edges. The name serves as object name and caption alike, and
    // tests look buttons up by it.
    ButtonParts b = UiBuilder::button(scene, parent, name, name, centre, {200, 80}, kFace);
    // The listener keeps a reference to the caller's counter, so the counter must live as long as
    // the button can still be clicked.
    b.button.onClick.addListener([&clicks] { ++clicks; });
    return b;
}

// ---------------------------------------------------------------- clicks

struct GestureCase {
    // Becomes the suffix of the generated test name, so it must be unique within its table and
    // made of letters, digits or underscores.
    const char* name;
    // When set, the test also counts drag begins and ends. Rows that lose their click merely by
    // leaving the button keep this false, because the test ties a lost click to a drag when it is
    // true.
    bool dragListener;       // the button itself listens for drags
    // With a single point, press and release happen at the same place.
    std::vector<Vec2> path;  // pressed at the first point, released at the last
    bool clicks;
};

class ClickGesture : public testing::TestWithParam<GestureCase> {};

// Plays one path on a fresh scene and compares the click count with the row. Whatever the path,
// the button must not be left looking pressed after the release.
TEST_P(ClickGesture, ClicksOnlyWhenPressedAndReleasedOverTheButtonWithoutDragging) {
    const GestureCase& c = GetParam();
    UiHarness ui;
    int clicks = 0, begins = 0, ends = 0;
    ButtonParts b = countedButton(ui.scene, nullptr, "Button", {0, 0}, clicks);
    if (c.dragListener) {
        // These listeners go on before finishBuild, like the rest of the scene's setup, and count
        // into locals of this test.
        b.button.onBeginDragEvent.addListener([&](const PointerEventData&) { ++begins; });
        b.button.onEndDragEvent.addListener([&](const PointerEventData&) { ++ends; });
    }
    ui.scene.finishBuild();

    ui.gesture(c.path);
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
    if (c.dragListener) {
        // Holds for rows where the drag itself costs the click. A path that slips off the button
        // within the threshold would lose the click with no drag begun, and would fail here if its
        // row set dragListener.
        EXPECT_EQ(begins, c.clicks ? 0 : 1) << "a drag begins exactly when the click is lost";
        EXPECT_EQ(ends, begins);
    }
    EXPECT_FALSE(b.button.pressed());
}

constexpr float kT = EventSystem::kDragThreshold;

// The drag rows are built from kT, so they follow the threshold if it changes. The slipping rows
// use fixed points instead: 97 to 103 crosses the edge at 100 and needs a move of 6 to stay within
// the threshold. In the wobble row both far points lie kT - 1 from the press but further from each
// other, so the distance that counts is the one from the press point, not the length of the path.
INSTANTIATE_TEST_SUITE_P(
    Button, ClickGesture,
    testing::Values(
        GestureCase{"Tap", false, {{0, 0}}, true}, GestureCase{"TapNearTheEdge", false, {{95, -35}}, true},
        GestureCase{"ReleasedElsewhere", false, {{0, 0}, {300, 0}}, false},
        GestureCase{"PressedElsewhereReleasedOnIt", false, {{300, 0}, {0, 0}}, false},
        GestureCase{"SlipsOffAndBackWithinTheThreshold", false, {{97, 0}, {103, 0}, {97, 0}}, true},
        GestureCase{"SlipsOffWithinTheThreshold", false, {{97, 0}, {103, 0}}, false},
        GestureCase{"WobbleWithinTheThreshold", true, {{0, 0}, {kT - 1, 0}, {0, kT - 1}, {0, 0}}, true},
        GestureCase{"DragBeyondTheThreshold", true, {{0, 0}, {kT + 4, 0}}, false},
        GestureCase{"DragBeyondTheThresholdAndBack", true, {{0, 0}, {0, kT + 4}, {0, 0}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct InteractableCase {
    const char* name;
    // Gets the button and both of its ancestors, so a case can change the button itself or put a
    // group at either level.
    std::function<void(ButtonParts&, GameObject& parent, GameObject& grandparent)> setup;
    bool clicks;
};

class ButtonInteractable : public testing::TestWithParam<InteractableCase> {};

// Builds Page > Row > Button, lets the case alter it, then presses and releases on the button. A
// button that can't be used must ignore the press completely: no pressed state, no click, and no
// call to its pointer-down listeners either.
TEST_P(ButtonInteractable, OnlyAnInteractableButtonClicksAndPresses) {
    const InteractableCase& c = GetParam();
    UiHarness ui;
    int clicks = 0, downs = 0;
    GameObject& grandparent = UiBuilder::node(ui.scene, nullptr, "Page", {0, 0}, {960, 540});
    GameObject& parent = UiBuilder::node(ui.scene, &grandparent, "Row", {0, 0}, {400, 200});
    ButtonParts b = countedButton(ui.scene, &parent, "Button", {0, 0}, clicks);
    b.button.onPointerDownEvent.addListener([&](const PointerEventData&) { ++downs; });
    // Runs before finishBuild, so groups added by the case are part of the scene from the start.
    c.setup(b, parent, grandparent);
    ui.scene.finishBuild();

    ui.down({0, 0});
    // Read between down and up, because the release clears the pressed state.
    EXPECT_EQ(b.button.pressed(), c.clicks);
    // A button under a group that isn't interactable must show the disabled tint although its own
    // interactable flag was left alone.
    EXPECT_EQ(b.image.tint, c.clicks ? b.button.pressedTint : b.button.disabledTint);
    ui.up({0, 0});
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
    EXPECT_EQ(downs, c.clicks ? 1 : 0);
}

// The two group rows put the same switch one and two levels above the button, which shows that the
// search for a blocking group goes beyond the direct parent.
INSTANTIATE_TEST_SUITE_P(
    Button, ButtonInteractable,
    testing::Values(InteractableCase{"Plain", [](ButtonParts&, GameObject&, GameObject&) {}, true},
                    InteractableCase{
                        "SwitchedOff",
                        [](ButtonParts& b, GameObject&, GameObject&) { b.button.interactable = false; },
                        false},
                    InteractableCase{"GroupOnParentNotInteractable",
                                     [](ButtonParts&, GameObject& p, GameObject&) {
                                         p.addComponent<CanvasGroup>().interactable = false;
                                     },
                                     false},
                    InteractableCase{"GroupOnGrandparentNotInteractable",
                                     [](ButtonParts&, GameObject&, GameObject& g) {
                                         g.addComponent<CanvasGroup>().interactable = false;
                                     },
                                     false},
                    InteractableCase{"InteractableGroupsAbove",
                                     [](ButtonParts&, GameObject& p, GameObject& g) {
                                         // A half-transparent group changes the look and leaves
                                         // input alone, so the button must still click.
                                         p.addComponent<CanvasGroup>().alpha = 0.5f;
                                         g.addComponent<CanvasGroup>();
                                     },
                                     true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- what the pointer reaches

// Two overlapping buttons A and B, laid out by each case.
struct StackCase {
    const char* name;
    // Must create both buttons so that they cover the point (10, 10), each counting into its own
    // counter.
    std::function<void(Scene&, int& a, int& b)> build;
    // 'A' or 'B', the button expected to get the click.
    char winner;
};

class TopmostTarget : public testing::TestWithParam<StackCase> {};

TEST_P(TopmostTarget, TheTopmostRaycastTargetTakesTheClick) {
    UiHarness ui;
    int a = 0, b = 0;
    GetParam().build(ui.scene, a, b);
    ui.scene.finishBuild();
    ui.tap({10, 10});
    EXPECT_EQ(a, GetParam().winner == 'A' ? 1 : 0);
    EXPECT_EQ(b, GetParam().winner == 'B' ? 1 : 0);
}

// Makes a root object with its own Canvas at the given sorting order. Callers reach the root
// through gameObject() and hang a button under it, which then takes part in the stacking at that
// order.
Canvas& canvasRoot(Scene& scene, const char* name, int order) {
    GameObject& root = UiBuilder::node(scene, nullptr, name, {0, 0}, {960, 540});
    Canvas& c = root.addComponent<Canvas>();
    c.sortingOrder = order;
    return c;
}

// The first three rows share one root order and depend on the place in the tree: a later sibling
// covers an earlier one, and a child covers its parent. The last three compare roots, where the
// sorting order comes first and the order of creation settles ties.
INSTANTIATE_TEST_SUITE_P(
    Dispatch, TopmostTarget,
    testing::Values(StackCase{"LaterSiblingIsOnTop",
                              [](Scene& s, int& a, int& b) {
                                  GameObject& page = UiBuilder::node(s, nullptr, "Page", {0, 0}, {960, 540});
                                  countedButton(s, &page, "A", {0, 0}, a);
                                  countedButton(s, &page, "B", {20, 0}, b);
                              },
                              'B'},
                    StackCase{"SiblingMovedFirstGoesBelow",
                              [](Scene& s, int& a, int& b) {
                                  GameObject& page = UiBuilder::node(s, nullptr, "Page", {0, 0}, {960, 540});
                                  countedButton(s, &page, "A", {0, 0}, a);
                                  // B is made last and would be on top, but as first sibling it
                                  // comes before A, so A wins.
                                  countedButton(s, &page, "B", {20, 0}, b).object.setAsFirstSibling();
                              },
                              'A'},
                    StackCase{"ChildIsOverItsParent",
                              [](Scene& s, int& a, int& b) {
                                  ButtonParts pa = countedButton(s, nullptr, "A", {0, 0}, a);
                                  countedButton(s, &pa.object, "B", {0, 0}, b);
                              },
                              'B'},
                    StackCase{
                        "HigherSortingOrderMadeFirst",
                        [](Scene& s, int& a, int& b) {
                            // The overlay is made first, which alone would put it at the bottom.
                            // Its order of 10 against 0 lifts it above the page.
                            countedButton(s, &canvasRoot(s, "Overlay", 10).gameObject(), "A", {0, 0}, a);
                            countedButton(s, &canvasRoot(s, "Page", 0).gameObject(), "B", {0, 0}, b);
                        },
                        'A'},
                    StackCase{"NegativeSortingOrderBelowARootWithoutCanvas",
                              [](Scene& s, int& a, int& b) {
                                  // The root of A has no Canvas, yet it must rank above order -1
                                  // even though B is made later.
                                  countedButton(s, nullptr, "A", {0, 0}, a);
                                  countedButton(s, &canvasRoot(s, "Back", -1).gameObject(), "B", {0, 0}, b);
                              },
                              'A'},
                    StackCase{"EqualSortingOrderKeepsSceneOrder",
                              [](Scene& s, int& a, int& b) {
                                  // Both canvases have order 3, so the root made later is on top
                                  // and B wins.
                                  countedButton(s, &canvasRoot(s, "First", 3).gameObject(), "A", {0, 0}, a);
                                  countedButton(s, &canvasRoot(s, "Second", 3).gameObject(), "B", {0, 0}, b);
                              },
                              'B'}),
    [](const auto& info) { return std::string(info.param.name); });

// A button on the page, and something put over it (or around it) by each case.
struct CoverCase {
    const char* name;
    // Called once the button is on the page, so a child it adds to the page becomes a later
    // sibling and lies above the button.
    std::function<void(Scene&, GameObject& page)> cover;
    Vec2 tapAt;
    bool reachesButton;
};

class PointerThrough : public testing::TestWithParam<CoverCase> {};

// Asks for the object under the point first and then taps there, so the lookup and the real
// dispatch have to agree on whether the button is reached.
TEST_P(PointerThrough, ReachesTheButtonOnlyWhenNothingAboveTakesThePointer) {
    const CoverCase& c = GetParam();
    UiHarness ui;
    int clicks = 0;
    GameObject& page = UiBuilder::node(ui.scene, nullptr, "Page", {0, 0}, {960, 540});
    countedButton(ui.scene, &page, "Button", {0, 0}, clicks);
    c.cover(ui.scene, page);
    ui.scene.finishBuild();

    GameObject* hit = ui.es.objectAt(c.tapAt);
    // The target is recognised by its name, so anything a case adds must not be called "Button".
    // The name of the object that was hit is printed on failure.
    EXPECT_EQ(hit && hit->name() == "Button", c.reachesButton) << (hit ? hit->name() : "nothing");
    ui.tap(c.tapAt);
    EXPECT_EQ(clicks, c.reachesButton ? 1 : 0);
}

// A half-transparent Image on a canvas of order 50, above the page's root, which has no canvas.
// Being see-through doesn't stop it from taking the pointer. The Image is returned so that a case
// can change one thing, such as raycastTarget or the active state, and see the pointer get
// through.
Image& loadingOverlay(Scene& s) {
    GameObject& root = UiBuilder::fill(s, nullptr, "Loading");
    root.addComponent<Canvas>().sortingOrder = 50;
    Image& shade = root.addComponent<Image>();
    shade.color = Color(0, 0, 0, 0.5f);
    return shade;
}

// The button sits inside a 100-wide masked strip: x -50..50 of its -100..100.
void maskedStrip(Scene& s, GameObject& page) {
    // The page must already have a child called "Button", since the result is used without a
    // check.
    GameObject& button = *page.findChild("Button");
    GameObject& strip = UiBuilder::node(s, &page, "Strip", {0, 0}, {100, 80});
    strip.addComponent<RectMask>();
    // Strip and page share their centre, so the button keeps its place while the strip becomes its
    // clipping ancestor.
    button.setParent(&strip);
}

INSTANTIATE_TEST_SUITE_P(
    Dispatch, PointerThrough,
    testing::Values(
        CoverCase{"NothingOver", [](Scene&, GameObject&) {}, {0, 0}, true},
        CoverCase{"LoadingOverlayBlocks", [](Scene& s, GameObject&) { loadingOverlay(s); }, {0, 0}, false},
        CoverCase{"OverlayThatIsNoRaycastTarget",
                  [](Scene& s, GameObject&) { loadingOverlay(s).raycastTarget = false; },
                  {0, 0},
                  true},
        CoverCase{"OverlaySwitchedOff",
                  [](Scene& s, GameObject&) { loadingOverlay(s).gameObject().setActive(false); },
                  {0, 0},
                  true},
        CoverCase{"OverlayUnderAGroupThatLetsThePointerThrough",
                  [](Scene& s, GameObject&) {
                      // The group sits on the overlay's own object, so it governs the Image beside
                      // it.
                      loadingOverlay(s).gameObject().addComponent<CanvasGroup>().blocksRaycasts = false;
                  },
                  {0, 0},
                  true},
        CoverCase{"ButtonOverItUnderAGroupThatLetsThePointerThrough",
                  [](Scene& s, GameObject& page) {
                      GameObject& layer = UiBuilder::node(s, &page, "Layer", {0, 0}, {960, 540});
                      // Here the group is on the parent of the covering button, which shows that
                      // the setting reaches down to children.
                      layer.addComponent<CanvasGroup>().blocksRaycasts = false;
                      UiBuilder::button(s, &layer, "Above", "Above", {0, 0}, {300, 100}, kFace);
                  },
                  {0, 0},
                  true},
        CoverCase{"ButtonOverItThatBlocks",
                  [](Scene& s, GameObject& page) {
                      UiBuilder::button(s, &page, "Above", "Above", {0, 0}, {300, 100}, kFace);
                  },
                  {0, 0},
                  false},
        CoverCase{"InsideTheMask", maskedStrip, {40, 0}, true},
        CoverCase{"OutsideTheMask", maskedStrip, {75, 0}, false},
        CoverCase{"OutsideAMaskTwoLevelsUp",
                  [](Scene& s, GameObject& page) {
                      GameObject& button = *page.findChild("Button");
                      GameObject& strip = UiBuilder::node(s, &page, "Strip", {0, 0}, {100, 80});
                      strip.addComponent<RectMask>();
                      // The button's direct parent is 400 wide and contains x -75; it has no mask
                      // itself. The miss must therefore come from the 100-wide strip above it.
                      GameObject& inner = UiBuilder::node(s, &strip, "Inner", {0, 0}, {400, 80});
                      button.setParent(&inner);
                  },
                  {-75, 0},
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// Both taps fall on both rectangles: "Behind" spans x -25..175 and the masked button -100..100. At
// x 75 the mask has cut the front button away and the tap goes to the one behind. At x 0 the front
// button is in the strip and takes it, so each counter ends at 1.
TEST(Dispatch, AMaskedObjectLetsThePointerThroughToWhatIsBehind) {
    UiHarness ui;
    int behind = 0, masked = 0;
    countedButton(ui.scene, nullptr, "Behind", {75, 0}, behind);
    GameObject& page = UiBuilder::node(ui.scene, nullptr, "Page", {0, 0}, {960, 540});
    countedButton(ui.scene, &page, "Button", {0, 0}, masked);
    maskedStrip(ui.scene, page);
    ui.scene.finishBuild();

    ui.tap({75, 0});
    ui.tap({0, 0});
    EXPECT_EQ(behind, 1);
    EXPECT_EQ(masked, 1);
}

// ---------------------------------------------------------------- hover and the pressed look

TEST(Dispatch, EnterAndExitFollowThePointerAcrossButtons) {
    UiHarness ui;
    std::vector<std::string> log;
    int unused = 0;
    // A spans x -250..-50 and B 50..250, leaving a gap between them; y 200 is clear of both.
    for (auto [name, x] : {std::pair{"A", -150.f}, std::pair{"B", 150.f}}) {
        ButtonParts b = countedButton(ui.scene, nullptr, name, {x, 0}, unused);
        // Each listener captures its own copy of the name, because the loop variable is gone by
        // the time events arrive. The log is shared by reference so that the order across both
        // buttons shows.
        std::string n = name;
        b.button.onPointerEnterEvent.addListener(
            [&log, n](const PointerEventData&) { log.push_back("enter " + n); });
        b.button.onPointerExitEvent.addListener(
            [&log, n](const PointerEventData&) { log.push_back("exit " + n); });
    }
    ui.scene.finishBuild();
    // The ButtonParts were local to the loop, so the buttons are looked up again by name.
    Button& a = *ui.scene.findByName("A")->getComponent<Button>();
    Button& b = *ui.scene.findByName("B")->getComponent<Button>();

    ui.move({0, 200});
    EXPECT_TRUE(log.empty());
    ui.move({-150, 0});
    ui.move({-140, 10});  // still over A
    EXPECT_TRUE(a.hovered());
    // One move from A straight to B must produce both events, with the exit from A before the
    // entry into B.
    ui.move({150, 0});
    EXPECT_FALSE(a.hovered());
    EXPECT_TRUE(b.hovered());
    ui.down({160, 0});  // a press where the pointer already is
    ui.up({160, 0});
    ui.move({0, 200});
    EXPECT_FALSE(b.hovered());
    // The move within A and the press on B leave no extra entries, so enter and exit are reported
    // on a change of target and not on each pointer event.
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "exit A", "enter B", "exit B"}));
}

// Notes every pointer event it hears, under its name.
struct Listener : Component,
                  PointerDownHandler,
                  PointerUpHandler,
                  PointerClickHandler,
                  PointerEnterHandler,
                  PointerExitHandler,
                  DragHandler {
    // Must be set before the first event, since note() writes through it unchecked. Several
    // listeners share one log, which makes their relative order visible.
    std::vector<std::string>* log = nullptr;
    std::string name;
    // Returned by wantsDrag(). When false, this listener should hear the plain pointer events but
    // none of the drag events.
    bool drags = true;
    void note(const char* what) { log->push_back(name + " " + what); }
    void onPointerDown(const PointerEventData&) override { note("down"); }
    void onPointerUp(const PointerEventData&) override { note("up"); }
    void onPointerClick(const PointerEventData&) override { note("click"); }
    void onPointerEnter(const PointerEventData&) override { note("enter"); }
    void onPointerExit(const PointerEventData&) override { note("exit"); }
    bool wantsDrag() const override { return drags; }
    void onBeginDrag(const PointerEventData&) override { note("begin"); }
    // Left out of the log, so the expected list doesn't depend on how many moves a drag is made
    // of.
    void onDrag(const PointerEventData&) override {}
    void onEndDrag(const PointerEventData&) override { note("end"); }
};

// Puts three listeners next to the Button on one object and checks who hears what, and in which
// order. The order within each event is the order in which the components were added.
TEST(Dispatch, EveryHandlerOnTheTargetObjectHearsTheEventInComponentOrder) {
    UiHarness ui;
    std::vector<std::string> log;
    int clicks = 0;
    ButtonParts b = countedButton(ui.scene, nullptr, "B", {0, 0}, clicks);
    for (const char* name : {"first", "second", "off"}) {
        Listener& l = b.object.addComponent<Listener>();
        l.log = &log;
        l.name = name;
    }
    // Entries come in the order of adding, so index 1 is "second", which refuses drags, and index
    // 2 is "off", which is disabled and must not appear in the log at all.
    auto listeners = b.object.getComponents<Listener>();
    listeners[1]->drags = false;
    listeners[2]->setEnabled(false);
    ui.scene.finishBuild();

    ui.move({0, 0});
    ui.tap({0, 0});
    ui.move({0, 200});
    EXPECT_EQ(clicks, 1) << "the button on the same object still clicks";
    // Each event reaches both listeners before the next one starts, and the release comes before
    // the click. The tap adds no second enter, since the pointer was already over the button.
    EXPECT_EQ(log, (std::vector<std::string>{"first enter", "second enter", "first down", "second down",
                                             "first up", "second up", "first click", "second click",
                                             "first exit", "second exit"}));

    log.clear();
    // The pointer was last off the button, so the log starts with enter again. The end point x 60
    // is still on the button, whose edge is at 100, so the missing click is due to the drag and
    // not to leaving. "second" still gets down and up, but neither begin nor end.
    ui.drag({0, 0}, {60, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"first enter", "second enter", "first down", "second down",
                                             "first begin", "first up", "second up", "first end"}))
        << "a drag goes only to the handlers that want it, and ends without a click";
}

// Follows the tint through press, hold, release and disabling, with a second button beside it to
// show that each one tints its own image.
TEST(Button, TintsItsTargetGraphicWhilePressed) {
    UiHarness ui;
    int clicks = 0;
    ButtonParts b = countedButton(ui.scene, nullptr, "Button", {0, 0}, clicks);
    // A button added to a plain image targets that image by itself.
    Image& plain = UiBuilder::panel(ui.scene, nullptr, "Plain", {0, 150}, {200, 80}, kFace);
    // No target graphic is assigned here; the later press must nevertheless tint the Image on the
    // same object.
    Button& plainButton = plain.gameObject().addComponent<Button>();
    ui.scene.finishBuild();

    ui.frame();
    EXPECT_EQ(b.image.tint, b.button.normalTint);
    ui.down({0, 0});
    EXPECT_EQ(b.image.tint, b.button.pressedTint);
    ui.frame();  // held
    EXPECT_EQ(b.image.tint, b.button.pressedTint);
    ui.up({0, 0});
    EXPECT_EQ(b.image.tint, b.button.normalTint);

    // A frame runs after each change of the flag, and the tint is checked once that frame is done.
    b.button.interactable = false;
    ui.frame();
    EXPECT_EQ(b.image.tint, b.button.disabledTint);
    b.button.interactable = true;
    ui.frame();
    EXPECT_EQ(b.image.tint, b.button.normalTint);

    // The plain button spans y 110..190, clear of the first one's -40..40, so the press may change
    // one tint and must leave the other as it was.
    ui.down({0, 150});
    EXPECT_EQ(plain.tint, plainButton.pressedTint);
    EXPECT_EQ(b.image.tint, b.button.normalTint);
    ui.up({0, 150});
    EXPECT_EQ(plain.tint, plainButton.normalTint);
}

}  // namespace
