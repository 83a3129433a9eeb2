// The arched label: each character turned to the curve's slope and walked
// along the turned directions, with its alignments, on fixed font metrics.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/ArchedText.hpp"

namespace {

using platform::HorizontalAlignment;
using platform::Vec2;
using platform::Vec3;
using shell::ArchedText;
using VAlign = ArchedText::TextVAlignment;

// Bends a label and compares its character quads before and after, by their angle and by where
// their middle on the baseline has gone. A test calls arched(), finishes the scene, takes the
// straight quads and then asks for bent ones. That order matters because both are copied from the
// same vertex array, which the bend overwrites. Expected angles come from the curve's slope at (i
// + 1) / (n + 1) for character i of n. The factor here converts radians to degrees.
constexpr float kDeg = 57.29578f;

// The helpers rely on the corner order: p[0] to p[3] is the bottom edge, and p[2] lies diagonally
// opposite p[0].
struct Quad {
    Vec3 p[4];
};

class ArchedTextTest : public ::testing::Test {
protected:
    ArchedText& arched(const std::string& text) {
        // The label and the component are also kept in members, which the other helpers use, so
        // this has to be called first.
        label = &platform::UiBuilder::label(scene, nullptr, "Label", text, {0, 0}, {600, 40}, 20,
                                            platform::Color::white, platform::TextAnchor::MiddleLeft);
        arch = &label->gameObject().addComponent<ArchedText>();
        return *arch;
    }
    // The straight quads of the label as it stands, by character.
    std::vector<Quad> straight() {
        // Rebuilds the mesh without the bend, discarding an earlier one.
        label->forceMeshUpdate();
        return quads();
    }
    std::vector<Quad> quads() const {
        std::vector<Quad> out;
        const platform::TextInfo& info = label->textInfo();
        for (const auto& c : info.characterInfo) {
            // Invisible characters keep an all-zero quad, so an index in the result is still the
            // character's index in the text.
            Quad q{};
            if (c.isVisible)
                for (int k = 0; k < 4; ++k) q.p[k] = info.meshInfo[0].vertices[c.vertexIndex + k];
            out.push_back(q);
        }
        return out;
    }
    bool visible(size_t i) const { return label->textInfo().characterInfo[i].isVisible; }
    float baseline(size_t i) const { return label->textInfo().characterInfo[i].baseLine; }
    // The turn of a quad, from its bottom edge, in degrees in (-180, 180].
    static float turn(const Quad& q) { return std::atan2(q.p[3].y - q.p[0].y, q.p[3].x - q.p[0].x) * kDeg; }
    // Where the bent quad put the straight one's middle on its baseline.
    static Vec2 bentMiddle(const Quad& straightQuad, float base, const Quad& bent) {
        // Turning the offset r by the same angle gives the way from the moved middle to the bent
        // corner. Subtracting it from that corner leaves the middle. Without a turn, this is the
        // old middle plus the shift.
        const float a = turn(bent) / kDeg;
        const Vec2 o{(straightQuad.p[0].x + straightQuad.p[2].x) / 2, base};
        const Vec2 r{straightQuad.p[0].x - o.x, straightQuad.p[0].y - o.y};
        return {bent.p[0].x - (r.x * std::cos(a) - r.y * std::sin(a)),
                bent.p[0].y - (r.x * std::sin(a) + r.y * std::cos(a))};
    }
    std::vector<Quad> bent(HorizontalAlignment h, VAlign v) {
        // The alignments are set before the update that reads them. Calls can follow one another,
        // since the tests expect an earlier bend not to add to the next.
        arch->hAlignment = h;
        arch->vAlignment = v;
        arch->UpdateCurveMesh();
        return quads();
    }

