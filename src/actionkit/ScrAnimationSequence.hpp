#pragma once
// The section keys of an animation in order, each shown for its units'
// frames; the animation repeats every frameSum frames.

#include <string>
#include <vector>

#include "actionkit/ScrAnimationUnit.hpp"
#include "framework/Text.hpp"

namespace actionkit {

class ScrAnimationSequence {
public:
    // No units: every frame shows nothing.
    ScrAnimationSequence() = default;
    // Throws ArgumentException for a unit with a negative count and
    // OverflowException when the counts add up beyond 32 bits.
    explicit ScrAnimationSequence(std::vector<ScrAnimationUnit> units);
    // Unit lines, one unit each, read as ScrAnimationUnit reads them.
    explicit ScrAnimationSequence(const std::vector<std::string>& sequences);

    // The sum of the units' counts.
    [[nodiscard]] int frameSum() const { return frameSum_; }
    [[nodiscard]] const std::vector<ScrAnimationUnit>& list() const { return list_; }

    // The key shown at a frame counted from the animation's start; absent
    // when the units have no frames at all. A negative frame throws
    // InvalidOperationException.
    [[nodiscard]] framework::OptText decideSecKey(int frame) const;

private:
    int frameSum_ = 0;
    std::vector<ScrAnimationUnit> list_;
};

}  // namespace actionkit
