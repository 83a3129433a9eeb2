#pragma once
// Angles in radians as plain doubles: the arithmetic that the utility kit's
// angle merge and the action toolkit's angle helpers share.

namespace framework {

class Radians {
public:
    // The same angle brought into -pi..pi: 2 pi is subtracted while it is
    // above pi, then added while it is below -pi. A value many turns away is
    // first reduced by the exact remainder of 2 pi, so the result comes at
    // once; an infinite or not-a-number angle gives not-a-number.
    [[nodiscard]] static double fixRad(double angle);
};

}  // namespace framework
