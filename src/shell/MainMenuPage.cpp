/*
 * Builds the main menu, sends its clicks to the view manager or to dialogs on the page itself, and
 * does the work due when the menu shows. install creates the widgets and wires them. pageUpdate
 * waits for the menu data; then it raises the save counters, fills the profile card, closes the
 * page's dialogs and may start inboxCheck, which fetches presents, saves them and only then
 * confirms them to the server. What must outlast the page object is kept in viewParam, while the
 * first flag and the delete countdown belong to the page.
 */
#include "shell/MainMenuPage.hpp"

#include "catalogue/AppSettings.hpp"
#include "framework/Const.hpp"
#include "framework/Lstring.hpp"
#include "framework/QodSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/ButtonAudioCreator.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VPT.hpp"
#include "shell/VelmoraGuiAnimation.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "userdata/Friend.hpp"
#include "userdata/PresentType.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

namespace shell {

using framework::Lstrings;
using platform::Color;
using platform::Task;
using platform::UiBuilder;

namespace {
constexpr float kPageFade = 0.25f;
}  // namespace

// install does not set viewManager, so the listeners test it at the moment of the click; without
// one, a click that needs it has no effect.
MainMenuPage& MainMenuPage::install(platform::Scene& scene, platform::GameObject& page,
                                    framework::QodSystem* qod) {
    if (platform::GameObject* p = page.findChild("Placeholder")) scene.destroy(*p);
    auto& m = page.addComponent<MainMenuPage>();
    shellLabel(scene, &page, "Heading", Lstrings::en("メインメニュー", "Main Menu"), {0, 186}, {600, 44}, 30,
               ShellStyle::bar);

    auto play = shellButton(scene, &page, "StageButton", Lstrings::en("ステージで遊ぶ", "Play a Stage"),
                            {-170, 96}, {340, 96}, qod);
    play.label.fontSize = 32;
    play.button.onClick.addListener([&m] { m.goStage(); });
    auto create = shellButton(scene, &page, "CreateButton", Lstrings::en("ステージを作る", "Create Stages"),
                              {-170, -4}, {340, 72}, qod);
    create.image.color = Color::rgb8(46, 150, 110);
    create.button.onClick.addListener([&m] { m.goCreate(); });

    auto other =
        shellButton(scene, &page, "OtherButton", Lstrings::en("その他", "Other"), {190, 118}, {240, 52}, qod);
    other.button.onClick.addListener([&m] {
        if (m.viewManager) m.viewManager->openOtherMenuDialog();
    });
    auto rules =
        shellButton(scene, &page, "RulesButton", Lstrings::en("ルール", "Rules"), {190, 58}, {240, 52}, qod);
    rules.button.onClick.addListener([&m] {
        if (m.viewManager) m.viewManager->openTutorialDialog();
    });
    auto del = shellButton(scene, &page, "UserDeleteButton", Lstrings::en("ユーザー削除", "Delete User"),
                           {190, -2}, {240, 52}, qod);
    del.image.color = Color::rgb8(150, 156, 170);
    del.button.onClick.addListener([&m] { m.openUserDeleteDialog(); });

    // The banner stays opaque; its pulse fades a highlight over it.
    auto& banner = UiBuilder::panel(scene, &page, "OvixFightBanner", {190, -74}, {240, 52},
                                    Color::rgb8(190, 56, 48), 10);
    auto& glow = UiBuilder::panel(scene, &banner.gameObject(), "OvixFightImage", {0, 0}, {240, 52},
                                  Color::rgb8(236, 96, 80), 10);
    // The glow covers the whole banner, so it must let clicks through to the button on the banner
    // behind it; the text does the same.
    glow.raycastTarget = false;
    // The name of the maker's other game, as it stands.
    platform::markAsData(UiBuilder::label(scene, &banner.gameObject(), "Text", "OVIX FIGHT", {0, 0},
                                          {240, 52}, 26, Color::white))
        .raycastTarget = false;
    auto& bannerButton = banner.gameObject().addComponent<platform::Button>();
    bannerButton.onClick.addListener([&m] {
        if (m.viewManager) m.viewManager->goOvixFight();
    });
    m.ovixFightImage = &glow;

    // The card's profile view comes from the social layer; the app adds it.
    UiBuilder::node(scene, &page, "Profile", {-170, -74}, {340, 52});

    // The pages that no menu of their own reaches yet; each opens what stands there now.
    struct Entry {
        const char* name;
        framework::Lstring caption;
        void (ViewManager::*open)();
    };
    const Entry entries[] = {
        {"DataButton", Lstrings::en("データ", "Data"), &ViewManager::openDataMenuDialog},
        {"FriendsButton", Lstrings::en("フレンド", "Friends"), &ViewManager::goFriendList},
        {"RankingButton", Lstrings::en("ランキング", "Ranking"), &ViewManager::goRanking},
        {"SettingsButton", Lstrings::en("設定", "Settings"), &ViewManager::goConfig},
    };
    for (size_t i = 0; i < std::size(entries); ++i) {
        // Centres fall at -255, -85, 85 and 255; with buttons 156 wide that leaves gaps of 14.
        auto b = shellButton(scene, &page, entries[i].name, entries[i].caption,
                             {-255 + 170.f * static_cast<float>(i), -160}, {156, 52}, qod);
        b.image.color = Color::rgb8(90, 104, 130);
        // open is copied into the listener because the entries array is gone once install returns.
        b.button.onClick.addListener([&m, open = entries[i].open] {
            if (m.viewManager) (m.viewManager.get()->*open)();
        });
    }

    DialogFrame del2 = dialogFrame(scene, &page, "UserDeleteDialog",
                                   Lstrings::en("ユーザー削除", "Delete User"), {560, 320});
    shellLabel(scene, &del2.panel, "Warning",
               Lstrings::en("すべてのデータが消えます。<br>元には戻せません。",
                            "All your data will be deleted.<br>This cannot be undone."),
               {0, 60}, {520, 70}, 22);
    // The caption is left empty because showDeleteCount writes it when the dialog opens. This
    // button does not come from shellButton, so its ButtonAudioCreator is added by hand.
    auto deleteButton = UiBuilder::button(scene, &del2.panel, "DeleteClickButton", "", {0, -30}, {300, 70},
                                          Color::rgb8(200, 60, 60));
    deleteButton.object.addComponent<ButtonAudioCreator>().QOD = qod;
    deleteButton.button.onClick.addListener([&m] { m.clickUserDelete(); });
    m.userDeleteDialogText = &deleteButton.label;
    auto closeDelete = shellButton(scene, &del2.panel, "CloseButton", Lstrings::en("閉じる", "Close"),
                                   {0, -116}, {180, 48}, qod);
    closeDelete.button.onClick.addListener([&m] { m.closeUserDeleteDialog(); });
    m.userDeleteDialog = &del2.object;

    DialogFrame otherFrame =
        dialogFrame(scene, &page, "OtherDialog", Lstrings::en("その他", "Other"), {420, 200});
    shellButton(scene, &otherFrame.panel, "CloseButton", Lstrings::en("閉じる", "Close"), {0, -54}, {180, 48},
                qod)
        .button.onClick.addListener([&m] { m.closeOther(); });
    m.otherDialog = &otherFrame.object;
    platform::GameObject& battle = scene.createObject("BattlePrepareDialog", &page);
    battle.setActive(false);
    m.battlePrepareDialog = &battle;
    return m;
}

const VPT* MainMenuPage::pageType() const {
    return &VPT::MAIN_MENU;
}

// Runs at each redraw. Before the menu data is loaded it returns without touching first, so the
// first full redraw still counts as the first.
void MainMenuPage::pageUpdate() {
    if (!QOD || !QOD->menuDataLoadComplete()) return;
    auto u = user();
    if (viewParam) {
        viewParam->netWorkStateMessageShow = true;
        viewParam->onNetworkStateUpdate();
    }
    if (viewManager) {
        // The first full redraw raises the counter for remote and local saves, later ones the
        // local counter: three redraws add 1 and 2. The test must come before first is cleared
        // below.
        if (first)
            viewManager->remoteAndLocalSaveCount += 1;
        else
            viewManager->localSaveCount += 1;
    }
    if (profile && u) profile->bindAndOpen(this, u->asFriendData());
    first = false;
    if (viewManager) viewManager->closeFriendBoxExcessDialog();
    if (saveManager) startTask(saveManager->getServerDateAndLoginCountChange([](std::string) {}));
    // Waiting messages go before the inbox check. serverInboxChecked is left as it is then, so a
    // later redraw with no messages left can still run the check.
    if (viewParam && viewParam->flagDoneMessages.empty()) {
        if (viewManager) viewManager->loadingCoroutine(inboxCheck());
    } else if (viewManager) {
        viewManager->openFlagDoneDialog();
    }
    ViewManagers::setActive(battlePrepareDialog, false);
    ViewManagers::setActive(otherDialog, false);
    ViewManagers::setActive(userDeleteDialog, false);
    if (viewManager && ovixFightImage)
        ImageFadeToggle(*viewManager, ovixFightImage.get()).animeStartCoroutine(5);
    // Offered at each full redraw until the user's config says it was opened; this method does not
    // set that flag.
    if (u && !u->config.tutorialOpened && viewManager) viewManager->openTutorialDialog();
}

Task MainMenuPage::inboxCheck() {
    if (!viewParam || viewParam->serverInboxChecked) co_return;
    // Set before the first wait, so a redraw during the request cannot start a second check.
    viewParam->serverInboxChecked = true;
    auto u = user();
    if (!u || !saveManager) co_return;
    std::vector<std::string> lines;
    // Both values are copied before the waits, so the confirmation at the end names the same user
    // as the request.
    const std::string userId = u->identity.userId;
    const int64_t pwbase = u->identity.accessPassBaseLong();
    Task receive = saveManager->receiveAllPresent(
        userId, pwbase, [&lines](std::vector<std::string> l) { lines = std::move(l); });
    co_await receive;
    if (!lines.empty()) {
        userdata::ServerPresent(lines).receiveTo(QOD.get(), *u);
        // The server drops what it is told was received: only a record saved on
        // the device with the presents in it may say so. Otherwise they come again.
        auto saved = userdata::SaveManager::SaveOutcome::Failed;
        // saved starts as Failed, so a save that ends without reporting an outcome is treated as
        // not saved, and the presents are not confirmed.
        Task save = saveManager->save(
            false, false, [](bool) {}, [](bool) {},
            [&saved](userdata::SaveManager::SaveOutcome o) { saved = o; });
        co_await save;
        if (saved != userdata::SaveManager::SaveOutcome::Saved) co_return;
    }
    Task done = saveManager->receivePresentComplete(userId, pwbase);
    co_await done;
}

void MainMenuPage::goStage() {
    if (!viewManager) return;
    viewManager->pageChangeStartCoroutine(
        catalogue::AppSettings::categorySelectPageOn ? &VPT::APP_STAGE_CATEGORY_SEL : &VPT::APP_STAGE_SEL,
        kPageFade);
}

void MainMenuPage::goCreate() {
    if (viewManager) viewManager->pageChangeStartCoroutine(&VPT::APP_STAGE_CREATE, kPageFade);
}

// Shows the frame built on this page; the Other button itself goes to the view manager's
// openOtherMenuDialog.
void MainMenuPage::openOther() {
    ViewManagers::setActive(otherDialog, true);
}

void MainMenuPage::closeOther() {
    ViewManagers::setActive(otherDialog, false);
}

// The count starts afresh at each opening, so clicks made before a close do not add up with later
// ones. It is set before showDeleteCount, which prints it.
void MainMenuPage::openUserDeleteDialog() {
    if (viewManager) viewManager->remoteAndLocalSaveCount += 1;
    ViewManagers::setActive(userDeleteDialog, true);
    deleteClickRestCnt = DELETE_CLICKS;
    showDeleteCount();
}

void MainMenuPage::showDeleteCount() {
    if (userDeleteDialogText)
        userDeleteDialogText->setText(
            framework::Lstrings::en("削除する<br>あと{0}回クリック", "Delete<br>Clicks left: {0}")
                .format(deleteClickRestCnt)
                .toString());
}

// Counts down and acts on the click that finds 1. From 3, the first two clicks show 2 and 1, and
// the third starts the deletion and closes the dialog. The count is then 0, so a further click
// cannot start it again until the dialog is reopened.
void MainMenuPage::clickUserDelete() {
    const int before = deleteClickRestCnt;
    deleteClickRestCnt -= 1;
    if (before == 1) {
        if (viewManager && saveManager) viewManager->loadingCoroutine(saveManager->userDeleteTask());
        closeUserDeleteDialog();
        return;
    }
    showDeleteCount();
}

void MainMenuPage::closeUserDeleteDialog() {
    ViewManagers::setActive(userDeleteDialog, false);
}

// Clears selectedFriend, so that a friend chosen earlier does not carry over into this dialog;
// openFriendBattlePrepare opens the same dialog and leaves the choice in place.
void MainMenuPage::openSomeoneBattlePrepare() {
    if (viewParam) viewParam->selectedFriend.reset();
    ViewManagers::setActive(battlePrepareDialog, true);
}

void MainMenuPage::closeSomeoneBattlePrepare() {
    ViewManagers::setActive(battlePrepareDialog, false);
}

void MainMenuPage::openFriendBattlePrepare() {
    ViewManagers::setActive(battlePrepareDialog, true);
}

void MainMenuPage::onOkButtonClick() {
    if (viewManager) viewManager->pageUpdateCount += 1;
}

// install fills these references except profile, which stays empty until it is set from outside;
// pageUpdate tests it for that reason.
void MainMenuPage::visitRefs(platform::RefVisitor& v) {
    VelmoraPage::visitRefs(v);
    v(battlePrepareDialog);
    v(otherDialog);
    v(ovixFightImage);
    v(profile);
    v(userDeleteDialog);
    v(userDeleteDialogText);
}

}  // namespace shell
