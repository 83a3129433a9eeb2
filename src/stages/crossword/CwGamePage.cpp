/*
 * Builds a crossword play from its record, writes the cells back into it, and takes a solved grid
 * through banner, bookkeeping and clear menu. pageUpdateSub makes the manager and binds its grid
 * to the widget, after which pageUpdate has the grid checked; a solved grid arrives at
 * onAllWordsCorrect, which starts clearedTask. The steps share cwm, null until a play is built,
 * and clearing_, which keeps a second clear from starting while one runs.
 */
#include "stages/crossword/CwGamePage.hpp"

#include <algorithm>

#include "catalogue/AppStage.hpp"
#include "catalogue/AppStageCategory.hpp"
#include "catalogue/crossword/CwExtentions.hpp"
#include "catalogue/crossword/CwField.hpp"
#include "catalogue/crossword/CwResumeData.hpp"
#include "framework/Lstring.hpp"
#include "framework/SoundLibraryKeys.hpp"
#include "framework/SpriteLib.hpp"
#include "framework/TamvoksEngine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Tween.hpp"
#include "shell/AudioManager.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "stages/crossword/CwEditButtonPrefab.hpp"
#include "stages/crossword/CwFieldPrefab.hpp"
#include "userdata/AdsenseType.hpp"
#include "userdata/User.hpp"

