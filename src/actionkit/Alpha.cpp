/*
 * Does arithmetic on opacities, where each operation builds a new object through getInstance and
 * leaves its operands unchanged. Overloads that take another object read its number through
 * valueOf, which expects an Alpha. Results may leave the range 0 to 1, and only saturate brings
 * them back into it.
 */
#include "actionkit/Alpha.hpp"

#include <algorithm>

#include "actionkit/Grads.hpp"
#include "framework/Const.hpp"

namespace actionkit {

namespace {
double valueOf(const CalculatablePtr& o) {
    return sameKind<Alpha>(o).value();
}
}  // namespace

AlphaPtr Alpha::getInstance(double alpha) {
    return AlphaPtr(new Alpha(alpha));
}
AlphaPtr Alpha::alpha(double value) {
    return getInstance(value);
}
AlphaPtr Alpha::alpha(int alpha) {
    return getInstance(static_cast<double>(alpha));
}
AlphaPtr Alpha::one() {
    return getInstance(1.0);
}
AlphaPtr Alpha::clone() const {
    return getInstance(value_);
}
double Alpha::key2alpha(int key) {
    // The divisor is a double on purpose of the fraction: key 250 gives 0.25, where whole-number
    // division would give 0.
    return key / 1000.0;
}
int Alpha::alpha2key(double alpha) {
    return framework::Const::truncated(alpha * 1000);
}

CalculatablePtr Alpha::plus(const CalculatablePtr& o) const {
    return getInstance(value_ + valueOf(o));
}
CalculatablePtr Alpha::plus(double o) const {
    return getInstance(value_ + o);
}
CalculatablePtr Alpha::minus(const CalculatablePtr& o) const {
    return getInstance(value_ - valueOf(o));
}
CalculatablePtr Alpha::minus(double o) const {
    return getInstance(value_ - o);
}
CalculatablePtr Alpha::multiple(const CalculatablePtr& o) const {
    return getInstance(value_ * valueOf(o));
}
CalculatablePtr Alpha::multiple(double o) const {
    return getInstance(value_ * o);
}
CalculatablePtr Alpha::divide(const CalculatablePtr& o) const {
    // No check for zero: dividing by it throws nothing and yields an infinity or NaN, as usual for
    // doubles.
    return getInstance(value_ / valueOf(o));
}
CalculatablePtr Alpha::divide(double o) const {
    return getInstance(value_ / o);
}
CalculatablePtr Alpha::saturate() const {
    // 1.3 becomes 1 and -0.2 becomes 0.
    return getInstance(std::clamp(value_, 0.0, 1.0));
}
CalculatablePtr Alpha::baseInstance() const {
    return one();
}
CalculatablePtr Alpha::provideZero() const {
    return getInstance(0.0);
}
CalculatablePtr Alpha::provideOne() const {
    return one();
}
CalculatablePtr Alpha::merge(const CalculatablePtr& o) const {
    // Two half-opaque values merge to 0.5 * 0.5 = 0.25, and an opaque one leaves the other
    // unchanged.
    return getInstance(value_ * valueOf(o));
}
GradatablePtr Alpha::midOf(const GradatablePtr& oo, double n, double m) const {
    return getInstance(Grads::mid(value_, sameKind<Alpha>(oo).value(), n, m));
}

}  // namespace actionkit
