// The end of the app's start-up hands the scene's materials to the sprite
// layer; without a material holder the start-up still ends.

#include <gtest/gtest.h>

#include "actionkit/FightMaterialType.hpp"
#include "actionkit/Renders.hpp"
#include "app/BuiltAppFixture.hpp"
#include "framework/QodSystem.hpp"
#include "platform/engine/Log.hpp"
#include "shell/MaterialManager.hpp"

using actionkit::FightMaterialType;
using actionkit::Renders;

namespace {

// Steps the built app through its start-up until hadInitialized is set, then compares the static
// Renders state and the FightMaterialType values with the materials on the scene's tagged holder.
// The second test removes the holder from qod before stepping and expects a log message and null
// materials instead.
class SpriteMaterialsStartupTest : public builtapp::BuiltAppFixture {
protected:
    // Renders is static, so it is cleared before the load begins. The catalogue is set before the
    // logo is activated, because that activation starts the load.
    SpriteMaterialsStartupTest() {
        Renders::reset();
        setCatalogue(1);
        // The logo page starts the load.
        vm->logo->setActive(true);
    }
    // Clears the static state again so that no material pointer from this scene is left for the
    // next test.
    ~SpriteMaterialsStartupTest() override { Renders::reset(); }
    shell::MaterialManager& holder() {
        return *scene.findWithTag("MaterialManager")->getComponent<shell::MaterialManager>();
    }
};

TEST_F(SpriteMaterialsStartupTest, TheTenMaterialsAreTheHoldersAndTheGreyOneIsNotTaken) {
    // Taken while the material is still null, to show later that the value looks its material up
    // on each call and does not keep the early null.
    const FightMaterialType* readBefore = &FightMaterialType::INV_PURPLE;
    EXPECT_EQ(readBefore->material(), nullptr);
    ASSERT_TRUE(stepUntil([&] { return qod->hadInitialized; }, 600));
    shell::MaterialManager& m = holder();
    const Renders::State& s = Renders::state();
    EXPECT_EQ(s.defMat, m.defMaterial);
    EXPECT_EQ(s.invRedMat, m.invRedMat);
    EXPECT_EQ(s.invBlueMat, m.invBlueMat);
    EXPECT_EQ(s.invGreenMat, m.invGreenMat);
    EXPECT_EQ(s.invYellowMat, m.invYellowMat);
    EXPECT_EQ(s.invLightBlueMat, m.invLightBlueMat);
    EXPECT_EQ(s.invLightGreenMat, m.invLightGreenMat);
    EXPECT_EQ(s.invPurpleMat, m.invPurpleMat);
    EXPECT_EQ(s.invOrangeMat, m.invOrangeMat);
    EXPECT_EQ(s.invBlackMat, m.invBlackMat);
    ASSERT_TRUE(m.disableGrayMat);
    for (const FightMaterialType* t : FightMaterialType::values()) {
        ASSERT_NE(t->material(), nullptr) << t->name();
        EXPECT_NE(t->material(), m.disableGrayMat) << t->name();
    }
    EXPECT_EQ(readBefore->material(), m.invPurpleMat) << "a value read before gives the prepared material";
    EXPECT_EQ(m.invRedMat->kind, platform::MaterialKind::Inverted);
    EXPECT_EQ(m.disableGrayMat->kind, platform::MaterialKind::Grey);
    EXPECT_EQ(Renders::WIDTH(), 960) << "the main camera's view";
    EXPECT_EQ(Renders::HEIGHT(), 540);
}

TEST_F(SpriteMaterialsStartupTest, WithoutAHolderTheStartUpStillEnds) {
    platform::LogCapture log;
    // Has to happen before the first step, since the start-up reads the holder while it runs.
    qod->materialManager = nullptr;
    ASSERT_TRUE(stepUntil([&] { return qod->hadInitialized; }, 600));
    EXPECT_TRUE(log.contains("no material holder"));
    EXPECT_EQ(Renders::state().defMat, nullptr);
    EXPECT_EQ(FightMaterialType::DEFAULT.material(), nullptr);
}

}  // namespace
