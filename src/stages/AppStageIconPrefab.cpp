/*
 * Builds the widget tree of a stage icon and redraws it for whichever stage it is given. The grid
 * keeps its icons and binds them again on a page turn, so a bind has to overwrite or hide what the
 * previous stage left. The result depends on the stage, the page's user and the view parameter's
 * display mode.
 */
#include "stages/AppStageIconPrefab.hpp"

#include "catalogue/AppStage.hpp"
#include "framework/Lstring.hpp"
#include "framework/SpriteLib.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/SelectableButton.hpp"
#include "shell/VelmoraPage.hpp"
#include "shell/ViewParam.hpp"
#include "userdata/User.hpp"

namespace stages {

using framework::Lstrings;
using platform::Color;

// With no stage the icon is hidden and the answer is false. With a stage but no page or user it is
// shown and the answer is again false, but its texts, sprite and tint stay as they were.
bool AppStageIconPrefab::bindAndReturnAvailable(shell::VelmoraPage* page,
                                                std::shared_ptr<catalogue::AppStage> stage) {
    appStage = std::move(stage);
    if (!appStage) {
        gameObject().setActive(false);
        return false;
    }
    gameObject().setActive(true);
    // A null page gives a null user, so the return below also guards the uses of page further
    // down.
    auto u = page ? page->user() : nullptr;
    if (!u) return false;
    const catalogue::AppStage& s = *appStage;
    const bool available = s.availableBy(*u);
    const bool cleared = s.clearedBy(*u);
    const framework::SpriteLib* sprites = page->spriteLib.get();

    // clearedText sits under clearedEffect, so switching the effect off hides the old points and
    // the text needs no reset.
    if (clearedEffect) clearedEffect->setActive(cleared);
    if (cleared) {
        if (clearedText)
            clearedText->setText(Lstrings::en("{0}点", "{0}pt").format(s.pointOf(*u)).toString());
        if (iconImage && sprites) iconImage->sprite = s.timeToFrameSprite(s.bestTime(*u), *sprites);
    } else if (iconImage && sprites) {
        iconImage->sprite = sprites->frameNotClear;
    }
    if (iconImage) {
        // Locked outranks cleared: a locked stage is grey at half alpha even with a record, an
        // open one is white when cleared and reddish when not.
        Color tint = !available ? Color{0.55f, 0.55f, 0.55f, 1}
                     : cleared  ? Color{1, 1, 1, 1}
                                : Color{1, 0.7f, 0.7f, 1};
        tint.a = available ? 1.f : 0.5f;
        iconImage->color = tint;
    }
    if (stageNumText) {
        const bool best = page->viewParam && page->viewParam->bestTryShow;
        if (!best) {
            stageNumText->setText(s.stageNameShort());
        } else if (!cleared) {
            // No best time yet: the stage's stand-in time is not the player's.
            stageNumText->setText("—");
        } else {
            // A cleared stage with a best time of 0 shows a hyphen; 12.34 shows as 12.3 and the
            // unit.
            const float time = s.bestTime(*u);
            stageNumText->setText(time == 0 ? "-"
                                            : Lstrings::en("{0:F1}秒", "{0:F1}sec").format(time).toString());
        }
        stageNumText->color = stageNumText->color.withAlpha(available ? 1.f : 0.5f);
    }
    if (resumeText)
        resumeText->setText(
            u->appHistory.resumeDatas.containsKey(s.stageId) ? Lstrings::en("再開", "RETRY").toString() : "");
    return available;
}

void AppStageIconPrefab::visitRefs(platform::RefVisitor& v) {
    v(clearedEffect);
    v(clearedText);
    v(resumeText);
    v(stageNumText);
    v(iconImage);
}

AppStageIconPrefab& AppStageIconPrefab::buildTemplate(platform::Scene& scene, platform::GameObject* parent) {
    using platform::UiBuilder;
    platform::GameObject& root = UiBuilder::node(scene, parent, "AppStageIconPrefab", {0, 0}, kSize);
    // Anchored to the parent's top-left corner, so the grid's positions run right with positive x
    // and down with negative y.
    root.transform().anchorMin = root.transform().anchorMax = {0, 1};
    auto& self = root.addComponent<AppStageIconPrefab>();
    root.addComponent<shell::SelectableButton>();
    // The base and the labels ignore raycasts, which leaves iconImage to receive the pointer.
    UiBuilder::panel(scene, &root, "Base", {0, 0}, kSize, Color::rgb8(40, 54, 82), 8).raycastTarget = false;
    platform::Image& icon = UiBuilder::panel(scene, &root, "iconImage", {0, 0}, kSize, Color::white);
    self.iconImage = &icon;
    self.stageNumText =
        &UiBuilder::label(scene, &root, "stageNumText", "", {0, 8}, {76, 30}, 15, Color::white);
    self.stageNumText->raycastTarget = false;
    platform::GameObject& effect = UiBuilder::node(scene, &root, "clearedEffect", {0, -22}, {74, 22});
    self.clearedEffect = &effect;
    self.clearedText = &UiBuilder::label(scene, &effect, "clearedText", "", {0, 0}, {74, 22}, 14,
                                         Color::rgb8(255, 230, 120));
    self.clearedText->raycastTarget = false;
    self.resumeText =
        &UiBuilder::label(scene, &root, "resumeText", "", {0, 30}, {74, 18}, 12, Color::rgb8(255, 160, 160));
    self.resumeText->raycastTarget = false;
    return self;
}

}  // namespace stages
