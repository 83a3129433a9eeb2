// Animation units and sequences: unit lines, which key a frame shows, units
// of no frames, negative frames and empty sequences.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "actionkit/ScrAnimationSequence.hpp"
#include "actionkit/ScrAnimationUnit.hpp"
#include "framework/Exceptions.hpp"
#include "framework/TamvoksText.hpp"

using actionkit::ScrAnimationSequence;
using actionkit::ScrAnimationUnit;
using framework::OptText;

namespace {

// Checks how a text line becomes a unit of a key and a frame count, and how a sequence of units
// picks the key for a frame. A sequence adds up its units' counts, reduces the frame by that sum
// and walks the units until the remainder falls inside one. Bad lines are refused when the unit is
// built, and counts that are negative or don't fit an int when the sequence is. The int limits
// below push the sum and the frame to their edges.
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

TEST(ScrAnimationUnit, UnitLinesGiveATrimmedKeyAndACount) {
    struct Case {
        std::string line, key;
        int frames;
    };
    // Both parts are trimmed, including the ideographic space U+3000, and anything after a second
    // comma is ignored. A plus sign, a count of 0 and an empty key are all accepted.
    const std::vector<Case> cases = {
        {"walk,4", "walk", 4},
        {" walk \t, 4 ", "walk", 4},
        {"stand,+12,ignored,parts", "stand", 12},
        {"走る,0", "走る", 0},
        {"\xE3\x80\x80jump\xE3\x80\x80,3", "jump", 3},
        {",2", "", 2},
        {"a,2147483647", "a", kMax},
    };
    for (const auto& c : cases) {
        const ScrAnimationUnit unit(c.line);
        EXPECT_EQ(unit.secKey, c.key) << c.line;
        EXPECT_EQ(unit.frameNum, c.frames) << c.line;
    }
    EXPECT_EQ(ScrAnimationUnit::unit("k", 7), ScrAnimationUnit("k", 7));
    EXPECT_EQ(ScrAnimationUnit::unit("k", 7).frameNum, 7);
}

TEST(ScrAnimationUnit, BadUnitLinesThrow) {
    // The type of exception tells the faults apart: with no comma there is no second part to read.
    for (const std::string line : {"walk", "", "walk 4"})
        EXPECT_THROW(ScrAnimationUnit{line}, framework::IndexOutOfRangeException) << line;
    // Here the count isn't a whole int. 2147483648 is one above the largest int and counts as a
    // format error, not an overflow.
    for (const std::string line : {"walk,", "walk,four", "walk,4.5", "walk,2147483648", "walk,4 4"})
        EXPECT_THROW(ScrAnimationUnit{line}, framework::FormatException) << line;
    // A negative count parses well and is refused afterwards, through a line and through the
    // factory alike.
    EXPECT_THROW(ScrAnimationUnit{std::string("walk,-1")}, framework::ArgumentException);
    EXPECT_THROW(ScrAnimationUnit::unit("walk", -1), framework::ArgumentException);
}

TEST(ScrAnimationSequence, FramesWalkTheUnitsAndRepeat) {
    const ScrAnimationSequence sequence(
        {ScrAnimationUnit::unit("a", 3), ScrAnimationUnit::unit("b", 0), ScrAnimationUnit::unit("c", 2)});
    EXPECT_EQ(sequence.frameSum(), 5);
    struct Case {
        int frame;
        const char* key;
    };
    // The counts add up to 3 + 0 + 2 = 5. Frame 8 leaves 3, the first frame of "c", and 2147483647
    // leaves 2, the last of "a".
    const std::vector<Case> cases = {
        {0, "a"}, {1, "a"}, {2, "a"}, {3, "c"}, {4, "c"}, {5, "a"}, {8, "c"}, {kMax, "a"},
    };
    for (const auto& c : cases) EXPECT_EQ(sequence.decideSecKey(c.frame), OptText(c.key)) << c.frame;
    // A unit of no frames is stepped over in each round.
    for (int frame = 0; frame < 50; ++frame) EXPECT_NE(sequence.decideSecKey(frame), OptText("b")) << frame;
}

TEST(ScrAnimationSequence, NegativeFramesFindNoUnit) {
    const ScrAnimationSequence sequence({ScrAnimationUnit::unit("a", 3), ScrAnimationUnit::unit("c", 2)});
    // The remainder keeps its sign in C++: by 5, the frames -1, -6 and kMin leave -1, -1 and -3,
    // which no unit covers.
    for (int frame : {-1, -4, -5 + -1, kMin})
        EXPECT_THROW((void)sequence.decideSecKey(frame), framework::InvalidOperationException) << frame;
    EXPECT_EQ(sequence.decideSecKey(-5), OptText("a")) << "a whole number of rounds back is the start";
}

TEST(ScrAnimationSequence, SequencesWithoutFramesShowNothing) {
    // The vector types are spelled out to choose between the constructor from units and the one
    // from lines.
    const std::vector<ScrAnimationSequence> cases = {
        ScrAnimationSequence(),
        ScrAnimationSequence(std::vector<ScrAnimationUnit>{}),
        ScrAnimationSequence(std::vector<std::string>{}),
        ScrAnimationSequence({ScrAnimationUnit::unit("a", 0), ScrAnimationUnit::unit("b", 0)}),
    };
    for (const auto& sequence : cases) {
        EXPECT_EQ(sequence.frameSum(), 0);
        // The zero sum has to be caught before the frame is reduced by it, so even negative frames
        // give no key here instead of throwing.
        for (int frame : {0, 1, 7, -1, kMin, kMax})
            EXPECT_EQ(sequence.decideSecKey(frame), std::nullopt) << frame;
    }
}

TEST(ScrAnimationSequence, LinesBecomeUnitsInOrder) {
    const ScrAnimationSequence sequence(std::vector<std::string>{"walk,2", " stand , 3"});
    EXPECT_EQ(sequence.list(), (std::vector<ScrAnimationUnit>{{"walk", 2}, {"stand", 3}}));
    EXPECT_EQ(sequence.frameSum(), 5);
    EXPECT_EQ(sequence.decideSecKey(1), OptText("walk"));
    EXPECT_EQ(sequence.decideSecKey(2), OptText("stand"));
    // One bad line stops the whole construction, with the exception the unit itself raises.
    EXPECT_THROW(ScrAnimationSequence(std::vector<std::string>{"walk,2", "stand"}),
                 framework::IndexOutOfRangeException);
    EXPECT_THROW(ScrAnimationSequence(std::vector<std::string>{"walk,2", "stand,x"}),
                 framework::FormatException);
}

TEST(ScrAnimationSequence, KeepsItsOwnUnits) {
    std::vector<ScrAnimationUnit> units{{"a", 1}, {"b", 1}};
    const ScrAnimationSequence sequence(units);
    // If the sequence shared the caller's vector, the sum could become 11 and the first key
    // "changed".
    units[0].frameNum = 10;
    units[0].secKey = "changed";
    EXPECT_EQ(sequence.frameSum(), 2);
    EXPECT_EQ(sequence.decideSecKey(0), OptText("a"));
}

TEST(ScrAnimationSequence, CountsThatCannotAddUpAreRefused) {
    EXPECT_THROW(ScrAnimationSequence({ScrAnimationUnit::unit("a", kMax), ScrAnimationUnit::unit("b", 1)}),
                 framework::OverflowException);
    // The constructor refuses -1, so the field is set afterwards. The sum would be a
    // harmless-looking 3 - 1 = 2, so each count has to be checked by itself.
    ScrAnimationUnit negative("a", 1);
    negative.frameNum = -1;
    EXPECT_THROW(ScrAnimationSequence({ScrAnimationUnit::unit("b", 3), negative}),
                 framework::ArgumentException);
    // A sum of exactly kMax is still allowed: frame kMax - 1 is its last one, and kMax starts
    // again at "a".
    const ScrAnimationSequence longest(
        {ScrAnimationUnit::unit("a", kMax - 1), ScrAnimationUnit::unit("b", 1)});
    EXPECT_EQ(longest.decideSecKey(kMax - 1), OptText("b"));
    EXPECT_EQ(longest.decideSecKey(kMax), OptText("a"));
}

}  // namespace
