// The stage editor page's parts: the tabs over the two tab areas, the side
// column of each, the create dialog with its generator panel, the two pick-one
// menus and the page's stage-select dialog. Every input and button has a name
// of its own, so a script can drive the page.

#include "catalogue/AppCategoryLevelType.hpp"
#include "catalogue/AppStageCreateTabType.hpp"
#include "catalogue/SortTypes.hpp"
#include "catalogue/crossword/CwAdminTool.hpp"
#include "framework/Lstring.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/BilingualLabel.hpp"
#include "shell/ButtonAudioCreator.hpp"
#include "shell/KeyCommands.hpp"
#include "shell/ScriptToggle.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/ViewManager.hpp"
#include "stages/AppStageCreatePage.hpp"
#include "stages/AppStageSelect.hpp"
#include "stages/SelectOneMenuPrefab.hpp"
#include "stages/crossword/CwFieldPrefab.hpp"

namespace stages {

using catalogue::AppCategoryLevelType;
using catalogue::AppStageCreateTabType;
using framework::Lstring;
using framework::Lstrings;
using platform::Color;
using platform::GameObject;
using platform::TextAnchor;
using platform::UiBuilder;
using platform::Vec2;
using shell::ShellStyle;

namespace {
// Positions here count from the centre of the parent, with y growing upwards, so half of W or H
// reaches a screen edge. The layout numbers below assume that.
constexpr float W = platform::Transform::kScreenWidth;
constexpr float H = platform::Transform::kScreenHeight;
// With its size of 500 by 408, the list covers x from -464 to 36 and y from -256 to 152. Moving it
// means checking the tabs above it and the side column to its right.
constexpr Vec2 kListCentre{-214, -52};
constexpr Vec2 kListSize{500, 408};
// Where the first card's layout point lands, measured from the list's top-left corner: 12 to the
// right and 10 down.
constexpr Vec2 kFirstCard{12, -10};
constexpr Vec2 kTabSize{148, 40};
// Puts the top edge of the tabs 8 units under the header. The 8 is the gap, and half the tab
// height turns that top edge into a centre.
constexpr float kTabY = H / 2 - ShellStyle::headerHeight - 8 - kTabSize.y / 2;
// Centre of the side column. Its widest labels are 340 wide and so begin at 85, clear of the
// tinted back of the list, which ends at 40.
constexpr float kSideX = 255;
constexpr Vec2 kDialogSize{920, 470};
constexpr Vec2 kDialogCentre{0, -25};
// Shrinks the generator's grid to half size, so that it fits in the left part of the tool panel
// with the texts beside it.
constexpr float kToolGridScale = 0.5f;
// Where the grid widget's board has its centre, in the widget's own units.
constexpr Vec2 kBoardCentre{CwFieldPrefab::ltx + CwFieldPrefab::oneWidth * 3.5f,
                            CwFieldPrefab::lty - CwFieldPrefab::oneHeight * 5.5f};
constexpr float kCaptionSize = 17;
constexpr float kWarnSize = 15;

// A list of cards as the category list has it, with the card parent placed so
// that the layouts' top-left point lands at the list's top-left corner.
struct CardList {
    // Both members are references to scene objects that the scroll view and its content hold. The
    // struct just hands them out of cardList and owns nothing.
    GameObject& content;
    GameObject& scaler;
};
// Used for both tabs, so downloaded and own categories share one geometry. The caller stores both
// returned objects: the content that scrolls and the zero-sized node meant as the cards' parent.
CardList cardList(platform::Scene& scene, GameObject* parent, const std::string& name) {
    platform::ScrollParts scroll = UiBuilder::scrollView(scene, parent, name, kListCentre, kListSize);
    GameObject& scaler = UiBuilder::node(scene, &scroll.content, "itemListScalerGo", {0, 0}, {0, 0});
    // Anchoring both corners to the content's top-left point makes the position below count from
    // there. With a centred anchor the cards would shift whenever the content changed its height.
    scaler.transform().anchorMin = scaler.transform().anchorMax = {0, 1};
    const platform::Vec3 lt = catalogue::CategoryViewType::ICON_LIST.lt;
    // Cancels the layout's own starting point: a card placed at lt ends at kFirstCard - lt + lt,
    // which is (12, -10) from the corner. If the layout's lt changes, the list follows without an
    // edit here.
    scaler.transform().anchoredPosition = {kFirstCard.x - lt.x, kFirstCard.y - lt.y};
    return {scroll.content, scaler};
}

// A pick-one menu over the page, brought up above whatever dialog opened it.
SelectOneMenuPrefab& pickOneMenu(platform::Scene& scene, GameObject& page, const std::string& name,
                                 const Lstring& title, const std::string& closeName,
                                 framework::QodSystem* qod) {
    // The menu hangs directly under the page, not under the create dialog, so it can also open
    // while that dialog is closed, as the own-category menu needs.
    shell::DialogFrame f = shell::dialogFrame(scene, &page, name, title, {440, 420});
    f.object.addComponent<shell::RaiseOnOpen>();
    // The panel and its "Frame" are separate children of the dialog object, so both must move by
    // the same amount or the border would no longer surround the panel. The frame is looked up by
    // name, and a dialog without one is accepted.
    f.panel.transform().anchoredPosition = {0, -25};
    if (GameObject* frame = f.object.findChild("Frame")) frame->transform().anchoredPosition = {0, -25};
    auto& menu = f.object.addComponent<SelectOneMenuPrefab>();
    platform::ScrollParts rows = UiBuilder::scrollView(scene, &f.panel, "Items", {0, 14}, {400, 290});
    menu.itemListGo = &rows.content;
    GameObject& rowScaler = UiBuilder::node(scene, &rows.content, "itemListScalerGo", {0, 0}, {0, 0});
    rowScaler.transform().anchorMin = rowScaler.transform().anchorMax = {0, 1};
    // The rows' origin lies 25 left of and 100 above the content's top-left corner. A row at local
    // (25, -100) therefore lands exactly on that corner.
    rowScaler.transform().anchoredPosition = {-25, 100};
    menu.itemListScalerGo = &rowScaler;
    auto close = shell::shellButton(scene, &f.panel, closeName, Lstrings::en("閉じる", "Close"), {0, -164},
                                    {180, 48}, qod);
    // Capturing the menu by reference relies on the button sitting below the menu's own object, so
    // the two belong to the same subtree.
    close.button.onClick.addListener([&menu] { menu.onClose(); });
    // Relies on dialogFrame having put a DialogKeys on the object, since the result is used
    // without a test. The cancel command then goes through the same button as a press.
    f.object.getComponent<shell::DialogKeys>()->cancelButton = &close.button;
    return menu;
}

// The position is the centre of the box while the text is left-aligned, so the words begin at
// centre.x - width / 2. A caption at x 80 with width 120 starts at 20.
platform::Label& caption(platform::Scene& scene, GameObject* parent, const std::string& name,
                         const Lstring& text, Vec2 centre, float width) {
    return shell::shellLabel(scene, parent, name, text, centre, {width, 30}, kCaptionSize, ShellStyle::text,
                             TextAnchor::MiddleLeft);
}

// The text given here is the standing hint, shown in the muted colour before anything has been
// checked. Pass the rule the field has to meet, not an error message.
platform::Label& warnLabel(platform::Scene& scene, GameObject* parent, const std::string& name,
                           const Lstring& text, Vec2 centre, Vec2 size) {
    platform::Label& l = shell::shellLabel(scene, parent, name, text, centre, size, kWarnSize,
                                           ShellStyle::mutedText, TextAnchor::MiddleLeft);
    return l;
}

// For values rather than wording, which is why it starts as a plain empty string and not as a
// two-language text.
platform::Label& dataLabel(platform::Scene& scene, GameObject* parent, const std::string& name, Vec2 centre,
                           Vec2 size, float fontSize = 18, TextAnchor align = TextAnchor::MiddleLeft) {
    platform::Label& l =
        UiBuilder::label(scene, parent, name, "", centre, size, fontSize, ShellStyle::bar, align);
    // Names, keys and genres may contain characters that read as markup. With rich text off they
    // appear as they are.
    l.richText = false;
    platform::markAsData(l);
    return l;
}

// Common builder of the page's text fields. The kind decides what sort of typing the field is for,
// and the caller adds limits, multi-line mode and listeners afterwards.
platform::InputParts input(platform::Scene& scene, GameObject* parent, const std::string& name, Vec2 centre,
                           Vec2 size, const Lstring& placeholder, platform::InputKind kind,
                           float fontSize = 18) {
    auto parts = UiBuilder::inputField(scene, parent, name, centre, size, placeholder.toString(), fontSize);
    parts.field.kind = kind;
    // Switched off for the typed text alone. The placeholder is the page's own wording and keeps
    // its default.
    parts.text.richText = false;
    platform::markAsData(parts.text);
    // The string handed to inputField is just one rendering of the placeholder. The component
    // keeps the whole Lstring, so both languages stay available to the label.
    parts.placeholder.gameObject().addComponent<shell::BilingualLabel>().text = placeholder;
    return parts;
}

}  // namespace

// Call it once for a page object. The page component comes first because the button handlers
// capture it by reference, and those buttons all sit below the same object. Parts that must start
// hidden are switched off here after they have been filled, and the references stored in self are
// what the page's other methods work with.
AppStageCreatePage& AppStageCreatePage::install(platform::Scene& scene, GameObject& page,
                                                framework::QodSystem* qod) {
    if (GameObject* p = page.findChild("Placeholder")) scene.destroy(*p);
    auto& self = page.addComponent<AppStageCreatePage>();
    // The generator lives on the page's own object and points back to the page. Its grid and its
    // progress callback are connected further down, once the tool panel exists.
    self.tool = &page.addComponent<catalogue::CwAdminTool>();
    self.tool->page = &self;

    // The tinted back of the lists; the two tab areas hang under it, so that it
    // frames what they show.
    self.mainImage =
        &UiBuilder::panel(scene, &page, "mainImage", kListCentre, {kListSize.x + 8, kListSize.y + 8},
                          AppStageCreateTabType::DOWNLOAD.color, 12);
    // The back is 8 larger than the list in both directions, which leaves a tinted border of 4 on
    // every side. It starts in the download colour, matching the area left visible at the end of
    // the setup.
    GameObject& back = self.mainImage->gameObject();
    // Undoes the back's own offset: the back stands at (-214, -52) and the area at (214, 52)
    // inside it, so the area's centre falls on the page's centre. Everything in the two areas can
    // thus use page coordinates although it hangs under the back.
    auto area = [&](const char* name) -> GameObject& {
        return UiBuilder::node(scene, &back, name, {-kListCentre.x, -kListCentre.y}, {W, H});
    };

    // The names are matched to the tab types by index, so values() must list the download tab
    // first and hold no more entries than tabNames.
    const auto& tabs = AppStageCreateTabType::values();
    const Lstring tabNames[] = {Lstrings::en("ダウンロード", "Download"),
                                Lstrings::en("作成・公開", "Create")};
    for (size_t i = 0; i < tabs.size(); ++i) {
        // The first tab's left edge is 14 from the screen's left, and the next tab starts 156
        // further on: 148 of width and a gap of 8.
        const float x = -W / 2 + 14 + kTabSize.x / 2 + static_cast<float>(i) * (kTabSize.x + 8);
        platform::Image& tab = UiBuilder::panel(scene, &page, "Tab_" + std::string(tabs[i]->name()),
                                                {x, kTabY}, kTabSize, tabs[i]->color, 10);
        // The caption covers the whole tab. Without raycastTarget off it would catch the press
        // meant for the tab's image and button beneath it.
        shell::shellLabel(scene, &tab.gameObject(), "Text", tabNames[i], {0, 0}, kTabSize, 18,
                          ShellStyle::text)
            .raycastTarget = false;
        // Index i means the same tab in both lists, and the same as in values(). Keep the two
        // additions together.
        self.tabImages.emplace_back(&tab);
        self.tabButtons.emplace_back(&tab.gameObject().addComponent<platform::Button>());
    }

    // ---- the download area: the results, the search word and its button
    GameObject& download = area("downLoadMode");
    self.downLoadMode = &download;
    CardList results = cardList(scene, &download, "ItemList");
    self.itemListGo = &results.content;
    self.itemListScalerGo = &results.scaler;
    shell::shellLabel(scene, &download, "Heading", Lstrings::en("問題集を探す", "Find Categories"),
                      {kSideX, 128}, {340, 44}, 28, ShellStyle::bar);
    // Unlike the create form's words, name and key, the search word gets no change listener here;
    // the button press is what sets off the search.
    auto search = input(scene, &download, "SearchWordInput", {kSideX, 66}, {300, 48},
                        Lstrings::en("キーワード", "Keyword"), platform::InputKind::Text, 20);
    self.searchWord = &search.field;
    shell::shellButton(scene, &download, "SearchButton", Lstrings::en("検索", "Search"), {kSideX, 8},
                       {300, 52}, qod)
        .button.onClick.addListener([&self] { self.onClickSearchButton(); });
    self.searchedCategoryMessage = &shell::shellLabel(
        scene, &download, "SearchMessage", Lstrings::en("検索結果が表示されます", "Results appear here"),
        {kSideX, -56}, {340, 56}, 18, ShellStyle::mutedText);

    // ---- the create area: the own categories and the new-category button
    GameObject& create = area("createMode");
    self.createMode = &create;
    CardList own = cardList(scene, &create, "OwnItemList");
    self.c_itemListGo = &own.content;
    self.c_itemListScalerGo = &own.scaler;
    shell::shellLabel(scene, &create, "Heading", Lstrings::en("自分の問題集", "My Categories"), {kSideX, 128},
                      {340, 44}, 28, ShellStyle::bar);
    shell::shellButton(scene, &create, "CreateNewButton", Lstrings::en("新しく作る", "Create New"),
                       {kSideX, 60}, {300, 56}, qod)
        .button.onClick.addListener([&self] { self.onClickCreateNew(); });
    // The line break in this text is markup, so the label has to keep rich text on, unlike the
    // data labels.
    shell::shellLabel(scene, &create, "Hint",
                      Lstrings::en("自分の問題集を押すと<br>更新や公開ができます",
                                   "Press a category of yours<br>to update or publish it"),
                      {kSideX, -20}, {340, 60}, 17, ShellStyle::mutedText);
    // Hidden only after its contents are built. The page thus starts with the download area, in
    // agreement with the back's initial colour.
    create.setActive(false);

    auto backButton =
        shell::shellButton(scene, &page, "BackButton", Lstrings::en("メインメニューへ", "To Main Menu"),
                           {kSideX, -176}, {300, 56}, qod);
    backButton.image.color = Color::rgb8(120, 132, 150);
    // The view manager is looked up at the time of the press, not while building, so it may still
    // be unset here. With none set, the press does nothing.
    backButton.button.onClick.addListener([&self] {
        if (self.viewManager) self.viewManager->goMainMenu();
    });

    // ---- the create dialog
    shell::DialogFrame dialog = shell::dialogFrame(
        scene, &page, "createDialog", Lstrings::en("問題集の作成", "Create a Category"), kDialogSize);
    // Panel and frame move together, as in the pick-one menus. From here on the form's positions
    // count from the panel's centre, within 460 to either side and 235 up or down.
    dialog.panel.transform().anchoredPosition = kDialogCentre;
    if (GameObject* frame = dialog.object.findChild("Frame"))
        frame->transform().anchoredPosition = kDialogCentre;
    self.createDialog = &dialog.object;
    GameObject& panel = dialog.panel;

    // Words, left.
    caption(scene, &panel, "WordsCaption", Lstrings::en("単語（1行に1つ）", "Words (one a line)"),
            {-340, 162}, 200);
    shell::shellLabel(scene, &panel, "WordsNumCaption", Lstrings::en("単語数", "Count"), {-180, 162},
                      {90, 30}, kCaptionSize, ShellStyle::mutedText, TextAnchor::MiddleRight);
    self.wordsWordNumText =
        &dataLabel(scene, &panel, "WordsCount", {-100, 162}, {60, 30}, 18, TextAnchor::MiddleLeft);
    auto words =
        input(scene, &panel, "WordsInput", {-230, 44}, {420, 196},
              Lstrings::en("たんご（ひらがな・カタカナ）", "Words in kana"), platform::InputKind::Kana);
    // One word a line needs a multi-line field, and the upper-left alignment makes the first word
    // start at the top of the tall box.
    words.field.multiLine = true;
    words.text.alignment = TextAnchor::UpperLeft;
    self.wordsInputText = &words.field;
    self.wordsWordWarn = &warnLabel(scene, &panel, "WordsWarn",
                                    Lstrings::en("10単語以上入力してください", "Enter ten words or more"),
                                    {-230, -80}, {420, 44});
    // Replaces the muted colour warnLabel gave it, so this one stands out from the start.
    self.wordsWordWarn->color = Color{1, 0.73f, 0.65f, 1};
    // It names refused words as typed: no markup, its lines split at "\n".
    self.wordsWordWarn->richText = false;
    caption(scene, &panel, "AddWordsCaption",
            Lstrings::en("追加単語（正解にする単語）", "Extra words (also right)"), {-340, -116}, 200);
    shell::shellLabel(scene, &panel, "AddWordsNumCaption", Lstrings::en("単語数", "Count"), {-180, -116},
                      {90, 30}, kCaptionSize, ShellStyle::mutedText, TextAnchor::MiddleRight);
    self.addWordsWordNumText =
        &dataLabel(scene, &panel, "AddWordsCount", {-100, -116}, {60, 30}, 18, TextAnchor::MiddleLeft);
    // Takes the same kana kind and multi-line form as the main list, but may stay empty. It has a
    // count label and a change handler of its own.
    auto addWords = input(scene, &panel, "AddWordsInput", {-230, -174}, {420, 74},
                          Lstrings::en("なくてもよい", "Optional"), platform::InputKind::Kana);
    addWords.field.multiLine = true;
    addWords.text.alignment = TextAnchor::UpperLeft;
    self.addWordsInputText = &addWords.field;

    // Name and genre, right.
    constexpr float kCapX = 80, kCapW = 120, kInX = 255, kInW = 220;
    // Captions on this side start at x 20 and full-width inputs cover 145 to 365, so changing kInX
    // or kInW also affects the warnings aligned to them.
    caption(scene, &panel, "NameCaption", Lstrings::en("名前", "Name"), {kCapX, 162}, kCapW);
    auto name = input(scene, &panel, "CategoryNameInput", {kInX, 162}, {kInW, 40},
                      Lstrings::en("なまえ", "Name"), platform::InputKind::Text);
    self.categoryNameInput = &name.field;
    shell::ScriptToggle& toggle = shell::ScriptToggle::build(scene, &panel, name.field, {412, 162}, qod);
    toggle.gameObject().setName("CategoryNameScriptToggle");
    // The extra 40 aligns the left edges: a 300 wide label centred at 295 starts at 145, as does
    // the 220 wide input centred at 255.
    self.categoryNameWarn = &warnLabel(scene, &panel, "CategoryNameWarn",
                                       Lstrings::en("1〜16文字で入力して下さい", "Enter 1 to 16 characters."),
                                       {kInX + 40, 132}, {300, 24});
    caption(scene, &panel, "GenreCaption", Lstrings::en("ジャンル", "Genre"), {kCapX, 98}, kCapW);
    // The genre is shown as a read-only value and picked through the menu behind the button, so
    // nothing can be typed here.
    self.categoryGenreText = &dataLabel(scene, &panel, "CategoryGenreText", {225, 98}, {160, 34});
    shell::shellButton(scene, &panel, "GenreSelectButton", Lstrings::en("選ぶ", "Choose"), {376, 98},
                       {120, 40}, qod)
        .button.onClick.addListener([&self] { self.onGenreSelectButton(); });

    // Key and count of a new category.
    GameObject& newMode = UiBuilder::node(scene, &panel, "createDialogNewMode", {230, 0}, {440, 160});
    self.createDialogNewMode = &newMode;
    // Turns a panel position into one inside a mode node, whose centre is at x 230. The caption's
    // 80 becomes -150 there, and 230 - 150 gives 80 again. It must change together with the nodes'
    // x.
    constexpr float kModeX = -230;  // the panel's x in the mode nodes
    caption(scene, &newMode, "KeyCaption", Lstrings::en("キー", "Key"), {kCapX + kModeX, 48}, kCapW);
    auto key = input(scene, &newMode, "CategoryKeyInput", {kInX + kModeX, 48}, {kInW, 40},
                     Lstrings::en("英数字・かな", "Letters, kana"), platform::InputKind::Verbatim);
    self.categoryKeyInput = &key.field;
    self.categoryKeyWarn = &warnLabel(scene, &newMode, "CategoryKeyWarn",
                                      Lstrings::en("1〜10文字で入力して下さい", "Enter 1 to 10 characters."),
                                      {kInX + 40 + kModeX, 18}, {300, 24});
    caption(scene, &newMode, "QNumCaption", Lstrings::en("問題数", "Stages"), {kCapX + kModeX, -14}, kCapW);
    auto qnum = input(scene, &newMode, "QNumInput", {205 + kModeX, -14}, {120, 40},
                      Lstrings::en("1〜100", "1-100"), platform::InputKind::Digits);
    // Limits the length, not the value: four characters still admit 9999, so the range of 1 to 100
    // has to be checked separately.
    qnum.field.characterLimit = 4;
    self.qNumInput = &qnum.field;

    // The same rows of a category being updated.
    GameObject& updMode = UiBuilder::node(scene, &panel, "createDialogUpdMode", {230, 0}, {440, 160});
    self.createDialogUpdMode = &updMode;
    caption(scene, &updMode, "KeyCaption", Lstrings::en("キー", "Key"), {kCapX + kModeX, 48}, kCapW);
    // An existing category's key is displayed without an input, so this mode offers no way of
    // changing it.
    self.categoryKeyReadOnlyText =
        &dataLabel(scene, &updMode, "CategoryKeyReadOnlyText", {kInX + 40 + kModeX, 48}, {300, 34});
    caption(scene, &updMode, "QNumCaption", Lstrings::en("問題数", "Stages"), {kCapX + kModeX, -14}, kCapW);
    // Shows the present number of stages. The field to its right takes how many to add, not the
    // new total.
    self.qNumReadOnlyText = &dataLabel(scene, &updMode, "QNumReadOnlyText", {180 + kModeX, -14}, {60, 34});
    shell::shellLabel(scene, &updMode, "AddQNumCaption", Lstrings::en("追加", "Add"), {250 + kModeX, -14},
                      {70, 30}, kCaptionSize, ShellStyle::text, TextAnchor::MiddleRight);
    auto addQnum = input(scene, &updMode, "AddQNumInput", {345 + kModeX, -14}, {110, 40},
                         Lstrings::en("1〜", "1-"), platform::InputKind::Digits);
    addQnum.field.characterLimit = 4;
    self.addQnumInput = &addQnum.field;
    // Built as a data label because it starts empty and has room for a short mark only: it covers
    // 410 to 440 in the panel, just right of the field, which ends at 400.
    self.addQnumInputWarn =
        &dataLabel(scene, &updMode, "AddQNumWarn", {445 + kModeX - 20, -14}, {30, 30}, 15);
    updMode.setActive(false);
    // Hangs on the panel instead of a mode node, so it stays visible in both modes and can serve
    // either number field.
    self.qnumInputWarn = &warnLabel(scene, &panel, "QNumWarn",
                                    Lstrings::en("合わせて1〜100問まで作れます", "1 to 100 stages in all"),
                                    {kInX + 40, -44}, {300, 24});

    // The level.
    caption(scene, &panel, "LevelCaption", Lstrings::en("難易度", "Level"), {kCapX, -90}, kCapW);
    // One row for each level button. The image and label entries point at members of self, so the
    // loop below can fill them, and the handler is a pointer to a member function. The x values
    // are 98 apart for buttons 88 wide, a gap of 10.
    struct Level {
        const char* name;
        const AppCategoryLevelType* level;
        Lstring text;
        float x;
        platform::Ref<platform::Image>* image;
        platform::Ref<platform::Label>* label;
        void (AppStageCreatePage::*click)();
    } levels[] = {
        {"EasyButton", &AppCategoryLevelType::EASY, Lstrings::en("易", "Easy"), 196, &self.easyButtonImage,
         &self.easyButtonText, &AppStageCreatePage::onClickEasy},
        {"NormalButton", &AppCategoryLevelType::NORMAL, Lstrings::en("中", "Normal"), 294,
         &self.normalButtonImage, &self.normalButtonText, &AppStageCreatePage::onClickNormal},
        {"HardButton", &AppCategoryLevelType::HARD, Lstrings::en("難", "Hard"), 392, &self.hardButtonImage,
         &self.hardButtonText, &AppStageCreatePage::onClickHard},
    };
    for (const Level& l : levels) {
        auto b = shell::shellButton(scene, &panel, l.name, l.text, {l.x, -90}, {88, 42}, qod);
        b.image.color = l.level->color;
        b.label.color = ShellStyle::text;
        *l.image = &b.image;
        *l.label = &b.label;
        // The handler is copied into the listener because the levels table is a local that ends
        // with install. A captured reference to l would dangle by the time of the first press.
        b.button.onClick.addListener([&self, click = l.click] { (self.*click)(); });
    }

    auto exec = shell::shellButton(scene, &panel, "CreateExecButton", Lstrings::en("作成する", "Create"),
                                   {170, -178}, {220, 52}, qod);
    exec.image.color = Color::rgb8(230, 120, 40);
    // The result of onCreateExec is dropped here: on a failed check no generation starts, and the
    // button has nothing further to do.
    exec.button.onClick.addListener([&self] { self.onCreateExec(); });
    auto close = shell::shellButton(scene, &panel, "CreateCloseButton", Lstrings::en("閉じる", "Close"),
                                    {362, -178}, {140, 52}, qod);
    close.image.color = Color::rgb8(120, 132, 150);
    close.button.onClick.addListener([&self] { self.onClose(); });
    auto* dialogKeys = dialog.object.getComponent<shell::DialogKeys>();
    // Connects the dialog's cancel and main commands to the same buttons a press would use, so
    // both ways run the same handlers.
    dialogKeys->cancelButton = &close.button;
    dialogKeys->mainButton = &exec.button;

    // Typing into the form stores it; Tab goes through the fields in reading order.
    platform::Ref<AppStageCreatePage> ref(&self);
    // These listeners hold a Ref and test it first, so a change reported after the page has gone
    // is ignored. The two word lists have handlers of their own, while name, key and stage number
    // share one.
    words.field.onValueChanged.addListener([ref](const std::string&) {
        if (ref) ref->onWordsInputChanged();
    });
    addWords.field.onValueChanged.addListener([ref](const std::string&) {
        if (ref) ref->onAddWordsInputChanged();
    });
    for (platform::InputField* f : {&name.field, &key.field, &qnum.field})
        f->onValueChanged.addListener([ref](const std::string&) {
            if (ref) ref->anyInputChanged();
        });
    // The links form a closed ring through the fields of both modes, so some of them belong to
    // whichever mode node is hidden. A new field has to be linked at both ends or the ring breaks.
    words.field.next = &addWords.field;
    addWords.field.next = &name.field;
    name.field.next = &key.field;
    key.field.next = &qnum.field;
    qnum.field.next = &addQnum.field;
    addQnum.field.next = &words.field;

    // ---- the generator's panel, over the form
    platform::Image& tool = UiBuilder::panel(scene, &panel, "toolGo", {0, 0},
                                             {kDialogSize.x - 4, kDialogSize.y - 4}, ShellStyle::panel, 14);
    // A child of the dialog's panel, added after the form's parts and just 2 smaller on each side,
    // so it covers the form while shown and goes away with the dialog.
    GameObject& toolGo = tool.gameObject();
    self.toolGo = &toolGo;
    // A separate set of keys for this panel: in the form the main command means creating, here
    // main and cancel both mean closing.
    auto& toolKeys = toolGo.addComponent<shell::DialogKeys>();
    GameObject& fit = UiBuilder::node(scene, &toolGo, "ToolGrid", {-300, -8}, {0, 0});
    // The scale sits on a node of its own, outside the grid's, so the child's offset can stay in
    // the widget's unscaled units.
    fit.transform().localScale = {kToolGridScale, kToolGridScale, 1};
    // Moving the grid by minus its board centre puts that centre on the scaling node's origin.
    // Scaled by 0.5 the origin stays put, so the board is centred at (-300, -8) at whatever scale
    // is chosen.
    GameObject& gridNode =
        UiBuilder::node(scene, &fit, "CwField", {-kBoardCentre.x, -kBoardCentre.y}, {0, 0});
    CwFieldPrefab& grid = CwFieldPrefab::build(scene, gridNode);
    // The grid is there to watch, not to play on, so it has no cursor.
    grid.showCursor = false;
    // Page and generator share this one grid, so both references must be set to the same object.
    self.toolField = &grid;
    self.tool->cwFieldPrefab = &grid;
    shell::shellLabel(scene, &toolGo, "ToolTitle", Lstrings::en("問題の作成", "Making Stages"), {130, 180},
                      {560, 44}, 28, ShellStyle::bar);
    // Starts empty and gets its text through the callback below. The shortfall text next to it is
    // a separate label, so progress and shortage can show at the same time.
    self.createdCountLabel = &shell::shellLabel(scene, &toolGo, "CreatedCountText", Lstrings::en("", ""),
                                                {130, 70}, {560, 120}, 24, ShellStyle::text);
    self.shortfallText = &shell::shellLabel(scene, &toolGo, "ShortfallText", Lstrings::en("", ""), {130, -50},
                                            {560, 80}, 18, Color::rgb8(200, 60, 60));
    // Lets the generator report progress as plain text without knowing the page's labels. The Ref
    // is tested because a generation could still report after the page is gone.
    self.tool->createdCountText = [ref](const std::string& text) {
        if (ref) ref->showProgress(text);
    };
    auto toolClose = shell::shellButton(scene, &toolGo, "ToolCloseButton", Lstrings::en("閉じる", "Close"),
                                        {130, -176}, {220, 52}, qod);
    // Leads to the same onClose as the form's close button, so that method is reached both from
    // the plain form and from this panel.
    toolClose.button.onClick.addListener([&self] { self.onClose(); });
    toolKeys.cancelButton = &toolClose.button;
    toolKeys.mainButton = &toolClose.button;
    // Must start hidden, since it would otherwise cover the whole form when the dialog opens.
    toolGo.setActive(false);

    // ---- the menus and the stage select
    self.genreSelectMenuPrefab = &pickOneMenu(scene, page, "genreSelectMenu",
                                              Lstrings::en("ジャンル", "Genre"), "GenreMenuCloseButton", qod);
    self.updOrDetailSelectOneMenuPrefab = &pickOneMenu(
        scene, page, "updOrDetailMenu", Lstrings::en("問題集", "Category"), "OwnMenuCloseButton", qod);
    // The page has a stage select of its own, which stageSelectDialog() returns. Installing it
    // last places it after the dialogs and menus among the page's children.
    self._stageSelectDialog = &AppStageSelect::install(scene, page, qod);
    return self;
}

}  // namespace stages
