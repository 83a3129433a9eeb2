// The scene objects of the crossword play page, built in code: the grid on
// the left, fitted to the screen by scaling the node above its scaler; the
// stage title, the menu button and the input panel on the right; the clear
// banners over the grid; the in-play menu, the clear menu and the show-mode
// note. The cell template of the list-item factory is built here too.

#include "catalogue/AppSettings.hpp"
#include "framework/Lstring.hpp"
#include "framework/QodSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/BilingualLabel.hpp"
#include "shell/PrefabManager.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/ViewManager.hpp"
#include "stages/crossword/CwEditButtonPrefab.hpp"
#include "stages/crossword/CwFieldPrefab.hpp"
#include "stages/crossword/CwGamePage.hpp"
#include "stages/crossword/CwWordFramePrefab.hpp"

namespace stages {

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

// Positions on the page are measured from the screen's centre, so its edges lie at plus and minus
// W / 2 and H / 2.
constexpr float W = platform::Transform::kScreenWidth;
constexpr float H = platform::Transform::kScreenHeight;

// The grid: its 8 x 12 cells are 512 x 768 inside the scaler; the fit node
// shows them 0.64 times as large, centred at kGridCentre.
constexpr float kGridFit = 0.64f;
// At 0.64 the cells are about 328 wide and span x from -444 to -116, which leaves them clear of
// the side panel, whose left edge is at 190 - 270 = -80.
constexpr Vec2 kGridCentre{-280, 0};
// The centre of the cells inside the scaler.
constexpr Vec2 kCellsCentre{CwFieldPrefab::ltx + CwFieldPrefab::oneWidth * 3.5f,
                            CwFieldPrefab::lty - CwFieldPrefab::oneHeight * 5.5f};

// The right side: title, menu button, input panel.
constexpr float kSideX = 190;
constexpr float kSideWidth = 540;
constexpr Vec2 kPanelCentre{kSideX, -10};
constexpr Vec2 kPanelSize{kSideWidth, 420};
constexpr float kCaptionX = -195;
constexpr Vec2 kCaptionSize{130, 46};
constexpr Vec2 kWordInputSize{370, 50};
// Inside the 540 wide panel a caption spans x from -260 to -130 and a word input from -110 to 260,
// so there are 10 units of margin on each side and 20 between the two. Changing one of these
// widths or centres means working out the others again.
constexpr float kWordInputX = 75;
// The length note at the right end of a word input, kept clear of the text.
constexpr float kLengthWidth = 104;

constexpr Color kCaption = ShellStyle::bar;
constexpr Color kVeil = Color::rgb8(120, 128, 140);
constexpr Color kMask = Color::rgb8(226, 230, 236, 220);
constexpr Color kBanner = Color::rgb8(255, 176, 0);
constexpr Color kReveal = Color::rgb8(232, 132, 40);
constexpr Color kDelete = Color::rgb8(120, 132, 150);

// Hands the node back so that the call can wrap the one that builds it.
GameObject& hidden(GameObject& g) {
    g.setActive(false);
    return g;
}

// The backing panel is made before the text so that the text lies over it.
platform::Label& caption(Scene& scene, GameObject* parent, const char* name, const Lstring& text,
                         Vec2 centre) {
    UiBuilder::panel(scene, parent, std::string(name) + "Back", centre, kCaptionSize, kCaption, 8);
    return shell::shellLabel(scene, parent, name, text, centre, kCaptionSize, 18, Color::white);
}

// One input row: the caption, the field and the veil over the field.
platform::InputField& inputRow(Scene& scene, GameObject& row, const Lstring& placeholder, Vec2 centre,
                               Vec2 size, platform::Image*& veil) {
    auto parts = UiBuilder::inputField(scene, &row, "Input", centre, size, placeholder.toString(), 26);
    // The field was given its placeholder in one language; this component holds the Lstring with
    // both.
    parts.placeholder.gameObject().addComponent<shell::BilingualLabel>().text = placeholder;
    parts.field.characterLimit = 24;
    // The veil starts fully transparent. It is handed out through the reference parameter because
    // the row returns its field.
    veil = &UiBuilder::panel(scene, &row, "Veil", centre, size, kVeil.withAlpha(0), 6);
    // The veil lies over the field, so it must let touches through or the field could not be
    // selected.
    veil->raycastTarget = false;
    return parts.field;
}

// A full-screen backdrop holding a framed panel with a title.
shell::DialogFrame overlay(Scene& scene, GameObject* parent, const char* name, const Lstring& title,
                           Vec2 size, Vec2 centre = {0, 0}) {
    // The frame and the panel are separate nodes, so a dialog away from the screen's centre needs
    // both moved by the same amount; moving the panel alone would leave its border behind. The
    // backdrop stays where it is and goes on covering the screen.
    shell::DialogFrame f = shell::dialogFrame(scene, parent, name, title, size);
    f.panel.transform().anchoredPosition = centre;
    if (GameObject* frame = f.object.findChild("Frame")) frame->transform().anchoredPosition = centre;
    return f;
}

}  // namespace

