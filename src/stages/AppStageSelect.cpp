/*
 * Runs the paged stage grid: turns the selected category into icons, keeps a cursor slot and feeds
 * the detail panel. pageUpdate is the full redraw, which the page and display-mode buttons call
 * after changing their state; it refills the icons, settles the cursor and refreshes the counters
 * and buttons. update handles a focus change on the grid more cheaply, moving the cursor and
 * rebinding the detail without a refill. Both go through viewParam, which holds the selected
 * category, the selected stage and the display mode, and update stays idle until pageUpdate has
 * run once.
 */
#include "stages/AppStageSelect.hpp"

#include <algorithm>

#include "catalogue/AppSettings.hpp"
#include "framework/Lstring.hpp"
#include "framework/QodSystem.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/ButtonAudioCreator.hpp"
#include "shell/PrefabManager.hpp"
#include "shell/SelectableButton.hpp"
#include "shell/SelectableButtonGroups.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VPT.hpp"
#include "shell/VelmoraGuiAnimation.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "stages/AppStageDetailPrefab.hpp"
#include "stages/AppStageIconPrefab.hpp"
#include "stages/StageRows.hpp"
#include "userdata/User.hpp"

namespace stages {

using framework::Lstrings;
using platform::Color;
using platform::GameObject;
using platform::UiBuilder;

namespace {
constexpr float kPageFade = 0.25f;
constexpr Color kCursorColor = Color::rgb8(255, 200, 40);
// stages() returns a reference, so the case without a category needs a list that outlives the
// call.
const catalogue::AppStageList kNoStages;
}  // namespace

const shell::VPT* AppStageSelect::pageType() const {
    return &shell::VPT::APP_STAGE_SEL;
}

// The reference points into the selected category's own list, so do not hold it across a change of
// category.
const catalogue::AppStageList& AppStageSelect::stages() const {
    auto c = viewParam ? viewParam->selectedAppStageCategory : nullptr;
    return c && c->stages ? *c->stages : kNoStages;
}

// Integer division truncates toward zero, so 0 stages give -1 / 10 + 1 = 1. The result is thus at
// least 1, which the modulo in nextPage and backPage relies on. The cast to int comes first
// because an unsigned 0 - 1 would wrap.
int AppStageSelect::pageCount() const {
    return (static_cast<int>(stages().size()) - 1) / numOfPage + 1;
}

// The range checks also cover the time before the first fillPage, when the matrix is still empty.
std::shared_ptr<catalogue::AppStage> AppStageSelect::currentStage() const {
    if (currentStageI < 0 || currentStageI >= static_cast<int>(stageMatrixGo.size())) return nullptr;
    const auto& row = stageMatrixGo[currentStageI];
    if (currentStageJ < 0 || currentStageJ >= static_cast<int>(row.size()) || !row[currentStageJ])
        return nullptr;
    return row[currentStageJ]->appStage;
}

// Shows page p in one lasting set of icons: they are made once and rebound on later calls, while
// the button matrix is rebuilt on each call.
void AppStageSelect::fillPage(int p) {
    const catalogue::AppStageList& list = stages();
    const bool make = stageMatrixGo.empty();
    if (make) stageMatrixGo.assign(rows, std::vector<platform::Ref<AppStageIconPrefab>>(columns));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Page 1, row 1, column 2 is 10 + 5 + 2 = 17. Past the end of the list the stage is
            // null, and a rebound icon then hides itself.
            const size_t index = static_cast<size_t>(p * numOfPage + r * columns + c);
            std::shared_ptr<catalogue::AppStage> stage = index < list.size() ? list[index] : nullptr;
            auto& icon = stageMatrixGo[r][c];
            if (!icon && prefabManager && stageScaler) {
                const platform::Vec3 at{iconLTX + iconWidth * c, iconLTY - iconHeight * r, 0};
                icon = &instantiateStageIcon(*prefabManager, this, *stageScaler, stage, at);
            } else if (icon) {
                (void)icon->bindAndReturnAvailable(this, stage);
            }
        }
    std::vector<std::vector<shell::SelectableButton*>> buttons;
    for (auto& row : stageMatrixGo) {
        buttons.emplace_back();
        for (auto& icon : row) {
            shell::SelectableButton* b =
                icon ? icon->gameObject().getComponent<shell::SelectableButton>() : nullptr;
            if (b) {
                b->image = icon->iconImage;
                buttons.back().push_back(b);
            }
        }
    }
    stageImageButtonMatrix = std::make_shared<shell::SelectableButtonMatrix>(buttons);
    shell::SelectableButtonGroups::grouping(stageImageButtonMatrix);
    // The icons are made after the cursor under the same parent: keep it drawn over them.
    if (make && skillCursorRt) skillCursorRt->setAsLastSibling();
}

