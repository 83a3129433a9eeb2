/*
 * Implements tint arithmetic channel by channel on 32-bit integers. Sums, differences and products
 * of two colours wrap through int32, while operations with a double compute in double and
 * truncate. Channels may leave 0..255 on the way and are clamped only by saturate and the
 * saturateGet and saturateOne getters. EMPTY gets special treatment in midOf, and in merge through
 * it; elsewhere it is plain -1 channels.
 */
#include "actionkit/Color.hpp"

#include <algorithm>

#include "actionkit/Grads.hpp"
#include "actionkit/Int32.hpp"
#include "framework/Const.hpp"

namespace actionkit {

namespace {
int trunc(double v) {
    return framework::Const::truncated(v);
}
int clamp255(int c) {
    return std::clamp(c, 0, 255);
}
// The zero test comes first because an integer division by zero is undefined.
int quotient(int a, int b) {
    return b == 0 ? 0 : int32::div(a, b);
}
}  // namespace

ColorPtr Color::getInstance(int r, int g, int b) {
    return ColorPtr(new Color(r, g, b));
}

int Color::saturateGetR() const {
    return clamp255(r_);
}
int Color::saturateGetG() const {
    return clamp255(g_);
}
int Color::saturateGetB() const {
    return clamp255(b_);
}
double Color::saturateOneR() const {
    return saturateGetR() / 255.0;
}
double Color::saturateOneG() const {
    return saturateGetG() / 255.0;
}
double Color::saturateOneB() const {
    return saturateGetB() / 255.0;
}

int Color::key2color(int key) {
    return int32::mul(key, 256) / SAMPLING;
}
int Color::color2key(int color) {
    // The truncating division loses the low part of a channel: 255 gives key 63, which key2color
    // turns into 252.
    return int32::mul(color, SAMPLING) / 256;
}
std::array<int, 3> Color::key2color(int keyR, int keyG, int keyB) {
    return {key2color(keyR), key2color(keyG), key2color(keyB)};
}
std::array<int, 3> Color::color2key(int colorR, int colorG, int colorB) {
    return {color2key(colorR), color2key(colorG), color2key(colorB)};
}

bool Color::equals(const Color& o) const {
    return r_ == o.r_ && g_ == o.g_ && b_ == o.b_;
}
bool Color::equals(const std::shared_ptr<const Calculatable>& o) const {
    if (!o) return false;
    if (o.get() == this) return true;
    // A failed cast gives null, so another kind compares unequal instead of throwing as sameKind
    // would.
    const auto* c = dynamic_cast<const Color*>(o.get());
    return c && equals(*c);
}
// Built from the three channels that equals compares, so equal colours hash alike. (1, 2, 3) gives
// 399 after g and 158400 after b. int32::mul wraps where a plain product could overflow.
int Color::hashCode() const {
    int h = r_;
    h = int32::mul(h, 397) ^ g_;
    h = int32::mul(h, 397) ^ b_;
    return h;
}

CalculatablePtr Color::plus(const CalculatablePtr& o) const {
    const Color& c = sameKind<Color>(o);
    return getInstance(int32::add(r_, c.r_), int32::add(g_, c.g_), int32::add(b_, c.b_));
}
CalculatablePtr Color::plus(double o) const {
    int d = trunc(o);
    return getInstance(int32::add(r_, d), int32::add(g_, d), int32::add(b_, d));
}
CalculatablePtr Color::minus(const CalculatablePtr& o) const {
    const Color& c = sameKind<Color>(o);
    return getInstance(int32::sub(r_, c.r_), int32::sub(g_, c.g_), int32::sub(b_, c.b_));
}
CalculatablePtr Color::minus(double o) const {
    int d = trunc(o);
    return getInstance(int32::sub(r_, d), int32::sub(g_, d), int32::sub(b_, d));
}
CalculatablePtr Color::multiple(const CalculatablePtr& o) const {
    const Color& c = sameKind<Color>(o);
    // Channels multiply as raw integers, not as fractions of 255: 255 times 255 gives 65025 until
    // saturate brings it back to 255.
    return getInstance(int32::mul(r_, c.r_), int32::mul(g_, c.g_), int32::mul(b_, c.b_));
}
CalculatablePtr Color::multiple(double o) const {
    return getInstance(trunc(r_ * o), trunc(g_ * o), trunc(b_ * o));
}
CalculatablePtr Color::divide(const CalculatablePtr& o) const {
    const Color& c = sameKind<Color>(o);
    return getInstance(quotient(r_, c.r_), quotient(g_, c.g_), quotient(b_, c.b_));
}
CalculatablePtr Color::divide(double o) const {
    // A divisor of 0 makes a channel infinite or not-a-number before trunc turns it into an int.
    return getInstance(trunc(r_ / o), trunc(g_ / o), trunc(b_ / o));
}
CalculatablePtr Color::saturate() const {
    // EMPTY becomes black here, since its -1 channels clamp to 0, and midOf then no longer skips
    // it.
    return getInstance(saturateGetR(), saturateGetG(), saturateGetB());
}
CalculatablePtr Color::baseInstance() const {
    return getInstance(0, 0, 0);
}
CalculatablePtr Color::provideZero() const {
    return getInstance(0, 0, 0);
}
CalculatablePtr Color::provideOne() const {
    return getInstance(1, 1, 1);
}
CalculatablePtr Color::merge(const CalculatablePtr& o) const {
    const Color& c = sameKind<Color>(o);
    // sameKind has run by now, so a null or another kind throws even when this is EMPTY, unlike in
    // midOf. shared_from_this supplies the Gradatable pointer midOf needs, and the result is cast
    // back to Color. Channels 10 and 21 give 15; if one side is EMPTY, the other is returned.
    return std::dynamic_pointer_cast<const Color>(midOf(c.shared_from_this(), 0.5, 0.5));
}
GradatablePtr Color::midOf(const GradatablePtr& oo, double n, double m) const {
    // This test must stay ahead of sameKind, which would throw for a null oo. Since r alone
    // decides, (-1, 50, 50) also counts as no colour.
    if (r_ == -1) return oo;
    const Color& o = sameKind<Color>(oo);
    if (o.r_ == -1) return shared_from_this();
    return getInstance(trunc(Grads::mid(r_, o.r_, n, m)), trunc(Grads::mid(g_, o.g_, n, m)),
                       trunc(Grads::mid(b_, o.b_, n, m)));
}

}  // namespace actionkit
