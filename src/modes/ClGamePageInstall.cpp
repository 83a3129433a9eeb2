// The scene objects of the quiz play page, built in code: the stage title
// and the menu button along the top; the row list on the left, fitted to the
// screen by the node above it; the number pad on the right; the count-down
// cover; the clear banners; the in-play menu, the clear menu and the
// show-mode note; the time bars, kept switched off.

#include "framework/Lstring.hpp"
#include "framework/QodSystem.hpp"
#include "modes/ClGamePage.hpp"
#include "modes/ClNumPadPrefab.hpp"
#include "modes/ClQaPrefab.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/BilingualLabel.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/ViewManager.hpp"

namespace modes {

using framework::Lstring;
using framework::Lstrings;
using platform::Color;
using platform::GameObject;
using platform::Scene;
using platform::TextAnchor;
using platform::UiBuilder;
using platform::Vec2;
using shell::ShellStyle;

namespace {

// Positions count from the centre of the parent, y upwards: H / 2 - 30 lies 30 units below the top
// edge of the page.
constexpr float W = platform::Transform::kScreenWidth;
constexpr float H = platform::Transform::kScreenHeight;

// The row list is laid out in its own units; this node fits it to the left
// of the screen.
constexpr Vec2 kListFitAt{-200, -140};
constexpr float kListFit = 0.9f;
// The pad's frame, 346 wide, spans x 127 to 473. The list's scaled panel, about 454 wide around x
// -200, ends near x 27, so the two do not overlap.
constexpr Vec2 kPadCentre{300, -40};
constexpr Color kBanner = Color::rgb8(255, 176, 0);

// Returns its argument, so a node can be built, switched off and stored in one expression.
GameObject& hidden(GameObject& g) {
    g.setActive(false);
    return g;
}

}  // namespace

// The order of the sections matters: what is built later lies over what was built before it. The
// background therefore comes first, the banners follow the list, the cover follows the play
// objects, and the two menus come last.
ClGamePage& ClGamePage::install(Scene& scene, GameObject& pageObject, framework::QodSystem* qod) {
    if (GameObject* placeholder = pageObject.findChild("Placeholder")) scene.destroy(*placeholder);
    auto& page = pageObject.addComponent<ClGamePage>();
    // The click handlers copy this Ref and test it at each click, so a click after the page is
    // gone does nothing. A captured plain reference would dangle there.
    platform::Ref<ClGamePage> self(&page);
    // Captures by reference, so it must not be kept beyond install; the action is moved into the
    // button and lives on there. The parts are returned for callers that store the button's
    // object.
    auto button = [&](GameObject* parent, const char* name, const Lstring& text, Vec2 centre, Vec2 size,
                      std::function<void()> action) {
        auto parts = shell::shellButton(scene, parent, name, text, centre, size, qod);
        parts.button.onClick.addListener(std::move(action));
        return parts;
    };

    UiBuilder::panel(scene, &pageObject, "Background", {0, 0}, {W, H}, ShellStyle::background);

    // ---- title
    page.stageTitleText = &UiBuilder::label(scene, &pageObject, "StageTitle", "", {-170, H / 2 - 30},
                                            {560, 44}, 24, ShellStyle::bar, TextAnchor::MiddleLeft);
    // The title starts empty; pageUpdate sets it from the stage header.
    page.stageTitleText->bold = true;
    platform::markAsData(*page.stageTitleText);
    page.tryCountText = &platform::markAsData(
        UiBuilder::label(scene, &pageObject, "TryCountText", "", {220, H / 2 - 30}, {140, 44}, 20,
                         ShellStyle::mutedText, TextAnchor::MiddleRight));

    // ---- the row list
    GameObject& fit = UiBuilder::node(scene, &pageObject, "QaListFit", kListFitAt, {0, 0});
    // Scales everything under the node: the panel of 504.6 by 385.2 units comes out at about 454
    // by 347.
    fit.transform().localScale = {kListFit, kListFit, 1};
    auto& listBack =
        UiBuilder::panel(scene, &fit, "ClQaList", {0, 0}, {504.6f, 385.2f}, ShellStyle::panel, 14);
    auto& list = listBack.gameObject().addComponent<ClQaHistoryPrefab>();
    // The scaler has to exist first, as it is the parent of the item list. A scale set on it
    // reaches whatever lies under ItemList and multiplies with the 0.9 of QaListFit.
    list.itemListScalerGo = &UiBuilder::node(scene, &listBack.gameObject(), "ItemListScaler", {0, 0}, {0, 0});
    list.itemListGo = &UiBuilder::node(scene, list.itemListScalerGo.get(), "ItemList", {0, 0}, {0, 0});
    page.clQaList = &list;

    // ---- objects of play: the menu button and the number pad
    GameObject& play = UiBuilder::node(scene, &pageObject, "PlayMode", {0, 0}, {W, H});
    // Holds the menu button and the pad but not the title or the list, so switching this node off
    // leaves those two on screen.
    page.playMode = &play;
    button(&play, "MenuButton", Lstrings::en("メニュー", "Menu"), {W / 2 - 80, H / 2 - 30}, {130, 44},
           [self] {
               if (self) self->onMenuButton();
           });
    // Shares its centre with the pad's back, built next and 6 units smaller each way, so a border
    // 3 units wide shows all round.
    UiBuilder::panel(scene, &play, "PadFrame", kPadCentre, {346, 306}, ShellStyle::panelFrame, 16);
    UiBuilder::panel(scene, &play, "PadBack", kPadCentre, {340, 300}, ShellStyle::panel, 14);
    GameObject& padHolder = UiBuilder::node(scene, &play, "PadHolder", kPadCentre, {0, 0});
    page.selectWindowPrefab = &ClNumPadPrefab::build(scene, padHolder);

    // ---- show mode
    GameObject& shown = hidden(UiBuilder::node(scene, &pageObject, "ShowMode", {0, 0}, {W, H}));
    // Starts hidden. Its panel uses the pad's centre, so the note appears where the pad stands
    // during play. The node itself is centred on the page, hence the offsets from kPadCentre
    // below.
    page.showModeGo = &shown;
    UiBuilder::panel(scene, &shown, "Frame", kPadCentre, {340, 220}, ShellStyle::panel, 14);
    shell::shellLabel(scene, &shown, "Note",
                      Lstrings::en("このステージは終了しています。", "This stage is over."),
                      kPadCentre + Vec2{0, 40}, {320, 60}, 20);
    button(&shown, "GoStageButton", Lstrings::en("ステージ選択へ", "Back to stages"),
           kPadCentre + Vec2{0, -50}, {240, 52}, [self] {
               if (self && self->viewManager) self->viewManager->goStage();
           });

    // ---- the time bars, switched off by every redraw
    GameObject& timing = UiBuilder::node(scene, &pageObject, "Timing", {0, -H / 2 + 20}, {W, 30});
    // Shrinks the bars as well as the texts: a slider built 200 by 20 appears as 40 by 4.
    timing.transform().localScale = {0.2f, 0.2f, 1};
    page.targetTimeText = &UiBuilder::label(scene, &timing, "TargetTimeText", "", {0, 0}, {200, 40}, 20);
    page.bestTimeText = &UiBuilder::label(scene, &timing, "BestTimeText", "", {0, 0}, {200, 40}, 20);
    auto& current = UiBuilder::label(scene, &timing, "CurrentTimeText", "", {0, 0}, {200, 40}, 20);
    // Switched off on its own account, so it stays hidden even when the Timing node is switched
    // on.
    hidden(current.gameObject());
    page.currentTimeText = &current;
    page.targetTimeSlider = &UiBuilder::slider(scene, &timing, "TargetTimeSlider", {0, 0}, {200, 20});
    page.bestTimeSlider = &UiBuilder::slider(scene, &timing, "BestTimeSlider", {0, 0}, {200, 20});
    // The same object as the slider, not a copy. barSize reads its height from here, 20 as built.
    page.targetTimeSliderRt = &page.targetTimeSlider->gameObject();
    page.bestTimeSliderRt = &page.bestTimeSlider->gameObject();
    page.clearOnly = &hidden(UiBuilder::node(scene, &timing, "ClearOnly", {0, 0}, {0, 0}));

    // ---- the clear banners, over the list
    auto banner = [&](const char* name, const Lstring& text) {
        // Built fully transparent and switched off. clearedTask sets the alpha to 0 again,
        // switches the banner on and fades it in. The centre works out at {-200, 0}.
        auto& l = UiBuilder::label(scene, &pageObject, name, text.toString(), kListFitAt + Vec2{0, 140},
                                   {460, 150}, 84, kBanner.withAlpha(0));
        l.gameObject().addComponent<shell::BilingualLabel>().text = text;
        l.bold = true;
        // Keeps the banner, 460 by 150 and lying over the list, from catching clicks meant for
        // what is below it.
        l.raycastTarget = false;
        hidden(l.gameObject());
        return &l;
    };
    page.clearText = banner("ClearText", Lstrings::en("クリア！", "CLEAR!"));
    page.clearText2 = banner("ClearText2", Lstrings::en("やったね！", "GREAT!"));

    // ---- the count-down cover, over the play
    auto& dark =
        UiBuilder::panel(scene, &pageObject, "CountDownDark", {0, 0}, {W, H}, Color::rgb8(0, 0, 0, 150));
    hidden(dark.gameObject());
    // The count-down number is a child of this cover, so one switch shows or hides both.
    page.countDownDark = &dark.gameObject();
    page.countDownText = &platform::markAsData(UiBuilder::label(scene, &dark.gameObject(), "CountDownText",
                                                                "", {0, 0}, {240, 200}, 140, Color::white));
    page.countDownText->bold = true;

    // ---- the in-play menu
    auto menu =
        shell::dialogFrame(scene, &pageObject, "MenuGo", Lstrings::en("メニュー", "Menu"), {420, 308});
    // The whole dialog rather than its inner panel, so pageUpdate's switch takes the buttons and
    // their surroundings away together.
    page.menuGo = &menu.object;
    // Suspend and Retire are 52 high with centres 64 apart, which leaves a gap of 12. Close spans
    // y -84 to -132, above the panel's lower edge at -154.
    page.suspendButton =
        &button(&menu.panel, "SuspendButton", Lstrings::en("中断して戻る", "Suspend"), {0, 32}, {260, 52},
                [self] {
                    if (self) self->onSuspend();
                })
             .object;
    page.retireButton =
        &button(&menu.panel, "RetireButton", Lstrings::en("リタイア", "Retire"), {0, -32}, {260, 52}, [self] {
             if (self) self->onRetire();
         }).object;
    button(&menu.panel, "CloseButton", Lstrings::en("閉じる", "Close"), {0, -108}, {180, 48}, [self] {
        if (self) self->onMenuClose();
    });
    menu.object.setActive(false);

    // ---- the clear menu, beside the list so the share image shows both
    auto clearMenu = shell::dialogFrame(scene, &pageObject, "ClearMenuGo",
                                        Lstrings::en("ステージクリア", "Stage Clear"), {340, 400});
    page.clearMenuGo = &clearMenu.object;
    // The panel's buttons and texts are its children and move with it, so their positions below
    // are relative to the panel.
    clearMenu.panel.transform().anchoredPosition = kPadCentre;
    // The frame does not follow the panel's move and has to be shifted to the same centre, or it
    // would stay behind in the middle of the page.
    if (GameObject* frame = clearMenu.object.findChild("Frame"))
        frame->transform().anchoredPosition = kPadCentre;
    // An alpha of 40 out of 255, about 16 percent, leaves the list readable behind the open menu.
    if (auto* backdrop = clearMenu.object.getComponent<platform::Image>())
        backdrop->color = Color::rgb8(0, 0, 0, 40);
    // Empty until clearedTask writes the congratulation, just before it opens this menu.
    page.clearOrNotClearText = &UiBuilder::label(scene, &clearMenu.panel, "ClearOrNotClearText", "", {0, 95},
                                                 {300, 60}, 26, ShellStyle::text);
    button(&clearMenu.panel, "GoStageButton", Lstrings::en("ステージ選択へ", "Back to stages"), {0, 20},
           {240, 52}, [self] {
               if (self && self->viewManager) self->viewManager->goStage();
           });
    // Share spans x -148 to -8 and Keep 8 to 148, leaving 16 between them and 22 to each side of
    // the 340 wide panel.
    button(&clearMenu.panel, "ShareButton", Lstrings::en("シェア", "Share"), {-78, -50}, {140, 48}, [self] {
        if (self) self->onTweet();
    });
    button(&clearMenu.panel, "SaveButton", Lstrings::en("キープ", "Keep"), {78, -50}, {140, 48}, [self] {
        if (self) self->onSaveButton();
    });
    // The field holds the label's object, not the label, since the page just switches it.
    // pageUpdate and clearedTask both switch it off, so a note from an earlier play does not carry
    // over to the next clear.
    page.saveText =
        &hidden(shell::shellLabel(scene, &clearMenu.panel, "SaveText",
                                  Lstrings::en("このプレイをキープしました。", "This play has been kept."),
                                  {0, -120}, {320, 36}, 16, ShellStyle::mutedText)
                    .gameObject());
    clearMenu.object.setActive(false);
    return page;
}

}  // namespace modes