// Builds the page once; no play exists afterwards, since cwm stays null until pageUpdateSub runs.
// Nodes are made from back to front, so moving a block can change what covers what.
CwGamePage& CwGamePage::install(Scene& scene, GameObject& pageObject, framework::QodSystem* qod) {
    if (GameObject* placeholder = pageObject.findChild("Placeholder")) scene.destroy(*placeholder);
    auto& page = pageObject.addComponent<CwGamePage>();
    // The button actions run long after this function has returned, so they capture this reference
    // by value and test it, and do nothing once the page is gone.
    platform::Ref<CwGamePage> self(&page);
    // Returns the button's parts so that a caller can tint its image or keep its object. The
    // lambda captures locals by reference and is for use inside install, while the action it is
    // given is moved into the button and must not refer to locals.
    auto button = [&](GameObject* parent, const char* name, const Lstring& text, Vec2 centre, Vec2 size,
                      std::function<void()> action) {
        auto parts = shell::shellButton(scene, parent, name, text, centre, size, qod);
        parts.button.onClick.addListener(std::move(action));
        return parts;
    };

    // The game page has no header, footer or shared background of its own.
    UiBuilder::panel(scene, &pageObject, "Background", {0, 0}, {W, H}, ShellStyle::background);

    // ---- the grid
    GameObject& fit = UiBuilder::node(scene, &pageObject, "GridFit", kGridCentre, {0, 0});
    // The scale reaches everything below this node, so the grid and the picture keep their own
    // units: the 600 x 860 picture shows as 384 x about 550.
    fit.transform().localScale = {kGridFit, kGridFit, 1};
    auto& back =
        UiBuilder::panel(scene, &fit, "CategoryImageBack", {0, 0}, {600, 860}, Color::white.withAlpha(0.35f));
    // The picture is decoration and must not take touches meant for the cells.
    back.raycastTarget = false;
    back.preserveAspect = true;
    // Stays off until pageUpdateSub finds a picture for the category.
    hidden(back.gameObject());
    page.categoryImageBack = &back;
    // Cell centres run from -190 to 258 in x and from 360 down to -344 in y, so their middle is
    // (34, 8). Placing the node at (-34, -8) brings that middle onto the fit node's origin, and so
    // onto kGridCentre. The offset is in unscaled units because the fit node scales it too.
    GameObject& gridNode =
        UiBuilder::node(scene, &fit, "CwField", {-kCellsCentre.x, -kCellsCentre.y}, {0, 0});
    page.cwFieldPrefab = &CwFieldPrefab::build(scene, gridNode);

    // ---- title and menu button
    page.stageTitleText =
        &UiBuilder::label(scene, &pageObject, "StageTitle", "", {kSideX - 60, H / 2 - 30},
                          {kSideWidth - 120, 44}, 22, ShellStyle::bar, TextAnchor::MiddleLeft);
    page.stageTitleText->bold = true;
    platform::markAsData(*page.stageTitleText);

    // ---- objects of play: the menu button and the input panel
    GameObject& play = UiBuilder::node(scene, &pageObject, "PlayMode", {0, 0}, {W, H});
    // The menu button and the input panel hang under this one node, so switching it off hides
    // both; onTabKey also takes it as the sign that a play is on.
    page.playMode = &play;
    // The button spans x from 340 to 460. The title, 420 wide around 130, ends at 340, so the two
    // meet without overlapping.
    button(&play, "MenuButton", Lstrings::en("メニュー", "Menu"), {kSideX + kSideWidth / 2 - 60, H / 2 - 30},
           {120, 44}, [self] {
               if (self) self->onMenuButton();
           });

    // Made 6 units larger than the panel and before it, so 3 units show as a border on each side.
    UiBuilder::panel(scene, &play, "PanelFrame", kPanelCentre, kPanelSize + Vec2{6, 6},
                     ShellStyle::panelFrame, 16);
    GameObject& panel =
        UiBuilder::panel(scene, &play, "InputPanel", kPanelCentre, kPanelSize, ShellStyle::panel, 14)
            .gameObject();
    auto& edit = panel.addComponent<CwEditButtonPrefab>();
    page.cwEditButtonPrefab = &edit;
    // Plays the same part as self, for the actions that go to the input panel.
    platform::Ref<CwEditButtonPrefab> editRef(&edit);

    shell::shellLabel(scene, &panel, "FocusCaption", Lstrings::en("選択中のマス", "Selected"),
                      {kCaptionX, 178}, {150, 24}, 16, ShellStyle::mutedText);
    // This cell belongs to the panel and shows the selection; it is separate from the template
    // built for the factory at the end.
    auto& focus = CwWordFramePrefab::buildTemplate(scene, &panel, false);
    focus.gameObject().setName("FocusCell");
    focus.transform().anchoredPosition = {kCaptionX, 118};
    focus.transform().localScale = {1.3f, 1.3f, 1};
    edit.focusPrefab = &focus;
    shell::shellLabel(scene, &panel, "Hint",
                      Lstrings::en("マスを選んで、ヨコかタテの単語、<br>または1文字を入力してください。",
                                   "Pick a cell, then type the row word,<br>the column word or one letter."),
                      {kWordInputX, 130}, {kWordInputSize.x, 80}, 18, ShellStyle::text,
                      TextAnchor::MiddleLeft);

    struct Row {
        const char* name;
        Lstring caption;
        Lstring placeholder;
        float y;
    };
    // The order is fixed: index 0 is the row word and 1 the column word, here and in the arrays of
    // the input panel, as onTabKey relies on it. The last value is the row's height inside the
    // panel.
    const Row rows[2] = {
        {"Horizontal", Lstrings::en("ヨコの単語", "Row word"),
         Lstrings::en("ヨコの単語を入力", "Type the row word"), 45},
        {"Vertical", Lstrings::en("タテの単語", "Column word"),
         Lstrings::en("タテの単語を入力", "Type the column word"), -20},
    };
    // Starts as null pointers; the loop fills entries 0 and 1 and the one-letter row fills 2,
    // which has to happen before the listeners are added below.
    std::array<platform::InputField*, 3> fields{};
    for (size_t i = 0; i < 2; ++i) {
        GameObject& row = UiBuilder::node(scene, &panel, rows[i].name, {0, rows[i].y}, {kPanelSize.x, 56});
        caption(scene, &row, "Caption", rows[i].caption, {kCaptionX, 0});
        platform::Image* veil = nullptr;
        fields[i] = &inputRow(scene, row, rows[i].placeholder, {kWordInputX, 0}, kWordInputSize, veil);
        GameObject& input = fields[i]->gameObject();
        // Text and placeholder both give up 104 units on the right: the width shrinks by 104 and
        // the centre moves left by 52, so the left edge stays where it was. Without this a long
        // word would run under the length note.
        for (platform::Label* text : {fields[i]->textLabel.get(), fields[i]->placeholder.get()}) {
            if (!text) continue;
            text->transform().sizeDelta.x -= kLengthWidth;
            text->transform().anchoredPosition.x -= kLengthWidth / 2;
        }
        if (auto* placeholder = fields[i]->placeholder.get()) placeholder->fontSize = 22;
        // The centre is 185 - 10 - 52 = 123, so the note spans x from 71 to 175 and ends 10 units
        // inside the input's right edge.
        auto& length = UiBuilder::label(
            scene, &input, "LengthText", "", {kWordInputSize.x / 2 - 10 - kLengthWidth / 2, 0},
            {kLengthWidth, kWordInputSize.y - 12}, 16, ShellStyle::mutedText, TextAnchor::MiddleRight);
        // The note lies on the input, so a touch on it has to pass through to the field.
        length.raycastTarget = false;
        edit.lengthTexts[i] = &length;
        edit.HVO[i] = &row;
        edit.HVOimages[i] = veil;
    }
    // From left to right the row holds the caption up to -130, the letter field from -118 to -8,
    // the delete button from -2 to 114 and the reveal button from 120 to 254. The gaps are 6 to 12
    // units, so a wider button needs its neighbours moved.
    GameObject& one = UiBuilder::node(scene, &panel, "OneLetter", {0, -85}, {kPanelSize.x, 56});
    UiBuilder::panel(scene, &one, "CaptionBack", {kCaptionX, 0}, kCaptionSize, kCaption, 8);
    edit.oneEditText = &UiBuilder::label(scene, &one, "OneEditText", Lstrings::en("入力", "Type").toString(),
                                         {kCaptionX, 0}, kCaptionSize, 18, Color::white);
    platform::Image* oneVeil = nullptr;
    fields[2] = &inputRow(scene, one, Lstrings::en("1文字", "Letter"), {-63, 0}, {110, 50}, oneVeil);
    edit.HVO[2] = &one;
    edit.HVOimages[2] = oneVeil;
    auto del = button(&one, "DeleteButton", Lstrings::en("消す", "Delete"), {56, 0}, {116, 48}, [editRef] {
        if (editRef) editRef->onDelete();
    });
    del.image.color = kDelete;
    auto movie =
        button(&one, "MovieButton", Lstrings::en("答えを見る", "Reveal"), {187, 0}, {134, 48}, [editRef] {
            if (editRef) editRef->onMovie();
        });
    movie.image.color = kReveal;
    // Each mask is 4 units larger than its button and made after it, so it covers the whole
    // button. The two masks end at 116 and begin at 118 and so do not touch.
    edit.deleteButtonMask = &hidden(
        UiBuilder::panel(scene, &one, "DeleteButtonMask", {56, 0}, {120, 52}, kMask, 10).gameObject());
    edit.movieButtonMask = &hidden(
        UiBuilder::panel(scene, &one, "MovieButtonMask", {187, 0}, {138, 52}, kMask, 10).gameObject());
    // Tab goes between the row and the column word.
    fields[0]->next = fields[1];
    // The two links form a ring, so the key goes back and forth; the letter field is given no
    // successor.
    fields[1]->next = fields[0];
    // The three fields share one handler, and the text passed with the event is dropped, so
    // onEndEdit has to look at the fields itself.
    for (platform::InputField* f : fields)
        f->onEndEdit.addListener([editRef](const std::string&) {
            if (editRef) editRef->onEndEdit();
        });

    // The legend of the cell looks: the swatches on one line, the marks on the next.
    GameObject& legend = UiBuilder::node(scene, &panel, "Legend", {0, -158}, {kPanelSize.x, 76});
    auto swatch = [&](const char* name, float x, Color c) {
        UiBuilder::panel(scene, &legend, name, {x, 19}, {22, 22}, c, 5);
    };
    // The swatch colours are plain values written here, so a changed cell look has to be changed
    // here as well or the legend will no longer match the grid.
    swatch("Opened", -235, Color::rgb8(212, 222, 240));
    shell::shellLabel(scene, &legend, "OpenedText", Lstrings::en("ヒント", "Given"), {-170, 19}, {100, 30},
                      16, ShellStyle::text, TextAnchor::MiddleLeft);
    swatch("Revealed", -95, Color::rgb8(255, 224, 178));
    shell::shellLabel(scene, &legend, "RevealedText", Lstrings::en("広告で表示", "Revealed"), {-20, 19},
                      {120, 30}, 16, ShellStyle::text, TextAnchor::MiddleLeft);
    shell::shellLabel(scene, &legend, "MarksText",
                      // The face draws ▶ at half the size of ▼; the size tag evens them.
                      Lstrings::en("OK / NG：単語の判定（<size=170%>▶</size>ヨコ ▼タテ）",
                                   "OK / NG: word check (<size=170%>▶</size> row ▼ column)"),
                      {4, -19}, {500, 30}, 15, ShellStyle::mutedText, TextAnchor::MiddleLeft);

    // ---- show mode
    GameObject& shown = hidden(UiBuilder::node(scene, &pageObject, "ShowMode", {0, 0}, {W, H}));
    page.showModeGo = &shown;
    // Uses the centre of the input panel, so the note takes that panel's place beside the grid.
    UiBuilder::panel(scene, &shown, "Frame", kPanelCentre, {kSideWidth, 220}, ShellStyle::panel, 14);
    shell::shellLabel(scene, &shown, "Note",
                      Lstrings::en("このステージはクリア済みです。<br>答えを表示しています。",
                                   "This stage is finished.<br>The grid shows its answers."),
                      kPanelCentre + Vec2{0, 40}, {kSideWidth - 40, 90}, 22);
    // Goes straight to the stage choice, unlike the clear menu's button, so leaving a finished
    // stage does not advance the interstitial count.
    button(&shown, "GoStageButton", Lstrings::en("ステージ選択へ", "Back to stages"),
           kPanelCentre + Vec2{0, -55}, {240, 52}, [self] {
               if (self && self->viewManager) self->viewManager->goStage();
           });

    // ---- the clear banners, over the grid
    auto banner = [&](const char* name, const Lstring& text) {
        // Hung under the page and not under the fit node, so the 84 point text is not shrunk with
        // the grid. It starts transparent and switched off; clearedTask switches it on and fades
        // it.
        auto& l = UiBuilder::label(scene, &pageObject, name, text.toString(), kGridCentre, {460, 150}, 84,
                                   kBanner.withAlpha(0));
        l.gameObject().addComponent<shell::BilingualLabel>().text = text;
        l.bold = true;
        // The banner lies over the cells and must not take their touches.
        l.raycastTarget = false;
        hidden(l.gameObject());
        return &l;
    };
    page.clearText = banner("ClearText", Lstrings::en("クリア！", "CLEAR!"));
    page.clearText2 = banner("ClearText2", Lstrings::en("やったね！", "GREAT!"));

    // ---- the in-play menu, as tall as the buttons the edition shows
    const int menuButtons =
        (catalogue::AppSettings::suspendButtonOn ? 1 : 0) + (catalogue::AppSettings::retireButtonOn ? 1 : 0);
    // 180 is the height with neither button, and each button adds 64, its own 52 and a gap of 12.
    // With both the menu is 308 tall.
    const float menuHeight = 180 + 64.f * static_cast<float>(menuButtons);
    auto menu = overlay(scene, &pageObject, "MenuGo", Lstrings::en("メニュー", "Menu"), {420, menuHeight});
    page.menuGo = &menu.object;
    float menuY = menuHeight / 2 - 122;
    // Gives out the height for the next button and moves down by 64 when that button is shown. A
    // button that is left out does not use up its place, so the one after it gets the same height.
    // With both shown the menu is 308 tall, the first stands at 154 - 122 = 32 and the second at
    // -32. Each call changes menuY, so the order of the calls is the order on screen.
    auto menuButtonY = [&](bool shown) {
        const float y = menuY;
        if (shown) menuY -= 64;
        return y;
    };
    page.suspendButton = &button(&menu.panel, "SuspendButton", Lstrings::en("中断して戻る", "Suspend"),
                                 {0, menuButtonY(catalogue::AppSettings::suspendButtonOn)}, {260, 52},
                                 [self] {
                                     if (self) self->onSuspend();
                                 })
                              .object;
    page.retireButton = &button(&menu.panel, "RetireButton", Lstrings::en("リタイア", "Retire"),
                                {0, menuButtonY(catalogue::AppSettings::retireButtonOn)}, {260, 52},
                                [self] {
                                    if (self) self->onRetire();
                                })
                             .object;
    // Placed from the bottom edge, so it keeps its distance there however tall the menu is: at 308
    // it stands at -108, below the second button at -32.
    button(&menu.panel, "CloseButton", Lstrings::en("閉じる", "Close"), {0, -menuHeight / 2 + 46}, {180, 48},
           [self] {
               if (self) self->onMenuClose();
           });

    // ---- the clear menu, beside the grid so the share image shows both
    auto clearMenu = overlay(scene, &pageObject, "ClearMenuGo", Lstrings::en("ステージクリア", "Stage Clear"),
                             {kSideWidth, 420}, kPanelCentre);
    menu.object.setActive(false);
    page.clearMenuGo = &clearMenu.object;
    // Only the side is veiled: the grid stays in view.
    if (auto* backdrop = clearMenu.object.getComponent<platform::Image>())
        backdrop->color = Color::rgb8(0, 0, 0, 40);
    // Built without text; clearedTask writes the congratulation just before the menu is opened.
    page.clearOrNotClearText = &UiBuilder::label(scene, &clearMenu.panel, "ClearOrNotClearText", "", {0, 95},
                                                 {kSideWidth - 40, 90}, 26, ShellStyle::text);
    // Goes through the page's handler and not straight to goStage, so that the press is counted
    // for the interstitial.
    button(&clearMenu.panel, "GoStageButton", Lstrings::en("ステージ選択へ", "Back to stages"), {0, 10},
           {260, 52}, [self] {
               if (self) self->onClearGoStageButton();
           });
    button(&clearMenu.panel, "ShareButton", Lstrings::en("シェア", "Share"), {-80, -60}, {140, 48}, [self] {
        if (self) self->onTweet();
    });
    button(&clearMenu.panel, "SaveButton", Lstrings::en("キープ", "Keep"), {80, -60}, {140, 48}, [self] {
        if (self) self->onSaveButton();
    });
    // Off from the start, and clearedTask switches it off again, so a note from an earlier play
    // does not show at the next clear.
    page.saveText =
        &hidden(shell::shellLabel(scene, &clearMenu.panel, "SaveText",
                                  Lstrings::en("このプレイをキープしました。", "This play has been kept."),
                                  {0, -130}, {kSideWidth - 40, 36}, 18, ShellStyle::mutedText)
                    .gameObject());

    // ---- timing objects, unused by the crossword and kept switched off
    GameObject& timing = hidden(UiBuilder::node(scene, &pageObject, "Timing", {0, 0}, {W, H}));
    page.countDownDark = &UiBuilder::node(scene, &timing, "CountDownDark", {0, 0}, {W, H});
    page.countDownText = &UiBuilder::label(scene, &timing, "CountDownText", "", {0, 0}, {200, 80}, 48);
    page.currentTimeText = &UiBuilder::label(scene, &timing, "CurrentTimeText", "", {0, 0}, {200, 40}, 20);
    page.targetTimeText = &UiBuilder::label(scene, &timing, "TargetTimeText", "", {0, 0}, {200, 40}, 20);
    page.bestTimeText = &UiBuilder::label(scene, &timing, "BestTimeText", "", {0, 0}, {200, 40}, 20);
    page.targetTimeSlider = &UiBuilder::slider(scene, &timing, "TargetTimeSlider", {0, 0}, {200, 20});
    page.bestTimeSlider = &UiBuilder::slider(scene, &timing, "BestTimeSlider", {0, 0}, {200, 20});
    // The slider and this field refer to one and the same object, so a change of size or state
    // through either shows in both.
    page.targetTimeSliderRt = &page.targetTimeSlider->gameObject();
    page.bestTimeSliderRt = &page.bestTimeSlider->gameObject();
    page.clearOnly = &UiBuilder::node(scene, &timing, "ClearOnly", {0, 0}, {0, 0});

    // ---- the cell template of the list-item factory
    GameObject& templates = hidden(UiBuilder::node(scene, &pageObject, "CwTemplates", {0, 0}, {0, 0}));
    // The hidden parent keeps the template itself off the screen. It belongs to this page's nodes
    // and has to stay alive as long as the factory may copy it.
    auto& cellTemplate = CwWordFramePrefab::buildTemplate(scene, &templates, true);
    // The grid makes its cells at its first bind, so the template has to be registered before the
    // first play is built. Without a factory the page is still returned, and just the warning
    // tells of it.
    if (auto* factory = scene.findComponentWithTag<shell::PrefabManager>("PrefabManager"))
        factory->cwWordFramePrefab = &cellTemplate;
    else
        platform::Log::warning("CwGamePage: no PrefabManager in the scene; the grid cannot show its cells");
    return page;
}

}  // namespace stages
