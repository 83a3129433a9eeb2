/*
 * Measures how two positions lie to each other, given as vectors or as objects that report their
 * ground position. Objects are first reduced to vectors, and the reach test is built on the
 * distances along single axes.
 */
#include "actionkit/CoordProvider.hpp"

#include <cmath>

#include "actionkit/Dim3Ext.hpp"
#include "framework/Const.hpp"

namespace actionkit {

bool CoordProviderExt::isAir(const CoordProvider& me) {
    return me.ggetLandFixedCoord().z() > 0;
}
Dim3 CoordProviderExt::vecTo(const Dim3& me, const Dim3& target) {
    return Dim3Ext::sub(target, me);
}
Dim3 CoordProviderExt::vecTo(const CoordProvider& me, const CoordProvider& target) {
    return vecTo(me.ggetLandFixedCoord(), target.ggetLandFixedCoord());
}
double CoordProviderExt::distanceTo(const Dim3& me, const Dim3& target) {
    return Dim3Ext::ggetLength(vecTo(me, target));
}
double CoordProviderExt::distanceTo(const CoordProvider& me, const CoordProvider& target) {
    return Dim3Ext::ggetLength(vecTo(me, target));
}
double CoordProviderExt::xDistanceTo(const Dim3& me, const Dim3& target) {
    // The sign is dropped, so swapping the two points gives the same distance.
    return std::fabs(target.x() - me.x());
}
double CoordProviderExt::yDistanceTo(const Dim3& me, const Dim3& target) {
    return std::fabs(target.y() - me.y());
}
double CoordProviderExt::zDistanceTo(const Dim3& me, const Dim3& target) {
    return std::fabs(target.z() - me.z());
}
bool CoordProviderExt::hittableTo(const Dim3& me, const Dim3& target, double range) {
    using framework::Const;
    // The reach is a box, not a radius: with range 50, an x gap of 49.9 can hit and one of exactly
    // 50 cannot.
    return yDistanceTo(me, target) < Const::STANDARD_Y_AREA_SIZE * 1.2 && xDistanceTo(me, target) < range &&
           zDistanceTo(me, target) < Const::STANDARD_Z_AREA_SIZE * 1.5;
}

}  // namespace actionkit
