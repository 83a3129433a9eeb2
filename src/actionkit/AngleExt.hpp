#pragma once
// Angle helpers of the action toolkit: operations on Angle values and on
// radians as plain doubles. Conversions to whole degrees truncate toward zero
// (not-a-number gives 0, values beyond 32 bits the nearest end).

#include "actionkit/Angle.hpp"

namespace actionkit {

class AngleExt {
public:
    // A second angle 0 of the toolkit's own.
    static const AnglePtr ZERO;

    // Whole degrees, truncated toward zero.
    [[nodiscard]] static int deg(const Angle& self);
    [[nodiscard]] static int deg(double self);
    [[nodiscard]] static int absDeg(const Angle& self);
    // The direction in whole degrees within -180..180 (180 itself gives -180).
    [[nodiscard]] static AnglePtr fixForAzi(const Angle& self);

    [[nodiscard]] static AnglePtr add(const Angle& self, const Angle& angle);
    [[nodiscard]] static AnglePtr sub(const Angle& self, const Angle& angle);
    [[nodiscard]] static AnglePtr multiple(const Angle& self, double a);
    [[nodiscard]] static AnglePtr rev(const Angle& self);
    [[nodiscard]] static double angleRev(double self) { return -self; }
    [[nodiscard]] static AnglePtr clone(const Angle& self);

    // The same angle (radians) brought into -pi..pi, as framework::Radians::fixRad
    // does it (the utility kit below the toolkit needs it too).
    [[nodiscard]] static double fixRad(double angle);

    // The turn per frame for a full circle in t frames; self is not used.
    [[nodiscard]] static double oneFrameRadianForCircleTimeOf(const Angle& self, double t);
    [[nodiscard]] static AnglePtr zero(const Angle& self);
    [[nodiscard]] static const AnglePtr& immutableZero(const Angle& self);
    [[nodiscard]] static AnglePtr angle(const Angle& self, int deg);
    [[nodiscard]] static double degToRad(int deg);
};

inline const AnglePtr AngleExt::ZERO = Angle::zero();

}  // namespace actionkit
