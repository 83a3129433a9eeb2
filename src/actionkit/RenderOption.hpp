#pragma once
// How the render layer draws one section: mirrored or not, and which way the
// section's top points.

#include "actionkit/Dim3.hpp"

namespace actionkit {

class RenderOption {
public:
    RenderOption(bool xrev, Dim3 topFixDim3) : topFixDim3_(topFixDim3), xrev_(xrev) {}

    // From the anchor to the top-fix point, in section pixels (z is 0);
    // (0, -1, 0) is straight up and adds no rotation.
    [[nodiscard]] const Dim3& topFixDim3() const { return topFixDim3_; }
    // The section is drawn mirrored.
    [[nodiscard]] bool xrev() const { return xrev_; }

    bool operator==(const RenderOption&) const = default;

private:
    Dim3 topFixDim3_;
    bool xrev_;
};

}  // namespace actionkit
