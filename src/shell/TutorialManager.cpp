/*
 * Runs the tutorial as a chain of phases, each with lines of text and a task. update() shows the
 * current line letter by letter, turns pages after waits or pop-ups, and moves to the next phase
 * once the lines are used up and the task is done. The phase itself is stored in the user's
 * history, while page index and frame counters live in this component. Marks inside a raw line,
 * such as "POP01" or "#", control pop-ups and waiting and are stripped before display.
 */
#include "shell/TutorialManager.hpp"

#include <algorithm>
#include <exception>

#include "framework/QodSystem.hpp"
#include "framework/Utf16.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "userdata/History.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/TutorialPhase.hpp"
#include "userdata/User.hpp"

namespace shell {

using userdata::TutorialPhase;

bool TutorialManager::mainMenuIsCurrent() const {
    return viewManager && viewManager->currentPage == &VPT::MAIN_MENU;
}

namespace {

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// replaced again. An empty pattern would match everywhere and never finish, hence the early
// return.
void replaceAll(std::string& s, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

constexpr int kPopUpWait = 10;
constexpr int kWaitPerMark = 4;
// A pop-up ignores clicks until its line has been up for more than this many updates, so a quick
// tap cannot dismiss it as it appears.
constexpr int kPopUpGuardFrames = 14;

}  // namespace

std::string Tutorials::toOskelDisplayAfter(const std::string& raw, const framework::QodSystem*) {
    std::string s = raw;
    // Whole line breaks are parked as "@" while pieces of a cut-off tag are removed, then
    // restored: "ab<br>cd<b" becomes "ab<br>cd". Longer pieces go first, as removing "<b" from
    // "<br" would leave an "r". An "@" in the raw text also comes out as a line break.
    replaceAll(s, "<br>", "@");
    replaceAll(s, "<br", "");
    replaceAll(s, "<b", "");
    replaceAll(s, "<", "");
    replaceAll(s, "@", "<br>");
    return s;
}

std::string Tutorials::toOskelDisplay(const std::string& raw, const framework::QodSystem* root) {
    std::string s = raw;
    for (const char* mark :
         {"__OSKEL_WIN_OR_LOSE__", "POP01", "POP02", "POP03", "POP04", "POP05", "POP06", "#"})
        replaceAll(s, mark, "");
    return toOskelDisplayAfter(s, root);
}

ViewParam* TutorialManager::viewParam() const {
    return viewManager ? viewManager->viewParam.get() : nullptr;
}

framework::QodSystem* TutorialManager::QOD() const {
    ViewParam* vp = viewParam();
    return vp ? vp->QOD.get() : nullptr;
}

std::shared_ptr<userdata::User> TutorialManager::user() const {
    framework::QodSystem* q = QOD();
    return q ? q->usr() : nullptr;
}

// Never null: without a user or a stored phase it gives PHASE_00, so callers use the result
// unchecked.
const TutorialPhase* TutorialManager::currentPhase() const {
    auto u = user();
    return u && u->history.currentTutorialPhase ? u->history.currentTutorialPhase : &TutorialPhase::PHASE_00;
}

void TutorialManager::setCurrentPhase(const TutorialPhase* phase) {
    if (auto u = user()) u->history.currentTutorialPhase = phase;
}

bool TutorialManager::oskelMessagePageIndexIsValid() const {
    return oskelMessagePageIndex >= 0 &&
           static_cast<size_t>(oskelMessagePageIndex) < currentPhase()->oskelTexts.size();
}

std::string TutorialManager::currentLine() const {
    if (!oskelMessagePageIndexIsValid()) return "";
    return currentPhase()->oskelTexts[static_cast<size_t>(oskelMessagePageIndex)].toString();
}

// Number of UTF-16 units of the display text revealed so far, capped at its length. A "<br>"
// counts as four units.
int TutorialManager::nowMessageIndex() const {
    if (!oskelMessagePageIndexIsValid()) return 0;
    const auto length =
        static_cast<int>(framework::Utf16::length(Tutorials::toOskelDisplay(currentLine(), QOD())));
    return std::min(oskelMessageFrame / MESSAGE_FRAME, length);
}

bool TutorialManager::oskelMessageOfPageEnd() const {
    if (!oskelMessagePageIndexIsValid()) return false;
    return nowMessageIndex() >=
           static_cast<int>(framework::Utf16::length(Tutorials::toOskelDisplay(currentLine(), QOD())));
}

bool TutorialManager::menuDataReady() const {
    framework::QodSystem* q = QOD();
    return q && q->menuDataLoadComplete();
}

void TutorialManager::start() {
    // The phases must be linked before update() follows nextPhase.
    TutorialPhase::createChain();
    for (const auto& entry : _popsMap) {
        platform::Ref<platform::Button> button = entry.second;
        if (!button) continue;
        button->onClick.addListener([this, button] {
            if (sameMessageFrame > kPopUpGuardFrames)
                if (platform::Button* b = button.get()) b->gameObject().setActive(false);
        });
    }
}

void TutorialManager::onClickSpeechBubble() {
    if (!menuDataReady()) return;
    if (oskelMessageOfPageEnd()) {
        if (static_cast<size_t>(oskelMessagePageIndex) < currentPhase()->oskelTexts.size()) pageNext();
    } else {
        // Far more frames than a line needs, so the cap in nowMessageIndex() reveals the whole
        // line. The next click then turns the page.
        oskelMessageFrame = 1000000;
    }
}

void TutorialManager::pageNext() {
    oskelMessageFrame = 0;
    // May step past the last line; the invalid index is how update() learns that the phase has no
    // more text.
    oskelMessagePageIndex += 1;
}

void TutorialManager::onMessageChangedAction() {
    const std::string line = currentLine();
    // Each "#" adds four updates of waiting, so "##" gives 8. The line then turns by itself
    // without a click.
    waitCount = kWaitPerMark * static_cast<int>(std::count(line.begin(), line.end(), '#'));
    sameMessageFrame = 0;
    for (const auto& entry : _popsMap)
        if (platform::Button* b = entry.second.get())
            b->gameObject().setActive(line.find(entry.first) != std::string::npos);
}

void TutorialManager::update() {
    if (!menuDataReady()) return;
    const TutorialPhase* p = currentPhase();
    if (p == &TutorialPhase::PHASE_99_ALLDONE) {
        if (viewManager && viewManager->saveManager) viewManager->saveManager->remoteAndLocalSaveCount += 1;
        gameObject().setActive(false);
        return;
    }
    if (p->actionWhenUpdate) {
        // A failing phase action is logged and the update carries on, so one error does not stop
        // the tutorial.
        try {
            p->actionWhenUpdate(*this);
        } catch (const std::exception& e) {
            platform::Log::error(std::string("チュートリアルタスクの実行に失敗: ") + e.what());
        }
    }
    const bool hasLine = !p->oskelTexts.empty() && oskelMessagePageIndexIsValid();
    phaseChanged = false;
    // The task is tested only when no line is left to show, so a phase cannot end before its text
    // has been paged through.
    if (hasLine) {
        const std::string line = currentLine();
        if (line != formerText) onMessageChangedAction();
        formerText = line;
    } else if (p->nextPhase && p->taskDonePred && p->taskDonePred(*this)) {
        setCurrentPhase(p->nextPhase);
        phaseChanged = true;
        oskelMessageFrame = 0;
        oskelMessagePageIndex = 0;
    }
    sameMessageFrame += 1;
    for (const auto& entry : _popsMap)
        if (platform::Button* b = entry.second.get(); b && b->gameObject().activeSelf())
            waitCount = kPopUpWait;
    if (waitCount <= 0) {
        // Letters advance only while nothing is being waited for.
        oskelMessageFrame += 1;
    } else {
        waitCount -= 1;
        if (waitCount == 0) pageNext();
    }
}

void TutorialManager::visitRefs(platform::RefVisitor& v) {
    v(viewManager);
}

}  // namespace shell
