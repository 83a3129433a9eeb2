// Built-in stage "01" opened the way the stage select opens it and played to
// the clear menu by typing its words on the keyboard, with screenshots of the
// grid in the middle of the game and of the clear menu; and a suspended game
// that survives the app being stopped, at the level of the device save.

#include "app/GamePageFixture.hpp"

#include "userdata/SaveManager.hpp"

namespace gametest {
namespace {

using PlayThroughTest = GamePageFixture;

// The pixel under a logical point of the 960 x 540 screen.
Color pixelAt(const Texture& px, Vec2 logical) {
    return px.pixel(static_cast<int>(logical.x + 480), static_cast<int>(270 - logical.y));
}

TEST_F(PlayThroughTest, BuiltInStage01IsTypedToItsClearMenu) {
    open("01");
    driver.step();
    // A wrong letter at the end of ロシア: the row is marked NG.
    select(4, 8);
    type(2, "ka");
    driver.step();
    ASSERT_EQ(cell(4, 8)->nowWord, "か");
    auto px = screenshot("cw-play-midgame.png");
    ASSERT_TRUE(px);
    const Vec2 editable = widget(4, 4).transform().worldPosition();
    const Vec2 opened = widget(4, 5).transform().worldPosition();
    const Vec2 empty = widget(0, 0).transform().worldPosition();
    Color lit = pixelAt(*px, editable + Vec2{0, 14});
    EXPECT_GT(lit.g, 0.8f) << "an empty editable cell of the selected word: white, lit blue";
    EXPECT_GT(lit.b, lit.r);
    Color given = pixelAt(*px, opened + Vec2{12, 12});
    EXPECT_LT(given.r, given.b) << "a given cell is tinted blue";
    EXPECT_LT(pixelAt(*px, empty).r, 0.35f) << "an empty place is the dark board";
    EXPECT_TRUE(widget(2, 8).okng[0]->activeSelf()) << "the wrong row's mark";
    EXPECT_EQ(widget(2, 8).okngText[0]->text(), "NG");

    // The column word from its first cell fills both missing letters.
    select(4, 3);
    type(1, "indoneshia");
    EXPECT_EQ(letters({{4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}}), "イんドネシあ");
    ASSERT_TRUE(page->clearing());
    runSeconds(3.0);
    ASSERT_TRUE(page->clearMenuGo->activeSelf());
    EXPECT_TRUE(record()->cleared());
    px = screenshot("cw-play-clear-menu.png");
    ASSERT_TRUE(px);
    EXPECT_GT(pixelAt(*px, {190, -150}).r, 0.9f) << "the clear menu's white panel on the right";
    EXPECT_LT(pixelAt(*px, empty).r, 0.35f) << "the grid stays in view";

    GameObject* go = page->clearMenuGo->findInChildren("GoStageButton");
    ASSERT_NE(go, nullptr);
    clickObject(*go);
    runSeconds(1.0);
    EXPECT_EQ(vm->currentPage, &VPT::APP_STAGE_CATEGORY_SEL);
    EXPECT_FALSE(vm->hitAndBlow->activeSelf());
}

TEST_F(PlayThroughTest, ASuspendedGameSavedOnTheDeviceComesBackWithItsCells) {
    open("01");
    select(4, 4);
    type(2, "n");
    ASSERT_EQ(cell(4, 4)->nowWord, "ん");
    ASSERT_TRUE(user->appHistory.resumeDatas.containsKey("official_country.01"));

    // The device save the raised counter asks for, run here directly.
    auto* save = built.saveManager;
    save->playerdataLoaded = true;
    auto local = [](userdata::SaveManager* s) -> Task {
        Task t = s->localSave(false);
        co_await t;
    };
    save->startTask(local(save));
    driver.run(5);

    // The app stopped: a new record read back from the device.
    auto loaded = save->localLoad();
    ASSERT_TRUE(loaded);
    auto kept = std::dynamic_pointer_cast<catalogue::CwResumeData>(
        loaded->appHistory.resumeDatas.get("official_country.01"));
    ASSERT_TRUE(kept);
    bool entered = false;
    for (const auto& s : kept->wordFrames)
        if (s.crossWordFieldX == 4 && s.crossWordFieldY == 4) entered = s.nowWord == "ん";
    EXPECT_TRUE(entered);

    vm->pageChangeAction(&VPT::APP_STAGE_CATEGORY_SEL);
    driver.step();
    built.qod->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, loaded);
    user = loaded;
    open("01");
    EXPECT_EQ(cell(4, 4)->nowWord, "ん") << "the entered cell is back";
    EXPECT_EQ(cell(4, 8)->nowWord, "");
}

}  // namespace
}  // namespace gametest
