#include "actionkit/ScrAnimationUnit.hpp"

#include <utility>
#include <vector>

#include "framework/Exceptions.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "framework/TamvoksText.hpp"

namespace actionkit {

namespace {

// A negative count would shift every later unit's frames and could make the
// sequence's sum negative, so it is refused where it is read.
int checkedCount(int frameNum) {
    if (frameNum < 0)
        throw framework::ArgumentException("An animation unit's frame count is negative: " +
                                           std::to_string(frameNum));
    return frameNum;
}

}  // namespace

ScrAnimationUnit::ScrAnimationUnit(const std::string& secKeyAndFrameNum) {
    const std::vector<std::string> parts = framework::Tamvoks::split(secKeyAndFrameNum, ",");
    if (parts.size() < 2)
        throw framework::IndexOutOfRangeException("An animation unit line needs a \",\": " +
                                                  secKeyAndFrameNum);
    const framework::OptText count = framework::Tamvoks::trim(parts[1]);
    if (!framework::Tamvoks::isInteger(count)) throw framework::FormatException();
    secKey = framework::Tamvoks::trim(parts[0]);
    frameNum = checkedCount(framework::Tamvoks::toInt(count));
}

ScrAnimationUnit::ScrAnimationUnit(std::string secKey, int frameNum)
    : frameNum(checkedCount(frameNum)), secKey(std::move(secKey)) {}

}  // namespace actionkit
