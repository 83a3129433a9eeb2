#pragma once
// A row of the saved-plays list: one resume record with its stage's icon and
// name, its end date or a playing mark, and whether it was given up.

#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Label.hpp"
#include "stages/ButtonHook.hpp"

namespace catalogue {
class AppResumeData;
}  // namespace catalogue
namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace stages {

class AppResumeListPage;
class AppStageIconPrefab;

class AppResumeDataPrefab : public platform::Component {
public:
    static constexpr platform::Vec2 kSize{440, 140};

    platform::Ref<AppStageIconPrefab> iconPrefab;
    platform::Ref<platform::Label> stageNameText, clearedYmdText, tryCountText;
    platform::Ref<AppResumeListPage> page;
    std::shared_ptr<catalogue::AppResumeData> appResumeData;
    // A row with it set ignores taps; every bind clears it.
    bool inEnemyEndWaitingBattle = false;
    ButtonHook rowButton;

    // Fills the row for the list page.
    virtual void bind(AppResumeListPage* page, std::shared_ptr<catalogue::AppResumeData> appResume);
    // The row's button: selects the record and asks the page to confirm.
    void onClick();

    // A row anchored at the top-left corner of its parent.
    static AppResumeDataPrefab& buildTemplate(platform::Scene& scene, platform::GameObject* parent);

protected:
    void awake() override;
    void onDestroy() override;
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace stages
