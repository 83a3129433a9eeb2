/*
 * Does the vector arithmetic of the scene, from component edits and sums up to lengths, angles and
 * rotations. The larger operations are chains of the small ones: rotNew makes an axis from two
 * points, calcRotNew moves the point so that the axis passes through the origin, and calcRot does
 * the turning. No state is kept between calls. Scaling and turning pass zero vectors through,
 * while the angle functions give not-a-number for them.
 */
#include "actionkit/Dim3Ext.hpp"

#include <algorithm>
#include <cmath>

#include "framework/Const.hpp"

namespace actionkit {

namespace {
double closeToZero(double c, double d) {
    // A negative step would otherwise move c away from zero.
    if (d <= 0) return c;
    // Stopping at 0 keeps the sign from flipping: 5 with step 8 gives 0, and -5 with step 3 gives
    // -2.
    return c >= 0 ? std::max(0.0, c - d) : std::min(0.0, c + d);
}
double coerce(double c, double lo, double hi) {
    return std::max(std::min(c, hi), lo);
}
// acos of a cosine that rounding may have pushed just past -1 or 1.
double acosClamped(double cosine) {
    // Outside -1..1 acos returns not-a-number. A cosine that already is not-a-number fails both
    // tests and stays so.
    if (cosine > 1) cosine = 1;
    if (cosine < -1) cosine = -1;
    return std::acos(cosine);
}
}  // namespace

std::array<Dim3, 2> Dim3::calcSynmetricCoords(const Dim3& core, const Dim3& dir, const Dim3& mid, int dist) {
    // The two products are exact opposites, which puts the points on both sides of mid. With core
    // (1, 0, 0), dir (0, 1, 0) and dist 2 they lie at z + 2 and z - 2.
    Dim3 w = Dim3Ext::outerProduct(core, dir);
    Dim3 v = Dim3Ext::outerProduct(dir, core);
    return {Dim3Ext::add(mid, Dim3Ext::setLength(w, dist)), Dim3Ext::add(mid, Dim3Ext::setLength(v, dist))};
}

Dim3 Dim3Ext::xAdd(const Dim3& s, double d) {
    return {s.x() + d, s.y(), s.z()};
}
Dim3 Dim3Ext::yAdd(const Dim3& s, double d) {
    return {s.x(), s.y() + d, s.z()};
}
Dim3 Dim3Ext::zAdd(const Dim3& s, double d) {
    return {s.x(), s.y(), s.z() + d};
}
Dim3 Dim3Ext::xSetNew(const Dim3& s, double v) {
    return {v, s.y(), s.z()};
}
Dim3 Dim3Ext::ySetNew(const Dim3& s, double v) {
    return {s.x(), v, s.z()};
}
Dim3 Dim3Ext::zSetNew(const Dim3& s, double v) {
    return {s.x(), s.y(), v};
}
Dim3 Dim3Ext::ycut(const Dim3& s) {
    return {s.x(), 0, s.z()};
}
Dim3 Dim3Ext::xz(const Dim3& s) {
    return {s.x(), 0, s.z()};
}
Dim3 Dim3Ext::xy(const Dim3& s) {
    return {s.x(), s.y(), 0};
}
Dim3 Dim3Ext::xSwap(const Dim3& s) {
    return {-s.x(), s.y(), s.z()};
}
Dim3 Dim3Ext::xrev(const Dim3& s) {
    return {-s.x(), s.y(), s.z()};
}
Dim3 Dim3Ext::xrev(const Dim3& s, double mirrorX) {
    // With mirrorX 10, an x of 4 becomes 10 - (4 - 10) = 16.
    return {mirrorX - (s.x() - mirrorX), s.y(), s.z()};
}
Dim3 Dim3Ext::trans2DNew(const Dim3& s, double x, double z) {
    return {s.x() + x, s.y(), s.z() + z};
}
Dim3 Dim3Ext::gget2D(const Dim3& s) {
    return {s.x(), 0, s.y() - s.z()};
}
double Dim3Ext::wy(const Dim3& s) {
    return s.y() - s.z();
}

Dim3 Dim3Ext::add(const Dim3& s, const Dim3& b) {
    return {s.x() + b.x(), s.y() + b.y(), s.z() + b.z()};
}
Dim3 Dim3Ext::add(const Dim3& s, double x, double y, double z) {
    return {s.x() + x, s.y() + y, s.z() + z};
}
Dim3 Dim3Ext::sub(const Dim3& s, const Dim3& b) {
    return {s.x() - b.x(), s.y() - b.y(), s.z() - b.z()};
}
Dim3 Dim3Ext::from(const Dim3& s, const Dim3& a) {
    return sub(s, a);
}
Dim3 Dim3Ext::tto(const Dim3& s, const Dim3& b) {
    return sub(b, s);
}
Dim3 Dim3Ext::multiple(const Dim3& s, double a) {
    return {s.x() * a, s.y() * a, s.z() * a};
}
Dim3 Dim3Ext::div(const Dim3& s, double a) {
    if (a == 0) return s;
    return {s.x() / a, s.y() / a, s.z() / a};
}
Dim3 Dim3Ext::midOf(const Dim3& s, const Dim3& o, double n, double m) {
    // The weight n pulls toward o and m toward s: n = 1, m = 3 gives the point a quarter of the
    // way from s to o. The weights must not add up to 0.
    return {(o.x() * n + s.x() * m) / (n + m), (o.y() * n + s.y() * m) / (n + m),
            (o.z() * n + s.z() * m) / (n + m)};
}
Dim3 Dim3Ext::average(std::span<const Dim3> dim3s) {
    double x = 0, y = 0, z = 0;
    for (const Dim3& d : dim3s) {
        x += d.x();
        y += d.y();
        z += d.z();
    }
    // 0 x (1 / 0) is not-a-number: the mean of nothing.
    double rate = 1.0 / static_cast<double>(dim3s.size());
    return {x * rate, y * rate, z * rate};
}

double Dim3Ext::ggetLength(const Dim3& s) {
    return std::sqrt(s.x() * s.x() + s.y() * s.y() + s.z() * s.z());
}
double Dim3Ext::distFrom(const Dim3& s, const Dim3& p) {
    return ggetLength(sub(s, p));
}
Dim3 Dim3Ext::setLength(const Dim3& s, double targetLen) {
    // Without this test the factor would be a division by zero and the components not-a-number. A
    // negative targetLen reverses the direction.
    if (isZero(s)) return s;
    return multiple(s, targetLen / ggetLength(s));
}
bool Dim3Ext::isZero(const Dim3& s) {
    return s.x() == 0 && s.y() == 0 && s.z() == 0;
}
double Dim3Ext::subButMinZero(double a, double sub) {
    return std::max(0.0, a - sub);
}
double Dim3Ext::addButMaxZero(double a, double add) {
    return std::min(0.0, a + add);
}
Dim3 Dim3Ext::closeToZeroNew(const Dim3& s, const Dim3& d) {
    return {closeToZero(s.x(), d.x()), closeToZero(s.y(), d.y()), closeToZero(s.z(), d.z())};
}
Dim3 Dim3Ext::areaCoerceInNew(const Dim3& s, const Dim3& lo, const Dim3& hi) {
    return {coerce(s.x(), lo.x(), hi.x()), coerce(s.y(), lo.y(), hi.y()), coerce(s.z(), lo.z(), hi.z())};
}
Dim3 Dim3Ext::azieleMinimize(const Dim3& s) {
    using framework::Const;
    return {static_cast<double>(Const::azieleMinimize(s.x())),
            static_cast<double>(Const::azieleMinimize(s.y())),
            static_cast<double>(Const::azieleMinimize(s.z()))};
}
Dim3 Dim3Ext::azieleMaximize(const Dim3& s) {
    using framework::Const;
    return {static_cast<double>(Const::azieleMaximize(s.x())),
            static_cast<double>(Const::azieleMaximize(s.y())),
            static_cast<double>(Const::azieleMaximize(s.z()))};
}
int Dim3Ext::calcDrawSize(const Dim3& s) {
    // A y of 20.7 gives 29, and from y = 50 on the size is 0.
    return framework::Const::truncated(std::max(0.0, 50 - s.y()));
}

double Dim3Ext::innerProduct(const Dim3& a, const Dim3& b) {
    return a.x() * b.x() + a.y() * b.y() + a.z() * b.z();
}
double Dim3Ext::innerProductWith(const Dim3& s, const Dim3& v) {
    return innerProduct(s, v);
}
Dim3 Dim3Ext::outerProduct(const Dim3& a, const Dim3& b) {
    return {a.y() * b.z() - a.z() * b.y(), a.z() * b.x() - a.x() * b.z(), a.x() * b.y() - a.y() * b.x()};
}
double Dim3Ext::angleCos(const Dim3& a, const Dim3& b) {
    return innerProduct(a, b) / (ggetLength(a) * ggetLength(b));
}
double Dim3Ext::angleCosWith(const Dim3& s, const Dim3& v) {
    return angleCos(s, v);
}
double Dim3Ext::interiorAngleWith(const Dim3& s, const Dim3& core) {
    return acosClamped(angleCosWith(s, core));
}
double Dim3Ext::angleWith(const Dim3& s, const Dim3& core) {
    double a = acosClamped(angleCosWith(s, core));
    if (a == 0) return 0;
    bool xzPlane = (s.z() != 0 || core.z() != 0) && s.y() == 0 && core.y() == 0;
    // The cross product supplies the sign that acos loses. In the x-z plane z is negated, as in
    // wy, so (1, 0, 0) to (0, 0, 1) gives -pi/2 while (1, 0, 0) to (0, 1, 0) gives +pi/2. Opposite
    // vectors have cross 0 and give +pi.
    double cross = xzPlane ? s.x() * (-core.z()) - core.x() * (-s.z()) : s.x() * core.y() - core.x() * s.y();
    return cross < 0 ? -a : a;
}
Dim3 Dim3Ext::rot2D(const Dim3& s, double radian, const Dim3& core) {
    double c = std::cos(radian), sn = std::sin(radian);
    double dx = s.x() - core.x(), dz = s.z() - core.z();
    // A positive angle turns +x toward -z, the same sense as angleWith in this plane: an offset of
    // (1, 0, 0) turned by pi/2 becomes (0, 0, -1).
    return {core.x() + c * dx + sn * dz, 0, core.z() + c * dz - sn * dx};
}
// Splits self into p along the axis and q perpendicular to it, turns only q and adds p back. For
// self (1, 0, 1), core (0, 0, 2) and a quarter turn, t is 0.5, p is (0, 0, 1), q goes from (1, 0,
// 0) to (0, 1, 0), and the result is (0, 1, 1).
Dim3 Dim3Ext::calcRot(const Dim3& self, const Dim3& core, const Angle& angle) {
    if (isZero(self) || isZero(core)) return self;
    double t = innerProduct(self, core) / innerProduct(core, core);
    Dim3 p = multiple(core, t);
    double selfLen = ggetLength(self), pLen = ggetLength(p);
    // Almost nothing stands off the axis here, so there is no reliable direction to turn. Passing
    // this test also keeps the square root below positive.
    if (selfLen - pLen <= 0.005) return self;
    // The double product gives only the direction of the perpendicular part; its length comes from
    // Pythagoras.
    Dim3 q =
        setLength(outerProduct(outerProduct(core, self), core), std::sqrt(selfLen * selfLen - pLen * pLen));
    Dim3 u = setLength(q, 1);
    Dim3 k = setLength(core, 1);
    double c = std::cos(angle.radian()), s = std::sin(angle.radian()), l = 1 - c;
    double kx = k.x(), ky = k.y(), kz = k.z();
    // The rotation matrix about the axis k holds only for a unit k, hence the scaling above.
    Dim3 turned{(c + kx * kx * l) * u.x() + (kx * ky * l - kz * s) * u.y() + (kx * kz * l + ky * s) * u.z(),
                (ky * kx * l + kz * s) * u.x() + (c + ky * ky * l) * u.y() + (ky * kz * l - kx * s) * u.z(),
                (kz * kx * l - ky * s) * u.x() + (kz * ky * l + kx * s) * u.y() + (c + kz * kz * l) * u.z()};
    // Restoring the length of q removes rounding drift from the matrix step.
    return add(p, setLength(turned, ggetLength(q)));
}
Dim3 Dim3Ext::calcRotNew(const Dim3& self, const Dim3& baseCoord, const Dim3& coreDim3, const Angle& ang) {
    return add(baseCoord, calcRot(sub(self, baseCoord), coreDim3, ang));
}
Dim3 Dim3Ext::rotNew(const Dim3& self, const Dim3& from, const Dim3& to, const Angle& ang) {
    // Swapping from and to reverses the axis and with it the sense of the turn. Equal points give
    // a zero axis, and calcRot then turns nothing.
    return calcRotNew(self, from, sub(to, from), ang);
}
Dim3 Dim3Ext::calcNormal(const Dim3& self, const Dim3& refVec) {
    Dim3 n = outerProduct(self, refVec);
    // A refVec parallel to self spans no plane, so a vector off the y axis direction stands in;
    // the z one below serves when self itself runs along y.
    if (ggetLength(n) == 0) n = outerProduct(self, sub(self, {0, 1, 0}));
    if (ggetLength(n) == 0) n = outerProduct(self, sub(self, {0, 0, 1}));
    // Crossing n with self leads back into the plane of self and refVec: (1, 0, 0) with refVec (1,
    // 1, 0) has n (0, 0, 1) and gives (0, 1, 0).
    return setLength(outerProduct(n, self), 1);
}

}  // namespace actionkit
