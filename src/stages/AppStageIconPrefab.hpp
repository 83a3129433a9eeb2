#pragma once
// A stage icon of the stage select dialog: frame by the best record, lock
// tint, short name and the mark of a suspended play.

#include <memory>

#include "framework/ImageAvailable.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace platform {
class Scene;
}
namespace catalogue {
class AppStage;
}  // namespace catalogue
namespace shell {
class VelmoraPage;
}

namespace stages {

class AppStageIconPrefab : public platform::Component, public framework::ImageAvailable {
public:
    static constexpr platform::Vec2 kSize{80, 80};

    platform::Ref<platform::GameObject> clearedEffect;
    platform::Ref<platform::Label> clearedText, resumeText, stageNumText;
    platform::Ref<platform::Image> iconImage;
    std::shared_ptr<catalogue::AppStage> appStage;

    // Shows the stage (hides the icon for none); whether it is open to the user.
    virtual bool bindAndReturnAvailable(shell::VelmoraPage* page,
                                        std::shared_ptr<catalogue::AppStage> appStage);
    platform::Image* image() const override { return iconImage.get(); }

    static AppStageIconPrefab& buildTemplate(platform::Scene& scene, platform::GameObject* parent);

protected:
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace stages
