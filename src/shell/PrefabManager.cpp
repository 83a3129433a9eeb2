/*
 * Makes rows by copying scene templates and binding the copies to data. Friend rows and ranking
 * rows share copyRow and differ in scale and in when the bind runs, while the ladder rung follows
 * its own steps because its placement comes out of its bind. buildTemplates sets only the friend
 * and rung templates; the ranking template has to be set separately before its operation is
 * called.
 */
#include "shell/PrefabManager.hpp"

#include <utility>

#include "framework/Exceptions.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/BlackRopePrefab.hpp"
#include "shell/RankingFriendDetailPrefab.hpp"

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
    // copyRow calls the bind once, in one of its two branches, so the callback may move friendData
    // out.
    return copyRow(friendDetailPrefab, "friendDetailPrefab", baseGo, position, flatScale(1), BindOrder::First,
                   [&](FriendDetailPrefab& row) { row.bindFriend(page, std::move(friendData), type); });
}

BlackRopePrefab& PrefabManager::instantiate(GameObject& baseGo, int leftLineNo, int rightLineNo, int leftH,
                                            int rightH) {
    BlackRopePrefab* original = blackRopePrefab.get();
    if (!original) missingTemplate("blackRopePrefab");
    GameObject& copy = scene().instantiate(original->gameObject(), nullptr);
    BlackRopePrefab& rung = *copy.getComponent<BlackRopePrefab>();
    // Has to come before the placing below: position, rotation and size are read from the rung
    // once it knows its two lines and heights.
    rung.bind(leftLineNo, rightLineNo, leftH, rightH);
    copy.setParent(&baseGo);
    platform::Transform& t = copy.transform();
    t.anchoredPosition = rung.position();
    t.localRotation = rung.rotation();
    // Only the width follows the rung's length; the height stays the template's.
    t.setSize({rung.size(), t.size().y});
    t.localScale = flatScale(1);
    return rung;
}

RankingFriendDetailPrefab& PrefabManager::instantiateRankingFriendDetail(
    VelmoraPage* page, GameObject& baseGo, const userdata::RankingTypeForUser* rankingType,
    std::shared_ptr<userdata::Friend> friendData, std::shared_ptr<userdata::RankingDataForUser> rankingData,
    Vec3 position) {
    // The scale of 0.7 turns the 760 by 136 template into a row of 532 by 95.2.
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
    // Switched off before the templates are built under it, so they are not active in the scene
    // even for a moment.
    holder.setActive(false);
    friendDetailPrefab = &FriendDetailPrefab::buildTemplate(scene(), &holder);
    blackRopePrefab = &BlackRopePrefab::buildTemplate(scene(), &holder);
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
