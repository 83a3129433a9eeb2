/*
 * Builds the title page in code and keeps it in step with the player's state. install() creates
 * the widgets and stores the ones that change later in the component's fields, and the button
 * listeners call back into that component. pageUpdate() then shows a returning player the user id
 * and a new one the account transfer button, while onClickStart() uses the same tutorialEnded()
 * test to choose where the start button leads. A missing user counts as a new player in both
 * places.
 */
#include "shell/TitlePage.hpp"

#include "framework/Lstring.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/ArchedText.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VPT.hpp"
#include "shell/VelmoraGuiAnimation.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "userdata/User.hpp"

namespace shell {

using framework::Lstrings;
using platform::Color;
using platform::UiBuilder;

TitlePage& TitlePage::install(platform::Scene& scene, platform::GameObject& page, framework::QodSystem* qod) {
    if (platform::GameObject* p = page.findChild("Placeholder")) scene.destroy(*p);
    auto& t = page.addComponent<TitlePage>();
    const float w = platform::Transform::kScreenWidth, h = platform::Transform::kScreenHeight;
    t.titleImage = &UiBuilder::panel(scene, &page, "TitleImage", {0, 0}, {w, h}, Color::rgb8(30, 58, 104));
    // A band of kana cells behind the title, as on a crossword grid.
    const char* cells[] = {"ク", "ロ", "ス", "ワ", "ー", "ド"};
    // Centres run from -200 to 200 in steps of 80, and cells 70 wide leave gaps of 10. Even cells
    // are yellow and odd ones white. The loop count must match the number of entries in cells.
    for (int i = 0; i < 6; ++i) {
        auto& cell = UiBuilder::panel(scene, &page, "Cell", {-200.f + 80.f * i, 150}, {70, 70},
                                      i % 2 ? Color::rgb8(255, 255, 255) : Color::rgb8(255, 214, 90), 8);
        platform::markAsData(UiBuilder::label(scene, &cell.gameObject(), "Kana", cells[i], {0, 0}, {70, 70},
                                              40, ShellStyle::bar));
    }
    t.titleJ = &UiBuilder::label(scene, &page, "TitleJ", "クエラーラクロスワード", {0, 60}, {800, 70}, 54,
                                 Color::white);
    t.titleE = &UiBuilder::label(scene, &page, "TitleE", "Quellara CrossWord", {0, 22}, {800, 40}, 28,
                                 Color::rgb8(200, 215, 240));
    // The title is the app's name in both its forms, the same in either language.
    platform::markAsData(*t.titleJ);
    platform::markAsData(*t.titleE);
    // The subtitle bends along an arch, centred where the straight line stood,
    // its top on the straight baseline so that it hangs clear of the title above.
    auto& arch = t.titleE->gameObject().addComponent<ArchedText>();
    arch.hAlignment = platform::HorizontalAlignment::Center;
    arch.vAlignment = ArchedText::TextVAlignment::Top;
    auto start =
        shellButton(scene, &page, "StartButton", Lstrings::en("スタート", "Start"), {0, -90}, {260, 64}, qod);
    // The listener holds t by reference, so the component must live as long as the button; both
    // belong to the same page.
    start.button.onClick.addListener([&t] { t.onClickStart(); });
    auto extend =
        shellButton(scene, &page, "ExtendsButton", Lstrings::en("アカウント引継ぎ", "Account Transfer"),
                    {0, -170}, {260, 48}, qod);
    extend.image.color = Color::rgb8(90, 104, 130);
    // viewManager is looked up at the time of the click, as it need not be set yet while the page
    // is being built.
    extend.button.onClick.addListener([&t] {
        if (t.viewManager) t.viewManager->openExtendExecDialog();
    });
    t.extendsButton = &extend.button;
    // Shares its place with the transfer button at {0, -170}, which works because pageUpdate()
    // keeps exactly one of the two active.
    platform::Label& id =
        UiBuilder::label(scene, &page, "UserId", "", {0, -170}, {600, 40}, 22, Color::rgb8(200, 215, 240));
    // The id is data, so characters in it that look like markup are to be shown as they are.
    id.richText = false;
    t.userId = &id;
    // The banner stays opaque; its pulse fades a highlight over it.
    auto& banner = UiBuilder::panel(scene, &page, "OvixFightBanner", {w / 2 - 130, -h / 2 + 40}, {220, 50},
                                    Color::rgb8(190, 56, 48), 10);
    auto& glow = UiBuilder::panel(scene, &banner.gameObject(), "OvixFightImage", {0, 0}, {220, 50},
                                  Color::rgb8(236, 96, 80), 10);
    // The highlight covers the whole banner, so it is kept out of pointer hits that would
    // otherwise land on it.
    glow.raycastTarget = false;
    platform::markAsData(UiBuilder::label(scene, &banner.gameObject(), "Text", "OVIX FIGHT", {0, 0},
                                          {220, 50}, 24, Color::white));
    // Only the highlight is stored, since it is the part that pulses.
    t.ovixFightImage = &glow;
    return t;
}

const VPT* TitlePage::pageType() const {
    return &VPT::TITLE;
}

// Brings the widgets in line with the user's present state; the visibility of both is set each
// time, so a player who has finished the tutorial since the last call sees the id appear and the
// button go.
void TitlePage::pageUpdate() {
    auto u = user();
    const bool ended = u && u->tutorialEnded();
    if (userId) userId->gameObject().setActive(ended);
    if (extendsButton) extendsButton->gameObject().setActive(!ended);
    // ended can be true only with a user present, so u is used here without another check.
    if (ended && userId)
        userId->setText(
            Lstrings::en("ユーザーID: {0}", "User ID: {0}").format(u->identity.userId).toString());
    // The fade is built from both the view manager and the image, so the pulse is left out when
    // either is missing.
    if (viewManager && ovixFightImage)
        ImageFadeToggle(*viewManager, ovixFightImage.get()).animeStartCoroutine(5);
    // The offer to resume comes after the page's own widgets are up to date. The flag is only read
    // here, so the dialog is asked for at each call while it stays set.
    if (u && u->appHistory.backupResume && viewManager) viewManager->openBackupResumeDialog();
}

void TitlePage::onClickStart() {
    if (!viewManager) return;
    auto u = user();
    if (u && u->tutorialEnded())
        viewManager->goMainMenu();
    else
        viewManager->openAgreementDialog();
}

// Resets the flag on each update of this page, so the inbox counts as unchecked when the player
// moves on from the title.
void TitlePage::update() {
    if (viewParam) viewParam->serverInboxChecked = false;
}

// A new Ref field of this class has to be added here as well; the base call covers the inherited
// ones.
void TitlePage::visitRefs(platform::RefVisitor& v) {
    VelmoraPage::visitRefs(v);
    v(extendsButton);
    v(titleE);
    v(titleJ);
    v(userId);
    v(ovixFightImage);
    v(titleImage);
}

}  // namespace shell
