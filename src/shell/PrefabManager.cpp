#include "shell/PrefabManager.hpp"

#include <utility>

#include "framework/Exceptions.hpp"
#include "modes/ClQaPrefab.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/BlackRopePrefab.hpp"
#include "shell/RankingFriendDetailPrefab.hpp"
#include "stages/AppAvatarUnitPrefab.hpp"
#include "stages/AppResumeDataPrefab.hpp"
#include "stages/AppStageCategoryDetailPrefab.hpp"
#include "stages/AppStageIconPrefab.hpp"
#include "stages/AppStageSelect.hpp"
#include "stages/SelectOneMenuUnitPrefab.hpp"
#include "stages/SortTypes.hpp"
#include "stages/crossword/CwWordFramePrefab.hpp"

namespace shell {

using platform::GameObject;
using platform::Vec3;

void PrefabManager::missingTemplate(const char* field) {
    throw framework::NullReferenceException(std::string("PrefabManager: the template ") + field +
                                            " is not set");
}

FriendDetailPrefab& PrefabManager::instantiate(VelmoraPage* page, GameObject& baseGo,
                                               std::shared_ptr<userdata::Friend> friendData,
                                               FriendDetailPrefab::FriendDetailTextType type, Vec3 position) {
    return copyRow(friendDetailPrefab, "friendDetailPrefab", baseGo, position, flatScale(1), BindOrder::First,
                   [&](FriendDetailPrefab& row) { row.bindFriend(page, std::move(friendData), type); });
}

BlackRopePrefab& PrefabManager::instantiate(GameObject& baseGo, int leftLineNo, int rightLineNo, int leftH,
                                            int rightH) {
    BlackRopePrefab* original = blackRopePrefab.get();
    if (!original) missingTemplate("blackRopePrefab");
    GameObject& copy = scene().instantiate(original->gameObject(), nullptr);
    BlackRopePrefab& rung = *copy.getComponent<BlackRopePrefab>();
    rung.bind(leftLineNo, rightLineNo, leftH, rightH);
    copy.setParent(&baseGo);
    platform::Transform& t = copy.transform();
    t.anchoredPosition = rung.position();
    t.localRotation = rung.rotation();
    t.setSize({rung.size(), t.size().y});
    t.localScale = flatScale(1);
    return rung;
}

modes::ClQaPrefab& PrefabManager::instantiateClQa(VelmoraPage* page, modes::ClManager* clm,
                                                  GameObject& baseGo, std::shared_ptr<modes::ClQa> clQa,
                                                  Vec3 position, Vec3 localScale) {
    return copyRow(clQaPrefab, "clQaPrefab", baseGo, position, localScale, BindOrder::First,
                   [&](modes::ClQaPrefab& row) { row.bind(page, clm, std::move(clQa)); });
}

stages::AppResumeDataPrefab& PrefabManager::instantiateClResume(
    stages::AppResumeListPage* page, GameObject& baseGo, std::shared_ptr<stages::AppResumeData> appResume,
    Vec3 position) {
    return copyRow(appResumeDataPrefab, "appResumeDataPrefab", baseGo, position, flatScale(1),
                   BindOrder::Guarded,
                   [&](stages::AppResumeDataPrefab& row) { row.bind(page, std::move(appResume)); });
}

stages::AppStageIconPrefab& PrefabManager::instantiateStageIcon(stages::AppStageSelect* page,
                                                                GameObject& baseGo,
                                                                std::shared_ptr<stages::AppStage> appStage,
                                                                Vec3 position) {
    return copyRow(appStageIconPrefab, "appStageIconPrefab", baseGo, position, flatScale(kStageIconScale),
                   BindOrder::Guarded, [&](stages::AppStageIconPrefab& row) {
                       (void)row.bindAndReturnAvailable(page, std::move(appStage));
                   });
}

stages::CwWordFramePrefab& PrefabManager::instantiateCwWordFrame(
    VelmoraPage* page, GameObject& baseGo, std::shared_ptr<stages::CwWordFrame> wordFrame, Vec3 position) {
    return copyRow(cwWordFramePrefab, "cwWordFramePrefab", baseGo, position, flatScale(1), BindOrder::Guarded,
                   [&](stages::CwWordFramePrefab& row) { row.bind(page, std::move(wordFrame)); });
}

stages::AppStageCategoryDetailPrefab& PrefabManager::instantiateCategoryPrefab(
    const platform::Ref<stages::AppStageCategoryDetailPrefab>& basePrefab,
    stages::CategoryDetailOpenable* openable, GameObject& baseGo,
    std::shared_ptr<stages::AppStageCategory> stageCategory, Vec3 position,
    std::function<void(stages::AppStageCategoryDetailPrefab&)> onGoAction) {
    return copyRow(basePrefab, "basePrefab", baseGo, position, flatScale(1), BindOrder::Guarded,
                   [&](stages::AppStageCategoryDetailPrefab& row) {
                       row.bind(openable, std::move(stageCategory), std::move(onGoAction));
                   });
}

stages::SelectOneMenuUnitPrefab& PrefabManager::instantiateSelectOneMenuUnitPrefab(
    stages::SelectOneMenuPrefab* parent, std::string text, std::function<void()> action, GameObject& baseGo,
    Vec3 position) {
    return copyRow(
        selectOneMenuUnitPrefab, "selectOneMenuUnitPrefab", baseGo, position,
        flatScale(kSelectOneMenuUnitScale), BindOrder::Guarded,
        [&](stages::SelectOneMenuUnitPrefab& row) { row.bind(parent, std::move(text), std::move(action)); });
}

stages::AppAvatarUnitPrefab& PrefabManager::instantiateAvatarPrefab(stages::AppAvatarSelectDialog* dialog,
                                                                    GameObject& baseGo,
                                                                    const stages::AppAvatar* avatar,
                                                                    Vec3 position) {
    return copyRow(appAvatarUnitPrefab, "appAvatarUnitPrefab", baseGo, position, flatScale(1),
                   BindOrder::Guarded, [&](stages::AppAvatarUnitPrefab& row) { row.bind(dialog, avatar); });
}

RankingFriendDetailPrefab& PrefabManager::instantiateRankingFriendDetail(
    VelmoraPage* page, GameObject& baseGo, const userdata::RankingTypeForUser* rankingType,
    std::shared_ptr<userdata::Friend> friendData, std::shared_ptr<userdata::RankingDataForUser> rankingData,
    Vec3 position) {
    return copyRow(rankingFriendDetailPrefab, "rankingFriendDetailPrefab", baseGo, position,
                   flatScale(kRankingFriendDetailScale), BindOrder::Guarded,
                   [&](RankingFriendDetailPrefab& row) {
                       row.bindRankingData(page, rankingType, std::move(friendData), std::move(rankingData));
                   });
}

GameObject& PrefabManager::buildTemplates(GameObject* parent) {
    GameObject& holder =
        platform::UiBuilder::node(scene(), parent, "PrefabTemplates", {0, 0},
                                  {platform::Transform::kScreenWidth, platform::Transform::kScreenHeight});
    holder.setActive(false);
    friendDetailPrefab = &FriendDetailPrefab::buildTemplate(scene(), &holder);
    blackRopePrefab = &BlackRopePrefab::buildTemplate(scene(), &holder);
    categoryDetailPrefab = &stages::AppStageCategoryDetailPrefab::buildTemplate(
        scene(), &holder, stages::CategoryViewType::DETAIL_VIEW);
    categoryDetailPrefab2 = &stages::AppStageCategoryDetailPrefab::buildTemplate(
        scene(), &holder, stages::CategoryViewType::ICON_LIST);
    selectOneMenuUnitPrefab = &stages::SelectOneMenuUnitPrefab::buildTemplate(scene(), &holder);
    appStageIconPrefab = &stages::AppStageIconPrefab::buildTemplate(scene(), &holder);
    return holder;
}

void PrefabManager::visitRefs(platform::RefVisitor& v) {
    v(friendDetailPrefab);
    v(blackRopePrefab);
    v(clQaPrefab);
    v(appResumeDataPrefab);
    v(categoryDetailPrefab);
    v(categoryDetailPrefab2);
    v(selectOneMenuUnitPrefab);
    v(appStageIconPrefab);
    v(cwWordFramePrefab);
    v(appAvatarUnitPrefab);
    v(rankingFriendDetailPrefab);
}

}  // namespace shell
