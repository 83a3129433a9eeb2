// Sections of an image sheet: section lines and their rate, the whole-image
// sections, cuts, and the value equality and hash the image cache matches by.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "actionkit/QodImageFP.hpp"
#include "actionkit/SectionProp.hpp"
#include "framework/Exceptions.hpp"
#include "framework/InOutManagerFP.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/engine/Texture.hpp"

using actionkit::SectionProp;

namespace {

// The eight values in section-line order, for readable tables.
struct Values {
    // The order here must follow the aggregate initialisation in valuesOf. All eight are plain
    // ints, so two swapped members would still compile and every table below would be compared
    // wrongly.
    int indX, indY, wid, hei, ctrX, ctrY, tpfX, tpfY;
    // The defaulted operator compares member by member, which is what EXPECT_EQ needs for whole
    // rows.
    bool operator==(const Values&) const = default;
};
Values valuesOf(const SectionProp& s) {
    return {s.indX, s.indY, s.wid, s.hei, s.ctrX, s.ctrY, s.tpfX, s.tpfY};
}
// gtest finds this operator when an expectation fails and prints a row such as
// 5,10,-32,24,16,23,16,23. Without it the failure would show raw bytes.
std::ostream& operator<<(std::ostream& os, const Values& v) {
    return os << v.indX << "," << v.indY << "," << v.wid << "," << v.hei << "," << v.ctrX << "," << v.ctrY
              << "," << v.tpfX << "," << v.tpfY;
}

// The texture is put in by hand, so the whole-image methods get their size from memory and no
// sheet has to be loaded.
actionkit::QodImageFP imageOf(int width, int height) {
    actionkit::QodImageFP image(nullptr, "sheet.png", false);
    image.texture = std::make_shared<platform::Texture>(width, height);
    return image;
}

// Each value is multiplied by the rate and cut toward zero, not rounded or floored: 47 at 0.5 is
// 23.5 and gives 23, while -7 at 0.5 is -3.5 and gives -3, not -4.
TEST(SectionProp, SectionLinesAreScaledAndTruncatedTowardZero) {
    struct Case {
        std::string line;
        double rate;
        Values expected;
    };
    // The table also fixes what a line may hold: blanks around a number and a leading plus are
    // accepted, parts after the eighth are not read, and both ends of the int range survive a rate
    // of 1.0.
    const std::vector<Case> cases = {
        {"10,20,-64,48,32,47,32,46", 1.0, {10, 20, -64, 48, 32, 47, 32, 46}},
        {"10,20,-64,48,32,47,32,46", 0.5, {5, 10, -32, 24, 16, 23, 16, 23}},
        {"7,-7,7,-7,1,-1,3,-3", 0.5, {3, -3, 3, -3, 0, 0, 1, -1}},
        {"0,0,-64,64,32,63,32,62", 1.0, {0, 0, -64, 64, 32, 63, 32, 62}},
        {" 1 ,+2,\t3, -4 ,5,6,7,8", 1.0, {1, 2, 3, -4, 5, 6, 7, 8}},
        {"1,2,3,4,5,6,7,8,junk,,", 1.0, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"2147483647,-2147483648,0,0,0,0,0,0", 1.0, {2147483647, -2147483648, 0, 0, 0, 0, 0, 0}},
        {"100,100,100,100,100,100,100,100", 0.333, {33, 33, 33, 33, 33, 33, 33, 33}},
        {"100,200,300,400,1,2,3,4", 0.0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"5,6,7,8,9,10,11,12", 2.0, {10, 12, 14, 16, 18, 20, 22, 24}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(valuesOf(SectionProp(c.line, c.rate)), c.expected) << c.line << " at " << c.rate;
        // The same line goes in a second time already split at the commas, so the text and the
        // list constructors must agree on blanks, surplus parts and scaling.
        EXPECT_EQ(valuesOf(SectionProp(framework::Tamvoks::split(c.line, ","), c.rate)), c.expected)
            << "split: " << c.line;
    }
}

// Which error comes depends on what is met first from the left. "1,x" fails at the x as a format
// error although six parts are missing too, while "1,2" has only good numbers and fails when the
// third is looked up.
TEST(SectionProp, BadSectionLinesThrowTheirKindOfError) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::string line;
        double rate;
        enum { Index, Format, Overflow } error;
    };
    // Overflow means that the scaled value no longer fits an int: 2000000000 parses, but doubled
    // it is 4000000000. By contrast 2147483648 does not parse as an int at all, so it is a format
    // error before any scaling.
    const std::vector<Case> cases = {
        {"", 1.0, Case::Format},
        {"1,2,3,4,5,6,7", 1.0, Case::Index},
        {"1,2,3,4,5,6,7,", 1.0, Case::Format},
        {"1,2", 1.0, Case::Index},
        {"1,x", 1.0, Case::Format},
        {"1,2,3,4,5,6,7,8.5", 1.0, Case::Format},
        {"1,2,3,4,5,6,7,0x10", 1.0, Case::Format},
        {"1;2;3;4;5;6;7;8", 1.0, Case::Format},
        {"2147483648,0,0,0,0,0,0,0", 1.0, Case::Format},
        {"2000000000,0,0,0,0,0,0,0", 2.0, Case::Overflow},
        {"-2000000000,0,0,0,0,0,0,0", 2.0, Case::Overflow},
        {"1,0,0,0,0,0,0,0", nan, Case::Overflow},
        {"1,0,0,0,0,0,0,0", inf, Case::Overflow},
    };
    for (const auto& c : cases) {
        switch (c.error) {
            case Case::Index:
                EXPECT_THROW(SectionProp(c.line, c.rate), framework::IndexOutOfRangeException) << c.line;
                break;
            case Case::Format:
                EXPECT_THROW(SectionProp(c.line, c.rate), framework::FormatException) << c.line;
                break;
            case Case::Overflow:
                EXPECT_THROW(SectionProp(c.line, c.rate), framework::OverflowException)
                    << c.line << " " << c.rate;
                break;
        }
    }
}

