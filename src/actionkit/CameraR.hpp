#pragma once
// The action scene's camera: a region of interest that follows the mean of
// the objects it is given, a quarter of the remaining way per run, inside the
// scene's limits; it turns world positions into the sprite layer's logical
// screen positions and makes the requests for objects and their shadows.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actionkit/CommonRenderer.hpp"
#include "actionkit/CoordProvider.hpp"
#include "actionkit/Dim3.hpp"
#include "framework/TreeRunner.hpp"

namespace actionkit {

class Scr;
class ScrManagerFP;

// Something that names its draw requests by a key of its own.
class VelmoraSrKeyGen {
public:
    virtual ~VelmoraSrKeyGen() = default;
    [[nodiscard]] virtual std::string uniqueKey() const = 0;
    virtual void setUniqueKey(std::string key) = 0;
};

class CameraR : public framework::TreeRunner, public VelmoraSrKeyGen {
public:
    static constexpr Dim3 DEFAULT_CENTER{0, 0, 3000};
    static constexpr int WIDTH = 900, HEIGHT = 500;
    static constexpr double STAGE_DEFAULT_DEPTH = -10000, SHADE_DEFAULT_DEPTH = -9999,
                            CAMERA_MIN_DEPTH = -10000;
    static constexpr int CAMERA_MOVE_FRAME = 4;
    // Cameras made so far; wraps past the largest int.
    static inline int count = 0;
    static const std::array<std::string, 10> uniqueKeyList;

    std::vector<const CoordAndDirProvider*> catchOwners;
    Dim3 limitCoord{10000, 0, 100000};
    Dim3 roiLT{0, 0, 3000};
    ScrManagerFP* sm;

    // The screen manager must hold a screen size.
    explicit CameraR(ScrManagerFP& sm);

    void run() override { calcRoiLT(); }
    const std::vector<framework::TreeRunner*>* ggetChildren() override { return nullptr; }
    void runAndRunChildren() override;
    [[nodiscard]] std::string uniqueKey() const override { return uniqueKey_; }
    void setUniqueKey(std::string key) override { uniqueKey_ = std::move(key); }

    [[nodiscard]] Dim3 calcCenter() const;
    // Needs at least one object to follow.
    [[nodiscard]] Dim3 averageCoord() const;
    void calcRoiLT();
    [[nodiscard]] Dim3 roiRB() const;
    [[nodiscard]] Dim3 coord2DofRB() const;
    void bindLimitCoord(Dim3 coord) { limitCoord = coord; }
    [[nodiscard]] Dim3 getDrawPos(const Dim3& coord) const;
    [[nodiscard]] Dim3 getDrawPosFrom2D(const Dim3& coord) const;
    [[nodiscard]] std::pair<std::shared_ptr<RenderToInfo>, std::string> createRenderToInfoPlane(
        const CoordAndDirProvider& cdProvider, std::string rsr, const Dim3& addCoord) const;
    void drawAdditional(const std::shared_ptr<Scr>& shadeScr, const std::string& srkey, const Dim3& p,
                        double zoomRate);

private:
    std::string uniqueKey_;
};

}  // namespace actionkit
