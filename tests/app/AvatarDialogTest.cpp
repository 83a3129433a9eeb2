// The avatar chooser in the app's scene: one row per built-in avatar at its
// place in the list, each with its own picture; only unlocked avatars can be
// chosen; a choice ticks at once and is saved on the device only when the
// chooser closes, after the page that opened it redrew.

#include <set>

#include "app/BuiltAppFixture.hpp"
#include "framework/SpriteLib.hpp"
#include "platform/ui/DataText.hpp"
#include "shell/PrefabManager.hpp"
#include "shell/VelmoraPage.hpp"
#include "stages/AppAvatarSelectDialog.hpp"
#include "stages/AppAvatarUnitPrefab.hpp"
#include "userdata/AppAvatar.hpp"

namespace builtapp {
namespace {

using stages::AppAvatarSelectDialog;
using stages::AppAvatarUnitPrefab;
using userdata::AppAvatar;

// The page that opens the chooser, counting its redraws.
struct OpenerPage : shell::VelmoraPage {
    int redraws = 0;
    void pageUpdate() override { ++redraws; }
};

class AvatarDialogTest : public BuiltAppFixture {
public:
    AvatarDialogTest() {
        user = setUser(true);
        // 10 download points from the player's own category, and nothing else.
        setCatalogue(0);
        auto& own = *catalogue::AppStageCategory::stageCategories->at(0);
        own.creatorUserId = user->identity.userId;
        own.downloadCount = 10;
        page = &scene.createObject("Opener").addComponent<OpenerPage>();
        dialog = pv->avatarSelectDialog.get();
    }
    AppAvatarUnitPrefab& row(size_t i) { return *dialog->itemPrefabs.at(i); }
    // A press and release on the object's centre.
    void press(GameObject& g) {
        const platform::Vec2 at = g.transform().worldPosition();
        events.push(platform::InputEvent::pointer(platform::InputEvent::Type::PointerDown, at));
        events.push(platform::InputEvent::pointer(platform::InputEvent::Type::PointerUp, at));
        driver.step();
    }
    // The rows whose box is ticked.
    std::vector<size_t> ticked() {
        std::vector<size_t> out;
        for (size_t i = 0; i < dialog->itemPrefabs.size(); ++i)
            if (row(i).checkbox->isChecked()) out.push_back(i);
        return out;
    }

    std::shared_ptr<userdata::User> user;
    OpenerPage* page = nullptr;
    AppAvatarSelectDialog* dialog = nullptr;
};

TEST_F(AvatarDialogTest, EveryBuiltInAvatarGetsARowAtItsPlaceWithItsOwnPicture) {
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->gameObject().activeSelf()) << "nothing opens it yet";
    dialog->open(page);
    driver.step();
    ASSERT_TRUE(dialog->gameObject().activeInHierarchy());
    ASSERT_EQ(dialog->itemPrefabs.size(), 34u);
    EXPECT_EQ(dialog->itemListGo->transform().size().y, 5200);
    std::set<std::vector<uint8_t>> pictures;
    for (size_t i = 0; i < 34; ++i) {
        SCOPED_TRACE(i);
        AppAvatarUnitPrefab& r = row(i);
        const AppAvatar* avatar = AppAvatar::values()[i];
        EXPECT_EQ(r.avatar, avatar);
        EXPECT_EQ(r.gameObject().parent(), dialog->itemListScalerGo.get());
        EXPECT_EQ(r.gameObject().transform().anchoredPosition,
                  (platform::Vec2{216, -22.4f - 150.f * static_cast<float>(i)}));
        EXPECT_EQ(r.gameObject().transform().localScale, (platform::Vec3{1, 1, 0}));
        EXPECT_EQ(r.avatarName->text(), avatar->nameJpn);
        EXPECT_TRUE(platform::isData(*r.avatarName)) << "names show as stored";
        EXPECT_EQ(r.avatarPredText->text(), avatar->predText);
        ASSERT_TRUE(r.avatarImage->sprite);
        EXPECT_EQ(r.avatarImage->sprite, avatar->imageSprite(qod));
        pictures.insert(r.avatarImage->sprite->texture->pixels());
    }
    EXPECT_EQ(pictures.size(), 34u) << "two avatars share a picture";

