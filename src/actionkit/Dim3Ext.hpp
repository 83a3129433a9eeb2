#pragma once
// The free operations on Dim3: self is the first argument, every result a new
// value. Conversions to integers truncate toward zero (not-a-number gives 0,
// values beyond 32 bits the nearest end).

#include <span>

#include "actionkit/Angle.hpp"
#include "actionkit/Dim3.hpp"

namespace actionkit {

class Dim3Ext {
public:
    [[nodiscard]] static constexpr Dim3 Vec(double x, double y, double z) { return {x, y, z}; }
    [[nodiscard]] static constexpr Dim3 zero() { return {0, 0, 0}; }
    [[nodiscard]] static constexpr Dim3 clone(const Dim3& self) { return self; }

    [[nodiscard]] static Dim3 xAdd(const Dim3& self, double d);
    [[nodiscard]] static Dim3 yAdd(const Dim3& self, double d);
    [[nodiscard]] static Dim3 zAdd(const Dim3& self, double d);
    [[nodiscard]] static Dim3 xSetNew(const Dim3& self, double v);
    [[nodiscard]] static Dim3 ySetNew(const Dim3& self, double v);
    [[nodiscard]] static Dim3 zSetNew(const Dim3& self, double v);
    // (x, 0, z).
    [[nodiscard]] static Dim3 ycut(const Dim3& self);
    [[nodiscard]] static Dim3 xz(const Dim3& self);
    // (x, y, 0).
    [[nodiscard]] static Dim3 xy(const Dim3& self);
    // (-x, y, z).
    [[nodiscard]] static Dim3 xSwap(const Dim3& self);
    [[nodiscard]] static Dim3 xrev(const Dim3& self);
    // Mirrored at the line x = mirrorX.
    [[nodiscard]] static Dim3 xrev(const Dim3& self, double mirrorX);
    [[nodiscard]] static Dim3 trans2DNew(const Dim3& self, double x, double z);
    // The point in the drawing plane: (x, 0, y - z).
    [[nodiscard]] static Dim3 gget2D(const Dim3& self);
    // y - z: how far down the screen the point is drawn.
    [[nodiscard]] static double wy(const Dim3& self);

    [[nodiscard]] static Dim3 add(const Dim3& self, const Dim3& b);
    [[nodiscard]] static Dim3 add(const Dim3& self, double x, double y, double z);
    // self - b.
    [[nodiscard]] static Dim3 sub(const Dim3& self, const Dim3& b);
    // self - a.
    [[nodiscard]] static Dim3 from(const Dim3& self, const Dim3& a);
    // b - self.
    [[nodiscard]] static Dim3 tto(const Dim3& self, const Dim3& b);
    [[nodiscard]] static Dim3 multiple(const Dim3& self, double a);
    // self unchanged when a is 0.
    [[nodiscard]] static Dim3 div(const Dim3& self, double a);
    // Each component (o n + self m) / (n + m).
    [[nodiscard]] static Dim3 midOf(const Dim3& self, const Dim3& o, double n, double m);
    // The component means; not-a-number components for none.
    [[nodiscard]] static Dim3 average(std::span<const Dim3> dim3s);

    [[nodiscard]] static double ggetLength(const Dim3& self);
    [[nodiscard]] static double distFrom(const Dim3& self, const Dim3& p);
    // Scaled to the length; a zero vector stays unchanged.
    [[nodiscard]] static Dim3 setLength(const Dim3& self, double targetLen);
    [[nodiscard]] static bool isZero(const Dim3& self);
    [[nodiscard]] static bool isPlus(double a) { return a >= 0; }
    // max(0, a - sub).
    [[nodiscard]] static double subButMinZero(double a, double sub);
    // min(0, a + add).
    [[nodiscard]] static double addButMaxZero(double a, double add);
    // Each component moved toward 0 by delta's, never past it; a step of 0
    // or less leaves the component.
    [[nodiscard]] static Dim3 closeToZeroNew(const Dim3& self, const Dim3& delta);
    // Each component max(min(c, max), min): the lower bound wins where they cross.
    [[nodiscard]] static Dim3 areaCoerceInNew(const Dim3& self, const Dim3& minPos, const Dim3& maxPos);
    // World to screen units and back, each component truncated.
    [[nodiscard]] static Dim3 azieleMinimize(const Dim3& self);
    [[nodiscard]] static Dim3 azieleMaximize(const Dim3& self);
    // trunc(max(0, 50 - y)).
    [[nodiscard]] static int calcDrawSize(const Dim3& self);

    [[nodiscard]] static double innerProduct(const Dim3& vec1, const Dim3& vec2);
    [[nodiscard]] static double innerProductWith(const Dim3& self, const Dim3& vec);
    // vec1 x vec2.
    [[nodiscard]] static Dim3 outerProduct(const Dim3& vec1, const Dim3& vec2);
    // Not-a-number for a zero vector.
    [[nodiscard]] static double angleCos(const Dim3& vec1, const Dim3& vec2);
    [[nodiscard]] static double angleCosWith(const Dim3& self, const Dim3& vec);
    // 0..pi; parallel vectors give exactly 0 or pi.
    [[nodiscard]] static double interiorAngleWith(const Dim3& self, const Dim3& core);
    // The signed angle from self to core: in the x-z plane when both lie in
    // it off the x axis, else in the x-y plane.
    [[nodiscard]] static double angleWith(const Dim3& self, const Dim3& core);
    // Turned by radian in the x-z plane about coreCoord; y becomes 0.
    [[nodiscard]] static Dim3 rot2D(const Dim3& self, double radian, const Dim3& coreCoord);
    // The vector turned about the axis core, right-handed; itself when it or
    // the axis is zero, or when it lies along the axis.
    [[nodiscard]] static Dim3 calcRot(const Dim3& self, const Dim3& core, const Angle& angle);
    // The point turned about the axis through baseCoord in direction coreDim3.
    [[nodiscard]] static Dim3 calcRotNew(const Dim3& self, const Dim3& baseCoord, const Dim3& coreDim3,
                                         const Angle& ang);
    // The point turned about the line from `from` to `to`.
    [[nodiscard]] static Dim3 rotNew(const Dim3& self, const Dim3& from, const Dim3& to, const Angle& ang);
    // The unit vector perpendicular to self toward refVec; zero for a zero self.
    [[nodiscard]] static Dim3 calcNormal(const Dim3& self, const Dim3& refVec);
};

}  // namespace actionkit
