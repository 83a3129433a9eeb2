#pragma once
// The list-item factory's operations for the rows of the stage pages: each
// copies its template, held by the factory (shell::PrefabManager), under a
// parent at an anchored position and binds it, guarded (see
// PrefabManager::copyRow). Each row builds its own template; the app, or the
// page that installs the row's list, puts it in the factory.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"

namespace catalogue {
class AppResumeData;
class AppStage;
class AppStageCategory;
class CwWordFrame;
}  // namespace catalogue
namespace platform {
class GameObject;
}
namespace shell {
class PrefabManager;
class VelmoraPage;
}  // namespace shell
namespace userdata {
class AppAvatar;
}

namespace stages {

class AppAvatarSelectDialog;
class AppAvatarUnitPrefab;
class AppResumeDataPrefab;
class AppResumeListPage;
class AppStageCategoryDetailPrefab;
class AppStageIconPrefab;
class AppStageSelect;
class CategoryDetailOpenable;
class CwWordFramePrefab;
class SelectOneMenuPrefab;
class SelectOneMenuUnitPrefab;

AppResumeDataPrefab& instantiateClResume(shell::PrefabManager& factory, AppResumeListPage* page,
                                         platform::GameObject& baseGo,
                                         std::shared_ptr<catalogue::AppResumeData> appResume,
                                         platform::Vec3 position);
AppStageIconPrefab& instantiateStageIcon(shell::PrefabManager& factory, AppStageSelect* page,
                                         platform::GameObject& baseGo,
                                         std::shared_ptr<catalogue::AppStage> appStage,
                                         platform::Vec3 position);
CwWordFramePrefab& instantiateCwWordFrame(shell::PrefabManager& factory, shell::VelmoraPage* page,
                                          platform::GameObject& baseGo,
                                          std::shared_ptr<catalogue::CwWordFrame> wordFrame,
                                          platform::Vec3 position);
// A category card from either card template.
AppStageCategoryDetailPrefab& instantiateCategoryPrefab(
    shell::PrefabManager& factory, const platform::Ref<AppStageCategoryDetailPrefab>& basePrefab,
    CategoryDetailOpenable* openable, platform::GameObject& baseGo,
    std::shared_ptr<catalogue::AppStageCategory> stageCategory, platform::Vec3 position,
    std::function<void(AppStageCategoryDetailPrefab&)> onGoAction);
SelectOneMenuUnitPrefab& instantiateSelectOneMenuUnitPrefab(shell::PrefabManager& factory,
                                                            SelectOneMenuPrefab* parent, std::string text,
                                                            std::function<void()> action,
                                                            platform::GameObject& baseGo,
                                                            platform::Vec3 position);
AppAvatarUnitPrefab& instantiateAvatarPrefab(shell::PrefabManager& factory, AppAvatarSelectDialog* dialog,
                                             platform::GameObject& baseGo, const userdata::AppAvatar* avatar,
                                             platform::Vec3 position);

}  // namespace stages
