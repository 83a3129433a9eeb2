#pragma once
// The steps of the tutorial, in chain order. A phase may have guide lines and
// a task; when the task is done the player moves on to the next phase.

#include <vector>

#include "framework/Lstring.hpp"
#include "framework/VelmoraEnum.hpp"

namespace userdata {

// What a tutorial phase checks of the running tutorial; the page shell's
// tutorial manager is one.
class TutorialState {
public:
    // The page shell shows the main menu.
    virtual bool mainMenuIsCurrent() const = 0;

protected:
    ~TutorialState() = default;
};

class TutorialPhase : public framework::VelmoraEnum<TutorialPhase> {
public:
    static const TutorialPhase PHASE_00, PHASE_99_ALLDONE;
    VELMORA_VALUES(TutorialPhase, &PHASE_00, &PHASE_99_ALLDONE)

    using TaskDone = bool (*)(const TutorialState&);
    using UpdateAction = void (*)(TutorialState&);

    // The guide's lines, one page each.
    std::vector<framework::Lstring> oskelTexts;
    framework::Lstring taskText;
    TaskDone taskDonePred;
    // Run every frame while the phase is current; may be null.
    UpdateAction actionWhenUpdate;
    // Set by createChain.
    mutable int phaseNum = 0;
    mutable const TutorialPhase* nextPhase = nullptr;

    // Links the values in declaration order and numbers them from 0.
    static void createChain();
    bool isLessThanTo(const TutorialPhase& o) const { return phaseNum < o.phaseNum; }
    bool isLessThanOrEqualTo(const TutorialPhase& o) const { return phaseNum <= o.phaseNum; }
    bool isLastPhase() const { return nextPhase == nullptr; }

private:
    friend framework::VelmoraEnum<TutorialPhase>;
    TutorialPhase(std::string_view name, framework::Lstring taskText, TaskDone done, UpdateAction action)
        : TutorialPhase(name, std::vector<framework::Lstring>{}, std::move(taskText), done, action) {}
    TutorialPhase(std::string_view name, framework::Lstring line, framework::Lstring taskText, TaskDone done,
                  UpdateAction action)
        : TutorialPhase(name, std::vector<framework::Lstring>{std::move(line)}, std::move(taskText), done,
                        action) {}
    TutorialPhase(std::string_view name, std::vector<framework::Lstring> lines, framework::Lstring taskText,
                  TaskDone done, UpdateAction action)
        : VelmoraEnum(name),
          oskelTexts(std::move(lines)),
          taskText(std::move(taskText)),
          taskDonePred(done),
          actionWhenUpdate(action) {}

    static bool mainMenuIsCurrent(const TutorialState& m) { return m.mainMenuIsCurrent(); }
    static bool never(const TutorialState&) { return false; }
};

}  // namespace userdata
