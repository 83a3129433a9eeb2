/*
 * Offers angle operations as static functions on Angle values and on plain radians. Results that
 * are angles are new objects, apart from immutableZero, which returns the toolkit's shared ZERO.
 * Wrapping happens only where it is asked for, in fixForAzi by whole degrees and in fixRad on
 * radians, so add, sub and multiple can go past a full turn.
 */
#include "actionkit/AngleExt.hpp"

#include <cmath>
#include <cstdint>

#include "framework/Const.hpp"
#include "framework/Radians.hpp"

namespace actionkit {

int AngleExt::deg(const Angle& self) {
    return deg(self.radian());
}
int AngleExt::deg(double self) {
    return framework::Const::truncated(self * 180 / Angle::PI);
}
int AngleExt::absDeg(const Angle& self) {
    return framework::Const::truncated(std::fabs(self.radian()) * 180 / Angle::PI);
}

// 3780 is ten turns plus 180, so subtracting 180 after the remainder restores the direction: -190
// becomes 3590, then 350, then 170. The fraction of a degree is already lost in deg.
AnglePtr AngleExt::fixForAzi(const Angle& self) {
    // A floor remainder, so that angles below -3780 degrees land in range too.
    int64_t shifted = int64_t{deg(self)} + 3780;
    int64_t r = shifted % 360;
    // The C++ remainder keeps the sign of shifted: -4000 degrees gives -220, which is raised to
    // 140 and ends as -40.
    if (r < 0) r += 360;
    return Angle::getInstance(static_cast<int>(r - 180));
}

AnglePtr AngleExt::add(const Angle& self, const Angle& angle) {
    return Angle::getInstance(self.radian() + angle.radian());
}
AnglePtr AngleExt::sub(const Angle& self, const Angle& angle) {
    return Angle::getInstance(self.radian() - angle.radian());
}
AnglePtr AngleExt::multiple(const Angle& self, double a) {
    return Angle::getInstance(self.radian() * a);
}
AnglePtr AngleExt::rev(const Angle& self) {
    return Angle::getInstance(-self.radian());
}
AnglePtr AngleExt::clone(const Angle& self) {
    return Angle::getInstance(self.radian());
}

double AngleExt::fixRad(double angle) {
    return framework::Radians::fixRad(angle);
}

double AngleExt::oneFrameRadianForCircleTimeOf(const Angle&, double t) {
    // 60 frames give about 0.1047 radians per frame; t of 0 gives infinity.
    return 2 * Angle::PI / t;
}
AnglePtr AngleExt::zero(const Angle&) {
    return Angle::zero();
}
const AnglePtr& AngleExt::immutableZero(const Angle&) {
    return ZERO;
}
AnglePtr AngleExt::angle(const Angle&, int deg) {
    return Angle::getInstance(deg);
}
double AngleExt::degToRad(int deg) {
    return deg * Angle::PI / 180;
}

}  // namespace actionkit
