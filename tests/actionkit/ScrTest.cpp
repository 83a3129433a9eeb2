// The render layer's image-sheet handle: its size, the sprites it hands out
// only once loaded, and a load through the asset reader from a real PNG.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "actionkit/QodImageFP.hpp"
#include "actionkit/Scr.hpp"
#include "actionkit/SectionProp.hpp"
#include "actionkit/SpriteWithOption.hpp"
#include "framework/Exceptions.hpp"
#include "framework/InOutManagerFP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/AssetStore.hpp"
#include "platform/services/ImageCodec.hpp"

using actionkit::Scr;
using actionkit::SectionProp;

namespace {

// Checks the sheet handle in its two forms: a bare holder of a size, and a handle to a picture
// that has no image until its load ends. Sizes are scaled by 8, so 960 by 540 gives 7680 by 4320.
// The load tests write a real PNG to a temporary folder, start the load as a task on a host
// component and step frames until the reader has delivered, failed or been left behind. The handle
// takes its image, width and height from a completed load, and asking for a sprite earlier throws.
TEST(Scr, BareSizeHolderScalesItsSizeToWorldUnits) {
    Scr screen(960, 540);
    EXPECT_EQ(screen.azieleMaximizedWidth(), 7680.0);
    EXPECT_EQ(screen.azieleMaximizedHeight(), 4320.0);
    // The size isn't checked, so a negative width is simply scaled.
    EXPECT_EQ(Scr(-3, 0).azieleMaximizedWidth(), -24.0);
    screen.bindTexture(17);
    EXPECT_EQ(screen.textureId, 17);
}

TEST(Scr, SpritesBeforeTheLoadAreAnErrorNotACrash) {
    const Scr sheet("graphic/hero.png", false, 1.0);
    // The null image is the sign of an unloaded handle; both sprite getters turn it into an
    // exception, as they do for a bare size holder.
    EXPECT_EQ(sheet.img, nullptr);
    EXPECT_THROW((void)sheet.sprite(), framework::InvalidOperationException);
    EXPECT_THROW((void)sheet.spriteWithOption(), framework::InvalidOperationException);
    EXPECT_THROW((void)Scr(960, 540).sprite(), framework::InvalidOperationException);
}

// An empty component that tasks can run on. It sits on its own object, so a load can still be
// driven when the reader's object is switched off.
struct Host : platform::Component {};

// Runs a load and keeps the message of a refused one.
platform::Task loadKeepingError(Scr& scr, framework::InOutManagerFP& io,
                                std::shared_ptr<actionkit::SectionMap> searchSec, std::string& error) {
    // The handle, the reader and the error string are held by reference across the suspension, so
    // they have to outlive the task. Other exception types pass through.
    try {
        co_await scr.load(io, std::move(searchSec));
    } catch (const framework::InvalidOperationException& e) {
        error = e.what();
    }
}

class ScrLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root / "assets" / "graphic");
        scene.setService<platform::AssetStore>(&store);
        // Polling the store in the input phase lets finished reads arrive as frames are stepped.
        scene.addInputPhase([this] { store.poll(); });
        io = &scene.createObject("io").addComponent<framework::InOutManagerFP>();
        host = &scene.createObject("host").addComponent<Host>();
        scene.finishBuild();
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // Paths are relative to the assets folder, just as the handle names them. A failed assertion
    // here ends this helper, not the calling test.
    void picture(const std::string& rel, int w, int h) {
        platform::Texture t(w, h);
        t.fill(platform::Color(0, 0.5f, 1));
        ASSERT_TRUE(platform::ImageCodec::savePng(t, root / "assets" / rel));
    }
    // Steps frames until the load has ended; its error, empty when it loaded.
    std::string load(Scr& scr, std::shared_ptr<actionkit::SectionMap> searchSec = nullptr) {
        std::string error;
        platform::TaskHandle h = host->startTask(loadKeepingError(scr, *io, std::move(searchSec), error));
        // The limit of 3000 frames turns a load that hangs into a failed check instead of an
        // endless loop.
        for (int i = 0; i < 3000 && h.running(); ++i) driver.step();
        EXPECT_TRUE(h.finished());
        return error;
    }

    // The process id and the test's name keep tests that run side by side out of each other's
    // folders.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("crossword-scr-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Members are built in this order: the store needs the root, the scene the clock and the
    // driver the scene.
    platform::AssetStore store{root};
    platform::FakeClock clock;
    platform::Scene scene{&clock};
    platform::HeadlessDriver driver{scene, &clock};
    // Both components belong to the scene; these are plain pointers set in SetUp.
    framework::InOutManagerFP* io = nullptr;
    Host* host = nullptr;
};

