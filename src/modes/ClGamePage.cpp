/*
 * Runs the quiz play page: a redraw picks the record in play and builds a controller for it, and
 * the exits and the clear sequence write the outcome to the user's history. The play in progress
 * hangs on clm, which is null when there is nothing to play, so the methods test it before use.
 * Suspended plays are kept in resumeDatas under the stage key: onSuspend stores the record there,
 * while retiring and clearing take it out.
 */
#include "modes/ClGamePage.hpp"

#include <algorithm>

#include "catalogue/AppStage.hpp"
#include "catalogue/AppStageCategory.hpp"
#include "framework/Lstring.hpp"
#include "framework/TamvoksEngine.hpp"
#include "modes/ClManager.hpp"
#include "modes/ClResumeData.hpp"
#include "modes/ClStage.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Tween.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "userdata/User.hpp"

namespace modes {

namespace T = framework::Tamvoks;
using framework::Lstrings;

namespace {

// The width of the time bars per question.
constexpr float kBarPerQuestion = 64.4f;

void switchTo(const platform::Ref<platform::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

}  // namespace

stages::AppManager* ClGamePage::manager() {
    return clm.get();
}

// The selection and the user are looked up when the supplier is called, not when it is made. It
// captures this, so it must not outlive the page. Without a selected stage it gives no record;
// without a user the record gets an empty user id.
stages::AppGamePage::ResumeSupplier ClGamePage::resumeSupplier() {
    return [this]() -> std::shared_ptr<catalogue::AppResumeData> {
        auto selected = viewParam ? viewParam->selectedAppStage() : nullptr;
        if (!selected) return nullptr;
        auto u = user();
        return std::make_shared<ClResumeData>(u ? u->identity.userId : std::string(), selected->stageId);
    };
}

// A key that leads to a stage of another class also gives null, because the cast fails.
std::shared_ptr<ClStage> ClGamePage::stage() const {
    if (!clm || !clm->resumeData) return nullptr;
    return std::dynamic_pointer_cast<ClStage>(catalogue::AppStages::toStage(clm->resumeData->clStageKey));
}

void ClGamePage::pageUpdate() {
    switchTo(menuGo, false);
    switchTo(clearMenuGo, false);
    switchTo(saveText, false);
    if (clearText) clearText->gameObject().setActive(false);
    readResumeAndCheckShowMode();

    auto record = std::dynamic_pointer_cast<ClResumeData>(resume());
    auto quizStage =
        record ? std::dynamic_pointer_cast<ClStage>(catalogue::AppStages::toStage(record->clStageKey))
               : nullptr;
    // The previous play's count-down goes on with its own controller.
    clm.reset();
    if (quizStage) {
        clm = ClManager::create(this, record);
    } else {
        // clm stays null from here on, so the title is emptied and barSize gives a width of 0.
        platform::Log::warning(std::string("ClGamePage: ") +
                               (record ? "the stage " + record->clStageKey + " is no loaded quiz stage"
                                       : std::string("the record in play is no quiz record")) +
                               "; nothing to play");
    }
    if (stageTitleText) stageTitleText->setText(quizStage ? quizStage->textForStageHeader().toString() : "");
    prepareTimeSlider();
    tryCountUpdate();
    // Has to come after clm is set, since barSize takes the question count from the controller's
    // record.
    sizeTimeBars();
}

// Ten questions give a width of 10 * 64.4 = 644. The height is read back from the target bar, or
// is 0 without one.
platform::Vec2 ClGamePage::barSize() const {
    auto s = stage();
    const float height = targetTimeSliderRt ? targetTimeSliderRt->transform().sizeDelta.y : 0;
    return {s ? static_cast<float>(s->qnum) * kBarPerQuestion : 0, height};
}

platform::Vec2 ClGamePage::targetTimeSliderRtsizeDelta() {
    return barSize();
}

platform::Vec2 ClGamePage::bestTimeSliderRtsizeDelta() {
    return barSize();
}

void ClGamePage::tryCountUpdate() {
    if (tryCountText) tryCountText->gameObject().setActive(!(clm && clm->cleared()));
}

void ClGamePage::onRetire() {
    if (clm) {
        clm->ended = true;
        auto u = user();
        if (u && clm->resumeData) u->appHistory.resumeDatas.set(clm->resumeData->clStageKey, clm->resumeData);
        resumeDelete();
    }
    // Outside the test of clm, so the player can also leave a page that has nothing to play.
    if (viewManager) viewManager->goStage();
}

void ClGamePage::resumeDelete() {
    auto u = user();
    if (!u || !clm || !clm->resumeData) return;
    u->appHistory.resumeDatas.remove(clm->resumeData->clStageKey);
}

void ClGamePage::onSuspend() {
    if (clm) {
        clm->ended = true;
        auto u = user();
        if (u && clm->resumeData) u->appHistory.resumeDatas.set(clm->resumeData->clStageKey, clm->resumeData);
    }
    if (viewManager) viewManager->goStage();
}

platform::Task ClGamePage::clearedTask() {
    // The parity of phase picks the banner, clearText on even and clearText2 on odd, so successive
    // clears alternate.
    phase += 1;
    platform::Ref<platform::Label> shown = phase % 2 == 0 ? clearText : clearText2;
    platform::Ref<platform::Label> other = phase % 2 == 0 ? clearText2 : clearText;
    if (other) other->gameObject().setActive(false);
    // The label is copied into the callback and tested again at each step, because the tween goes
    // on after this lambda has returned.
    auto fade = [shown](float from, float to, double seconds) {
        if (!shown) return;
        T::ValueTo(
            shown->gameObject(), from, to, static_cast<float>(seconds),
            [shown](float a) {
                if (shown) shown->color = T::alphaNew(shown->color, a);
            },
            platform::Ease::EaseInOutExpo, platform::LoopType::Once);
    };
    if (shown) {
        shown->color = T::alphaNew(shown->color, 0);
        shown->gameObject().setActive(true);
    }
    fade(0, 1, 1.0);
    co_await platform::waitSeconds(0.75);
    // Starts 0.75 s in, while the one-second fade-in still has a quarter second to go, and is due
    // to end at 1.25 s; the next wait lasts until about 1.75 s.
    fade(1, 0, 0.5);
    co_await platform::waitSeconds(1.0);
    if (shown) {
        // Stopped before the reset, or a tween still running could write its own alpha over the 0
        // set below.
        platform::tweens::stopAll(shown->gameObject());
        shown->transform().localScale = {1, 1, 1};
        shown->color = T::alphaNew(shown->color, 0);
    }

    // From here to the clear menu nothing waits, so the clear is recorded whole.
    if (clm && clm->resumeData) clm->resumeData->clearedYmdStamp();
    if (clearOrNotClearText)
        clearOrNotClearText->setText(Lstrings::en("おめでとうございます！", "Congratulations!").toString());
    auto selected = viewParam ? viewParam->selectedAppStage() : nullptr;
    if (auto u = user(); u && selected) {
        auto& cleared = u->appHistory.clearedStageIds;
        // A stage cleared again keeps its single entry.
        if (std::find(cleared.begin(), cleared.end(), selected->stageId) == cleared.end())
            cleared.push_back(selected->stageId);
    }
    if (viewManager) viewManager->remoteAndLocalSaveCount += 1;
    resumeDelete();
    switchTo(clearMenuGo, true);
    switchTo(saveText, false);
    if (clm) clm->ended = true;
    co_await platform::nextFrame();
}

void ClGamePage::visitRefs(platform::RefVisitor& v) {
    AppGamePage::visitRefs(v);
    v(clQaList);
    v(selectWindowPrefab);
    v(tryCountText);
}

}  // namespace modes
