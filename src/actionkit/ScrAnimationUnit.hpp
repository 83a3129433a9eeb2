#pragma once
// One step of an animation: a section key shown for a number of frames.
//
// Unit line: "secKey,frameNum"; both parts are trimmed and parts after the
// second are ignored.

#include <string>
#include <utility>

namespace actionkit {

struct ScrAnimationUnit {
    int frameNum = 0;
    std::string secKey;

    // A unit line. Throws IndexOutOfRangeException without a ",",
    // FormatException for a count that is not a 32-bit integer and
    // ArgumentException for a negative count.
    explicit ScrAnimationUnit(const std::string& secKeyAndFrameNum);
    // Throws ArgumentException for a negative count.
    ScrAnimationUnit(std::string secKey, int frameNum);

    [[nodiscard]] static ScrAnimationUnit unit(std::string secKey, int frameNum) {
        return ScrAnimationUnit(std::move(secKey), frameNum);
    }

    bool operator==(const ScrAnimationUnit&) const = default;
};

}  // namespace actionkit