    // Members are constructed in this order: the scene needs the clock, and the driver needs both.
    platform::FakeClock clock;
    platform::Scene scene{&clock};
    platform::HeadlessDriver driver{scene, &clock};
    platform::Label* label = nullptr;
    ArchedText* arch = nullptr;
};

TEST_F(ArchedTextTest, AnEmptyLabelStaysStraight) {
    arched("");
    scene.finishBuild();
    // With no characters, the update must neither fail nor create vertices.
    arch->UpdateCurveMesh();
    EXPECT_EQ(label->textInfo().characterCount(), 0);
    EXPECT_TRUE(label->textInfo().meshInfo[0].vertices.empty());
}

TEST_F(ArchedTextTest, TheDefaultCurveTurnsAQuarterOfTheWayBySlope075AndLeavesTheMiddleLevel) {
    arched("abcdefg");  // seven characters: i = 1 stands at 2/8, i = 3 at 4/8
    scene.finishBuild();
    const auto s = straight();
    const auto b = bent(HorizontalAlignment::Left, VAlign::Base);
    // The arctangent of 0.75 is 36.87 degrees, so this line and the next state the same slope
    // twice.
    EXPECT_NEAR(turn(b[1]), 36.87f, 0.05f);
    EXPECT_NEAR(std::tan(turn(b[1]) / kDeg), 0.75f, 0.002f);
    EXPECT_NEAR(turn(b[5]), -36.87f, 0.05f) << "falling again three quarters of the way";
    EXPECT_NEAR(turn(b[3]), 0, 0.05f);
    for (const Quad& q : b)
        for (const Vec3& p : q.p) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "a NaN angle";
    // The first character keeps its place; the line rises to the middle and falls after it.
    const Vec2 first = bentMiddle(s[0], baseline(0), b[0]);
    // The first character turns about its own middle on the baseline, so that point must not move.
    EXPECT_NEAR(first.x, (s[0].p[0].x + s[0].p[2].x) / 2, 1e-3);
    EXPECT_NEAR(first.y, baseline(0), 1e-3);
    std::vector<float> heights;
    for (size_t i = 0; i < b.size(); ++i) heights.push_back(bentMiddle(s[i], baseline(i), b[i]).y);
    EXPECT_GT(heights[3], heights[1]);
    EXPECT_GT(heights[3], heights[5]);
    // Each step keeps the straight letter spacing.
    for (size_t i = 1; i < b.size(); ++i) {
        const Vec2 m0 = bentMiddle(s[i - 1], baseline(i - 1), b[i - 1]);
        const Vec2 m1 = bentMiddle(s[i], baseline(i), b[i]);
        // Letters are 10 units apart on the straight line, and the distance between neighbouring
        // middles stays 10 along the bend.
        EXPECT_NEAR(std::hypot(m1.x - m0.x, m1.y - m0.y), 10, 1e-3) << i;
    }
}

TEST_F(ArchedTextTest, OneCharacterKeepsItsPlaceAndTakesTheSlopeHalfWay) {
    struct Case {
        const char* name;
        platform::AnimationCurve curve;
        float degrees;
    };
    // A single character stands at 1/2. The default curve is level there, while the straight line
    // from (0, 0) to (1, 1) has slope 1 and so gives 45 degrees.
    const std::vector<Case> cases = {
        {"default", ArchedText::defaultCurve(), 0},
        {"rising line", platform::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}), 45},
    };
    arched("W");
    scene.finishBuild();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        arch->vertexCurve = c.curve;
        const auto s = straight();
        const auto b = bent(HorizontalAlignment::Left, VAlign::Base);
        EXPECT_NEAR(turn(b[0]), c.degrees, 0.05f);
        const Vec2 middle = bentMiddle(s[0], baseline(0), b[0]);
        EXPECT_NEAR(middle.x, (s[0].p[0].x + s[0].p[2].x) / 2, 1e-3);
        EXPECT_NEAR(middle.y, baseline(0), 1e-3);
    }
}

