/*
 * Makes the rows of the stage pages by copying a template through PrefabManager::copyRow() and
 * binding the copy to its page and data. The functions differ in the template, the scale and the
 * arguments of bind(). Each binding lambda captures the parameters by reference, so it has to run
 * before the function returns; those that move their arguments on can also run just once.
 */
#include "stages/StageRows.hpp"

#include <utility>

#include "shell/PrefabManager.hpp"
#include "stages/AppAvatarUnitPrefab.hpp"
#include "stages/AppResumeDataPrefab.hpp"
#include "stages/AppStageCategoryDetailPrefab.hpp"
#include "stages/AppStageIconPrefab.hpp"
#include "stages/AppStageSelect.hpp"
#include "stages/SelectOneMenuUnitPrefab.hpp"
#include "stages/crossword/CwWordFramePrefab.hpp"

namespace stages {

using platform::GameObject;
using platform::Vec3;
using shell::PrefabManager;
using BindOrder = PrefabManager::BindOrder;

// The shared pointer comes by value and is moved into bind(), so the caller keeps its own share of
// the data.
AppResumeDataPrefab& instantiateClResume(PrefabManager& factory, AppResumeListPage* page, GameObject& baseGo,
                                         std::shared_ptr<catalogue::AppResumeData> appResume, Vec3 position) {
    return factory.copyRow(factory.appResumeDataPrefab, "appResumeDataPrefab", baseGo, position,
                           PrefabManager::flatScale(1), BindOrder::Guarded,
                           [&](AppResumeDataPrefab& row) { row.bind(page, std::move(appResume)); });
}

AppStageIconPrefab& instantiateStageIcon(PrefabManager& factory, AppStageSelect* page, GameObject& baseGo,
                                         std::shared_ptr<catalogue::AppStage> appStage, Vec3 position) {
    // The stage icon template is copied at its own scale, kStageIconScale, where most rows here
    // use 1.
    return factory.copyRow(
        factory.appStageIconPrefab, "appStageIconPrefab", baseGo, position,
        PrefabManager::flatScale(PrefabManager::kStageIconScale), BindOrder::Guarded,
        [&](AppStageIconPrefab& row) { (void)row.bindAndReturnAvailable(page, std::move(appStage)); });
}

// CwFieldPrefab::bind() calls this for a grid place that has no widget yet; wordFrame is null
// there when the place holds no cell.
CwWordFramePrefab& instantiateCwWordFrame(PrefabManager& factory, shell::VelmoraPage* page,
                                          GameObject& baseGo,
                                          std::shared_ptr<catalogue::CwWordFrame> wordFrame, Vec3 position) {
    return factory.copyRow(factory.cwWordFramePrefab, "cwWordFramePrefab", baseGo, position,
                           PrefabManager::flatScale(1), BindOrder::Guarded,
                           [&](CwWordFramePrefab& row) { row.bind(page, std::move(wordFrame)); });
}

// The template is an argument here and not a fixed member of the factory, so the caller picks
// which card is copied.
AppStageCategoryDetailPrefab& instantiateCategoryPrefab(
    PrefabManager& factory, const platform::Ref<AppStageCategoryDetailPrefab>& basePrefab,
    CategoryDetailOpenable* openable, GameObject& baseGo,
    std::shared_ptr<catalogue::AppStageCategory> stageCategory, Vec3 position,
    std::function<void(AppStageCategoryDetailPrefab&)> onGoAction) {
    return factory.copyRow(basePrefab, "basePrefab", baseGo, position, PrefabManager::flatScale(1),
                           BindOrder::Guarded, [&](AppStageCategoryDetailPrefab& row) {
                               // Both the category and the go action are moved out of the
                               // parameters, so they are empty after this call.
                               row.bind(openable, std::move(stageCategory), std::move(onGoAction));
                           });
}

SelectOneMenuUnitPrefab& instantiateSelectOneMenuUnitPrefab(PrefabManager& factory,
                                                            SelectOneMenuPrefab* parent, std::string text,
                                                            std::function<void()> action, GameObject& baseGo,
                                                            Vec3 position) {
    // The template is 1150 by 270 before scaling. At 0.32 a row comes to 368 by 86.4, which fits
    // the menu's row interval of 100 with 13.6 to spare; a change of scale or template size has to
    // keep that fit.
    return factory.copyRow(
        factory.selectOneMenuUnitPrefab, "selectOneMenuUnitPrefab", baseGo, position,
        PrefabManager::flatScale(PrefabManager::kSelectOneMenuUnitScale), BindOrder::Guarded,
        [&](SelectOneMenuUnitPrefab& row) { row.bind(parent, std::move(text), std::move(action)); });
}

// The avatar is passed on as a plain pointer, so this call takes no ownership of it, unlike the
// rows that are handed a shared pointer.
AppAvatarUnitPrefab& instantiateAvatarPrefab(PrefabManager& factory, AppAvatarSelectDialog* dialog,
                                             GameObject& baseGo, const userdata::AppAvatar* avatar,
                                             Vec3 position) {
    return factory.copyRow(factory.appAvatarUnitPrefab, "appAvatarUnitPrefab", baseGo, position,
                           PrefabManager::flatScale(1), BindOrder::Guarded,
                           [&](AppAvatarUnitPrefab& row) { row.bind(dialog, avatar); });
}

}  // namespace stages