void AppStageSelect::pageUpdate() {
    // For five columns and two rows this is min(1.2, 2) = 1.2; using one factor for both axes
    // keeps the icons square. The two values are static, so all instances share them.
    baseScaleX = baseScaleY = std::min(6.f / columns, 4.f / rows);
    if (stageScaler) stageScaler->transform().localScale = {baseScaleX, baseScaleY, 1};

    auto selected = viewParam ? viewParam->selectedAppStage() : nullptr;
    int p = currentStagePage;
    // Looks for a page that has a stage to put the cursor on, starting from the page kept from the
    // last redraw and walking back toward page 0.
    while (true) {
        fillPage(p);
        auto button = [&](int i, int j) -> shell::SelectableButton* {
            auto& icon = stageMatrixGo[i][j];
            return icon ? icon->gameObject().getComponent<shell::SelectableButton>() : nullptr;
        };
        if (auto* b = button(currentStageI, currentStageJ)) b->on();
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j) {
                auto& icon = stageMatrixGo[i][j];
                auto stage = icon ? icon->appStage : nullptr;
                // The kept cursor slot is empty here, so the first stage on the page takes the
                // cursor and becomes the selection. With 8 stages and the cursor left at row 1,
                // column 4 (index 9), the cursor goes to row 0, column 0. After that
                // currentStage() is set and the branch is not taken again on this page.
                if (!currentStage() && stage) {
                    if (auto* b = button(i, j)) b->on();
                    currentStageI = i;
                    currentStageJ = j;
                    if (viewParam) viewParam->setSelectedAppStage(stage);
                    selected = stage;
                }
                // When the selected stage is on this page, the cursor follows it to its slot.
                if (stage && stage == selected) {
                    if (auto* b = button(i, j)) b->on();
                    currentStageI = i;
                    currentStageJ = j;
                }
            }
        // A page without stages means the kept page number lies past the end of the category, such
        // as page 1 with 8 stages. Page 0 ends the loop even when the category is empty.
        if (currentStage() || p == 0) break;
        --currentStagePage;
        --p;
    }
    // The on() calls above are part of the redraw; clearing the flag keeps update() from taking
    // them for a new choice by the player.
    stageImageButtonMatrix->setFocusChangedFlag(false);
    bindDetailAndCursor();

    // The cursor panel is 200 units wide, so half scale matches the icon pitch of 100. The scale
    // is reset before the looping animation starts.
    if (skillCursorRt) skillCursorRt->transform().localScale = {0.5f, 0.5f, 0.5f};
    if (skillCursor && viewManager)
        shell::PopupGo(*viewManager, {skillCursor.get()})
            .setEaseType(platform::Ease::EaseOutQuad)
            .setLoopType(platform::LoopType::Loop)
            .animeStartCoroutine(1);

    auto u = user();
    const auto category = viewParam ? viewParam->selectedAppStageCategory : nullptr;
    if (clearCount && u) {
        // Counts over the whole category, not just the page shown. A null entry adds to the total
        // but not to the cleared stages.
        int cleared = 0;
        for (const auto& s : stages())
            if (s && s->clearedBy(*u)) ++cleared;
        clearCount->setText(
            Lstrings::en("<size=70%>クリア</size><br>{0}/{1}", "<size=70%>Cleared</size><br>{0}/{1}")
                .format(cleared, static_cast<int>(stages().size()))
                .toString());
    }
    const bool best = viewParam && viewParam->bestTryShow;
    if (showChangeButton_stage) showChangeButton_stage->color = best ? offColor : onColor;
    if (showChangeButton_bestTry) showChangeButton_bestTry->color = best ? onColor : offColor;
    // From here on update() reacts to focus changes; the button matrix and the cursor slot are in
    // place.
    componentLoaded = true;
    // The banner starts hidden on each redraw, so one raised by an earlier redraw goes away on a
    // page turn or mode change.
    shell::ViewManagers::setActive(allstageCleared, false);

    // The user's history remembers which categories were already celebrated, so the banner appears
    // on the redraw that first finds all stages cleared. If the category is no longer fully
    // cleared, its key is dropped and completing it again brings the banner back.
    if (u && category) {
        auto& keys = u->appHistory.allStageClearedCategoryKeys;
        const bool all = u->allClearedInCategory(*category);
        auto held = [&] { return std::find(keys.begin(), keys.end(), category->categoryKey) != keys.end(); };
        if (held() && !all) std::erase(keys, category->categoryKey);
        if (!held() && all) {
            keys.push_back(category->categoryKey);
            shell::ViewManagers::setActive(allstageCleared, true);
        }
    }
    const int pages = pageCount();
    // With two pages just the button toward the other page shows; with three or more both show,
    // since paging wraps around; with one page neither does. This needs currentStagePage as
    // corrected by the loop above.
    shell::ViewManagers::setActive(nextPageButton, pages > 2 || (pages == 2 && currentStagePage == 0));
    shell::ViewManagers::setActive(backPageButton, pages > 2 || (pages == 2 && currentStagePage == 1));
    if (pageText) {
        pageText->gameObject().setActive(pages > 1);
        pageText->setText(
            Lstrings::en("ページ {0}/{1}", "page {0}/{1}").format(currentStagePage + 1, pages).toString());
    }
    shell::ViewManagers::setActive(onlyRecordable, catalogue::AppSettings::showBestRecord);
}

