/*
 * Moves a view rectangle over the world and converts world positions to screen positions relative
 * to its top-left corner, roiLT. A run finds the centre of the followed objects, limits the corner
 * to the scene and moves roiLT part of the way there. The drawing methods read roiLT as it stands,
 * so run must come first in a frame for them to use the new position.
 */
#include "actionkit/CameraR.hpp"

#include <cmath>
#include <cstdint>

#include "actionkit/Dim3Ext.hpp"
#include "actionkit/ScrManagerFP.hpp"

namespace actionkit {

const std::array<std::string, 10> CameraR::uniqueKeyList = {"camera0", "camera1", "camera2", "camera3",
                                                            "camera4", "camera5", "camera6", "camera7",
                                                            "camera8", "camera9"};

CameraR::CameraR(ScrManagerFP& manager) : sm(&manager) {
    // The double remainder keeps the index in 0..9 even after count has wrapped to a negative
    // value: 12 gives camera2, and -3 gives camera7. Keys repeat from the eleventh camera on.
    uniqueKey_ = uniqueKeyList[static_cast<size_t>(((count % 10) + 10) % 10)];
    // Added as unsigned, because signed overflow is undefined.
    count = static_cast<int>(static_cast<uint32_t>(count) + 1u);
}

void CameraR::runAndRunChildren() {
    framework::TreeRunnerEx::runAndRunChildrenCommon(*this);
}

Dim3 CameraR::calcCenter() const {
    return catchOwners.empty() ? DEFAULT_CENTER : averageCoord();
}

// Aims 100 ahead of each object on the side it faces, and takes the plane's z from its y less 450.
// One object at x 500, y 1000 facing right gives (600, 0, 550). calcCenter keeps an empty list
// away, since n would be 0.
Dim3 CameraR::averageCoord() const {
    double x = 0, z = 0;
    for (const CoordAndDirProvider* owner : catchOwners) {
        const Dim3 c = owner->ggetLandFixedCoord();
        x += c.x() + (owner->isLeft() ? -100 : 100);
        z += c.y() - 450;
    }
    const double n = static_cast<double>(catchOwners.size());
    return Dim3(x / n, 0, z / n);
}

void CameraR::calcRoiLT() {
    const int W = sm->azieleMaximizedWidth(), H = sm->azieleMaximizedHeight();
    const Dim3 target = Dim3Ext::sub(calcCenter(), Dim3(W / 2, 0, H / 2));
    // The upper bound is reduced by the screen size because roiLT is a top-left corner: with
    // limitCoord x 10000 and a width of 900, it is 9100.
    const Dim3 bound =
        Dim3Ext::areaCoerceInNew(target, Dim3(0, 0, -9990), Dim3Ext::sub(limitCoord, Dim3(W, 0, H)));
    // A corner at exactly zero counts as not placed yet and jumps straight to the bound, which
    // leaves the step below with nothing to add.
    if (roiLT == Dim3::ZERO) roiLT = bound;
    roiLT = Dim3Ext::add(roiLT, Dim3Ext::multiple(Dim3Ext::sub(bound, roiLT), 1.0 / CAMERA_MOVE_FRAME));
}

Dim3 CameraR::roiRB() const {
    // The last pixel inside the view, hence the - 1: left 0 and width 900 give 899.
    return Dim3(roiLT.x() + sm->azieleMaximizedWidth() - 1, 0, roiLT.z() + sm->azieleMaximizedHeight() - 1);
}

Dim3 CameraR::coord2DofRB() const {
    return Dim3(sm->azieleMaximizedWidth() - 1, 0, sm->azieleMaximizedHeight() - 1);
}

Dim3 CameraR::getDrawPos(const Dim3& coord) const {
    return Dim3Ext::azieleMinimize(Dim3Ext::sub(Dim3Ext::gget2D(coord), roiLT));
}

// For positions already on the 2D plane; getDrawPos flattens a world position first.
Dim3 CameraR::getDrawPosFrom2D(const Dim3& coord) const {
    return Dim3Ext::azieleMinimize(Dim3Ext::sub(coord, roiLT));
}

std::pair<std::shared_ptr<RenderToInfo>, std::string> CameraR::createRenderToInfoPlane(
    const CoordAndDirProvider& cdProvider, std::string rsr, const Dim3& addCoord) const {
    const Dim3 p = Dim3Ext::add(cdProvider.ggetLandFixedCoord(), addCoord);
    const Dim3 d = getDrawPos(p);
    // The world y, which has no place of its own in the flattened position, goes along as the
    // depth.
    return {RenderToInfo::of(sm, d.x(), d.z(), p.y(), cdProvider.isLeft(), &FightMaterialType::DEFAULT),
            std::move(rsr)};
}

void CameraR::drawAdditional(const std::shared_ptr<Scr>& shadeScr, const std::string& srkey, const Dim3& p,
                             double zoomRate) {
    // The shadow gets a fixed depth instead of one from p, and the empty section key below selects
    // the sheet's default sprite.
    const Dim3 d = getDrawPos(p);
    CommonRenderer(srkey)
        .from(shadeScr, std::string())
        .to(sm, static_cast<int>(std::trunc(d.x())), static_cast<int>(std::trunc(d.z())), SHADE_DEFAULT_DEPTH,
            zoomRate, zoomRate)
        .draw(false);
}

}  // namespace actionkit
