/*
 * Builds the app's object tree in one pass and returns handles to its main parts. Singletons come
 * first, on tagged objects, and are then linked to one another by address; the visible parts
 * follow as full-screen layers for pages, dialogs, overlays, the tap mark and the fade. Pieces
 * that other code must reach are stored in fields of the view manager, the persistent view or the
 * view parameters, and most button listeners call back into the view manager. Order matters: page
 * objects are created early from a table, row templates next, and page contents are installed into
 * those objects near the end.
 */
#include "app/AppScene.hpp"

#include <utility>
#include <vector>

#include "app/StartupLoad.hpp"
#include "framework/LocalizedText.hpp"
#include "framework/QodSystem.hpp"
#include "framework/SpriteLib.hpp"
#include "modes/ClQaPrefab.hpp"
#include "modes/ClResumeData.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/AssetStore.hpp"
#include "platform/ui/AdService.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/ReviewService.hpp"
#include "platform/ui/ScreenFade.hpp"
#include "shell/AudioManager.hpp"
#include "shell/BilingualLabel.hpp"
#include "shell/ButtonAudioCreator.hpp"
#include "shell/ConfigPage.hpp"
#include "shell/FadeManager.hpp"
#include "shell/FlagDoneDialog.hpp"
#include "shell/ForceRenderRate.hpp"
#include "shell/KeyCommands.hpp"
#include "shell/Loading_MainMenu.hpp"
#include "shell/LogoPage.hpp"
#include "shell/MainMenuPage.hpp"
#include "shell/MaterialManager.hpp"
#include "shell/OtherMenuDialog.hpp"
#include "shell/PersistentView.hpp"
#include "shell/PrefabManager.hpp"
#include "shell/RankingFriendDetailPrefab.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/StandInSounds.hpp"
#include "shell/TapEffect.hpp"
#include "shell/TitlePage.hpp"
#include "shell/TutorialDialog.hpp"
#include "shell/TutorialManager.hpp"
#include "shell/UserInitDialog.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "social/AgreementDialog.hpp"
#include "social/ExtendExecDialog.hpp"
#include "social/ExtendSaveCompletePage.hpp"
#include "social/ExtendSavePage.hpp"
#include "social/FooterWithNews.hpp"
#include "social/FriendBoxDialogs.hpp"
#include "social/FriendDetailOrRemoveDialog.hpp"
#include "social/FriendListPage.hpp"
#include "social/FriendSelDialog.hpp"
#include "social/MaintenanceDialog.hpp"
#include "social/NetworkNgDialog.hpp"
#include "social/NewsDialog.hpp"
#include "social/ProfilePage.hpp"
#include "stages/AppAvatarSelectDialog.hpp"
#include "stages/AppAvatarUnitPrefab.hpp"
#include "stages/AppRankingPage.hpp"
#include "stages/AppResumeDataPrefab.hpp"
#include "stages/AppResumeListPage.hpp"
#include "stages/AppStageCategoryDetailPrefab.hpp"
#include "stages/AppStageCategoryListPage.hpp"
#include "stages/AppStageCreatePage.hpp"
#include "stages/AppStageIconPrefab.hpp"
#include "stages/AppStageSelect.hpp"
#include "stages/SelectOneMenuUnitPrefab.hpp"
#include "stages/crossword/CwGamePage.hpp"
#include "userdata/AdminServiceManager.hpp"
#include "userdata/AppConfiguration.hpp"
#include "userdata/GoogleAds.hpp"
#include "userdata/NewsManager.hpp"
#include "userdata/RankingManager.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/StoreReviewManager.hpp"