TEST_F(ArchedTextTest, TheAlignmentsShiftEveryCharacterAlike) {
    arched("abcdefghij");
    scene.finishBuild();
    const auto s = straight();
    // Left with Base is the reference; every other case is measured as a shift from it.
    const auto left = bent(HorizontalAlignment::Left, VAlign::Base);
    const size_t last = s.size() - 1;
    const float straightLast = (s[last].p[0].x + s[last].p[2].x) / 2;
    // Turned steps cover less width, so the last character ends this far left of its straight
    // place. Right alignment moves the line by the whole amount, Center by half.
    const float shortfall = straightLast - bentMiddle(s[last], baseline(last), left[last]).x;
    ASSERT_GT(shortfall, 0.5f) << "a bent line is shorter";
    std::vector<float> heights;
    for (size_t i = 0; i < s.size(); ++i) heights.push_back(bentMiddle(s[i], baseline(i), left[i]).y);
    // Top brings the highest baseline to the first character's straight one, which moves the arch
    // down. Bottom does the same with the lowest baseline.
    const float highest = *std::max_element(heights.begin(), heights.end());
    const float lowest = *std::min_element(heights.begin(), heights.end());
    const float firstBase = baseline(0);

    struct Case {
        HorizontalAlignment h;
        VAlign v;
        Vec2 shift;
    };
    const std::vector<Case> cases = {
        {HorizontalAlignment::Right, VAlign::Base, {shortfall, 0}},
        {HorizontalAlignment::Center, VAlign::Base, {shortfall / 2, 0}},
        {HorizontalAlignment::Left, VAlign::Top, {0, firstBase - highest}},
        {HorizontalAlignment::Left, VAlign::Bottom, {0, firstBase - lowest}},
        {HorizontalAlignment::Right, VAlign::Top, {shortfall, firstBase - highest}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.h)) + "/" + std::to_string(static_cast<int>(c.v)));
        const auto b = bent(c.h, c.v);
        for (size_t i = 0; i < b.size(); ++i)
            for (int k = 0; k < 4; ++k) {
                // All four corners must move by the same amount, so an alignment shifts the quads
                // without turning them further.
                EXPECT_NEAR(b[i].p[k].x - left[i].p[k].x, c.shift.x, 1e-3) << i;
                EXPECT_NEAR(b[i].p[k].y - left[i].p[k].y, c.shift.y, 1e-3) << i;
            }
    }
    const auto right = bent(HorizontalAlignment::Right, VAlign::Base);
    EXPECT_NEAR(bentMiddle(s[last], baseline(last), right[last]).x, straightLast, 1e-3)
        << "the last character ends at its straight place";
}

TEST_F(ArchedTextTest, SpacesCountInTheWayAlongButAreNotMoved) {
    arched("ab cd");
    scene.finishBuild();
    straight();
    const auto b = bent(HorizontalAlignment::Left, VAlign::Base);
    EXPECT_FALSE(visible(2));
    // 'c' is character 3 of 5: it takes the slope at 4/6, not at 3/5.
    const platform::AnimationCurve& curve = arch->vertexCurve;
    // The slope is measured over a step of 0.0001 along the curve, and atan2 turns rise and step
    // into the expected angle.
    const float d = curve.evaluate(4.f / 6 + 0.0001f) - curve.evaluate(4.f / 6);
    EXPECT_NEAR(turn(b[3]), std::atan2(d, 0.0001f) * kDeg, 0.05f);
    EXPECT_EQ(label->textInfo().meshInfo[0].vertices.size(), 16u) << "four quads";
}

TEST_F(ArchedTextTest, ItRebuildsOnlyInFramesInWhichTheLabelChanged) {
    arched("abc");
    scene.finishBuild();
    // The first frame bends the label and uses up its change flag, so the frames after it have
    // nothing to do.
    driver.step();
    ASSERT_FALSE(label->havePropertiesChanged());
    auto& vertices = label->textInfo().meshInfo[0].vertices;
    // Three visible characters with four corners each; the fourth letter added below makes it 16.
    ASSERT_EQ(vertices.size(), 12u);
    const float turned = turn(quads()[0]);
    vertices[0].z = 42;  // a mark a rebuild would wipe
    driver.run(3);
    EXPECT_EQ(label->textInfo().meshInfo[0].vertices[0].z, 42) << "no rebuild";
    label->setText("abcd");
    EXPECT_TRUE(label->havePropertiesChanged());
    driver.step();
    EXPECT_EQ(label->textInfo().meshInfo[0].vertices.size(), 16u);
    EXPECT_EQ(label->textInfo().meshInfo[0].vertices[0].z, 0);
    // The first character stands at 1/4 in a text of three but at 1/5 in a text of four, where the
    // curve has another slope.
    EXPECT_NE(turn(quads()[0]), turned) << "bent for four characters";
}

}  // namespace
