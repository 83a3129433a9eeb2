#include "stages/AppStageDetailPrefab.hpp"

#include "framework/Lstring.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/ShellScene.hpp"
#include "shell/VelmoraPage.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "stages/AppStage.hpp"
#include "stages/AppStageCategory.hpp"
#include "stages/AppStageIconPrefab.hpp"
#include "stages/crossword/CwStage.hpp"
#include "userdata/User.hpp"

namespace stages {

using framework::Lstrings;
using platform::Color;

namespace {
void usable(const ButtonHook& b, const platform::Ref<platform::Label>& text, bool on) {
    if (platform::Button* button = b.button.get()) button->interactable = on;
    if (text) text->color = text->color.withAlpha(on ? 1.f : 0.5f);
}
}  // namespace

void AppStageDetailPrefab::bind(shell::VelmoraPage* p, std::shared_ptr<AppStage> stage) {
    page = p;
    appStage = std::move(stage);
    if (appStage) pageUpdate();
}

void AppStageDetailPrefab::pageUpdate() {
    shell::VelmoraPage* p = page.get();
    auto u = p ? p->user() : nullptr;
    shell::ViewParam* vp = p ? p->viewParam.get() : nullptr;
    if (!appStage || !u || !vp) return;
    const AppStage& s = *appStage;
    shell::ViewManagers::setActive(goButtonGo, vp->stagePageGoButtonShow);
    shell::ViewManagers::setActive(dlPubButtonGo, vp->stagePageDlPubButtonShow);
    shell::ViewManagers::setActive(deleteButtonGo, false);
    shell::ViewManagers::setActive(publishDialog, false);
    shell::ViewManagers::setActive(deleteDialog, false);

    const bool cleared = s.clearedBy(*u);
    if (clearedText) {
        clearedText->setText(cleared ? Lstrings::en("クリア済み", "Cleared").toString()
                                     : Lstrings::en("未クリア", "Uncleared").toString());
        clearedText->color = cleared ? Color{0.7f, 1, 0.7f, 1} : Color{1, 0.7f, 0.7f, 1};
    }
    if (checkboxPrefab) checkboxPrefab->checkChangeTo(cleared);
    if (stageNameText) stageNameText->setText(s.stageNameLong());
    if (bestTryText) bestTryText->setText(s.bestRecordText(1));
    if (clearCountText) {
        std::string bonus;
        if (auto cw = dynamic_cast<const CwStage*>(&s);
            cw && cw->stagePointType() != &CwStagePointType::TYPE_NORMAL)
            bonus = "<color=#FE5><size=80%>ボーナスステージ！</size></color><br>";
        clearCountText->setText(
            bonus + framework::Tamvoks::format("ゲットできる<br>　　ポイント: {0}", s.bestPoint()));
    }
    if (targetText) targetText->setText(s.targetText());
    bool available = false;
    if (iconPrefab)
        available = iconPrefab->bindAndReturnAvailable(p, appStage);
    else
        available = s.availableBy(*u);
    usable(goButton, goButtonText, available);
    usable(showBestButton, showBestButtonText, u->appHistory.resumeBestTimeDatas.containsKey(s.stageId));
    bool saved = false;
    for (const auto& r : u->appHistory.resumeSaveDatas)
        if (r && AppStages::toStage(r->clStageKey) == appStage) saved = true;
    usable(showDataButton, showDataButtonText, saved);
}

void AppStageDetailPrefab::onGoButton() {
    shell::VelmoraPage* p = page.get();
    if (!p || !p->viewParam || !appStage) return;
    p->viewParam->setSelectedAppStage(appStage);
    p->viewParam->appResumeData = nullptr;
    if (p->viewManager) p->viewManager->goHitAndBlow();
}

void AppStageDetailPrefab::onShowBestTimeButton() {
    shell::VelmoraPage* p = page.get();
    auto u = p ? p->user() : nullptr;
    if (!u || !appStage || !p->viewParam) return;
    if (!u->appHistory.resumeBestTimeDatas.containsKey(appStage->stageId)) return;
    p->viewParam->setSelectedAppStage(appStage);
    p->viewParam->appResumeData = u->appHistory.resumeBestTimeDatas.get(appStage->stageId);
    if (p->viewManager) p->viewManager->goHitAndBlow();
}

void AppStageDetailPrefab::onShowDataButton() {
    shell::VelmoraPage* p = page.get();
    auto u = p ? p->user() : nullptr;
    if (!u || !appStage || !p->viewParam) return;
    if (p->viewManager) p->viewManager->goRecord();
    auto list = std::make_shared<std::vector<std::shared_ptr<AppResumeData>>>();
    for (const auto& r : u->appHistory.resumeSaveDatas)
        if (r && AppStages::toStage(r->clStageKey) == appStage) list->push_back(r);
    p->viewParam->resumeShowDatas = list;
}

void AppStageDetailPrefab::awake() {
    platform::Ref<AppStageDetailPrefab> self(this);
    goButton.hook([self] {
        if (self) self->onGoButton();
    });
    showBestButton.hook([self] {
        if (self) self->onShowBestTimeButton();
    });
    showDataButton.hook([self] {
        if (self) self->onShowDataButton();
    });
}

void AppStageDetailPrefab::visitRefs(platform::RefVisitor& v) {
    for (auto* l : {&bestTryText, &clearCountText, &clearedText, &stageNameText, &targetText, &goButtonText,
                    &dlPubButtonText, &deleteButtonText, &showBestButtonText, &showDataButtonText})
        v(*l);
    v(checkboxPrefab);
    v(goButtonGo);
    v(dlPubButtonGo);
    v(deleteButtonGo);
    v(iconPrefab);
    v(publishDialog);
    v(deleteDialog);
    for (auto* b : {&goButton, &dlPubButton, &deleteButton, &showBestButton, &showDataButton}) v(b->button);
    v(page);
}

CwStageDetailPrefab& CwStageDetailPrefab::build(platform::Scene& scene, platform::GameObject* parent,
                                                platform::Vec2 centre, platform::Vec2 size) {
    using platform::UiBuilder;
    platform::Image& back =
        UiBuilder::panel(scene, parent, "stageDetailPrefab", centre, size, Color::rgb8(40, 54, 82), 12);
    platform::GameObject& root = back.gameObject();
    auto& self = root.addComponent<CwStageDetailPrefab>();
    const Color text = Color::white;
    auto label = [&](const char* name, platform::Vec2 at, platform::Vec2 box, float fs) -> platform::Label& {
        platform::Label& l = UiBuilder::label(scene, &root, name, "", at, box, fs, text);
        l.raycastTarget = false;
        return l;
    };
    const float top = size.y / 2;
    self.stageNameText = &label("stageNameText", {0, top - 26}, {size.x - 20, 36}, 22);
    self.checkboxPrefab =
        &shell::CheckboxPrefab::build(scene, &root, "checkboxPrefab", {-60, top - 62}, 20, false);
    self.clearedText = &label("clearedText", {10, top - 62}, {120, 24}, 18);
    self.targetText = &label("targetText", {0, top - 96}, {size.x - 20, 28}, 17);
    self.clearCountText = &label("clearCountText", {0, top - 146}, {size.x - 20, 60}, 16);
    self.bestTryText = &label("bestTryText", {0, top - 182}, {size.x - 20, 20}, 14);
    auto button = [&](const char* name, const char* ja, const char* en, platform::Vec2 at, platform::Vec2 box,
                      Color face, ButtonHook& hook, platform::Ref<platform::GameObject>* go,
                      platform::Ref<platform::Label>& caption) {
        auto parts = UiBuilder::button(scene, &root, name, Lstrings::en(ja, en).toString(), at, box, face,
                                       Color::white, 18);
        hook.button = &parts.button;
        caption = &parts.label;
        if (go) *go = &parts.object;
    };
    button("goButton", "プレイ", "Play", {0, -top + 100}, {size.x - 40, 50}, Color::rgb8(230, 120, 40),
           self.goButton, &self.goButtonGo, self.goButtonText);
    button("dlPubButton", "", "", {0, -top + 100}, {size.x - 40, 50}, shell::ShellStyle::button,
           self.dlPubButton, &self.dlPubButtonGo, self.dlPubButtonText);
    button("deleteButton", "", "", {0, -top + 48}, {size.x - 40, 40}, Color::rgb8(200, 70, 70),
           self.deleteButton, &self.deleteButtonGo, self.deleteButtonText);
    button("showBestButton", "ベスト記録", "Best", {-(size.x / 4), -top + 30}, {size.x / 2 - 24, 36},
           Color::rgb8(90, 104, 130), self.showBestButton, nullptr, self.showBestButtonText);
    button("showDataButton", "過去データ", "Records", {size.x / 4, -top + 30}, {size.x / 2 - 24, 36},
           Color::rgb8(90, 104, 130), self.showDataButton, nullptr, self.showDataButtonText);
    return self;
}

}  // namespace stages
