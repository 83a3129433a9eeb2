#pragma once
// What game objects offer the toolkit: a position on the ground with its
// height, and the side they face.

#include "actionkit/Dim3.hpp"

namespace actionkit {

class CoordProvider {
public:
    virtual ~CoordProvider() = default;
    // The position on the ground plane, z the height above it.
    [[nodiscard]] virtual Dim3 ggetLandFixedCoord() const = 0;
};

class DirectionProvider {
public:
    virtual ~DirectionProvider() = default;
    [[nodiscard]] virtual bool isLeft() const = 0;
};

class CoordAndDirProvider : public CoordProvider, public DirectionProvider {};

class CoordProviderExt {
public:
    // Off the ground: z above 0.
    [[nodiscard]] static bool isAir(const CoordProvider& me);
    // target - me.
    [[nodiscard]] static Dim3 vecTo(const Dim3& me, const Dim3& target);
    [[nodiscard]] static Dim3 vecTo(const CoordProvider& me, const CoordProvider& target);
    [[nodiscard]] static double distanceTo(const Dim3& me, const Dim3& target);
    [[nodiscard]] static double distanceTo(const CoordProvider& me, const CoordProvider& target);
    [[nodiscard]] static double xDistanceTo(const Dim3& me, const Dim3& target);
    [[nodiscard]] static double yDistanceTo(const Dim3& me, const Dim3& target);
    [[nodiscard]] static double zDistanceTo(const Dim3& me, const Dim3& target);
    // Within reach: every distance strictly below its bound, y below 1.2 times
    // the standard y area, x below range, z below 1.5 times the standard z area.
    [[nodiscard]] static bool hittableTo(const Dim3& me, const Dim3& target, double range);
};

}  // namespace actionkit
