// The builder's scroll view under the pointer: dragging, clamping, taps and
// drags on the rows inside it, the wheel and the normalized position.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiHarness.hpp"

using namespace platform;
using platform::uitest::centreOf;
using platform::uitest::UiHarness;

namespace {

// A 400x300 viewport in the middle of the screen (y -150..150) over content
// of the given height, with a 90-high row every 100 units from the top.
struct ScrollPage : UiHarness {
    // The harness is the base class and is therefore constructed first, so scene can already be
    // used in this initializer.
    ScrollParts sv = UiBuilder::scrollView(scene, nullptr, "List", {0, 0}, {400, 300});
    std::vector<Button*> rows;
    std::vector<int> clicks;
    // The largest offset the content may have, reached when its bottom edge meets the viewport's.
    float maxOffset;

    explicit ScrollPage(float contentHeight) {
        sv.content.transform().setSize({400, contentHeight});
        // A height of 1000 gives ten rows, and 200 gives two.
        int n = static_cast<int>(contentHeight / 100);
        // Sized before any row exists, because the listeners write to clicks by index.
        clicks.assign(n, 0);
        for (int i = 0; i < n; ++i) {
            // With a height of 1000, row 0 is at 450 and row 9 at -450. Rows 90 high at a spacing
            // of 100 leave gaps of 10, and 5 at either end.
            float y = contentHeight / 2 - 50 - 100.f * i;  // from the content's centre
            ButtonParts b = UiBuilder::button(scene, &sv.content, "Row" + std::to_string(i), "row", {0, y},
                                              {380, 90}, Color::black);
            // The listener keeps this page's address, so a page must not be copied or moved once
            // built. The index is captured by value, as the loop variable is gone by the time of a
            // click.
            b.button.onClick.addListener([this, i] { ++clicks[i]; });
            rows.push_back(&b.button);
        }
        // 1000 gives 700. Content shorter than the viewport gives 0 and not a negative range.
        maxOffset = std::max(0.f, contentHeight - 300);
        scene.finishBuild();
    }
    // How far the content has moved up from its top position.
    float offset() const { return sv.content.transform().anchoredPosition.y; }
    int totalClicks() const {
        int n = 0;
        for (int c : clicks) n += c;
        return n;
    }
};

TEST(ScrollView, RowsStartFromTheTopOfTheViewport) {
    ScrollPage p(1000);
    // The content's top edge, 500 above its centre, lines up with the viewport's top at 150. Row 0
    // is 450 above that centre of -350, hence at 100, and row 1 is at 0, where many tests below
    // tap.
    EXPECT_FLOAT_EQ(centreOf(p.sv.content).y, 150 - 500);
    EXPECT_FLOAT_EQ(centreOf(p.rows[0]->gameObject()).y, 100);
    EXPECT_FLOAT_EQ(centreOf(p.rows[1]->gameObject()).y, 0);
    EXPECT_FLOAT_EQ(p.sv.scroll.verticalNormalizedPosition(), 1);
}

// ---------------------------------------------------------------- dragging

struct DragCase {
    const char* name;
    std::vector<Vec2> drags;  // pointer travel of each drag, one after the other
    float offset;
};

class ScrollDrag : public testing::TestWithParam<DragCase> {};

TEST_P(ScrollDrag, ContentFollowsThePointerAndStaysInside) {
    const DragCase& c = GetParam();
    ScrollPage p(1000);
    for (Vec2 d : c.drags) {
        // The longest travel, 280, runs from y -140 to 140, just within the viewport's edges at
        // -150 and 150.
        Vec2 from{-d.x / 2, -d.y / 2};  // each drag stays inside the viewport
        p.drag(from, from + d);
        // Checked after each drag, so that a later drag back cannot hide an earlier overshoot.
        EXPECT_GE(p.offset(), 0);
        EXPECT_LE(p.offset(), p.maxOffset);
    }
    EXPECT_FLOAT_EQ(p.offset(), c.offset);
    EXPECT_FLOAT_EQ(p.sv.content.transform().anchoredPosition.x, 0) << "the view scrolls vertically only";
    // The position counts down from 1 at the top: an offset of 200 out of 700 reads about 0.714.
    EXPECT_NEAR(p.sv.scroll.verticalNormalizedPosition(), 1 - c.offset / p.maxOffset, 1e-5);
    EXPECT_EQ(p.totalClicks(), 0) << "a drag is no click on the rows it starts on";
}

// Three drags of 280 would add up to 840 but stop at 700. The travel beyond the end is not
// remembered, so dragging back by 50 gives 650 at once.
INSTANTIATE_TEST_SUITE_P(
    ScrollView, ScrollDrag,
    testing::Values(DragCase{"UpShowsLowerRows", {{0, 200}}, 200},
                    DragCase{"DownAtTheTopStays", {{0, -200}}, 0},
                    DragCase{"UpThenBackDown", {{0, 280}, {0, -100}}, 180},
                    DragCase{"PastTheBottomStopsThere", {{0, 280}, {0, 280}, {0, 280}}, 700},
                    DragCase{"BackFromTheBottom", {{0, 280}, {0, 280}, {0, 280}, {0, -50}}, 650},
                    DragCase{"DiagonalMovesOnlyVertically", {{150, 100}}, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScrollView, ARowClicksOnATapAndADragStartingOnItScrolls) {
    ScrollPage p(1000);
    p.tap({0, 0});
    EXPECT_EQ(p.clicks, (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(p.offset(), 0);

    p.drag({0, 0}, {0, 100});
    // The content moves by the whole pointer travel, with nothing lost before the drag is
    // recognised.
    EXPECT_FLOAT_EQ(p.offset(), 100);
    EXPECT_EQ(p.totalClicks(), 1);

    // The content moved up a row: the same point now holds the next row.
    p.tap({0, 0});
    // Row 2 was at y -100 and the offset of 100 has brought it to 0.
    EXPECT_EQ(p.clicks[2], 1);
    // A row scrolled out of the viewport is masked.
    p.tap({0, 200});
    p.tap({0, -200});
    // At this offset row 0 is centred at y 200 and row 4 at y -200, so both taps hit places where
    // a row lies but the viewport does not reach. The count stays at the two earlier clicks.
    EXPECT_EQ(p.totalClicks(), 2);
}

TEST(ScrollView, ARowThatListensForDragsKeepsThemAndTheViewStays) {
    ScrollPage p(1000);
    int drags = 0;
    // Only row 1 gets a drag listener. That makes it the receiver of drags starting on it, while
    // drags on the other rows still go to the scroll view.
    p.rows[1]->onDragEvent.addListener([&](const PointerEventData&) { ++drags; });
    p.drag({0, 0}, {0, 100});
    EXPECT_GT(drags, 0);
    EXPECT_FLOAT_EQ(p.offset(), 0);
    EXPECT_EQ(p.totalClicks(), 0);

    // Row 0 covers y 55 to 145, so the drag starts on it. The pointer ends at 190, above the
    // viewport, and the full 100 still counts.
    p.drag({0, 90}, {0, 190});  // from another row
    EXPECT_FLOAT_EQ(p.offset(), 100);
}

// ---------------------------------------------------------------- wheel and position

struct WheelCase {
    const char* name;
    Vec2 at;
    // One wheel call per entry; negative values move towards the lower rows.
    std::vector<float> notches;
    float offset;
};

class ScrollWheel : public testing::TestWithParam<WheelCase> {};

TEST_P(ScrollWheel, MovesBySensitivityPerNotchInsideTheEnds) {
    const WheelCase& c = GetParam();
    ScrollPage p(1000);
    for (float n : c.notches) p.wheel(c.at, n);
    EXPECT_FLOAT_EQ(p.offset(), c.offset);
}

// One notch moves the content by 40, so -3 then 1 gives 120 and then 80. A hundred notches would
// be 4000 and stop at 700. The last case points 50 above the viewport, where the wheel does not
// move the view.
INSTANTIATE_TEST_SUITE_P(ScrollView, ScrollWheel,
                         testing::Values(WheelCase{"TowardsTheUserShowsLower", {0, 0}, {-1}, 40},
                                         WheelCase{"AwayAtTheTopStays", {0, 0}, {1}, 0},
                                         WheelCase{"DownThenUp", {50, -100}, {-3, 1}, 80},
                                         WheelCase{"FarDownStopsAtTheBottom", {0, 0}, {-100}, 700},
                                         WheelCase{"OutsideTheViewport", {0, 200}, {-1}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NormalizedCase {
    float set;
    float offset;
    // The value read back, which differs from the one set when that lies outside 0 to 1.
    float reads;
};

class NormalizedPosition : public testing::TestWithParam<NormalizedCase> {};

TEST_P(NormalizedPosition, OneIsTheTopZeroTheBottom) {
    const NormalizedCase& c = GetParam();
    ScrollPage p(1000);
    p.sv.scroll.setVerticalNormalizedPosition(c.set);
    // The offset is (1 - position) times 700, so 0.25 gives 525. Values of -1 and 2 are held to
    // the ends and read back as 0 and 1.
    EXPECT_NEAR(p.offset(), c.offset, 1e-3);
    EXPECT_NEAR(p.sv.scroll.verticalNormalizedPosition(), c.reads, 1e-5);
    p.frame();  // the late clamp leaves a position inside alone
    EXPECT_NEAR(p.offset(), c.offset, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(ScrollView, NormalizedPosition,
                         testing::Values(NormalizedCase{1, 0, 1}, NormalizedCase{0, 700, 0},
                                         NormalizedCase{0.5f, 350, 0.5f}, NormalizedCase{0.25f, 525, 0.25f},
                                         NormalizedCase{-1, 700, 0}, NormalizedCase{2, 0, 1}));

TEST(ScrollView, ContentPutOutsideIsBroughtBackByTheNextFrame) {
    for (float wrong : {5000.f, -300.f}) {
        ScrollPage p(1000);
        // Writing the transform directly goes around the scroll view's own limits, so the offset
        // stays wrong until a frame has run.
        p.sv.content.transform().anchoredPosition.y = wrong;
        p.frame();
        // 5000 lies past the bottom and returns to 700; -300 lies above the top and returns to 0.
        EXPECT_FLOAT_EQ(p.offset(), wrong > 0 ? 700 : 0) << wrong;
    }
}

struct ShortCase {
    const char* name;
    std::function<void(ScrollPage&)> act;
};

class ShortContent : public testing::TestWithParam<ShortCase> {};

TEST_P(ShortContent, StaysAtTheTop) {
    // Content of 200 in a viewport of 300 leaves nothing to scroll, so whatever the case does must
    // end at offset 0.
    ScrollPage p(200);
    GetParam().act(p);
    // The cases that write the position directly depend on this frame to be corrected.
    p.frame();
    EXPECT_FLOAT_EQ(p.offset(), 0);
    // The content's centre is at 150 - 100 = 50 and row 0 is 50 above it. Short content therefore
    // hangs from the top and is not centred in the viewport.
    EXPECT_FLOAT_EQ(centreOf(p.rows[0]->gameObject()).y, 100);
    // The scroll range is 0 here, so this 1 cannot come from dividing the offset by the range.
    EXPECT_FLOAT_EQ(p.sv.scroll.verticalNormalizedPosition(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    ScrollView, ShortContent,
    testing::Values(
        ShortCase{"AsBuilt", [](ScrollPage&) {}},
        ShortCase{"DraggedUp",
                  [](ScrollPage& p) {
                      // The short content ends at y -50, so this drag begins on the empty part of
                      // the viewport, while the next case begins on row 0.
                      p.drag({0, -100}, {0, 100});
                  }},
        ShortCase{"DraggedDown",
                  [](ScrollPage& p) {
                      p.drag({0, 100}, {0, -100});
                  }},
        ShortCase{"Wheeled",
                  [](ScrollPage& p) {
                      // Three notches would move longer content by 120.
                      p.wheel({0, 0}, -3);
                  }},
        ShortCase{"SetToTheBottom", [](ScrollPage& p) { p.sv.scroll.setVerticalNormalizedPosition(0); }},
        ShortCase{"PutBelow", [](ScrollPage& p) { p.sv.content.transform().anchoredPosition.y = -80; }},
        ShortCase{"PutAbove", [](ScrollPage& p) { p.sv.content.transform().anchoredPosition.y = 80; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