// Without a selected stage the detail panel keeps its last content, while the cursor still moves
// to its slot.
void AppStageSelect::bindDetailAndCursor() {
    auto selected = viewParam ? viewParam->selectedAppStage() : nullptr;
    if (selected && stageDetailPrefab) stageDetailPrefab->bind(this, selected);
    // Row 1, column 2 gives (250, -139), 4 units above the icon's own position of (250, -143).
    if (skillCursorRt)
        skillCursorRt->transform().anchoredPosition = {cursorLTX + cursorWidth * currentStageJ,
                                                       cursorLTY - cursorHeight * currentStageI};
}

void AppStageSelect::update() {
    if (!componentLoaded || !stageImageButtonMatrix) return;
    if (!shell::SelectableButtonGroups::focusIsChanged(*stageImageButtonMatrix)) return;
    const auto [i, j] = stageImageButtonMatrix->focusedIndices();
    // An index of -1 means that no button has the focus, so the cursor and the selection stay as
    // they are.
    if (i == -1) return;
    currentStageI = i;
    currentStageJ = j;
    // The cursor indices must be set first, because currentStage() reads them.
    if (viewParam) viewParam->setSelectedAppStage(currentStage());
    bindDetailAndCursor();
}

// Wraps from the last page to the first. The cursor indices are left alone, and pageUpdate settles
// them for the new page.
void AppStageSelect::nextPage() {
    currentStagePage = (currentStagePage + 1) % pageCount();
    pageUpdate();
}

void AppStageSelect::backPage() {
    // Adding pageCount() keeps the left side from going negative, as % would then give a negative
    // page: from page 0 of 3 this is (0 + 3 - 1) % 3 = 2.
    currentStagePage = (currentStagePage + pageCount() - 1) % pageCount();
    pageUpdate();
}

// The icons read bestTryShow when they are bound, so a mode change needs the full redraw to show.
void AppStageSelect::showModeToStageName() {
    if (viewParam) viewParam->bestTryShow = false;
    pageUpdate();
}

void AppStageSelect::showModeToBestTry() {
    if (viewParam) viewParam->bestTryShow = true;
    pageUpdate();
}

void AppStageSelect::onBackButton() {
    if (viewManager)
        viewManager->pageChangeStartCoroutine(catalogue::AppSettings::categorySelectPageOn
                                                  ? &shell::VPT::APP_STAGE_CATEGORY_SEL
                                                  : &shell::VPT::MAIN_MENU,
                                              kPageFade);
}

