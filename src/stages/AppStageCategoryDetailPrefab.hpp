#pragma once
// The category card of the category lists: its frame by the cleared share,
// progress, favourite star, picture or name, counts, points and publish state.
// Its go button opens the stage select through the page that made it.

#include <functional>
#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "shell/CheckboxPrefab.hpp"
#include "stages/ButtonHook.hpp"

namespace platform {
class Scene;
}
namespace catalogue {
class AppStageCategory;
class CategoryViewType;
}  // namespace catalogue
namespace framework {
class SpriteLib;
}
namespace shell {
class VelmoraPage;
}  // namespace shell

namespace stages {

class CategoryDetailOpenable;

class AppStageCategoryDetailPrefab : public platform::Component {
public:
    using GoAction = std::function<void(AppStageCategoryDetailPrefab&)>;

    // The card sizes of the two layouts; a card is placed by its top-left corner.
    static constexpr platform::Vec2 kIconSize{140, 140};
    static constexpr platform::Vec2 kDetailSize{480, 135};
    // Cleared-share thresholds of the frames.
    static constexpr double kRainbow = 0.99999, kGold = 0.66, kSilver = 0.33;

    platform::Ref<platform::Label> categoryIdText, genreText, checkboxText, favorStarText, favorText;
    platform::Ref<shell::CheckboxPrefab> checkboxPrefab;
    platform::Ref<platform::Image> categoryImage, categoryImageFrame, publishIcon;
    platform::Ref<platform::Label> stageCategoryNameText, stageCategoryNameTextNoImage;
    platform::Ref<platform::Label> downloadCountText, clearCountText, pointText, publishText;
    platform::Ref<platform::GameObject> notOfficialOnly, imageOn, imageOff;
    ButtonHook goButton, favorButton;

    std::shared_ptr<catalogue::AppStageCategory> category;
    CategoryDetailOpenable* categoryDetailOpenablePage = nullptr;
    GoAction onGoAction;

    // Keeps the three values and redraws the card; the failure look for no category.
    virtual void bind(CategoryDetailOpenable* openable,
                      std::shared_ptr<catalogue::AppStageCategory> stageCategory, GoAction onGoAction);
    void reload();
    void onGoButton();
    void defaultOnGoAction();
    void favorChange();
    // The openable's page, or null once it is gone.
    shell::VelmoraPage* page() const;

    // The frame sprite of a cleared share; null share for a category without stages.
    using Frame = std::shared_ptr<platform::Sprite> framework::SpriteLib::*;
    static Frame frameOf(int cleared, int stageCount);

    // Builds the card template of the layout under parent (anchored at the
    // parent's top-left, pivot at the card's top-left).
    static AppStageCategoryDetailPrefab& buildTemplate(platform::Scene& scene, platform::GameObject* parent,
                                                       const catalogue::CategoryViewType& layout);

protected:
    void awake() override;
    void onDestroy() override;
    void visitRefs(platform::RefVisitor& v) override;

private:
    void failureLook();
    platform::Ref<shell::VelmoraPage> page_;
};

}  // namespace stages
