#pragma once
// The quiz play page: the stage title, a count-down, the list of question
// rows, the number pad, a menu with retire, suspend, keep and share, and the
// clear sequence. Every redraw makes a new controller, which starts its own
// count-down. A record that is not a quiz record, or whose stage is no
// loaded quiz stage, gets no controller: an empty title and nothing to play.

#include <memory>

#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "stages/AppGamePage.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace modes {

class ClManager;
class ClNumPadPrefab;
class ClQaHistoryPrefab;
class ClStage;

class ClGamePage : public stages::AppGamePage {
public:
    // The controller of the current build; null when there is nothing to play.
    std::shared_ptr<ClManager> clm;
    platform::Ref<ClQaHistoryPrefab> clQaList;
    platform::Ref<ClNumPadPrefab> selectWindowPrefab;
    // Shown while the stage is not cleared.
    platform::Ref<platform::Label> tryCountText;

    // The redraw: the menus off, the record picked, a new controller, the
    // title, the time bars sized by the question count.
    void pageUpdate() override;
    void pageUpdateSub() override {}
    stages::AppManager* manager() override;
    ResumeSupplier resumeSupplier() override;
    platform::Vec2 targetTimeSliderRtsizeDelta() override;
    platform::Vec2 bestTimeSliderRtsizeDelta() override;
    void resumeSave() override {}
    void timeSliderRtSet() override {}

    void tryCountUpdate();
    // The quiz stage of the controller's record; null without one.
    std::shared_ptr<ClStage> stage() const;

    // Unlike the crossword, these leave the backup alone.
    void onRetire() override;
    void onSuspend() override;
    void resumeDelete() override;

    // Banner in and out, the record stamped, the stage counted as cleared, a
    // server and device save, the suspended play forgotten, the clear menu.
    platform::Task clearedTask();
    void onNumChange() {}

    // Adds the page to the page object and builds its content under it.
    static ClGamePage& install(platform::Scene& scene, platform::GameObject& page, framework::QodSystem* qod);

protected:
    void visitRefs(platform::RefVisitor& v) override;

private:
    // Both bars: a fixed width per question of the stage, the target bar's height.
    platform::Vec2 barSize() const;
};

}  // namespace modes
