/*
 * Turns a list of animation units into a repeating timeline and finds the key shown at a frame.
 * Construction checks the counts and stores their sum, which decideSecKey() uses as the period; no
 * method here changes the list afterwards, so the two stay in step.
 */
#include "actionkit/ScrAnimationSequence.hpp"

#include <cstdint>
#include <limits>
#include <utility>

#include "framework/Exceptions.hpp"

namespace actionkit {

namespace {

std::vector<ScrAnimationUnit> unitsOf(const std::vector<std::string>& lines) {
    std::vector<ScrAnimationUnit> units;
    units.reserve(lines.size());
    for (const std::string& line : lines) units.emplace_back(line);
    return units;
}

}  // namespace

ScrAnimationSequence::ScrAnimationSequence(std::vector<ScrAnimationUnit> units) : list_(std::move(units)) {
    // Units are plain values, so their counts are checked again here.
    std::int64_t sum = 0;
    for (const ScrAnimationUnit& unit : list_) {
        if (unit.frameNum < 0)
            throw framework::ArgumentException("An animation unit's frame count is negative: " +
                                               std::to_string(unit.frameNum));
        sum += unit.frameNum;
        // Checked after each addition, so the 64-bit sum cannot overflow and the cast below loses
        // nothing.
        if (sum > std::numeric_limits<int>::max())
            throw framework::OverflowException("An animation's frame counts add up beyond 32 bits.");
    }
    frameSum_ = static_cast<int>(sum);
}

ScrAnimationSequence::ScrAnimationSequence(const std::vector<std::string>& sequences)
    : ScrAnimationSequence(unitsOf(sequences)) {}

framework::OptText ScrAnimationSequence::decideSecKey(int frame) const {
    // Also keeps the remainder below from dividing by zero.
    if (frameSum_ == 0) return std::nullopt;
    // The remainder keeps the frame's sign, so a negative frame lands before
    // the first unit.
    const int position = frame % frameSum_;
    // The first position of the unit at hand. With A for 3 frames and B for 2, frame 8 is position
    // 3: A covers 0 to 2, B starts at 3 and is returned. A unit of 0 frames never matches.
    int start = 0;
    for (const ScrAnimationUnit& unit : list_) {
        if (position >= start && position - start < unit.frameNum) return unit.secKey;
        start += unit.frameNum;
    }
    throw framework::InvalidOperationException("No animation unit covers frame " + std::to_string(frame) +
                                               " (position " + std::to_string(position) + " of " +
                                               std::to_string(frameSum_) + ").");
}

}  // namespace actionkit