// The six-value form takes tpfX from ctrX and tpfY from ctrY - 1, so an anchor at 5,6 gives 5,5.
// An anchor at 0 gives -1, which is allowed; the lowest int has no value below it and must throw
// rather than wrap.
TEST(SectionProp, SixValuesPutTheTopFixPointOnePixelAboveTheAnchor) {
    EXPECT_EQ(valuesOf(SectionProp(1, 2, 3, 4, 5, 6)), (Values{1, 2, 3, 4, 5, 6, 5, 5}));
    EXPECT_EQ(valuesOf(SectionProp(0, 0, 8, 8, 4, 0)), (Values{0, 0, 8, 8, 4, 0, 4, -1}));
    EXPECT_THROW(SectionProp(0, 0, 8, 8, 4, std::numeric_limits<int>::min()), framework::OverflowException);
}

TEST(SectionProp, WholeImageSectionsCoverTheSheet) {
    struct Case {
        int width, height;
        Values leftTop, middle;
    };
    // Odd sizes halve downward: 65 x 33 has its middle at 32,16, and the top fix point follows at
    // 32,15. At 1 x 1 both halves are 0, so the two kinds of section come out alike.
    const std::vector<Case> cases = {
        {64, 32, {0, 0, 64, 32, 0, 0, 0, -1}, {0, 0, 64, 32, 32, 16, 32, 15}},
        {65, 33, {0, 0, 65, 33, 0, 0, 0, -1}, {0, 0, 65, 33, 32, 16, 32, 15}},
        {5, 3, {0, 0, 5, 3, 0, 0, 0, -1}, {0, 0, 5, 3, 2, 1, 2, 0}},
        {1, 1, {0, 0, 1, 1, 0, 0, 0, -1}, {0, 0, 1, 1, 0, 0, 0, -1}},
    };
    for (const auto& c : cases) {
        const auto image = imageOf(c.width, c.height);
        // Every value starts as 9, so a field that a method forgets to write shows up in the
        // comparison.
        SectionProp s(9, 9, 9, 9, 9, 9, 9, 9);
        EXPECT_EQ(&s.setScrCenteredLT(image), &s) << "changes and returns the same section";
        EXPECT_EQ(valuesOf(s), c.leftTop) << c.width << "x" << c.height;
        // This runs on the section the left-top call has just filled, so it also shows that the
        // earlier anchor is overwritten.
        EXPECT_EQ(&s.setScrCenteredMid(image), &s);
        EXPECT_EQ(valuesOf(s), c.middle) << c.width << "x" << c.height;
    }
    SectionProp s(9, 9, 9, 9, 9, 9, 9, 9);
    EXPECT_EQ(valuesOf(s.setScrCenteredMid(actionkit::QodImageFP(nullptr, "none.png", false))),
              (Values{0, 0, 0, 0, 0, 0, 0, -1}))
        << "a sheet whose texture never came is 0 x 0";
}

