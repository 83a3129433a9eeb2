#pragma once
// Angle helpers of the action toolkit.

namespace actionkit {

class AngleExt {
public:
    // The same angle (radians) brought into -pi..pi: 2 pi is subtracted while it
    // is above pi, then added while it is below -pi. A value many turns away is
    // first reduced by the exact remainder of 2 pi, so the result comes at
    // once; an infinite or not-a-number angle gives not-a-number.
    [[nodiscard]] static double fixRad(double angle);
};

}  // namespace actionkit