namespace stages {

namespace T = framework::Tamvoks;
using framework::Lstrings;

void CwGamePage::pageUpdate() {
    AppGamePage::pageUpdate();
    // The check made while the grid was built could not start a clear: a
    // grid restored complete is cleared now, by the play just built.
    if (cwm && cwm->cwField) cwm->cwField->onWordChanged();
}

void CwGamePage::pageUpdateSub() {
    // The previous play must not take the new grid's first check for its own.
    cwm.reset();
    // While the constructor runs cwm is still null, so a check that calls onAllWordsCorrect from
    // inside it starts nothing.
    cwm = std::make_shared<CwManager>(this, resume());
    if (cwFieldPrefab) cwFieldPrefab->bind(this, cwm->cwField);
    if (categoryImageBack) {
        auto category = viewParam ? viewParam->selectedAppStageCategory : nullptr;
        auto sprite = category ? category->imageSprite : nullptr;
        categoryImageBack->sprite = sprite;
        // The library's noImage sprite counts as no picture, and the node is then switched off.
        const bool picture = sprite && !(spriteLib && sprite == spriteLib->noImage);
        categoryImageBack->gameObject().setActive(picture);
    }
}

// The stage and user are read when the supplier is called, not when it is made, so it follows the
// current selection; it holds the bare page pointer and must not outlive the page.
AppGamePage::ResumeSupplier CwGamePage::resumeSupplier() {
    return [this]() -> std::shared_ptr<catalogue::AppResumeData> {
        auto stage = viewParam ? viewParam->selectedAppStage() : nullptr;
        if (!stage) return nullptr;
        auto u = user();
        return std::make_shared<catalogue::CwResumeData>(u ? u->identity.userId : std::string(),
                                                         stage->stageId);
    };
}

bool CwGamePage::onTabKey() {
    CwEditButtonPrefab* edit = cwEditButtonPrefab.get();
    auto* es = platform::EventSystem::of(scene());
    if (!edit || !es || !playMode || !playMode->activeInHierarchy()) return false;
    // Entry 0 is the row word and 1 the column word; a locked field is passed over, and with both
    // locked the key is reported as unused.
    for (size_t i = 0; i < 2; ++i)
        if (platform::InputField* f = edit->HVOinputFields[i].get(); f && f->interactable) {
            es->select(&f->gameObject());
            return true;
        }
    return false;
}

// Fills the record the manager holds, in memory, and leaves it alone if it is not a crossword
// record.
void CwGamePage::resumeSave() {
    if (!cwm || !cwm->cwField || !cwm->cwField->wordFrames) return;
    auto record = std::dynamic_pointer_cast<catalogue::CwResumeData>(cwm->resumeData);
    if (!record) return;
    // A grid left empty because its stage is missing keeps the cells saved before.
    if (cwm->cwField->wordFrames->empty()) return;
    record->wordFrames = catalogue::CwExtentions::convertForSave(*cwm->cwField->wordFrames);
}

void CwGamePage::onAllWordsCorrect() {
    if (cwm && !cwm->showMode()) startClearedTask();
}

void CwGamePage::startClearedTask() {
    if (clearing_.running()) return;
    clearing_ = startTask(clearedTask());
}

platform::Task CwGamePage::clearedTask() {
    if (audioManager) audioManager->PlayBGM(&framework::BgmLibraryKey::CLEAR, 1, 0.9f);
    // Raised before use, so clears in a row take turns: phase 2 shows clearText, 3 shows
    // clearText2.
    phase += 1;
    platform::Ref<platform::Label> banner = phase % 2 == 0 ? clearText : clearText2;
    platform::Ref<platform::Label> other = phase % 2 == 0 ? clearText2 : clearText;
    if (other) other->gameObject().setActive(false);
    auto fade = [banner](float from, float to, double seconds) {
        if (!banner) return;
        T::ValueTo(
            banner->gameObject(), from, to, static_cast<float>(seconds),
            [banner](float a) {
                if (banner) banner->color = T::alphaNew(banner->color, a);
            },
            platform::Ease::EaseInOutExpo, platform::LoopType::Once);
    };
    if (banner) {
        banner->color = T::alphaNew(banner->color, 0);
        banner->gameObject().setActive(true);
    }
    fade(0, 1, 1.0);
    // The fade out starts at 0.75 s, with a quarter of the 1 s fade in left; it takes 0.5 s of the
    // next 1 s wait, so the sequence goes on 1.75 s after the start.
    co_await platform::waitSeconds(0.75);
    fade(1, 0, 0.5);
    co_await platform::waitSeconds(1.0);
    if (banner) {
        platform::tweens::stopAll(banner->gameObject());
        banner->color = T::alphaNew(banner->color, 0);
    }

    // From here to the clear menu nothing waits, so the clear is recorded whole.
    auto record = resume();
    if (!record && cwm) record = cwm->resumeData;
    auto u = user();
    if (record) {
        record->clearedYmdStamp();
        resumeSave();
        if (u) {
            auto& cleared = u->appHistory.clearedStageIds;
            if (std::find(cleared.begin(), cleared.end(), record->clStageKey) == cleared.end())
                cleared.push_back(record->clStageKey);
        }
    }
    if (clearOrNotClearText)
        clearOrNotClearText->setText(Lstrings::en("おめでとうございます！<br>ステージクリアです！",
                                                  "Congratulations! <br> Stage Cleared!")
                                         .toString());
    // Stored after the stamp and the cells are in, and before resumeDelete drops the suspended
    // play; the local pointer keeps the record alive through both.
    if (record && u) u->appHistory.resumeBestTimeDatas.set(record->clStageKey, record);
    if (viewManager) viewManager->remoteAndLocalSaveCount += 1;
    resumeDelete();
    if (clearMenuGo) clearMenuGo->setActive(true);
    if (saveText) saveText->setActive(false);
    if (cwm) cwm->ended = true;
    // Until the next frame the task still counts as running, so another check in this frame cannot
    // start a second clear.
    co_await platform::nextFrame();
}

void CwGamePage::onClearGoStageButton() {
    AppGamePage::count += 1;
    // Counting from 0, the remainder is 2 at 2, 5 and 8.
    if (AppGamePage::count % 3 == 2 && viewParam)
        viewParam->adsenceRegist(&userdata::AdsenseType::MOVIE_INTERSTITIALAD_POSITIVE);
    if (viewManager) viewManager->goStage();
}

void CwGamePage::visitRefs(platform::RefVisitor& v) {
    AppGamePage::visitRefs(v);
    v(cwFieldPrefab);
    v(cwEditButtonPrefab);
    v(categoryImageBack);
}

}  // namespace stages