    dialog->open(page);
    driver.step();
    EXPECT_EQ(dialog->itemPrefabs.size(), 34u);
    EXPECT_EQ(dialog->itemListScalerGo->childCount(), 34u) << "the old rows are gone";
}

TEST_F(AvatarDialogTest, AChoiceTicksAtOnceAndIsSavedOnlyWhenTheDialogCloses) {
    dialog->open(page);
    driver.step();
    const size_t gorvinR = static_cast<size_t>(AppAvatar::OVIX_GORVIN_R.ordinal());
    EXPECT_EQ(ticked(), std::vector<size_t>{0}) << "the default, as none was chosen";
    for (size_t i = 0; i < 34; ++i) {
        SCOPED_TRACE(i);
        const bool unlocked = i == 0 || i == gorvinR;
        EXPECT_EQ(row(i).selectButton->interactable, unlocked);
        EXPECT_EQ(row(i).nongetEffect->activeSelf(), !unlocked);
    }
    const int64_t localSaves = vm->localSaveCount, serverSaves = vm->remoteAndLocalSaveCount;

    // A locked avatar's button does nothing.
    press(row(1).selectButton->gameObject());
    EXPECT_EQ(ticked(), std::vector<size_t>{0});
    EXPECT_EQ(user->config.avatar(), &AppAvatar::DEFAULT);

    row(gorvinR).onSelectButton();
    driver.step();
    EXPECT_EQ(user->config.avatar(), &AppAvatar::OVIX_GORVIN_R);
    EXPECT_EQ(ticked(), std::vector<size_t>{gorvinR});
    press(row(0).selectButton->gameObject());
    EXPECT_EQ(user->config.avatar(), &AppAvatar::DEFAULT);
    EXPECT_EQ(ticked(), std::vector<size_t>{0});
    row(gorvinR).onSelectButton();
    driver.step();
    EXPECT_EQ(vm->localSaveCount, localSaves) << "saved before the dialog closed";
    EXPECT_EQ(vm->remoteAndLocalSaveCount, serverSaves);

    const int redraws = page->redraws;
    press(*dialog->gameObject().findChild("Panel")->findChild("CloseButton"));
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    EXPECT_EQ(page->redraws, redraws + 1) << "the page shows the new avatar";
    EXPECT_EQ(vm->localSaveCount, localSaves + 1);
    EXPECT_EQ(vm->remoteAndLocalSaveCount, serverSaves) << "a device save only";
    EXPECT_EQ(user->config.avatarString, "OVIX_GORVIN_R");
}

// The chooser as each language draws it, open over the screen once its rows
// are laid; scripts/screens keeps the frame as avatar-ja.png / avatar-en.png.
class AvatarDialogInLanguageTest : public AvatarDialogTest, public ::testing::WithParamInterface<bool> {
public:
    // The system language is taken on the first frame.
    AvatarDialogInLanguageTest() {
        framework::Const::setSystemLanguage(GetParam() ? platform::SystemLanguage::English
                                                       : platform::SystemLanguage::Japanese);
    }
};

TEST_P(AvatarDialogInLanguageTest, OpensWithItsRowsInTheLanguage) {
    const bool english = GetParam();
    dialog->open(page);
    driver.run(30);
    ASSERT_EQ(framework::Const::locale(), english ? &framework::Locale::EN : &framework::Locale::JA);
    ASSERT_TRUE(dialog->gameObject().activeInHierarchy());
    ASSERT_EQ(dialog->itemPrefabs.size(), 34u);
    const AppAvatar& first = *AppAvatar::values()[0];
    EXPECT_EQ(row(0).avatarPredText->text(), english ? first.predTextEng : first.predText);
    screenshotIfAsked(english ? "avatar-en" : "avatar-ja");
}

INSTANTIATE_TEST_SUITE_P(Languages, AvatarDialogInLanguageTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

}  // namespace
}  // namespace builtapp
