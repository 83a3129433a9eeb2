/*
 * Builds the category card in two layouts and fills it from a category and the current user.
 * buildTemplate creates the parts and stores them in the card's Ref members; bind then hands over
 * the page, the category and an optional go action, and reload draws everything from them. Both
 * layouts fill the same members, so reload needs no knowledge of which one it draws, and it tests
 * most parts for null before use. The favourite button changes the user's save and then runs
 * reload again, so the card reflects the stored state.
 */
#include "stages/AppStageCategoryDetailPrefab.hpp"

#include <algorithm>
#include <string>

#include "catalogue/AppStageCategory.hpp"
#include "catalogue/SortTypes.hpp"
#include "framework/Lstring.hpp"
#include "framework/SpriteLib.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/BilingualLabel.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VelmoraPage.hpp"
#include "shell/ViewParam.hpp"
#include "stages/CategoryDetailOpenable.hpp"
#include "userdata/AppLocalOnlySave.hpp"
#include "userdata/User.hpp"

namespace stages {

using framework::Lstrings;
using platform::Color;
using platform::GameObject;
using platform::Label;
using platform::UiBuilder;
using platform::Vec2;

namespace {
const framework::Lstring kLoadFailed = framework::Lstrings::en("読み込み失敗...", "Failed to load...");
const Color kStar = Color::rgb8(240, 170, 20);

// A count of -1 means that none is available and shows as "?", while 0 is a real count and shows
// as "0".
std::string countText(int count) {
    return count == -1 ? "?" : std::to_string(count);
}
void setText(const platform::Ref<Label>& l, std::string text) {
    if (l) l->setText(std::move(text));
}
// A caption of the card that follows the locale.
void fixed(Label& l, const framework::Lstring& text) {
    l.setText(text.toString());
    // The text is set at once for the current locale; the added component keeps the bilingual
    // string so that the caption can follow a later change.
    l.gameObject().addComponent<shell::BilingualLabel>().text = text;
}
void setAlpha(const platform::Ref<Label>& l, float a) {
    if (l) l->color = l->color.withAlpha(a);
}
}  // namespace

// Returns a pointer to a SpriteLib member rather than a sprite, so the choice needs no loaded
// library. Thresholds are tested from the highest down, and the first match wins. Of 10 stages, 10
// cleared give 1.0 and rainbow, 7 give 0.7 and gold, 4 give 0.4 and silver, 1 gives 0.1 and
// bronze, and 0 gives the plain frame.
AppStageCategoryDetailPrefab::Frame AppStageCategoryDetailPrefab::frameOf(int cleared, int stageCount) {
    // A category without stages has no share and keeps the plain frame.
    if (stageCount <= 0) return &framework::SpriteLib::frameNormalBlue;
    // Both sides are cast, since an integer division would give 0 for every partly cleared
    // category.
    const double ratio = static_cast<double>(cleared) / static_cast<double>(stageCount);
    if (ratio >= kRainbow) return &framework::SpriteLib::frameRainbow;
    if (ratio >= kGold) return &framework::SpriteLib::frameGold;
    if (ratio >= kSilver) return &framework::SpriteLib::frameSilver;
    if (ratio > 0) return &framework::SpriteLib::frameBronze;
    return &framework::SpriteLib::frameNormalBlue;
}

shell::VelmoraPage* AppStageCategoryDetailPrefab::page() const {
    return page_.get();
}

void AppStageCategoryDetailPrefab::bind(CategoryDetailOpenable* openable,
                                        std::shared_ptr<catalogue::AppStageCategory> stageCategory,
                                        GoAction action) {
    categoryDetailOpenablePage = openable;
    // Held as a Ref, so page() gives null once the page is gone and the callers can test for that.
    page_ = openable ? openable->page() : nullptr;
    category = std::move(stageCategory);
    onGoAction = std::move(action);
    // The fields above have to be set by now, because reload and failureLook both read the page
    // through them.
    if (category)
        reload();
    else
        failureLook();
}

// The look for a bind without a category. It empties the texts, clears the checkbox, dims the star
// and hides the picture, so that nothing of an earlier category stays in those parts.
void AppStageCategoryDetailPrefab::failureLook() {
    for (auto* l :
         {&categoryIdText, &genreText, &checkboxText, &downloadCountText, &clearCountText, &pointText})
        setText(*l, "");
    if (checkboxPrefab) checkboxPrefab->checkChangeTo(false);
    setAlpha(favorStarText, 0.25f);
    setAlpha(favorText, 0.25f);
    shell::VelmoraPage* p = page();
    if (categoryImage) {
        categoryImage->sprite = p && p->spriteLib ? p->spriteLib->noImage : nullptr;
        categoryImage->gameObject().setActive(false);
    }
    // Both name labels get the message, because imageOn and imageOff keep their state here and
    // either one may be the visible one.
    setText(stageCategoryNameText, kLoadFailed.toString());
    setText(stageCategoryNameTextNoImage, kLoadFailed.toString());
}

void AppStageCategoryDetailPrefab::reload() {
    shell::VelmoraPage* p = page();
    // Without a category, a page or a user the card keeps what it showed before.
    if (!category || !p) return;
    auto u = p->user();
    if (!u) return;
    const catalogue::AppStageCategory& c = *category;
    const framework::SpriteLib* sprites = p->spriteLib.get();

    const int cleared = c.clearStageCount(*u);
    const int stageCount = c.stages ? static_cast<int>(c.stages->size()) : 0;
    // frameOf names the member and ->* reads that sprite from the loaded library. Without a
    // library the frame keeps its old sprite.
    if (categoryImageFrame && sprites) categoryImageFrame->sprite = sprites->*frameOf(cleared, stageCount);

    setText(categoryIdText, c.categoryKey);
    setText(genreText, c.categoryGenreStr);

    const bool all = c.clearAllStage(*u);
    if (checkboxText) {
        // The full clear is tested first, since a finished category also has a cleared count above
        // 0 and would otherwise read as still being played.
        if (all) {
            checkboxText->setText(Lstrings::en("クリア済み", "Cleared").toString());
            checkboxText->color = {0.7f, 1, 0.7f, 1};
        } else if (cleared > 0) {
            checkboxText->setText(Lstrings::en("挑戦中", "Playing").toString());
            checkboxText->color = {1, 0.7f, 0.7f, 1};
        } else {
            checkboxText->setText(Lstrings::en("挑戦前", "New").toString());
            checkboxText->color = {0.6f, 0.6f, 0.6f, 1};
        }
    }
    if (checkboxPrefab) checkboxPrefab->checkChangeTo(all);

    // A favourite is drawn opaque and any other category at a quarter of the opacity; the colour
    // itself stays the same.
    const float favorAlpha = c.favorBy(*u) ? 1.f : 0.25f;
    setAlpha(favorStarText, favorAlpha);
    setAlpha(favorText, favorAlpha);

    if (categoryImage) categoryImage->sprite = c.imageSprite;
    // The library's noImage sprite counts as no picture. If the library is missing that comparison
    // cannot be made, and any sprite that is set counts as a picture.
    const bool picture = c.imageSprite && (!sprites || c.imageSprite != sprites->noImage);
    // Undoes the hiding done by failureLook, so a card bound first to nothing and then to a
    // category shows its picture again.
    if (categoryImage) categoryImage->gameObject().setActive(true);
    // Exactly one of the two groups is active after this, and each has its own name label; that is
    // why both labels are filled below.
    if (imageOn) imageOn->setActive(picture);
    if (imageOff) imageOff->setActive(!picture);

    setText(stageCategoryNameText, c.categoryNameJpn);
    setText(stageCategoryNameTextNoImage, c.categoryNameJpn);
    setText(downloadCountText, countText(c.downloadCount));
    setText(clearCountText, countText(c.clearedCount));

    // A best total of 0 means that no points can be won here yet, so the card explains the
    // condition instead of showing 0pt/0pt.
    const int best = c.calcBestPoint();
    if (best != 0)
        setText(pointText, Lstrings::en("獲得ポイント {0}pt/{1}pt", "Points {0}pt/{1}pt")
                               .format(c.calcPoint(*u), best)
                               .toString());
    else
        setText(pointText,
                Lstrings::en("ダウンロード人数が5人以上になると<br>ポイントがゲットできるようになります",
                             "Points can be won once<br>five players have downloaded it")
                    .toString());

    if (notOfficialOnly) notOfficialOnly->setActive(!c.isOfficial());
    // The publish state is shown to the creator alone, and not for official categories.
    const bool own = !c.isOfficial() && c.creatorUserId == u->identity.userId;
    if (publishIcon) {
        publishIcon->gameObject().setActive(own);
        if (c.publishState) publishIcon->color = c.publishState->color;
    }
    // With a null publish state the text, like the icon's colour above, stays as it was.
    if (publishText && c.publishState) publishText->setText(c.publishState->stateNameLocalized().toString());
}

void AppStageCategoryDetailPrefab::onGoButton() {
    // Stages are null until loaded, so a tap before that, or on a category without stages, has no
    // effect.
    if (!category || !category->stages || category->stages->empty()) return;
    // A handler given to bind replaces the default completely. It receives the card and can read
    // the category from it.
    if (onGoAction)
        onGoAction(*this);
    else
        defaultOnGoAction();
}

void AppStageCategoryDetailPrefab::defaultOnGoAction() {
    shell::VelmoraPage* p = page();
    // A page that is gone, or one without parameters, passes a null view parameter.
    CategoryDetailOpenables::openDetail(categoryDetailOpenablePage, category,
                                        p ? p->viewParam.get() : nullptr);
}

// Toggles the category's key in the favourites of the user's local-only save: a key that is found
// is erased, a missing one is appended. With key "a" in the list, one call removes it and the next
// adds it at the end.
void AppStageCategoryDetailPrefab::favorChange() {
    shell::VelmoraPage* p = page();
    auto u = p ? p->user() : nullptr;
    if (!category || !u) return;
    if (!u->localOnlySave) return;
    auto& keys = u->localOnlySave->favorKeys;
    if (auto it = std::find(keys.begin(), keys.end(), category->categoryKey); it != keys.end())
        keys.erase(it);
    else
        keys.push_back(category->categoryKey);
    // Redraws from the save just changed, so the star needs no state of its own.
    reload();
}

void AppStageCategoryDetailPrefab::awake() {
    // The handlers capture a Ref instead of this and test it, so a tap that arrives after the card
    // is gone does nothing.
    platform::Ref<AppStageCategoryDetailPrefab> self(this);
    goButton.hook([self] {
        if (self) self->onGoButton();
    });
    favorButton.hook([self] {
        if (self) self->favorChange();
    });
}

void AppStageCategoryDetailPrefab::onDestroy() {
    // Counterpart of the two hooks set in awake.
    goButton.unhook();
    favorButton.unhook();
}

// Passes on each Ref member of the card, the two hooks through their inner button. A Ref member
// added to the class belongs in this list too.
void AppStageCategoryDetailPrefab::visitRefs(platform::RefVisitor& v) {
    v(categoryIdText);
    v(genreText);
    v(checkboxText);
    v(favorStarText);
    v(favorText);
    v(checkboxPrefab);
    v(categoryImage);
    v(categoryImageFrame);
    v(publishIcon);
    v(stageCategoryNameText);
    v(stageCategoryNameTextNoImage);
    v(downloadCountText);
    v(clearCountText);
    v(pointText);
    v(publishText);
    v(notOfficialOnly);
    v(imageOn);
    v(imageOff);
    v(goButton.button);
    v(favorButton.button);
    v(page_);
}

// ---------------------------------------------------------------- templates

AppStageCategoryDetailPrefab& AppStageCategoryDetailPrefab::buildTemplate(
    platform::Scene& scene, GameObject* parent, const catalogue::CategoryViewType& layout) {
    // Layouts are told apart by address, so any value other than the ICON_LIST object itself
    // builds the detail card.
    const bool icon = &layout == &catalogue::CategoryViewType::ICON_LIST;
    const Vec2 size = icon ? kIconSize : kDetailSize;
    GameObject& card =
        UiBuilder::node(scene, parent, icon ? "CategoryIconCard" : "CategoryDetailCard", {0, 0}, size);
    // With anchor and pivot both at the top left, a card's position is the offset of its corner
    // from the parent's corner: x grows to the right and y is negative going down.
    card.transform().anchorMin = card.transform().anchorMax = {0, 1};
    card.transform().pivot = {0, 1};
    auto& self = card.addComponent<AppStageCategoryDetailPrefab>();
    // A dark card, on which the progress colours stay legible.
    const Color text = Color::white;
    const Color muted = Color::rgb8(176, 190, 214);

    platform::Image& base =
        UiBuilder::panel(scene, &card, "cardBase", {0, 0}, size, Color::rgb8(40, 54, 82), 10);
    // The button sits on the base panel, which has the card's full size. The labels and pictures
    // above it are taken out of raycasts so that a tap on them still reaches it.
    self.goButton.button = &base.gameObject().addComponent<platform::Button>();
    GameObject& f = base.gameObject();
    // The icon's frame is the whole card; the detail card frames its picture.
    const Vec2 frameSize = icon ? size : Vec2{118, 118};
    // For the detail card this gives x = -240 + 66 = -174. A frame 118 wide then runs from -233 to
    // -115, which leaves 7 units to the card's left edge.
    const Vec2 frameAt = icon ? Vec2{0, 0} : Vec2{-size.x / 2 + 66, 0};
    platform::Image& frame =
        UiBuilder::panel(scene, &f, "categoryImageFrame", frameAt, frameSize, Color::white);
    frame.raycastTarget = false;
    self.categoryImageFrame = &frame;
    // Makes an empty label that lets taps through. The text comes later, from reload or from
    // fixed.
    auto label = [&](GameObject* under, const char* name, Vec2 centre, Vec2 box, float fontSize, Color color,
                     platform::TextAnchor align = platform::TextAnchor::MiddleCenter) -> Label& {
        Label& l = UiBuilder::label(scene, under, name, "", centre, box, fontSize, color, align);
        l.raycastTarget = false;
        return l;
    };

    const float w = size.x, h = size.y;
    if (icon) {
        self.genreText = &label(&f, "genreText", {0, h / 2 - 16}, {w - 16, 18}, 12, muted);
        GameObject& on = UiBuilder::node(scene, &f, "imageOn", {0, 4}, {w, h});
        self.imageOn = &on;
        platform::Image& picture =
            UiBuilder::panel(scene, &on, "categoryImage", {0, 22}, {w - 30, 52}, Color::white);
        picture.preserveAspect = true;
        picture.raycastTarget = false;
        self.categoryImage = &picture;
        self.stageCategoryNameText = &label(&on, "stageCategoryNameText", {0, -24}, {w - 16, 36}, 14, text);
        GameObject& off = UiBuilder::node(scene, &f, "imageOff", {0, 6}, {w, h});
        self.imageOff = &off;
        self.stageCategoryNameTextNoImage =
            &label(&off, "stageCategoryNameTextNoImage", {0, 0}, {w - 18, 70}, 18, text);
        self.checkboxPrefab =
            &shell::CheckboxPrefab::build(scene, &f, "checkboxPrefab", {-w / 2 + 20, -h / 2 + 20}, 18, false);
        self.checkboxText = &label(&f, "checkboxText", {-10, -h / 2 + 20}, {62, 20}, 13, text);
        // Shown in the detail layout only; the icon keeps them filled but hidden.
        GameObject& details = UiBuilder::node(scene, &f, "details", {0, 0}, size);
        // reload still writes to the labels in this inactive group, so one drawing routine serves
        // both layouts.
        details.setActive(false);
        self.categoryIdText = &label(&details, "categoryIdText", {0, 0}, {w, 16}, 10, muted);
        self.downloadCountText = &label(&details, "downloadCountText", {0, 0}, {w, 16}, 10, muted);
        self.clearCountText = &label(&details, "clearCountText", {0, 0}, {w, 16}, 10, muted);
        self.pointText = &label(&details, "pointText", {0, 0}, {w, 16}, 10, muted);
        self.favorText = &label(&details, "favorText", {0, 0}, {w, 16}, 10, kStar);
        GameObject& notOfficial = UiBuilder::panel(scene, &f, "notOfficialOnly", {-w / 2 + 22, h / 2 - 34},
                                                   {34, 16}, Color::rgb8(255, 150, 80), 6)
                                      .gameObject();
        notOfficial.getComponent<platform::Image>()->raycastTarget = false;
        fixed(label(&notOfficial, "Text", {0, 0}, {34, 16}, 10, Color::white), Lstrings::en("投稿", "User"));
        // In this layout the member is a small badge on user-made categories. It runs from x = -65
        // to -31 and the publish icon from -29 to 65, so the two fit side by side in a width of
        // 140.
        self.notOfficialOnly = &notOfficial;
        platform::Image& publish =
            UiBuilder::panel(scene, &f, "publishIcon", {w / 2 - 52, h / 2 - 34}, {94, 16}, Color::white, 6);
        publish.raycastTarget = false;
        self.publishIcon = &publish;
        // Wide enough for the longest state name in either language.
        self.publishText = &label(&publish.gameObject(), "publishText", {0, 0}, {94, 16}, 9, text);
        // The button's background is fully transparent, so only the star is seen. It is a button
        // of its own on top of the card's.
        auto star = UiBuilder::button(scene, &f, "favorButton", "★", {w / 2 - 22, -h / 2 + 20}, {34, 30},
                                      Color::white.withAlpha(0), kStar, 22);
        self.favorButton.button = &star.button;
        self.favorStarText = &star.label;
    } else {
        GameObject& on = UiBuilder::node(scene, &f, "imageOn", {0, 0}, size);
        self.imageOn = &on;
        // The picture's frame belongs to the layout with a picture: without one it would stand empty.
        frame.gameObject().setParent(&on);
        // imageOn has the size and centre of the base panel, so the frame's offset means the same
        // place under either parent. As first sibling it comes before the picture added next,
        // which at 100 units leaves a border of 9 inside the frame's 118.
        frame.gameObject().setAsFirstSibling();
        platform::Image& picture =
            UiBuilder::panel(scene, &on, "categoryImage", {-w / 2 + 66, 0}, {100, 100}, Color::white);
        picture.preserveAspect = true;
        picture.raycastTarget = false;
        self.categoryImage = &picture;
        self.stageCategoryNameText = &label(&on, "stageCategoryNameText", {40, h / 2 - 30}, {250, 40}, 20,
                                            text, platform::TextAnchor::MiddleLeft);
        GameObject& off = UiBuilder::node(scene, &f, "imageOff", {0, 0}, size);
        self.imageOff = &off;
        // Without a picture the name starts at the card's left edge.
        self.stageCategoryNameTextNoImage =
            &label(&off, "stageCategoryNameTextNoImage", {-w / 2 + 174, h / 2 - 30}, {320, 40}, 20, text,
                   platform::TextAnchor::MiddleLeft);
        // The text column beside the picture (or from the left edge without one).
        self.genreText =
            &label(&f, "genreText", {40, 16}, {250, 20}, 14, muted, platform::TextAnchor::MiddleLeft);
        self.categoryIdText =
            &label(&f, "categoryIdText", {40, -2}, {250, 16}, 11, muted, platform::TextAnchor::MiddleLeft);
        self.pointText =
            &label(&f, "pointText", {40, -h / 2 + 30}, {250, 40}, 12, text, platform::TextAnchor::MiddleLeft);
        // Here the member holds the download and clear counts, not a badge, so reload hides both
        // counts for official categories.
        GameObject& counts = UiBuilder::node(scene, &f, "notOfficialOnly", {w / 2 - 70, 4}, {130, 44});
        self.notOfficialOnly = &counts;
        // The same in both languages, so it is plain text without a BilingualLabel.
        label(&counts, "DownloadCaption", {-30, 10}, {70, 20}, 12, muted).setText("DL");
        self.downloadCountText = &label(&counts, "downloadCountText", {30, 10}, {60, 20}, 14, text);
        fixed(label(&counts, "ClearCaption", {-30, -10}, {70, 20}, 12, muted),
              Lstrings::en("クリア", "Clears"));
        self.clearCountText = &label(&counts, "clearCountText", {30, -10}, {60, 20}, 14, text);
        self.checkboxPrefab =
            &shell::CheckboxPrefab::build(scene, &f, "checkboxPrefab", {w / 2 - 110, h / 2 - 24}, 20, false);
        self.checkboxText = &label(&f, "checkboxText", {w / 2 - 58, h / 2 - 24}, {80, 22}, 14, text);
        platform::Image& publish =
            UiBuilder::panel(scene, &f, "publishIcon", {w / 2 - 70, -22}, {110, 20}, Color::white, 8);
        publish.raycastTarget = false;
        self.publishIcon = &publish;
        self.publishText = &label(&publish.gameObject(), "publishText", {0, 0}, {110, 20}, 12, text);
        auto star = UiBuilder::button(scene, &f, "favorButton", "★", {w / 2 - 28, -h / 2 + 24}, {40, 36},
                                      Color::white.withAlpha(0), kStar, 26);
        self.favorButton.button = &star.button;
        self.favorStarText = &star.label;
        self.favorText = &label(&f, "favorText", {w / 2 - 90, -h / 2 + 24}, {84, 22}, 13, kStar,
                                platform::TextAnchor::MiddleRight);
        fixed(*self.favorText, Lstrings::en("お気に入り", "Favourite"));
    }
    // Catalogue texts, shown as stored.
    for (Label* l : {self.genreText.get(), self.categoryIdText.get(), self.stageCategoryNameText.get(),
                     self.stageCategoryNameTextNoImage.get()})
        platform::markAsData(*l);
    // Taps on the box fall through to the card's button; the box only displays progress and is not
    // switched by hand.
    self.checkboxPrefab->gameObject().getComponent<platform::Image>()->raycastTarget = false;
    return self;
}

}  // namespace stages