TEST_F(ScrLoadTest, LoadTakesTheSheetAndItsSize) {
    picture("graphic/hero.png", 40, 24);
    Scr scr("graphic/hero.png", false, 1.0);
    EXPECT_EQ(load(scr), "");
    ASSERT_NE(scr.img, nullptr);
    EXPECT_EQ(scr.width, 40);
    EXPECT_EQ(scr.height, 24);
    EXPECT_EQ(scr.azieleMaximizedWidth(), 320.0);
    EXPECT_EQ(scr.azieleMaximizedHeight(), 192.0);
    ASSERT_NE(scr.sprite(), nullptr);
    EXPECT_EQ(scr.sprite()->rect, (platform::Rect{0, 0, 40, 24}));
    // The pivot is a fraction of the height, counted from the bottom and one pixel in: (24 - 1) /
    // 24.
    EXPECT_EQ(scr.sprite()->pivot, (platform::Vec2{0, 23.f / 24})) << "anchored at the top-left corner";
    ASSERT_NE(scr.spriteWithOption(), nullptr);
    EXPECT_EQ(scr.spriteWithOption()->sprite, scr.sprite());
    EXPECT_EQ(scr.spriteWithOption()->width, 40);

    // A second handle to the same path gets the very same image object, not a copy.
    Scr again("graphic/hero.png", false, 1.0);
    EXPECT_EQ(load(again), "");
    EXPECT_EQ(again.img, scr.img) << "without a section map any cached sheet of the path will do";
}

TEST_F(ScrLoadTest, LoadPassesItsModeAndSectionsToTheReader) {
    picture("graphic/middle.png", 40, 24);
    Scr middle("graphic/middle.png", true, 1.0);
    EXPECT_EQ(load(middle), "");
    ASSERT_NE(middle.sprite(), nullptr);
    // In this mode the anchor is the middle: 40 / 2 = 20 across, and 24 - 1 - 12 = 11 up.
    EXPECT_FLOAT_EQ(middle.sprite()->pivot.x, 20.f / 40);
    EXPECT_FLOAT_EQ(middle.sprite()->pivot.y, 11.f / 24);

    auto sections = std::make_shared<actionkit::SectionMap>();
    // One 8 by 8 section is enough to make the request differ from the cached sheet, so a second
    // sheet has to be made for the same path.
    sections->set("part", SectionProp(0, 0, 8, 8, 4, 4));
    Scr cut("graphic/middle.png", true, 1.0);
    EXPECT_EQ(load(cut, sections), "");
    ASSERT_NE(cut.img, nullptr);
    EXPECT_NE(cut.img, middle.img) << "the cached sheet has other sections";
    EXPECT_TRUE(cut.img->sepaPropMap->matches(*sections));
    EXPECT_EQ(cut.width, 40) << "the size is the picture's, not a section's";
}

TEST_F(ScrLoadTest, ALoadTheReaderRefusesIsReported) {
    picture("graphic/hero.png", 40, 24);
    // Switching the reader's object off makes it refuse the load; the error must name the picture,
    // and the handle stays unloaded.
    io->gameObject().setActive(false);
    Scr scr("graphic/hero.png", false, 1.0);
    const std::string error = load(scr);
    EXPECT_NE(error.find("graphic/hero.png"), std::string::npos) << error;
    EXPECT_EQ(scr.img, nullptr);
    EXPECT_THROW((void)scr.sprite(), framework::InvalidOperationException);
}

TEST_F(ScrLoadTest, AStoppedLoadLeavesTheHandleUnloaded) {
    picture("graphic/hero.png", 40, 24);
    Scr scr("graphic/hero.png", false, 1.0);
    std::string error;
    platform::TaskHandle h = host->startTask(loadKeepingError(scr, *io, nullptr, error));
    // The load must still be waiting at this point, or the stop would have nothing to interrupt.
    ASSERT_TRUE(h.running());
    h.stop();
    // The reader goes on and delivers the sheet into storage the stopped load no longer reads.
    for (int i = 0; i < 50; ++i) driver.step();
    // Stopping raises nothing inside the task, so the error stays empty, and the size is left
    // untouched along with the image.
    EXPECT_EQ(scr.img, nullptr);
    EXPECT_EQ(scr.width, 0);
    EXPECT_EQ(error, "");
    // The reader still finishes its work and keeps the sheet in its cache, where a later load of
    // the path can find it.
    ASSERT_NE(io->loadedImageMap.get("graphic/hero.png"), nullptr);
    EXPECT_EQ(io->loadedImageMap.get("graphic/hero.png")->size(), 1u);
}

}  // namespace
