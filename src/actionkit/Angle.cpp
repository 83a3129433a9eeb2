/*
 * Does arithmetic on angles held in radians. An operation builds a new Angle through getInstance
 * and leaves its operands alone, except saturate, which hands back the same object. Operands given
 * as Calculatable go through radianOf, which throws for a null or another kind, while plain
 * doubles are taken as radians. Results are not wrapped to one turn.
 */
#include "actionkit/Angle.hpp"

namespace actionkit {

namespace {
double radianOf(const CalculatablePtr& o) {
    return sameKind<Angle>(o).radian();
}
}  // namespace

AnglePtr Angle::getInstance(double radian) {
    return AnglePtr(new Angle(radian));
}
AnglePtr Angle::getInstance(int deg) {
    // PI is a double, so the product cannot overflow an int, and the double result selects the
    // radian overload instead of recursing. 90 gives about 1.5708.
    return getInstance(deg * PI / 180);
}
AnglePtr Angle::zero() {
    return getInstance(0.0);
}

CalculatablePtr Angle::plus(const CalculatablePtr& o) const {
    return getInstance(radian_ + radianOf(o));
}
CalculatablePtr Angle::plus(double o) const {
    return getInstance(radian_ + o);
}
CalculatablePtr Angle::minus(const CalculatablePtr& o) const {
    return getInstance(radian_ - radianOf(o));
}
CalculatablePtr Angle::minus(double o) const {
    return getInstance(radian_ - o);
}
CalculatablePtr Angle::multiple(const CalculatablePtr& o) const {
    return getInstance(radian_ * radianOf(o));
}
CalculatablePtr Angle::multiple(double o) const {
    return getInstance(radian_ * o);
}
CalculatablePtr Angle::divide(const CalculatablePtr& o) const {
    return getInstance(radian_ / radianOf(o));
}
CalculatablePtr Angle::divide(double o) const {
    return getInstance(radian_ / o);
}
CalculatablePtr Angle::saturate() const {
    return shared_from_this();
}
CalculatablePtr Angle::baseInstance() const {
    return zero();
}
CalculatablePtr Angle::provideZero() const {
    return zero();
}
CalculatablePtr Angle::provideOne() const {
    // The int literal selects the degree overload, giving about 0.01745 radians; writing 1.0 would
    // give one radian.
    return getInstance(1);
}
CalculatablePtr Angle::merge(const CalculatablePtr& o) const {
    return getInstance(radian_ + radianOf(o));
}

}  // namespace actionkit