// As a page of its own it leaves through a page change; as a dialog it is just switched off, and
// its fields keep the page and cursor for the next opening.
void AppStageSelect::onCloseButton() {
    if (pageForm)
        onBackButton();
    else
        gameObject().setActive(false);
}

void AppStageSelect::visitRefs(platform::RefVisitor& v) {
    VelmoraPage::visitRefs(v);
    v(clearCount);
    v(pageText);
    v(showChangeButton_bestTry);
    v(showChangeButton_stage);
    v(stageScaler);
    v(skillCursor);
    v(skillCursorRt);
    v(onlyRecordable);
    v(allstageCleared);
    v(nextPageButton);
    v(backPageButton);
    v(stageDetailPrefab);
    // The icons' references sit in the nested matrix, which is empty until the first fillPage.
    for (auto& row : stageMatrixGo)
        for (auto& r : row) v(r);
}

AppStageSelect& AppStageSelect::install(platform::Scene& scene, GameObject& parent,
                                        framework::QodSystem* qod) {
    // Below the top bar, and as large as the category list it covers.
    const platform::Vec2 size{930, 464};
    const platform::Vec2 centre{0, -26};
    shell::DialogFrame f = shell::dialogFrame(scene, &parent, "stageSelectDialog",
                                              Lstrings::en("ステージセレクト", "Stage Select"), size);
    f.panel.transform().anchoredPosition = centre;
    // The frame is looked up on the dialog object and given the same offset as the panel, so that
    // the two stay aligned.
    if (GameObject* frame = f.object.findChild("Frame")) frame->transform().anchoredPosition = centre;
    auto& self = f.object.addComponent<AppStageSelect>();
    GameObject& panel = f.panel;
    // The grid: the icons' top-left corner at the node's origin, shown at kGridFit so
    // that the five columns leave the panel's right part to the detail.
    constexpr float kGridFit = 0.88f;
    // Five columns of 100 units at 0.88 and the 1.2 set by pageUpdate take 528 units, from -453 to
    // 75. The detail panel's left edge is at 272 - 177 = 95, so a larger scale or another column
    // would run into it.
    GameObject& gridArea = UiBuilder::node(scene, &panel, "StageGrid", {-453, 112}, {0, 0});
    gridArea.transform().localScale = {kGridFit, kGridFit, 1};
    GameObject& scaler = UiBuilder::node(scene, &gridArea, "stageScaler", {0, 0}, {0, 0});
    self.stageScaler = &scaler;
    // The fill has alpha 0, so just the outline is seen. Raycasts are off because the cursor lies
    // over the icons and would otherwise take their clicks.
    platform::Image& cursor = UiBuilder::panel(scene, &scaler, "skillCursorRt", {0, 0}, {200, 200},
                                               Color::rgb8(255, 210, 60, 0), 24);
    cursor.outlineWidth = 10;
    cursor.outlineColor = kCursorColor;
    cursor.raycastTarget = false;
    // The same top-left anchor as the icons, so the cursor and icon offsets count from one origin.
    cursor.gameObject().transform().anchorMin = cursor.gameObject().transform().anchorMax = {0, 1};
    // Both references name one object: skillCursorRt is used to place and scale it, skillCursor to
    // animate it.
    self.skillCursorRt = &cursor.gameObject();
    self.skillCursor = &cursor.gameObject();

    self.clearCount = &UiBuilder::label(scene, &panel, "clearCount", "", {-395, 152}, {110, 46}, 22,
                                        shell::ShellStyle::bar);
    // What the frames mean: the cursor, and an unplayed stage's frame as the icons tint it when open
    // and when locked (half faded over the icon's base).
    GameObject& legend = UiBuilder::node(scene, &panel, "Legend", {-140, 152}, {390, 30});
    struct Key {
        const char* name;
        Color color;
        bool outline;
        framework::Lstring text;
    };
    const Key keys[] = {
        {"Selected", kCursorColor, true, Lstrings::en("選択中", "Selected")},
        {"Open", Color::rgb8(150, 109, 119), false, Lstrings::en("プレイできる", "Open")},
        {"Locked", Color::rgb8(61, 70, 88), false, Lstrings::en("未解放", "Locked")},
    };
    for (size_t i = 0; i < std::size(keys); ++i) {
        // Three keys of 130 units fill the legend's 390. In each, the swatch spans 1 to 23 and the
        // text 26 to 118, which leaves a gap before the next key.
        const float x = -195 + 130.f * static_cast<float>(i);
        platform::Image& swatch =
            UiBuilder::panel(scene, &legend, keys[i].name, {x + 12, 0}, {22, 22},
                             keys[i].outline ? keys[i].color.withAlpha(0) : keys[i].color, 5);
        if (keys[i].outline) {
            swatch.outlineWidth = 3;
            swatch.outlineColor = keys[i].color;
        }
        swatch.raycastTarget = false;
        shell::shellLabel(scene, &legend, std::string(keys[i].name) + "Text", keys[i].text, {x + 72, 0},
                          {92, 28}, 16, shell::ShellStyle::text, platform::TextAnchor::MiddleLeft)
            .raycastTarget = false;
    }

    self.pageText = &UiBuilder::label(scene, &panel, "pageText", "", {-189, -112}, {180, 30}, 20,
                                      shell::ShellStyle::text);
    auto small = [&](const char* name, const char* ja, const char* en, platform::Vec2 at,
                     platform::Vec2 box) {
        auto parts = shell::shellButton(scene, &panel, name, Lstrings::en(ja, en), at, box, qod);
        return parts;
    };
    auto next = small("nextPageButton", "次へ ▶", "Next ▶", {16, -112}, {110, 40});
    // The listeners here capture the component by reference, so the buttons must not be clicked
    // after it is gone; they are built under the same dialog object.
    next.button.onClick.addListener([&self] { self.nextPage(); });
    self.nextPageButton = &next.object;
    auto back = small("backPageButton", "◀ 前へ", "◀ Back", {-394, -112}, {110, 40});
    back.button.onClick.addListener([&self] { self.backPage(); });
    self.backPageButton = &back.object;
    auto modeStage = small("showChangeButton_stage", "ステージ名", "Names", {-379, -184}, {140, 40});
    modeStage.button.onClick.addListener([&self] { self.showModeToStageName(); });
    modeStage.label.color = shell::ShellStyle::text;
    self.showChangeButton_stage = &modeStage.image;
    auto modeBest = small("showChangeButton_bestTry", "ベスト記録", "Best", {-229, -184}, {140, 40});
    modeBest.button.onClick.addListener([&self] { self.showModeToBestTry(); });
    modeBest.label.color = shell::ShellStyle::text;
    self.showChangeButton_bestTry = &modeBest.image;
    auto close = small("CloseButton", "閉じる", "Close", {1, -184}, {140, 40});
    close.button.onClick.addListener([&self] { self.onCloseButton(); });

    GameObject& banner = UiBuilder::panel(scene, &panel, "allstageCleared", {-189, 14}, {420, 80},
                                          Color::rgb8(255, 214, 90, 235), 16)
                             .gameObject();
    shell::shellLabel(scene, &banner, "Text", Lstrings::en("全ステージクリア！", "ALL STAGES CLEARED!"),
                      {0, 0}, {400, 70}, 30, shell::ShellStyle::bar)
        .raycastTarget = false;
    // The banner lies over the grid, so neither it nor its text may catch the clicks meant for the
    // icons.
    banner.getComponent<platform::Image>()->raycastTarget = false;
    banner.setActive(false);
    self.allstageCleared = &banner;
    GameObject& recordable = UiBuilder::node(scene, &panel, "onlyRecordable", {0, 0}, {0, 0});
    recordable.setActive(false);
    self.onlyRecordable = &recordable;

    self.stageDetailPrefab = &CwStageDetailPrefab::build(scene, &panel, {272, -28}, {354, 392}, &f.object);
    return self;
}

// Clears the page's placeholder, then builds the dialog and switches it on at once, as no opener
// does that here. pageForm changes what the close button does.
AppStageSelect& AppStageSelect::installPage(platform::Scene& scene, GameObject& page,
                                            framework::QodSystem* qod) {
    if (GameObject* p = page.findChild("Placeholder")) scene.destroy(*p);
    AppStageSelect& self = install(scene, page, qod);
    self.pageForm = true;
    self.gameObject().setActive(true);
    return self;
}

}  // namespace stages
