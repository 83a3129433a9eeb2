// The camera: following its objects a quarter of the way per run inside the
// scene's limits, world to screen positions, keys, and its requests for
// objects on the ground and their shadows.

#include <limits>
#include <vector>

#include "actionkit/CameraR.hpp"
#include "actionkit/SpriteLayerFixture.hpp"
#include "framework/Exceptions.hpp"

using namespace actionkit;

namespace {

// Stands in for a followed object, with a fixed place and facing.
class Owner : public CoordAndDirProvider {
public:
    Owner(Dim3 at, bool left) : at_(at), left_(left) {}
    Dim3 ggetLandFixedCoord() const override { return at_; }
    bool isLeft() const override { return left_; }

private:
    Dim3 at_;
    bool left_;
};

class CameraTest : public spritelayer::SpriteLayerTest {};

TEST_F(CameraTest, TheRegionFollowsAQuarterOfTheWayInsideTheLimits) {
    struct Case {
        const char* what;
        std::vector<Owner> owners;
        Dim3 limit, start;
        Dim3 focus;
        std::vector<Dim3> regions;  // after each run
    };
    // The region is 7200 wide and 4000 high, so its target corner is the focus less 3600 and 2000.
    // Facing right, the target is 1500 and -1850; a quarter of the way from 0 and 3000 gives 375
    // and 1787.5. With nothing to follow, x would go below 0 and is held there.
    const std::vector<Case> cases = {
        {"nothing to follow",
         {},
         {10000, 0, 100000},
         {0, 0, 3000},
         {0, 0, 3000},
         {{0, 0, 2500}, {0, 0, 2125}}},
        {"one object facing right",
         {Owner({5000, 600, 0}, false)},
         {10000, 0, 100000},
         {0, 0, 3000},
         {5100, 0, 150},
         {{375, 0, 1787.5}}},
        {"one object facing left",
         {Owner({5000, 600, 0}, true)},
         {10000, 0, 100000},
         {0, 0, 3000},
         {4900, 0, 150},
         {{325, 0, 1787.5}}},
        {"a region larger than the limits",
         {Owner({5000, 600, 0}, false)},
         {5000, 0, 3000},
         {0, 0, 3000},
         {5100, 0, 150},
         {{0, 0, 1787.5}, {0, 0, 878.125}}},
        {"from the origin it jumps to its target",
         {Owner({5000, 600, 0}, false)},
         {10000, 0, 100000},
         {0, 0, 0},
         {5100, 0, 150},
         {{1500, 0, -1850}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CameraR cam(sm);
        // The camera is given the addresses of the owners inside cases, which must outlive it; o
        // has to be a reference, as a copy would leave dangling pointers.
        for (const Owner& o : c.owners) cam.catchOwners.push_back(&o);
        cam.bindLimitCoord(c.limit);
        cam.roiLT = c.start;
        EXPECT_EQ(cam.calcCenter(), c.focus);
        // Each run starts from the region the last one left, so the second expected value builds
        // on the first: 2500 + (1000 - 2500) / 4 = 2125.
        for (const Dim3& want : c.regions) {
            cam.runAndRunChildren();
            EXPECT_EQ(cam.roiLT, want);
        }
    }
}

TEST_F(CameraTest, ScreenPositionsKeysAndTheRegionsCorners) {
    CameraR cam(sm);
    cam.roiLT = Dim3(0, 0, 0);
    // Eight world units make one screen unit: 800 / 8 = 100 and 400 / 8 = 50. Moving the region
    // right by 8 therefore shifts the result left by 1.
    EXPECT_EQ(cam.getDrawPos({800, 400, 0}), Dim3(100, 0, 50));
    cam.roiLT = Dim3(8, 0, 0);
    EXPECT_EQ(cam.getDrawPos({800, 400, 0}), Dim3(99, 0, 50));
    // The 2D form takes its vertical position from z, where getDrawPos above was given it in y.
    EXPECT_EQ(cam.getDrawPosFrom2D({808, 0, 400}), Dim3(100, 0, 50));
    // The right and bottom corner is the last position inside the region, hence 7199 and 3999
    // rather than 7200 and 4000.
    EXPECT_EQ(cam.roiRB(), Dim3(8 + 7199, 0, 3999));
    EXPECT_EQ(cam.coord2DofRB(), Dim3(7199, 0, 3999));

    // The count is static and goes on across cameras, so it is reset here to make the keys
    // predictable. Only its last digit shows in the key, so the eleventh repeats the first.
    CameraR::count = 0;
    std::vector<std::string> keys;
    for (int i = 0; i < 11; ++i) keys.push_back(CameraR(sm).uniqueKey());
    EXPECT_EQ(keys.front(), "camera0");
    EXPECT_EQ(keys[9], "camera9");
    EXPECT_EQ(keys.back(), "camera0") << "the eleventh camera";
    CameraR::count = std::numeric_limits<int>::max();
    CameraR wrapping(sm);
    EXPECT_EQ(CameraR::count, std::numeric_limits<int>::min()) << "the count wraps";
    EXPECT_EQ(CameraR(sm).uniqueKey().substr(0, 6), "camera");
    CameraR::count = 0;

    // Building a camera on a manager without a screen works; the error comes only when it runs.
    ScrManagerFP bare(ScrManagerFP::SmArg{0, nullptr, 0});
    CameraR blind(bare);
    EXPECT_THROW(blind.run(), framework::InvalidOperationException) << "no screen size";
}

TEST_F(CameraTest, RequestsForObjectsOnTheGroundAndTheirShadows) {
    CameraR cam(sm);
    cam.roiLT = Dim3(0, 0, 0);
    Owner left({800, 400, 0}, true);
    auto [info, key] = cam.createRenderToInfoPlane(left, "body", {0, 0, 80});
    EXPECT_EQ(key, "body");
    EXPECT_EQ(info->posX, 100);
    // The height of 80 lifts the image by 80 / 8 = 10, from 50 to 40, while the depth below stays
    // that of the ground.
    EXPECT_EQ(info->posY, 40);
    EXPECT_EQ(info->depth, 400) << "the ground y";
    EXPECT_TRUE(info->xrev) << "the facing";
    EXPECT_EQ(info->sm, &sm);

    cam.drawAdditional(sheet, "shade", {3600, 2000, 0}, 0.5);
    // A count of one also shows that createRenderToInfoPlane only returned its request and queued
    // nothing.
    ASSERT_EQ(sm.renderInfos.size(), 1u);
    const RenderToInfo& t = *sm.renderInfos[0].to->toInfo;
    EXPECT_EQ(t.depth, CameraR::SHADE_DEFAULT_DEPTH);
    EXPECT_EQ(t.zoomX, 0.5);
    EXPECT_EQ(t.zoomY, 0.5);
    EXPECT_EQ(t.posX, 450);
    EXPECT_EQ(t.posY, 250);
    EXPECT_EQ(sm.renderInfos[0].from->spriteWithOption, sheet->img->defaultSpriteWithOption());
    // The manager's run turns the queued request into a renderer, whose transform can then be
    // checked.
    sm.run();
    ASSERT_NE(rendererOf("shade"), nullptr);
    EXPECT_EQ(rendererOf("shade")->transform().localScale.x, 0.5f);
    EXPECT_NEAR(rendererOf("shade")->transform().z, 500 - 0.01 * 1, 1e-3)
        << "behind everything on the ground";
}

}  // namespace
