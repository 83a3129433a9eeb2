/*
 * Builds, fills and answers taps for one row that stands for a saved play. buildTemplate makes the
 * objects and bind puts a record into them, after which a tap hands that record to the list page
 * through its view parameters and asks it to confirm. The row keeps the page and the record from
 * the last bind, so a tap concerns what was bound last.
 */
#include "stages/AppResumeDataPrefab.hpp"

#include "catalogue/AppResumeData.hpp"
#include "catalogue/AppStage.hpp"
#include "catalogue/AppStageCategory.hpp"
#include "framework/Lstring.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/ViewParam.hpp"
#include "stages/AppResumeListPage.hpp"
#include "stages/AppStageIconPrefab.hpp"

namespace stages {

using framework::Lstrings;
using platform::Color;
using platform::GameObject;
using platform::UiBuilder;

// Page and record are stored before the null test. A null record therefore leaves the old texts
// standing, but a tap then selects null, which the page's onConfirm ignores.
void AppResumeDataPrefab::bind(AppResumeListPage* listPage,
                               std::shared_ptr<catalogue::AppResumeData> record) {
    page = listPage;
    appResumeData = std::move(record);
    if (!appResumeData) return;
    const catalogue::AppResumeData& r = *appResumeData;
    // The record holds just the stage's key. When no stage is found for it, the name is blank and
    // the rest of the row is still filled.
    auto stage = catalogue::AppStages::toStage(r.clStageKey);
    if (iconPrefab) (void)iconPrefab->bindAndReturnAvailable(listPage, stage);
    if (stageNameText) stageNameText->setText(stage ? stage->stageNameLong() : "");
    inEnemyEndWaitingBattle = false;
    if (clearedYmdText) {
        if (r.ended())
            clearedYmdText->setText(
                Lstrings::en("終了日時 {0}", "Cleared date {0}")
                    .format(framework::Tamvoks::toDateFormatOf(r.clearedYmd, "yyyy/MM/dd HH:mm"))
                    .toString());
        else
            clearedYmdText->setText(
                Lstrings::en("<color=#F66>挑戦中！</color>", "<color=#F66>Playing!</color>").toString());
    }
    // No answer time is recorded, so a play not given up has no second line.
    if (tryCountText) tryCountText->setText(r.retired ? Lstrings::en("リタイア", "Retired").toString() : "");
}

void AppResumeDataPrefab::onClick() {
    if (inEnemyEndWaitingBattle) return;
    AppResumeListPage* p = page.get();
    if (!p) return;
    // The selection must be set before onConfirm, which reads the record from the view parameters
    // and takes no argument.
    if (p->viewParam) p->viewParam->selectedResume = appResumeData;
    p->onConfirm();
}

// Hooks a row whose button is already set when it wakes. The listener holds a Ref, so a tap after
// the row's end does nothing.
void AppResumeDataPrefab::awake() {
    platform::Ref<AppResumeDataPrefab> self(this);
    rowButton.hook([self] {
        if (self) self->onClick();
    });
}

// Takes the listener off the button, so that it does not outlast the row.
void AppResumeDataPrefab::onDestroy() {
    rowButton.unhook();
}

void AppResumeDataPrefab::visitRefs(platform::RefVisitor& v) {
    v(rowButton.button);
    v(iconPrefab);
    v(stageNameText);
    v(clearedYmdText);
    v(tryCountText);
    v(page);
}

AppResumeDataPrefab& AppResumeDataPrefab::buildTemplate(platform::Scene& scene, GameObject* parent) {
    platform::Image& face =
        UiBuilder::panel(scene, parent, "AppResumeDataPrefab", {0, 0}, kSize, Color::rgb8(246, 248, 252), 12);
    face.outlineWidth = 2;
    face.outlineColor = Color::rgb8(180, 192, 212);
    GameObject& root = face.gameObject();
    // Anchored to the parent's top-left corner, the row keeps its place when the list's content
    // grows in height. A user who wants it elsewhere must set both anchors anew, as the confirm
    // dialog does.
    root.transform().anchorMin = root.transform().anchorMax = {0, 1};
    platform::Button& button = root.addComponent<platform::Button>();
    auto& self = root.addComponent<AppResumeDataPrefab>();
    self.rowButton.button = &button;
    // Added before its button was set.
    self.rowButton.hook([ref = platform::Ref<AppResumeDataPrefab>(&self)] {
        if (ref) ref->onClick();
    });

    // The icon is part of the row's face: a tap on it is a tap on the row.
    AppStageIconPrefab& icon = AppStageIconPrefab::buildTemplate(scene, &root);
    // The icon is anchored to the row's middle, so its x is counted from there: -440 / 2 + 66 =
    // -154, which is 66 in from the left edge.
    icon.transform().anchorMin = icon.transform().anchorMax = {0.5f, 0.5f};
    icon.transform().anchoredPosition = {-kSize.x / 2 + 66, 0};
    if (icon.iconImage) icon.iconImage->raycastTarget = false;
    self.iconPrefab = &icon;

    auto text = [&](const char* name, float y, float height, float fontSize, Color color) {
        platform::Label& l = UiBuilder::label(scene, &root, name, "", {62, y}, {290, height}, fontSize, color,
                                              platform::TextAnchor::MiddleLeft);
        // Texts let taps through to the row's face, which carries the button.
        l.raycastTarget = false;
        return &l;
    };
    self.stageNameText = text("stageNameText", 38, 36, 22, shell::ShellStyle::bar);
    // The stage's name as the catalogue holds it.
    platform::markAsData(*self.stageNameText);
    self.clearedYmdText = text("clearedYmdText", -2, 30, 18, shell::ShellStyle::text);
    self.tryCountText = text("tryCountText", -38, 30, 18, Color::rgb8(200, 70, 70));
    return self;
}

}  // namespace stages
