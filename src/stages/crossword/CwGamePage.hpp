#pragma once
// The crossword play page: the grid of the record in play, the input panel,
// the check after every change and the clear sequence when every word is
// right. Every redraw builds a new controller and grid from the record, so
// the grid shows the record's saved cells; a finished record (cleared or
// given up) opens in show mode, where nothing can be changed.

#include <memory>

#include "catalogue/crossword/CwFieldHosts.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "stages/AppGamePage.hpp"
#include "stages/crossword/CwManager.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class GameObject;
class Image;
class Scene;
}  // namespace platform

namespace stages {

class CwEditButtonPrefab;
class CwFieldPrefab;

class CwGamePage : public AppGamePage, public catalogue::CwFieldPage {
public:
    // The controller of the current build.
    std::shared_ptr<CwManager> cwm;
    platform::Ref<CwFieldPrefab> cwFieldPrefab;
    platform::Ref<CwEditButtonPrefab> cwEditButtonPrefab;
    // The category's picture behind the grid.
    platform::Ref<platform::Image> categoryImageBack;

    void pageUpdate() override;
    void pageUpdateSub() override;
    AppManager* manager() override { return cwm.get(); }
    ResumeSupplier resumeSupplier() override;
    platform::Vec2 targetTimeSliderRtsizeDelta() override { return {0, 0}; }
    platform::Vec2 bestTimeSliderRtsizeDelta() override { return {0, 0}; }
    // The grid's cells into the record.
    void resumeSave() override;
    void timeSliderRtSet() override {}
    // Tab during play gives the keyboard to the row word, or the column word
    // where the row is locked.
    bool onTabKey() override;

    // The clear sequence: music, banner, the record stamped and stored as the
    // best, the stage counted as cleared, a server save, the suspended play
    // forgotten, the clear menu.
    virtual platform::Task clearedTask();
    // Starts the clear sequence on this page, unless one is still running,
    // so a grid checked again or rebuilt while it plays is cleared once.
    void startClearedTask();
    // The grid is solved: the clear sequence starts unless the page shows a
    // finished record.
    void onAllWordsCorrect() override;
    bool clearing() const { return clearing_.running(); }
    // The clear menu's go button: every third press from the second on
    // reserves an interstitial; then back to the stage choice.
    void onClearGoStageButton();

    // Adds the page to the page object (the view manager's APP_GAME page)
    // and builds its content under it, and the cell template of the
    // scene's list-item factory.
    static CwGamePage& install(platform::Scene& scene, platform::GameObject& page, framework::QodSystem* qod);

protected:
    void visitRefs(platform::RefVisitor& v) override;

private:
    platform::TaskHandle clearing_;
};

}  // namespace stages
