/*
 * Wires a quiz page to its controller and runs the count-down. create() builds the controller,
 * whose constructor binds the row list and the number pad, and then starts the coroutine on the
 * page. After its waits the coroutine calls nextQ(), which binds the list again and starts the
 * timing of the current question, if there is one.
 */
#include "modes/ClManager.hpp"

#include "modes/ClGamePage.hpp"
#include "modes/ClNumPadPrefab.hpp"
#include "modes/ClQaPrefab.hpp"
#include "modes/ClQuiz.hpp"
#include "modes/ClResumeData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/ui/Label.hpp"

namespace modes {

namespace {

constexpr platform::Vec2 kPlayListPosition{-5.8f, 153.8f}, kPlayListSize{504.6f, 385.2f};
constexpr platform::Vec2 kShowListPosition{-5.8f, -22}, kShowListSize{504.6f, 731.8f};

}  // namespace

ClManager::ClManager(ClGamePage* page, std::shared_ptr<ClResumeData> record)
    : AppManager(std::move(record)), page(page) {
    if (!page) return;
    if (page->clQaList) page->clQaList->bind(page, std::dynamic_pointer_cast<ClResumeData>(resumeData), this);
    if (page->selectWindowPrefab) {
        pad_ = page->selectWindowPrefab;
        pad_->init(page, this);
        pad_->gameObject().setActive(true);
    }
    // Inside a constructor this virtual call runs ClManager's own showMode(); an override in a
    // derived class would not take part.
    const bool shown = showMode();
    if (page->playMode) page->playMode->setActive(!shown);
    if (page->showModeGo) page->showModeGo->setActive(shown);
    if (page->clQaList) {
        auto& rt = page->clQaList->transform();
        rt.anchoredPosition = shown ? kShowListPosition : kPlayListPosition;
        rt.sizeDelta = shown ? kShowListSize : kPlayListSize;
    }
}

ClManager::~ClManager() {
    // The pad outlives its controllers: it must not keep one that is gone.
    if (pad_ && pad_->clm == this) pad_->clm = nullptr;
}

std::shared_ptr<ClManager> ClManager::create(ClGamePage* page, std::shared_ptr<ClResumeData> resumeData) {
    auto clm = std::make_shared<ClManager>(page, std::move(resumeData));
    if (page && !clm->showMode()) page->startTask(answerStartTask(clm));
    return clm;
}

// self is taken by value so that the coroutine frame owns a share during the waits; a reference
// could dangle after the first one.
platform::Task ClManager::answerStartTask(std::shared_ptr<ClManager> self) {
    ClGamePage* page = self->page;
    auto show = [page](const char* text) {
        if (page->countDownText) page->countDownText->setText(text);
    };
    if (page->countDownDark) page->countDownDark->setActive(true);
    show("3");
    co_await platform::waitRealSeconds(1);
    show("2");
    co_await platform::waitRealSeconds(1);
    show("1");
    co_await platform::waitRealSeconds(1);
    if (page->countDownDark) page->countDownDark->setActive(false);
    self->nextQ();
}

void ClManager::nextQ() {
    if (page && page->clQaList)
        page->clQaList->bind(page, std::dynamic_pointer_cast<ClResumeData>(resumeData), this);
    if (ClQa* qa = currentQa(); qa && page) qa->start(page->scene().realClock());
}

}  // namespace modes