// The rate is held to 0..1 before it multiplies the size, so 1.5 leaves 64 whole and -1.0 gives 0.
// The sign of a mirrored width is kept: -65 at 0.5 is -32.5 and becomes -32.
TEST(SectionProp, CutsKeepAClampedFractionTruncatedTowardZero) {
    struct Case {
        int size;
        double rate;
        int expected;
    };
    const std::vector<Case> cases = {
        {64, 1.5, 64}, {64, 1.0, 64},   {64, 0.5, 32},   {65, 0.5, 32},   {64, 0.0, 0},
        {64, -1.0, 0}, {-64, 0.5, -32}, {-65, 0.5, -32}, {-64, 2.0, -64}, {3, 0.9, 2},
    };
    for (const auto& c : cases) {
        // The six values a cut must not touch all differ, so a write to the wrong field would be
        // seen.
        SectionProp s(1, 2, c.size, c.size, 5, 6, 7, 8);
        s.widthCut(c.rate);
        EXPECT_EQ(valuesOf(s), (Values{1, 2, c.expected, c.size, 5, 6, 7, 8})) << c.size << " x " << c.rate;
        // The height is cut on the section whose width is already cut, hence two changed values in
        // the next expectation.
        s.heightCut(c.rate);
        EXPECT_EQ(valuesOf(s), (Values{1, 2, c.expected, c.expected, 5, 6, 7, 8}))
            << c.size << " x " << c.rate;
    }
    // NaN has no place in 0..1, so it is refused by an exception instead of being clamped.
    SectionProp s(0, 0, 64, 64, 0, 0);
    EXPECT_THROW(s.widthCut(std::nan("")), framework::ArgumentException);
    EXPECT_THROW(s.heightCut(std::nan("")), framework::ArgumentException);
    EXPECT_EQ(valuesOf(s), (Values{0, 0, 64, 64, 0, 0, 0, -1})) << "a refused cut changes nothing";
}

TEST(SectionProp, ClonesAreEqualButSeparate) {
    SectionProp original("10,20,-64,48,32,47,32,46", 1.0);
    SectionProp copy = original.clone();
    EXPECT_EQ(copy, original);
    // Cutting the copy makes its width -32; the original must keep -64, or the two would share
    // their values.
    copy.widthCut(0.5);
    EXPECT_EQ(original.wid, -64);
    EXPECT_NE(copy, original);
}

TEST(SectionProp, EqualityAndHashGoByAllEightValues) {
    const SectionProp base(10, 20, -64, 48, 32, 47, 32, 46);
    // One section is built from numbers and the other from text, so equality cannot depend on how
    // a section was made.
    const SectionProp same("10,20,-64,48,32,47,32,46", 1.0);
    EXPECT_EQ(base, same);
    EXPECT_EQ(base.hash(), same.hash());
    // The standard hash is the one std::unordered_set uses, so equal sections must agree here as
    // well as in hash().
    EXPECT_EQ(std::hash<SectionProp>{}(base), std::hash<SectionProp>{}(same));

    // h = indX, then h = h * 397 ^ field from indY to tpfY, wrapping in 32 bits.
    EXPECT_EQ(base.hash(), -1905743521);
    // The multiplication comes before the exclusive or. The first steps are 1 * 397 ^ 2 = 399,
    // then 399 * 397 ^ 3 = 158403 ^ 3 = 158400.
    EXPECT_EQ(SectionProp(1, 2, 3, 4, 5, 6, 7, 8).hash(), 2046787728);
    EXPECT_EQ(SectionProp(0, 0, 0, 0, 0, 0, 0, 0).hash(), 0);
    EXPECT_EQ(SectionProp(-1, -1, -1, -1, -1, -1, -1, -1).hash(), 670529904);

    int SectionProp::*const fields[] = {&SectionProp::ctrX, &SectionProp::ctrY, &SectionProp::hei,
                                        &SectionProp::indX, &SectionProp::indY, &SectionProp::tpfX,
                                        &SectionProp::tpfY, &SectionProp::wid};
    std::unordered_set<SectionProp> set{base};
    for (auto field : fields) {
        // A fresh copy each round keeps the difference to exactly one field, which proves that
        // this field alone counts in both equality and hash.
        SectionProp other = base;
        other.*field += 1;
        EXPECT_NE(other, base);
        EXPECT_NE(other.hash(), base.hash());
        EXPECT_TRUE(set.insert(other).second);
    }
    // The set now holds the base and its changed copies; a section equal to the base must still be
    // found and not added twice.
    EXPECT_FALSE(set.insert(same).second);

    // The image cache matches a requested section map against a sheet's own.
    actionkit::SectionMap requested{{"main", base}, {"walk", SectionProp(0, 0, 8, 8, 4, 4)}};
    // The entries stand in the other order, and "walk" is spelled out with the top fix 4,3 that
    // the six-value form derives from the anchor 4,4. Neither may prevent a match.
    actionkit::SectionMap sheets{{"walk", SectionProp("0,0,8,8,4,4,4,3", 1.0)}, {"main", same}};
    EXPECT_TRUE(requested.matches(sheets));
    // Only tpfY changes, from 3 to 4, and that is enough to break the match.
    sheets.set("walk", SectionProp(0, 0, 8, 8, 4, 4, 4, 4));
    EXPECT_FALSE(requested.matches(sheets));
    EXPECT_EQ(valuesOf(requested.get("absent")), (Values{0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
