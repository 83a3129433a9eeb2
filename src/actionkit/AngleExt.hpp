#pragma once
// Angle helpers of the action toolkit.

namespace actionkit {

class AngleExt {
public:
    // The same angle (radians) brought into -pi..pi, as framework::Radians::fixRad
    // does it (the utility kit below the toolkit needs it too).
    [[nodiscard]] static double fixRad(double angle);
};

}  // namespace actionkit
