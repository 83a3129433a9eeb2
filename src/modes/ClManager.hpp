#pragma once
// The controller of one quiz play: its page, its record, the question with
// the answering cursor and the moment of the clear. Each redraw of the page
// makes a new one, which starts its own count-down.

#include <memory>

#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "stages/AppManager.hpp"

namespace modes {

class ClGamePage;
class ClNumPadPrefab;
class ClQa;
class ClResumeData;

class ClManager : public stages::AppManager {
public:
    // Binds the page's row list (emptying it) and number pad, shows the play
    // objects and lays out the row list; call start() for the count-down.
    ClManager(ClGamePage* page, std::shared_ptr<ClResumeData> resumeData);
    ~ClManager() override;
    ClManager(const ClManager&) = delete;
    ClManager& operator=(const ClManager&) = delete;

    // Made and, in play mode, its count-down started on the page; the
    // count-down holds the controller while it runs.
    static std::shared_ptr<ClManager> create(ClGamePage* page, std::shared_ptr<ClResumeData> resumeData);

    // The number of the question with the answering cursor; 0 for none.
    int focusedQno = 0;
    // The moment of the clear; 0 while not cleared.
    float timeWhenCleared = 0;
    ClGamePage* const page;

    bool showMode() const override { return false; }
    bool cleared() const { return timeWhenCleared > 0; }
    // The question being answered; none yet.
    ClQa* currentQa() const { return nullptr; }

    // 3, 2, 1 a real second apart under the dark cover, then the first question.
    static platform::Task answerStartTask(std::shared_ptr<ClManager> self);
    // Empties the row list and starts the current question, if any.
    void nextQ();

private:
    // The pad this controller was given to; a handle, as the page and the
    // pad may be gone before the last count-down lets the controller go.
    platform::Ref<ClNumPadPrefab> pad_;
};

}  // namespace modes
