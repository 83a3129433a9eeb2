/*
 * Does arithmetic on sprite scales, each axis on its own. Each operation but saturate returns a
 * new object made by getInstance, so the operands stay unchanged and can be shared. An operand
 * that comes as a base pointer passes through sameKind to be read as a Zoom. A separate pair of
 * functions turns a scale into an integer key and back.
 */
#include "actionkit/Zoom.hpp"

#include "actionkit/Grads.hpp"
#include "actionkit/Int32.hpp"
#include "framework/Const.hpp"

namespace actionkit {

ZoomPtr Zoom::getInstance(double zoomXY) {
    return getInstance(zoomXY, zoomXY);
}
ZoomPtr Zoom::getInstance(double zoomX, double zoomY) {
    // std::make_shared could not reach the private constructor, so the object is created with new.
    return ZoomPtr(new Zoom(zoomX, zoomY));
}
ZoomPtr Zoom::zoom(double zoomX, double zoomY) {
    return getInstance(zoomX, zoomY);
}
ZoomPtr Zoom::zoom(double zoom) {
    return getInstance(zoom, zoom);
}
// Takes a plain factor, not a key: zoom(2) doubles the size, whereas key2zoom(2) is 0.02.
ZoomPtr Zoom::zoom(int zoom) {
    return getInstance(static_cast<double>(zoom));
}
ZoomPtr Zoom::one() {
    return getInstance(1.0, 1.0);
}
ZoomPtr Zoom::clone() const {
    return getInstance(zoomX_, zoomY_);
}
double Zoom::key2zoom(int key) {
    // Dividing by 1000.0 keeps the fraction: 125 gives 1250 / 1000.0 = 1.25.
    return int32::mul(key, 10) / 1000.0;
}
int Zoom::zoom2key(double zoom) {
    // 1.25 gives 1250 / 10 = 125; digits finer than a hundredth do not survive the trip through a
    // key.
    return framework::Const::truncated(zoom * 1000 / 10);
}

CalculatablePtr Zoom::plus(const CalculatablePtr& o) const {
    const Zoom& z = sameKind<Zoom>(o);
    return getInstance(zoomX_ + z.zoomX_, zoomY_ + z.zoomY_);
}
CalculatablePtr Zoom::plus(double o) const {
    return getInstance(zoomX_ + o, zoomY_ + o);
}
CalculatablePtr Zoom::minus(const CalculatablePtr& o) const {
    const Zoom& z = sameKind<Zoom>(o);
    return getInstance(zoomX_ - z.zoomX_, zoomY_ - z.zoomY_);
}
CalculatablePtr Zoom::minus(double o) const {
    return getInstance(zoomX_ - o, zoomY_ - o);
}
CalculatablePtr Zoom::multiple(const CalculatablePtr& o) const {
    const Zoom& z = sameKind<Zoom>(o);
    return getInstance(zoomX_ * z.zoomX_, zoomY_ * z.zoomY_);
}
CalculatablePtr Zoom::multiple(double o) const {
    return getInstance(zoomX_ * o, zoomY_ * o);
}
CalculatablePtr Zoom::divide(const CalculatablePtr& o) const {
    const Zoom& z = sameKind<Zoom>(o);
    // Floating-point division: a 0 axis in the divisor gives infinity or not-a-number, not an
    // exception.
    return getInstance(zoomX_ / z.zoomX_, zoomY_ / z.zoomY_);
}
CalculatablePtr Zoom::divide(double o) const {
    return getInstance(zoomX_ / o, zoomY_ / o);
}
CalculatablePtr Zoom::saturate() const {
    return shared_from_this();
}
CalculatablePtr Zoom::baseInstance() const {
    return one();
}
CalculatablePtr Zoom::provideZero() const {
    return getInstance(0.0, 0.0);
}
CalculatablePtr Zoom::provideOne() const {
    return one();
}
// Combined scales multiply: 2 merged with 0.5 is 1. That makes the 1 from baseInstance the neutral
// start.
CalculatablePtr Zoom::merge(const CalculatablePtr& o) const {
    const Zoom& z = sameKind<Zoom>(o);
    return getInstance(zoomX_ * z.zoomX_, zoomY_ * z.zoomY_);
}
GradatablePtr Zoom::midOf(const GradatablePtr& oo, double n, double m) const {
    const Zoom& z = sameKind<Zoom>(oo);
    return getInstance(Grads::mid(zoomX_, z.zoomX_, n, m), Grads::mid(zoomY_, z.zoomY_, n, m));
}

}  // namespace actionkit
