/*
 * Does arithmetic on flash values without changing the operands: a result is a new object, or in
 * merge possibly one of the operands themselves. The factories all end in the two-argument
 * getInstance, the one place here that constructs. Power and colour are computed side by side, and
 * the colour's result passes through asColor on its way back to the constructor. Only saturate and
 * saturatePower bound the power, so a sum or product may leave 0..1.
 */
#include "actionkit/Flash.hpp"

#include <algorithm>

#include "actionkit/Grads.hpp"
#include "framework/Const.hpp"

namespace actionkit {

namespace {
// Colour arithmetic returns the base type, so the result is cast back; a result that is not a
// Color becomes null, which the constructor turns into EMPTY.
ColorPtr asColor(const CalculatablePtr& c) {
    return std::dynamic_pointer_cast<const Color>(c);
}
ColorPtr asColor(const GradatablePtr& c) {
    return std::dynamic_pointer_cast<const Color>(c);
}
}  // namespace

FlashPtr Flash::getInstance(double flash) {
    return getInstance(flash, Color::EMPTY);
}
FlashPtr Flash::getInstance(double flash, ColorPtr color) {
    // The constructor is private, which rules out make_shared. Ownership by a shared_ptr from the
    // start is also what lets merge call shared_from_this.
    return FlashPtr(new Flash(flash, std::move(color)));
}
FlashPtr Flash::flash(double power, ColorPtr color) {
    return getInstance(power, std::move(color));
}
FlashPtr Flash::flash(double power, int r, int g, int b) {
    return getInstance(power, Color::getInstance(r, g, b));
}
FlashPtr Flash::flash(int power, int r, int g, int b) {
    return getInstance(static_cast<double>(power), Color::getInstance(r, g, b));
}
FlashPtr Flash::zero() {
    return getInstance(0.0, Color::EMPTY);
}

FlashPtr Flash::mulPower(double rate) const {
    return getInstance(power_ * rate, color_);
}
double Flash::saturatePower() const {
    return std::clamp(power_, 0.0, 1.0);
}
FlashPtr Flash::clone() const {
    return getInstance(power_, Color::getInstance(color_->r(), color_->g(), color_->b()));
}
double Flash::key2flash(int key) {
    // The double divisor keeps the fraction: key 25 gives 0.25, where integer division would give
    // 0.
    return key / 100.0;
}
int Flash::flash2key(double flash) {
    return framework::Const::truncated(flash * 100);
}

CalculatablePtr Flash::plus(const CalculatablePtr& o) const {
    const Flash& f = sameKind<Flash>(o);
    return getInstance(power_ + f.power_, asColor(color_->plus(f.color_)));
}
CalculatablePtr Flash::plus(double o) const {
    // The same number is added to the power and to the colour.
    return getInstance(power_ + o, asColor(color_->plus(o)));
}
CalculatablePtr Flash::minus(const CalculatablePtr& o) const {
    const Flash& f = sameKind<Flash>(o);
    return getInstance(power_ - f.power_, asColor(color_->minus(f.color_)));
}
CalculatablePtr Flash::minus(double o) const {
    return getInstance(power_ - o, asColor(color_->minus(o)));
}
CalculatablePtr Flash::multiple(const CalculatablePtr& o) const {
    const Flash& f = sameKind<Flash>(o);
    return getInstance(power_ * f.power_, asColor(color_->multiple(f.color_)));
}
CalculatablePtr Flash::multiple(double o) const {
    return getInstance(power_ * o, asColor(color_->multiple(o)));
}
CalculatablePtr Flash::divide(const CalculatablePtr& o) const {
    const Flash& f = sameKind<Flash>(o);
    return getInstance(power_ / f.power_, asColor(color_->divide(f.color_)));
}
CalculatablePtr Flash::divide(double o) const {
    return getInstance(power_ / o, asColor(color_->divide(o)));
}
CalculatablePtr Flash::saturate() const {
    return getInstance(saturatePower(), asColor(color_->saturate()));
}
CalculatablePtr Flash::baseInstance() const {
    return getInstance(0.0, color_);
}
CalculatablePtr Flash::provideZero() const {
    return getInstance(0.0, Color::getInstance(0, 0, 0));
}
CalculatablePtr Flash::provideOne() const {
    return getInstance(1.0, Color::getInstance(1, 1, 1));
}
CalculatablePtr Flash::merge(const CalculatablePtr& o) const {
    const Flash& f = sameKind<Flash>(o);
    // With both powers 0 this test wins, so the result is this object and not o.
    if (f.power_ == 0) return shared_from_this();
    if (power_ == 0) return f.shared_from_this();
    return getInstance(std::max(power_, f.power_), asColor(color_->midOf(f.color_, power_, f.power_)));
}
GradatablePtr Flash::midOf(const GradatablePtr& oo, double n, double m) const {
    const Flash& f = sameKind<Flash>(oo);
    // n and m must not sum to 0, as Grads::mid divides by the sum. Powers 0.2 and 0.8 with n 1 and
    // m 3 give (0.8 * 1 + 0.2 * 3) / 4 = 0.35.
    return getInstance(Grads::mid(power_, f.power_, n, m), asColor(color_->midOf(f.color_, n, m)));
}

}  // namespace actionkit