namespace app {

using namespace shell;
using framework::Lstring;
using framework::Lstrings;
using platform::Color;
using platform::GameObject;
using platform::Scene;
using platform::TextAnchor;
using platform::Transform;
using platform::UiBuilder;
using platform::Vec2;

namespace {

// Positions in this code are offsets of an object's centre from its parent's centre, with y
// pointing up. The screen therefore runs from -W/2 to W/2 and from -H/2 to H/2, and an object
// flush with an edge is placed half its own size inside it.
constexpr float W = Transform::kScreenWidth;
constexpr float H = Transform::kScreenHeight;
constexpr Vec2 kButtonSize{180, 52};
// The height also places the page titles: half of it plus 30 puts a title just above an open
// dialog of this size.
constexpr Vec2 kMessageDialog{560, 300};

// The name and the tag are the same string, so one literal serves both. Without a parent the
// object is created with a null parent, as the singletons are.
GameObject& tagged(Scene& scene, const std::string& tag, GameObject* parent = nullptr) {
    GameObject& g = scene.createObject(tag, parent);
    g.setTag(tag);
    return g;
}

// Each layer has its own canvas, so stacking between layers follows the order number and not the
// order of creation. Within a layer it is creation order that counts, with later children drawn
// over earlier ones.
GameObject& layer(Scene& scene, std::string name, int order) {
    GameObject& g = UiBuilder::node(scene, nullptr, std::move(name), {0, 0}, {W, H});
    g.addComponent<platform::Canvas>().sortingOrder = order;
    return g;
}

// A page object: the whole screen, with its stand-in title in the upper part
// (above where dialogs open).
GameObject& pageObject(Scene& scene, GameObject* parent, std::string name, const Lstring& title,
                       float titleY) {
    GameObject& page = UiBuilder::node(scene, parent, std::move(name), {0, 0}, {W, H});
    // The title is 60 high and leaves 40 free at each side of the screen. It is a child of the
    // page, so it shows and hides together with it.
    shellLabel(scene, &page, "Placeholder", title, {0, titleY}, {W - 80, 60}, 36, ShellStyle::mutedText);
    return page;
}

// A dialog that says one thing and closes with its button.
struct MessageDialog {
    // The members are references into objects the scene holds, so the struct may be copied and
    // returned freely but is only usable while those objects exist.
    GameObject& object;
    platform::Label& message;
    platform::ButtonParts button;
};
// The message starts without text and the button without a listener for closing. The caller must
// supply both, through the references in the result.
MessageDialog messageDialog(Scene& scene, GameObject* parent, std::string name, const Lstring& title,
                            framework::QodSystem* qod) {
    DialogFrame f = dialogFrame(scene, parent, std::move(name), title, kMessageDialog);
    // The text area is 140 high around y = 10, so it spans -60 to 80. The button below is centred
    // at -150 + 46 = -104 and 52 high, with its top at -78, which leaves a gap of 18 between them.
    platform::Label& message = UiBuilder::label(scene, &f.panel, "Message", "", {0, 10},
                                                {kMessageDialog.x - 60, 140}, 22, ShellStyle::text);
    auto button = shellButton(scene, &f.panel, "OkButton", Lstrings::en("OK", "OK"),
                              {0, -kMessageDialog.y / 2 + 46}, kButtonSize, qod);
    return {f.object, message, button};
}

// A dialog frame with a close button that runs `close`.
GameObject& closableDialog(Scene& scene, GameObject* parent, std::string name, const Lstring& title,
                           Vec2 size, framework::QodSystem* qod, std::function<void()> close,
                           const Lstring& caption = Lstrings::en("閉じる", "Close")) {
    // Pressing the button only runs the given callback; nothing here hides the frame, so the
    // callback has to do that. The caption changes the text alone: the object is named
    // "CloseButton" whatever it says, and callers may look it up by that name.
    DialogFrame f = dialogFrame(scene, parent, std::move(name), title, size);
    auto button =
        shellButton(scene, &f.panel, "CloseButton", caption, {0, -size.y / 2 + 46}, kButtonSize, qod);
    button.button.onClick.addListener(std::move(close));
    return f.object;
}

}  // namespace

// With startApp false the tree is built and linked in the same way, but no page is switched on, so
// the caller decides what to show. The result refers to components that live in the scene and must
// not be used after it is gone.
AppScene buildAppScene(Scene& scene, bool startApp) {
    AppScene s;
    // Saved user records may hold quiz plays.
    modes::ClResumeData::registerType();

    // The singletons, tagged, in the order pages look them up.
    GameObject& vmObject = tagged(scene, "ViewManager");
    // The button listeners below capture this reference. They refer to the component itself and
    // not to a local of this function, so they stay usable after it returns, as long as the view
    // manager outlives the buttons.
    ViewManager& vm = vmObject.addComponent<ViewManager>();
    auto& prefabs = tagged(scene, "PrefabManager").addComponent<PrefabManager>();
    auto& qod = tagged(scene, "QodSystem").addComponent<framework::QodSystem>();
    auto& vp = tagged(scene, "ViewParam").addComponent<ViewParam>();
    auto& spriteLib = tagged(scene, "SpriteLib").addComponent<framework::SpriteLib>();
    // Filled before any dialog, template or page is installed, as the materials are, so that a
    // lookup made during an install meets a filled library.
    spriteLib.fillStandIns();
    auto& audio = tagged(scene, "AudioManager").addComponent<AudioManager>();
    auto& save = tagged(scene, "SaveManager").addComponent<userdata::SaveManager>();
    auto& materials = tagged(scene, "MaterialManager").addComponent<MaterialManager>();
    materials.fillStandIns();
    auto& news = tagged(scene, "NewsManager").addComponent<userdata::NewsManager>();
    auto& localization = tagged(scene, "LocalizationManager").addComponent<framework::LocalizationManager>();
    auto& ads = tagged(scene, "GoogleAds").addComponent<userdata::GoogleAds>();
    auto& ranking = tagged(scene, "RankingManager").addComponent<userdata::RankingManager>();
    auto& storeReview = tagged(scene, "StoreReviewManager").addComponent<userdata::StoreReviewManager>();
    auto& admin = tagged(scene, "AdminServiceManager").addComponent<userdata::AdminServiceManager>();
    auto& pacer = tagged(scene, "ForceRenderRate").addComponent<ForceRenderRate>();
    auto& pv = tagged(scene, "PersistentView").addComponent<PersistentView>();

    // The start-up steps that reach above the framework, on the system root's object.
    auto& startup = qod.gameObject().addComponent<StartupLoad>();

    fillStandInSounds(audio, scene.service<platform::AssetStore>());
    // The links run in circles: qod points to vp and vp back to qod, and the same holds for vm and
    // vp. No creation order could satisfy that, so the objects are created first and joined here,
    // before the first install call is handed qod. A new singleton needs its links added in this
    // block.
    audio.QOD = &qod;
    qod.viewParam = &vp;
    qod.saveManager = &save;
    qod.audioManager = &audio;
    qod.spriteLib = &spriteLib;
    qod.materialManager = &materials;
    qod.startup = &startup;
    startup.saveManager = &save;
    startup.viewParam = &vp;
    news.viewManager = &vm;
    admin.viewManager = &vm;
    vp.QOD = &qod;
    vp.viewManager = &vm;
    save.QOD = &qod;
    save.viewParam = &vp;
    vm.QOD = &qod;
    vm.viewParam = &vp;
    vm.audioManager = &audio;
    vm.saveManager = &save;
    vm.newsManager = &news;
    vm.localizationManager = &localization;
    vm.googleAds = &ads;
    vm.rankingManager = &ranking;
    ranking.saveManager = &save;
    vm.storeReviewManager = &storeReview;
    vm.adminServiceManager = &admin;
    vm.forceRenderRate = &pacer;
    vm.persistentView = &pv;

    // Pages and their frames.
    GameObject& pages = layer(scene, "Pages", ShellLayers::PAGES);
    // The background is the first child of the layer, which keeps it behind the pages. The header,
    // page name strip and footers are created after the pages for the opposite reason.
    vm.background =
        &UiBuilder::panel(scene, &pages, "background", {0, 0}, {W, H}, ShellStyle::background).gameObject();
    struct PageRow {
        // A pointer to member lets the loop below fill a different field of the view manager for
        // each row.
        SceneObject ViewManager::*field;
        const char* name;
        const VPT* type;
    };
    // A new page needs a row here as well as an install call near the end of this function,
    // because that call dereferences the field this table fills.
    const PageRow pageRows[] = {
        {&ViewManager::logo, "logo", &VPT::LOGO},
        {&ViewManager::loading_mainmenu, "loading_mainmenu", &VPT::LOADING_TITLE},
        {&ViewManager::title, "title", &VPT::TITLE},
        {&ViewManager::mainmenu, "mainmenu", &VPT::MAIN_MENU},
        {&ViewManager::hitAndBlow, "hitAndBlow", &VPT::APP_GAME},
        {&ViewManager::clStageCategorySel, "clStageCategorySel", &VPT::APP_STAGE_CATEGORY_SEL},
        {&ViewManager::clStageSel, "clStageSel", &VPT::APP_STAGE_SEL},
        {&ViewManager::clStageCreate, "clStageCreate", &VPT::APP_STAGE_CREATE},
        {&ViewManager::clResumeSel, "clResumeSel", &VPT::APP_RESUME_SEL},
        {&ViewManager::clRanking, "clRanking", &VPT::APP_RANKING},
        {&ViewManager::friendList, "friendList", &VPT::FRIEND_LIST},
        {&ViewManager::profile, "profile", &VPT::PROFILE},
        {&ViewManager::extendSave, "extendSave", &VPT::EXTEND_SAVE},
        {&ViewManager::extendSaveComplete, "extendSaveComplete", &VPT::EXTEND_SAVE_COMPLETE},
    };
    for (const PageRow& row : pageRows) {
        // Page types are compared by address, which works because the rows point at the named VPT
        // objects themselves and not at copies.
        const bool logo = row.type == &VPT::LOGO;
        // The logo page shows the app's name in the middle of the screen. The others show their
        // type's name at 300 / 2 + 30 = 180; that title is 60 high and spans 150 to 210, so it
        // begins exactly where a centred message dialog ends. Taller dialogs, such as those 400
        // high, reach into it.
        vm.*row.field = &pageObject(
            scene, &pages, row.name,
            logo ? Lstrings::en("クエラーラクロスワード", "Quellara CrossWord") : row.type->nameLocalized(),
            logo ? 0 : kMessageDialog.y / 2 + 30);
    }

    const float headerY = H / 2 - ShellStyle::headerHeight / 2;
    GameObject& header = UiBuilder::panel(scene, &pages, "header", {0, headerY},
                                          {W, ShellStyle::headerHeight}, ShellStyle::bar)
                             .gameObject();
    vm.header = &header;
    // The labels start without text. The returned pointers go into the view parameters, through
    // which the values can be filled in later.
    auto headerText = [&](const char* name, float x, float width, TextAnchor align) {
        return &UiBuilder::label(scene, &header, name, "", {x, 0}, {width, ShellStyle::headerHeight - 10}, 22,
                                 Color::white, align);
    };
    shellLabel(scene, &header, "RankCaption", Lstrings::en("ランク", "Rank"), {-W / 2 + 50, 0}, {70, 40}, 18,
               platform::Color::rgb8(190, 205, 230));
    // The left group is laid out from the left screen edge: the caption covers 15 to 85, the rank
    // 85 to 135 and the name 150 to 410. Widening one means shifting those after it.
    vp.userRankText = headerText("UserRank", -W / 2 + 110, 50, TextAnchor::MiddleLeft);
    vp.userNameText = headerText("UserName", -W / 2 + 280, 260, TextAnchor::MiddleLeft);
    // A name is shown as typed, never read as markup.
    vp.userNameText->richText = false;
    platform::markAsData(*vp.userNameText);
    // Each figure after its caption: the player's points, the battle points, the network state.
    auto headerCaption = [&](const char* name, const Lstring& text, float x, float width) {
        shellLabel(scene, &header, name, text, {x, 0}, {width, 40}, 18, platform::Color::rgb8(190, 205, 230),
                   TextAnchor::MiddleRight);
    };
    // Captions are right-aligned and figures left-aligned, so each pair meets at a small gap. This
    // caption ends at -24 + 45 = 21 and its figure starts at 80 - 50 = 30; the battle pair meets
    // at 201 and 210, the same gap of 9.
    headerCaption("PointCaption", Lstrings::en("ポイント", "Points"), -24, 90);
    vp.localPointText = headerText("LocalPoint", 80, 100, TextAnchor::MiddleLeft);
    headerCaption("BattleCaption", Lstrings::en("対戦", "Battle"), 166, 70);
    vp.rankingPointText = headerText("RankingPoint", 260, 100, TextAnchor::MiddleLeft);
    headerCaption("NetworkCaption", Lstrings::en("通信", "Network"), 356, 90);
    // This label is placed from the right screen edge, while its caption is placed from the centre
    // and ends at 356 + 45 = 401. A change of the screen width therefore moves one without the
    // other.
    vp.networkStateText = headerText("NetworkState", W / 2 - 40, 60, TextAnchor::MiddleLeft);

    // The strip's top edge lies on the header's bottom edge: its centre is one header height plus
    // half its own height below the top of the screen.
    GameObject& pageName =
        UiBuilder::panel(scene, &pages, "header_pageName",
                         {0, H / 2 - ShellStyle::headerHeight - ShellStyle::pageNameHeight / 2},
                         {W, ShellStyle::pageNameHeight}, ShellStyle::pageNameStrip)
            .gameObject();
    vm.header_pageName = &pageName;
    vp.headerPageName =
        &UiBuilder::label(scene, &pageName, "PageName", "", {0, 0}, {W - 40, ShellStyle::pageNameHeight}, 22,
                          ShellStyle::bar, TextAnchor::MiddleLeft);

    // Both footers use this one rectangle. If both were active, the one with the back button,
    // created second, would cover the news.
    const Vec2 footerCentre{0, -H / 2 + ShellStyle::footerHeight / 2};
    const Vec2 footerSize{W, ShellStyle::footerHeight};
    GameObject& footerNews =
        UiBuilder::panel(scene, &pages, "footer_withNews", footerCentre, footerSize, ShellStyle::bar)
            .gameObject();
    vm.footer_withNews = &footerNews;
    // No pointer to this label is kept. It is created before the install call, which receives just
    // the footer that holds it.
    UiBuilder::label(scene, &footerNews, "NewsText", "", {0, 0}, {W - 40, ShellStyle::footerHeight - 8}, 20,
                     Color::white, TextAnchor::MiddleLeft);
    social::FooterWithNews::install(scene, footerNews);
    GameObject& footerBack =
        UiBuilder::panel(scene, &pages, "footer_onlyBackButton", footerCentre, footerSize, ShellStyle::bar)
            .gameObject();
    vm.footer_onlyBackButton = &footerBack;
    shellButton(scene, &footerBack, "BackButton", Lstrings::en("戻る", "Back"), {-W / 2 + 100, 0}, {160, 42},
                &qod)
        .button.onClick.addListener([&vm] { vm.goPreviousPage(); });

    // The view manager's own dialogs.
    GameObject& dialogs = layer(scene, "Dialogs", ShellLayers::DIALOGS);
    const Vec2 dialogSize{640, 400};
    // The callback does two things in one step: it closes this dialog and moves on to the name
    // entry. The button keeps the name "CloseButton" although its caption says that the user
    // agrees.
    GameObject& agreement = closableDialog(
        scene, &dialogs, "agreement_dialog", Lstrings::en("利用規約", "Terms of Use"), {760, 440}, &qod,
        [&vm] { vm.closeAgreementAndOpenUserInitDialog(); }, Lstrings::en("同意する", "Agree"));
    // The lookup relies on dialogFrame naming its panel "Panel". The same name is used again below
    // for the settings and data dialogs.
    social::AgreementDialog::install(scene, agreement, *agreement.findChild("Panel"));
    // Its one button agrees: Return presses it, Escape does not.
    if (auto* keys = agreement.getComponent<DialogKeys>()) {
        // The key roles are set by hand because this button carries the name of a close button but
        // must not act as one. The main button is assigned only if it is found.
        keys->cancelByName = false;
        if (GameObject* agree = agreement.findChild("Panel")->findChild("CloseButton"))
            keys->mainButton = agree->getComponent<platform::Button>();
    }
    vm.agreement_dialog = &agreement;
    DialogFrame userInit = dialogFrame(scene, &dialogs, "userinit_dialog",
                                       Lstrings::en("お名前の入力", "Your Name"), dialogSize);
    // This dialog comes from a plain frame instead of closableDialog, so it gets no close button
    // from this code. Whatever buttons it has are the business of its install call.
    UserInitDialog::install(scene, userInit.object, userInit.panel, &qod);
    vm.userinit_dialog = &userInit.object;
    vm.configDialog = &closableDialog(scene, &dialogs, "configDialog", Lstrings::en("設定", "Settings"),
                                      dialogSize, &qod, [&vm] { vm.closeConfigDialog(); });
    // The install call dereferences the field assigned in the statement before it, so the two
    // cannot be swapped.
    ConfigPage::install(scene, *vm.configDialog, *vm.configDialog->findChild("Panel"));
    vm.dataMenuDialog = &closableDialog(scene, &dialogs, "dataMenuDialog", Lstrings::en("データ", "Data"),
                                        dialogSize, &qod, [&vm] { vm.closeDataMenuDialog(); });
    // The listener only asks the view manager for the transfer page. It does not close the data
    // dialog itself.
    shellButton(scene, vm.dataMenuDialog->findChild("Panel"), "ExtendSaveButton",
                Lstrings::en("引継ぎ設定", "Transfer Setting"), {0, 40}, {300, 56}, &qod)
        .button.onClick.addListener([&vm] { vm.goExtendSave(); });
    DialogFrame extendExec = dialogFrame(scene, &dialogs, "extendExec_dialog",
                                         Lstrings::en("アカウント引継ぎ", "Account Transfer"), {760, 460});
    social::ExtendExecDialog::install(scene, extendExec.object, extendExec.panel, &qod);
    vm.extendExec_dialog = &extendExec.object;
    DialogFrame friendExcess = dialogFrame(scene, &dialogs, "friendBoxExcessDialog",
                                           Lstrings::en("フレンド枠", "Friend Slots"), dialogSize);
    social::FriendExcessDialog::install(scene, friendExcess.object, friendExcess.panel, &qod);
    vm.friendBoxExcessDialog = &friendExcess.object;
    DialogFrame friendDetail = dialogFrame(scene, &dialogs, "friendDetailOrRemoveDialog",
                                           Lstrings::en("フレンド", "Friend"), {820, 400});
    vm.friendDetailOrRemoveDialog = &friendDetail.object;
    // The view manager keeps both the object, set just above, and the component returned here. The
    // dialog layer is passed in too; an object that the install adds directly under it is still
    // covered by the loop that adds RaiseOnOpen further down.
    vm.specific_friendDetailOrRemoveDialog = &social::FriendDetailOrRemoveDialog::install(
        scene, friendDetail.object, friendDetail.panel, dialogs, &qod);
    DialogFrame newsFrame =
        dialogFrame(scene, &dialogs, "news_dialog", Lstrings::en("お知らせ", "News"), {760, 440});
    social::NewsDialog::install(scene, newsFrame.object, newsFrame.panel);
    vm.news_dialog = &newsFrame.object;
    DialogFrame otherMenu =
        dialogFrame(scene, &dialogs, "otherMenuDialog", Lstrings::en("その他", "Other"), {480, 300});
    OtherMenuDialog::install(scene, otherMenu.object, otherMenu.panel, &qod);
    vm.otherMenuDialog = &otherMenu.object;
    vm.plusEdit_confirmDialog =
        &closableDialog(scene, &dialogs, "plusEdit_confirmDialog", Lstrings::en("確認", "Confirm"),
                        dialogSize, &qod, [&vm] { vm.closePlusEditConfirmDialog(); });
    DialogFrame tutorial =
        dialogFrame(scene, &dialogs, "tutorialDialog", Lstrings::en("ルール", "Rules"), dialogSize);
    vm.tutorialDialog = &TutorialDialog::install(scene, tutorial.object, tutorial.panel, &qod);
    const Vec2 profileSize{920, 480};
    DialogFrame profile =
        dialogFrame(scene, &dialogs, "profileDialog", Lstrings::en("プロフィール", "Profile"), profileSize);
    // The area belongs to the frame's object and not to its panel, and is created after the panel,
    // so it is drawn over it. It spans 176 down to -184. The close button on the panel is centred
    // at -240 + 26 = -214 and 36 high, with its top at -196, so the two stay 12 apart while the
    // panel is centred in its frame.
    GameObject& profileArea = UiBuilder::node(scene, &profile.object, "ProfileArea", {0, -4}, {900, 360});
    auto& profilePopup =
        social::ProfilePage::installFull(scene, profile.object, profileArea, &qod, &profile.object);
    // This button is added by hand because its listener needs the page component, which exists
    // only after installFull. The listener holds a Ref and tests it on each press, so a press with
    // an empty Ref does nothing.
    shellButton(scene, &profile.panel, "CloseButton", Lstrings::en("閉じる", "Close"),
                {0, -profileSize.y / 2 + 26}, {180, 36}, &qod)
        .button.onClick.addListener([popup = platform::Ref<social::ProfilePage>(&profilePopup)] {
            if (popup) popup->onClose();
        });
    // The persistent view refers to this popup and to the avatar selection, yet both objects sit
    // in the Dialogs layer. They are therefore stacked with the dialogs and not with the
    // persistent overlays.
    pv.profileDialog = &profilePopup;
    DialogFrame avatars =
        dialogFrame(scene, &dialogs, "avatarSelectDialog", Lstrings::en("アバターの選択", "Choose an Avatar"),
                    stages::AppAvatarSelectDialog::kPanelSize);
    pv.avatarSelectDialog =
        &stages::AppAvatarSelectDialog::install(scene, avatars.object, avatars.panel, &qod);
    // Covers the direct children present at this moment, so it has to stay behind the last dialog
    // created in this layer. A dialog added further down would not get the component.
    for (size_t i = 0; i < dialogs.childCount(); ++i) dialogs.child(i).addComponent<RaiseOnOpen>();

    // The persistent overlays, lowest first; the network-error dialog is on top
    // so that it shows over a running load.
    GameObject& overlays = layer(scene, "Overlays", ShellLayers::OVERLAYS);
    // These four fields get empty, inactive objects, so that code reading them finds an object to
    // refer to. Only the first entry spells out std::pair; the type is deduced from it, so a
    // further entry must have a field of the same type.
    for (auto [field, name] : {std::pair{&PersistentView::battleStartDialog, "battleStartDialog"},
                               {&PersistentView::battleEndDialog, "battleEndDialog"},
                               {&PersistentView::battleResultDialog, "battleResultDialog"},
                               {&PersistentView::pollingWindow, "pollingWindow"}}) {
        GameObject& placeholder = scene.createObject(name, &overlays);
        placeholder.setActive(false);
        pv.*field = &placeholder;
    }
    // The box sits in the lower right corner: centred 100 from the right edge and 180 wide, it
    // stops 10 short of it.
    GameObject& connecting =
        UiBuilder::panel(scene, &overlays, "netConnectingEffect", {W / 2 - 100, -H / 2 + 90}, {180, 40},
                         ShellStyle::bar.withAlpha(0.85f), 12)
            .gameObject();
    // Neither the box nor its text takes presses, so whatever lies beneath stays usable while the
    // effect shows. Both need the setting, as each is a press target of its own.
    connecting.getComponent<platform::Image>()->raycastTarget = false;
    shellLabel(scene, &connecting, "Text", Lstrings::en("通信中…", "Connecting…"), {0, 0}, {170, 36}, 18,
               Color::white)
        .raycastTarget = false;
    connecting.setActive(false);
    pv.netConnectingEffect = &connecting;

    // The overlays are not given RaiseOnOpen here, unlike the dialogs, so their stacking rests on
    // the order of these statements. Place a new one according to what it should cover.
    DialogFrame flagDone =
        dialogFrame(scene, &overlays, "flagDoneDialog", Lstrings::en("達成", "Achievement"), dialogSize);
    FlagDoneDialog::install(scene, flagDone.object, flagDone.panel, &qod);
    pv.flagDoneDialog = &flagDone.object;
    DialogFrame friendExpan = dialogFrame(scene, &overlays, "friendBoxExpanDialog",
                                          Lstrings::en("フレンド枠の拡張", "More Friend Slots"), dialogSize);
    social::FriendBoxExpanDialog::install(scene, friendExpan.object, friendExpan.panel, &qod);
    pv.friendBoxExpanDialog = &friendExpan.object;
    DialogFrame backup = dialogFrame(scene, &overlays, "backupResumeDialog",
                                     Lstrings::en("中断データ", "Suspended Game"), kMessageDialog);
    shellLabel(scene, &backup.panel, "Message",
               Lstrings::en("中断したゲームがあります。<br>再開しますか？",
                            "You have a suspended game.<br>Resume it?"),
               {0, 10}, {kMessageDialog.x - 60, 120}, 22);
    // The two buttons stand at -110 and 110 and are 180 wide, covering -200 to -20 and 20 to 200,
    // with 40 between them. The review window uses the same spacing.
    shellButton(scene, &backup.panel, "ResumeButton", Lstrings::en("再開する", "Resume"),
                {-110, -kMessageDialog.y / 2 + 46}, kButtonSize, &qod)
        .button.onClick.addListener([&vm] { vm.onExecBackupResume(); });
    shellButton(scene, &backup.panel, "CloseButton", Lstrings::en("閉じる", "Close"),
                {110, -kMessageDialog.y / 2 + 46}, kButtonSize, &qod)
        .button.onClick.addListener([&vm] { vm.closeBackupResumeDialog(); });
    pv.backupResumeDialog = &backup.object;

    DialogFrame review =
        dialogFrame(scene, &overlays, "preReviewWindow", Lstrings::en("レビュー", "Review"), kMessageDialog);
    pv.preReviewWindow = &review.object;
    // The text is left blank and its label handed to the view parameters, since this window can
    // show more than one message in turn.
    vp.reviewWindowText = &UiBuilder::label(scene, &review.panel, "Text", "", {0, 10},
                                            {kMessageDialog.x - 60, 150}, 22, ShellStyle::text);
    // The yes and no buttons share a parent, so that both can be shown or hidden by switching a
    // single object.
    GameObject& yesNo = UiBuilder::node(scene, &review.panel, "YesNoButton", {0, -kMessageDialog.y / 2 + 46},
                                        {kMessageDialog.x, kButtonSize.y});
    shellButton(scene, &yesNo, "YesButton", Lstrings::en("はい", "Yes"), {-110, 0}, kButtonSize, &qod)
        .button.onClick.addListener([&vm] { vm.onReviewPositiveButton(); });
    shellButton(scene, &yesNo, "NoButton", Lstrings::en("いいえ", "No"), {110, 0}, kButtonSize, &qod)
        .button.onClick.addListener([&vm] { vm.onReviewNegativeButton(); });
    vp.reviewWindowYesNoButton = &yesNo;
    // This button stands at the same height as the yes and no pair and covers -90 to 90, which
    // overlaps both. The view parameters hold the pair and this button separately so that one can
    // be shown in place of the other.
    auto reviewClose = shellButton(scene, &review.panel, "CloseButton", Lstrings::en("閉じる", "Close"),
                                   {0, -kMessageDialog.y / 2 + 46}, kButtonSize, &qod);
    reviewClose.button.onClick.addListener([&vm] { vm.closePreReviewWindoweDialog(); });
    vp.reviewWindowCloseButton = &reviewClose.object;

    // Three dialogs serve the data update. This first one's button starts the update through the
    // view manager; the buttons of the next two, which report success and failure, only close
    // their own dialog.
    MessageDialog old = messageDialog(scene, &overlays, "userVersionOld_dialog",
                                      Lstrings::en("データの更新", "Data Update"), &qod);
    old.message.setText("");
    // The text goes to a BilingualLabel on the label's object and not into the label, so both
    // languages stay available there. The other two update dialogs do the same.
    old.message.gameObject().addComponent<BilingualLabel>().text =
        Lstrings::en("サーバーに新しいデータがあります。<br>最新のデータを読み込みます。",
                     "The server holds newer data.<br>Your data will be updated.");
    old.button.button.onClick.addListener([&vm] { vm.userDataUpdate(); });
    pv.userVersionOld_dialog = &old.object;
    MessageDialog ok = messageDialog(scene, &overlays, "userVersionUpdateOk_dialog",
                                     Lstrings::en("データの更新", "Data Update"), &qod);
    ok.message.gameObject().addComponent<BilingualLabel>().text =
        Lstrings::en("データを更新しました。", "Your data has been updated.");
    ok.button.button.onClick.addListener([&vm] { vm.closeUserVersionUpdateOk_dialogDialog(); });
    pv.userVersionUpdateOk_dialog = &ok.object;
    MessageDialog ng = messageDialog(scene, &overlays, "userVersionUpdateNg_dialog",
                                     Lstrings::en("データの更新", "Data Update"), &qod);
    ng.message.gameObject().addComponent<BilingualLabel>().text =
        Lstrings::en("データを更新できませんでした。<br>ネットワーク状況をご確認ください。",
                     "Failed to update your data.<br>Please check the networking state");
    ng.button.button.onClick.addListener([&vm] { vm.closeUserVersionUpdateNg_dialogDialog(); });
    pv.userVersionUpdateNg_dialog = &ng.object;

    DialogFrame maintenance = dialogFrame(scene, &overlays, "maintenanceDialog",
                                          Lstrings::en("メンテナンス", "Maintenance"), kMessageDialog);
    social::MaintenanceDialog::install(scene, maintenance.object, maintenance.panel);
    pv.maintenanceDialog = &maintenance.object;

    // The loading overlay takes every press beneath it while it shows.
    GameObject& loading =
        UiBuilder::panel(scene, &overlays, "loadingWindow", {0, 0}, {W, H}, Color::rgb8(0, 0, 0, 90))
            .gameObject();
    // The badge and its text share this centre. The badge covers 20 to 280 from the right edge and
    // 56 to 112 from the bottom, so it hides nearly all of the connecting box, which was created
    // earlier and lies beneath it.
    const Vec2 badge{W / 2 - 150, -H / 2 + 84};
    UiBuilder::panel(scene, &loading, "Badge", badge, {260, 56}, ShellStyle::bar.withAlpha(0.92f), 16);
    shellLabel(scene, &loading, "Text", Lstrings::en("読み込み中...", "Now Loading..."), badge, {240, 50}, 24,
               Color::white);
    // Must start switched off: while active, this full-screen panel would block the pages and
    // dialogs below it.
    loading.setActive(false);
    pv.loadingWindow = &loading;

    DialogFrame networkNg = dialogFrame(scene, &overlays, "networkNgDialog",
                                        Lstrings::en("通信エラー", "Network Error"), kMessageDialog);
    social::NetworkNgDialog::install(scene, networkNg.object, networkNg.panel);
    pv.networkNgDialog = &networkNg.object;

    // The tap mark.
    GameObject& tapLayer = layer(scene, "TapLayer", ShellLayers::TAP);
    // A corner radius of 14 on a square of 28 makes the mark a circle.
    auto& particle = UiBuilder::panel(scene, &tapLayer, "TapParticle", {0, 0}, {28, 28},
                                      Color::rgb8(255, 255, 255, 170), 14);
    // The mark lies in a layer above the pages and dialogs, and without this it would take presses
    // meant for the widgets under it.
    particle.raycastTarget = false;
    particle.gameObject().setActive(false);
    tagged(scene, "KeyCommands").addComponent<KeyCommands>().viewManager = &vm;

    auto& tap = tagged(scene, "TapEffect").addComponent<TapEffect>();
    tap.QOD = &qod;
    tap.tapEffect = &particle.gameObject();

    // The fade between pages, over the pages and their dialogs.
    GameObject& fadeObject = layer(scene, "Fade", ShellLayers::FADE);
    // The fade and its manager share the layer's object. The view manager gets its link to the
    // manager only here, so nothing before this point may start a page change that fades.
    auto& fade = fadeObject.addComponent<platform::ScreenFade>();
    auto& fadeManager = fadeObject.addComponent<FadeManager>();
    fadeManager.fade = &fade;
    vm.fadeManager = &fadeManager;

    // The stand-ins of the ad service and the store's review flow, over everything.
    auto& adService = scene.createObject("AdService").addComponent<platform::AdService>();
    // Only the exact value "1" turns a simulated failure on. Other values, such as "true", leave
    // it off, and so does a missing entry, through the fallback "0". The review setting below
    // follows the same rule.
    adService.settings.failLoads = userdata::AppConfiguration::get("AdLoadFails", "0") == "1";
    adService.settings.failShows = userdata::AppConfiguration::get("AdShowFails", "0") == "1";
    auto& reviewService = scene.createObject("ReviewService").addComponent<platform::ReviewService>();
    reviewService.settings.failRequests = userdata::AppConfiguration::get("ReviewRequestFails", "0") == "1";
    // This link is set apart from the block that joins the other singletons, so look here too when
    // changing how GoogleAds is connected.
    ads.viewParam = &vp;

    // The row templates, switched off, for the factory to copy: the shell's
    // own, then the stage pages' rows drawn in code.
    GameObject& templates = prefabs.buildTemplates(nullptr);
    // The same row class is built twice, in a detailed and in an icon layout, and each field
    // stands for one of them. These rows hang under the object returned by buildTemplates, so that
    // call has to come first.
    prefabs.categoryDetailPrefab = &stages::AppStageCategoryDetailPrefab::buildTemplate(
        scene, &templates, catalogue::CategoryViewType::DETAIL_VIEW);
    prefabs.categoryDetailPrefab2 = &stages::AppStageCategoryDetailPrefab::buildTemplate(
        scene, &templates, catalogue::CategoryViewType::ICON_LIST);
    prefabs.selectOneMenuUnitPrefab = &stages::SelectOneMenuUnitPrefab::buildTemplate(scene, &templates);
    prefabs.appStageIconPrefab = &stages::AppStageIconPrefab::buildTemplate(scene, &templates);
    prefabs.appAvatarUnitPrefab = &stages::AppAvatarUnitPrefab::buildTemplate(scene, &templates, &qod);
    prefabs.appResumeDataPrefab = &stages::AppResumeDataPrefab::buildTemplate(scene, &templates);
    prefabs.rankingFriendDetailPrefab = &RankingFriendDetailPrefab::buildTemplate(scene, &templates);
    prefabs.clQaPrefab = &modes::ClQaPrefab::buildTemplate(scene, &templates);

    // The pages built so far.
    LogoPage::install(scene, *vm.logo);
    // The installs from here on fill the page objects created by the table above, and come after
    // the templates so that a page copying a row during its install finds one.
    Loading_MainMenu::install(scene, *vm.loading_mainmenu, &qod);
    TitlePage::install(scene, *vm.title, &qod);
    MainMenuPage& mainMenu = MainMenuPage::install(scene, *vm.mainmenu, &qod);
    // The card is added only if the main menu's install left a child named "Profile". Otherwise
    // this code leaves the menu's profile link as it was.
    if (GameObject* card = vm.mainmenu->findChild("Profile"))
        mainMenu.profile = &social::ProfilePage::installCard(scene, *card, &qod);
    // The friend selection stands switched off on the main menu; nothing opens it yet.
    DialogFrame friendSel = dialogFrame(scene, vm.mainmenu.get(), "friendSelDialog",
                                        Lstrings::en("フレンド選択", "Choose a Friend"), {880, 480});
    // As a child of the main menu page this dialog belongs to that page and not to the Dialogs
    // layer, and it gets no RaiseOnOpen. The component returned by install is given its way back
    // to the menu.
    social::FriendSelDialog::install(scene, friendSel.object, friendSel.panel, &qod).mainMenuPage = &mainMenu;
    social::FriendListPage::install(scene, *vm.friendList, &qod);
    social::ProfileScreenPage::install(scene, *vm.profile, &qod);
    // The field is called hitAndBlow, but the page put into it is the crossword game, listed in
    // the table under APP_GAME.
    stages::CwGamePage::install(scene, *vm.hitAndBlow, &qod);
    stages::AppStageCategoryListPage::install(scene, *vm.clStageCategorySel, &qod);
    stages::AppStageCreatePage::install(scene, *vm.clStageCreate, &qod);
    stages::AppStageSelect::installPage(scene, *vm.clStageSel, &qod);
    stages::AppResumeListPage::install(scene, *vm.clResumeSel, &qod);
    stages::AppRankingPage::install(scene, *vm.clRanking, &qod);
    social::ExtendSavePage::install(scene, *vm.extendSave, &qod);
    social::ExtendSaveCompletePage::install(scene, *vm.extendSaveComplete, &qod);

    // Created after the page installs, so an install cannot look this object up by its tag; it can
    // only be found once the scene is built.
    auto& tutorialManager = tagged(scene, "TutorialManager").addComponent<TutorialManager>();
    tutorialManager.viewManager = &vm;

    // Has to run after the view manager's fields are filled and before the logo page is switched
    // on, or the logo would be switched off again with the rest.
    ViewManagers::disables(vm.values());
    // The scene opens on the logo page, whose start launches the rest.
    if (startApp) vm.logo->setActive(true);

    // The caller gets these handles directly and need not search the scene by tag. Singletons not
    // listed here can still be reached through the view manager's links.
    s.qod = &qod;
    s.viewManager = &vm;
    s.viewParam = &vp;
    s.persistentView = &pv;
    s.audioManager = &audio;
    s.fadeManager = &fadeManager;
    s.forceRenderRate = &pacer;
    s.saveManager = &save;
    s.startup = &startup;
    return s;
}

}  // namespace app
