/*
 * The category selection page: a scrolling list of cards on the left, tabs above it, and buttons
 * for sort, genre, layout and the way back on the right. install builds the parts once, and
 * prepareComponent then fills them. The tab and genre are kept in the view parameters, the sort
 * order and layout in the user's history. A handler for tab, sort or genre stores the new choice
 * and calls pageUpdate, which rebuilds the whole list from that state.
 */
#include "stages/AppStageCategoryListPage.hpp"

#include "catalogue/AppStageCategory.hpp"
#include "catalogue/AppStageCategoryTabType.hpp"
#include "catalogue/SortTypes.hpp"
#include "catalogue/crossword/CwExtentions.hpp"
#include "framework/Lstring.hpp"
#include "framework/QodSystem.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/ButtonAudioCreator.hpp"
#include "shell/PrefabManager.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "stages/AppStageCategoryDetailPrefab.hpp"
#include "stages/AppStageSelect.hpp"
#include "stages/SelectOneMenuPrefab.hpp"
#include "stages/SelectOneMenuUnitPrefab.hpp"
#include "stages/StageRows.hpp"
#include "userdata/User.hpp"

namespace stages {

using framework::Lstrings;
using platform::Color;
using platform::GameObject;
using platform::UiBuilder;
using platform::Vec2;

namespace {
constexpr float W = platform::Transform::kScreenWidth;
constexpr float H = platform::Transform::kScreenHeight;
// The list: left of the page, under the tabs.
constexpr Vec2 kListCentre{-214, -52};
constexpr Vec2 kListSize{500, 408};
// Where the first card's top-left corner sits in the list content.
constexpr Vec2 kFirstCard{12, -10};
constexpr Vec2 kTabSize{148, 40};
// The tabs hang 8 units below the header. Half a tab height is taken off because the position is
// that of the centre.
constexpr float kTabY = H / 2 - shell::ShellStyle::headerHeight - 8 - kTabSize.y / 2;
constexpr float kSideX = 255;

// Falls back to the official tab without parameters or before a tab has been chosen.
const catalogue::AppStageCategoryTabType* tabOf(const shell::ViewParam* vp) {
    return vp && vp->selectedAppStageCategoryTab ? vp->selectedAppStageCategoryTab
                                                 : &catalogue::AppStageCategoryTabType::OFFICIAL;
}
}  // namespace

const shell::VPT* AppStageCategoryListPage::pageType() const {
    return &shell::VPT::APP_STAGE_CATEGORY_SEL;
}

void AppStageCategoryListPage::pageUpdate() {
    prepareComponent();
}

// Redraws the page from the current choices. The catalogue is narrowed by genre, then by tab, then
// sorted, and one card is made for each category left. It runs again on every change, so it first
// removes the cards of the previous run.
void AppStageCategoryListPage::prepareComponent() {
    shell::PrefabManager::destroyRows(scene(), itemPrefabs);

    const catalogue::AppStageCategoryTabType* tab = tabOf(viewParam.get());
    if (mainImage) mainImage->color = tab->color;
    // Listeners are added on the first run only. Later runs would add them again, and one tap
    // would then switch the tab several times.
    if (!firstLoaded) {
        const auto& tabs = catalogue::AppStageCategoryTabType::values();
        platform::Ref<AppStageCategoryListPage> self(this);
        for (size_t i = 0; i < tabs.size(); ++i) {
            if (i < tabButtons.size() && tabButtons[i])
                tabButtons[i]->onClick.addListener([self, t = tabs[i]] {
                    // The tab is captured by value for each button, and the page through a Ref
                    // that is tested before use.
                    if (self) self->tabChangeTo(t);
                });
            if (i < tabImages.size() && tabImages[i]) tabImages[i]->color = tabs[i]->color;
        }
    }

    auto u = user();
    catalogue::AppStageCategoryList list;
    // Works on a copy of the list, so the filtering below leaves the shared catalogue intact.
    if (catalogue::AppStageCategory::stageCategories) list = *catalogue::AppStageCategory::stageCategories;
    const auto genre = viewParam ? viewParam->selectedAppStageGenre : nullptr;
    if (genre)
        std::erase_if(list, [&](const auto& c) {
            // The category stores its genre as text, which suggestGenre maps to a genre object
            // before the two are compared. Null entries are dropped by the same test.
            return !c || catalogue::CwExtentions::suggestGenre(c->categoryGenreStr) != genre;
        });
    const catalogue::AppStageCategorySortType* sort = u && u->appHistory.appStageCategorySortType
                                                          ? u->appHistory.appStageCategorySortType
                                                          : &catalogue::AppStageCategorySortType::GENRE;
    // The tab's selection depends on the user, so without one the list is emptied and the message
    // for an empty list appears.
    if (u)
        list = sort->sortAndGetNewList(QOD.get(), tab->getList(*u, list));
    else
        list.clear();

    if (emptyMessageGo) emptyMessageGo->setActive(list.empty());

    const catalogue::CategoryViewType* layout = u && u->appHistory.categoryViewType
                                                    ? u->appHistory.categoryViewType
                                                    : &catalogue::CategoryViewType::ICON_LIST;
    if (prefabManager && itemListScalerGo) {
        // prefabSelector is a pointer to a member of the prefab manager, so the layout itself
        // decides which card template is copied.
        const auto& templ = (*prefabManager).*(layout->prefabSelector);
        for (size_t i = 0; i < list.size(); ++i)
            itemPrefabs.emplace_back(
                &instantiateCategoryPrefab(*prefabManager, templ, this, *itemListScalerGo, list[i],
                                           layout->positionOf(static_cast<int>(i)), nullptr));
    }
    if (itemListGo) {
        platform::Transform& t = itemListGo->transform();
        // The content keeps its width and takes the height the layout needs for this number of
        // cards, which sets how far the list can scroll.
        t.setSize({t.size().x, static_cast<float>(layout->listHeight(static_cast<int>(list.size())))});
    }

    if (sortButtonText)
        sortButtonText->setText(
            Lstrings::en("並び替え: {0}", "Sort: {0}").format(sort->sortName().toString()).toString());
    if (genreSelectButtonText) {
        // A null genre means no filter. It gives an empty name here and so the caption for all
        // genres, as does a genre whose name is empty.
        const std::string name = genre ? genre->genreNameJpn : "";
        genreSelectButtonText->setText(
            name.empty() ? Lstrings::en("全ジャンル", "All Genres").toString()
                         : Lstrings::en("ジャンル: {0}", "Genre: {0}").format(name).toString());
    }
    // Set at the end, after the listener block above has had its single run.
    firstLoaded = true;
}

void AppStageCategoryListPage::tabChangeTo(const catalogue::AppStageCategoryTabType* tab) {
    if (viewParam) viewParam->selectedAppStageCategoryTab = tab;
    pageUpdate();
}

void AppStageCategoryListPage::sortChangeAction() {
    if (auto u = user()) {
        auto& sort = u->appHistory.appStageCategorySortType;
        // Moves on to the next order; a user with none stored starts at GENRE.
        sort = sort ? sort->nextType() : &catalogue::AppStageCategorySortType::GENRE;
    }
    pageUpdate();
}

void AppStageCategoryListPage::genreSelectButton() {
    if (!genreSelectDialog) return;
    platform::Ref<AppStageCategoryListPage> self(this);
    std::vector<SelectOneMenuPrefab::Entry> entries;
    // The first entry clears the filter by storing a null genre, which prepareComponent reads as
    // all genres.
    entries.emplace_back(Lstrings::en("全ジャンル", "All Genres").toString(), [self] {
        if (!self) return;
        if (self->viewParam) self->viewParam->selectedAppStageGenre = nullptr;
        self->pageUpdate();
    });
    for (const auto& g : catalogue::AppStageCategory::stageGenres) {
        if (!g) continue;
        // The genre is copied into the handler because the loop's reference does not outlast the
        // loop, while the row is tapped later.
        entries.emplace_back(g->genreNameJpn, [self, g] {
            if (!self) return;
            if (self->viewParam) self->viewParam->selectedAppStageGenre = g;
            self->pageUpdate();
        });
    }
    // Has to come before the marking below, which walks the rows the dialog holds for these
    // entries.
    genreSelectDialog->bindAndOpen(this, entries);
    // Below the first row, the genres' names as stored.
    for (size_t i = 1; i < genreSelectDialog->itemPrefabs.size(); ++i)
        if (auto& row = genreSelectDialog->itemPrefabs[i]; row && row->textField)
            platform::markAsData(*row->textField);
}

void AppStageCategoryListPage::visitRefs(platform::RefVisitor& v) {
    // The base page passes on its own references first; the ones added by this page follow.
    VelmoraPage::visitRefs(v);
    v(emptyMessageGo);
    v(itemListGo);
    v(itemListScalerGo);
    v(mainImage);
    for (auto& r : tabImages) v(r);
    for (auto& r : tabButtons) v(r);
    v(sortButtonText);
    v(genreSelectButtonText);
    v(genreSelectDialog);
    v(_stageSelectDialog);
    for (auto& r : itemPrefabs) v(r);
}

AppStageCategoryListPage& AppStageCategoryListPage::install(platform::Scene& scene, GameObject& page,
                                                            framework::QodSystem* qod) {
    // The page may come with a placeholder child, which makes way for the real content.
    if (GameObject* p = page.findChild("Placeholder")) scene.destroy(*p);
    auto& self = page.addComponent<AppStageCategoryListPage>();

    // The tinted back of the list, then the list itself.
    self.mainImage =
        &UiBuilder::panel(scene, &page, "mainImage", kListCentre, {kListSize.x + 8, kListSize.y + 8},
                          catalogue::AppStageCategoryTabType::OFFICIAL.color, 12);
    platform::ScrollParts scroll = UiBuilder::scrollView(scene, &page, "ItemList", kListCentre, kListSize);
    self.itemListGo = &scroll.content;
    GameObject& scaler = UiBuilder::node(scene, &scroll.content, "itemListScalerGo", {0, 0}, {0, 0});
    scaler.transform().anchorMin = scaler.transform().anchorMax = {0, 1};
    const platform::Vec3 lt = catalogue::CategoryViewType::ICON_LIST.lt;
    // Subtracting the icon layout's lt cancels the offset in the card positions, so a card placed
    // at lt lands on kFirstCard. With an lt.x of 20, say, the scaler sits at -8 and the card at
    // 12.
    scaler.transform().anchoredPosition = {kFirstCard.x - lt.x, kFirstCard.y - lt.y};
    self.itemListScalerGo = &scaler;
    GameObject& empty =
        shell::shellLabel(scene, &page, "emptyMessageGo",
                          Lstrings::en("該当する問題集がありません", "No categories here"), kListCentre,
                          {kListSize.x - 40, 60}, 22, shell::ShellStyle::mutedText)
            .gameObject();
    empty.setActive(false);
    self.emptyMessageGo = &empty;

    const auto& tabs = catalogue::AppStageCategoryTabType::values();
    for (size_t i = 0; i < tabs.size(); ++i) {
        // The first tab starts 14 units from the left edge of the screen, and each further one
        // sits 148 + 8 = 156 units to the right of the last.
        const float x = -W / 2 + 14 + kTabSize.x / 2 + static_cast<float>(i) * (kTabSize.x + 8);
        platform::Image& tab = UiBuilder::panel(scene, &page, "Tab_" + std::string(tabs[i]->name()),
                                                {x, kTabY}, kTabSize, tabs[i]->color, 10);
        shell::shellLabel(scene, &tab.gameObject(), "Text", tabs[i]->tabNameLocalized(), {0, 0}, kTabSize, 18,
                          shell::ShellStyle::text)
            .raycastTarget = false;
        // Images and buttons are appended in the order of the tab values. prepareComponent pairs
        // them with those values by index, so the order must stay the same.
        self.tabImages.emplace_back(&tab);
        self.tabButtons.emplace_back(&tab.gameObject().addComponent<platform::Button>());
    }

    auto side = [&](const char* name, const framework::Lstring& caption, float y) {
        return shell::shellButton(scene, &page, name, caption, {kSideX, y}, {300, 56}, qod);
    };
    // A button whose caption the page writes itself.
    auto drawn = [&](const char* name, float y) {
        // The caption starts empty and is written by prepareComponent, since it contains the
        // current sort order or genre.
        auto parts = UiBuilder::button(scene, &page, name, "", {kSideX, y}, {300, 56},
                                       shell::ShellStyle::button, Color::white, 22);
        parts.object.addComponent<shell::ButtonAudioCreator>().QOD = qod;
        return parts;
    };
    shell::shellLabel(scene, &page, "Heading", Lstrings::en("問題集を選ぶ", "Choose a Category"),
                      {kSideX, 128}, {340, 44}, 28, shell::ShellStyle::bar);
    auto sort = drawn("SortButton", 60);
    sort.button.onClick.addListener([&self] { self.sortChangeAction(); });
    self.sortButtonText = &sort.label;
    auto genre = drawn("GenreSelectButton", -8);
    genre.button.onClick.addListener([&self] { self.genreSelectButton(); });
    self.genreSelectButtonText = &genre.label;
    auto layout = side("LayoutButton", Lstrings::en("表示切替", "Layout"), -76);
    // The page does not change the layout itself: it asks the view manager, and prepareComponent
    // reads the layout from the user's history when it next runs.
    layout.button.onClick.addListener([&self] {
        if (self.viewManager) self.viewManager->categoryViewTypeChange();
    });
    auto back = side("BackButton", Lstrings::en("メインメニューへ", "To Main Menu"), -176);
    back.image.color = Color::rgb8(120, 132, 150);
    back.button.onClick.addListener([&self] {
        if (self.viewManager) self.viewManager->goMainMenu();
    });

    // The genre menu, over the page.
    shell::DialogFrame menuFrame =
        shell::dialogFrame(scene, &page, "genreSelectDialog", Lstrings::en("ジャンル", "Genre"), {440, 420});
    // Below the top bar.
    menuFrame.panel.transform().anchoredPosition = {0, -25};
    // The frame is a separate object from the panel and needs the same shift of 25, or the two
    // would no longer line up.
    if (GameObject* frame = menuFrame.object.findChild("Frame"))
        frame->transform().anchoredPosition = {0, -25};
    auto& menu = menuFrame.object.addComponent<SelectOneMenuPrefab>();
    platform::ScrollParts rows = UiBuilder::scrollView(scene, &menuFrame.panel, "Items", {0, 14}, {400, 290});
    menu.itemListGo = &rows.content;
    GameObject& rowScaler = UiBuilder::node(scene, &rows.content, "itemListScalerGo", {0, 0}, {0, 0});
    // The rows are placed from the top left of the scroll content, as the cards of the main list
    // are.
    rowScaler.transform().anchorMin = rowScaler.transform().anchorMax = {0, 1};
    rowScaler.transform().anchoredPosition = {-25, 100};
    menu.itemListScalerGo = &rowScaler;
    shell::shellButton(scene, &menuFrame.panel, "CloseButton", Lstrings::en("閉じる", "Close"), {0, -164},
                       {180, 48}, qod)
        .button.onClick.addListener([&menu] { menu.onClose(); });
    self.genreSelectDialog = &menu;

    self._stageSelectDialog = &AppStageSelect::install(scene, page, qod);
    return self;
}

}  // namespace stages
