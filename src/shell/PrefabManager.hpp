#pragma once
// The list-item factory (scene tag "PrefabManager"): every operation copies
// one row template, hangs the copy under a parent at an anchored position
// with a fixed scale (s, s, 0) and binds it to its data.
//
// The templates are scene objects kept under a switched-off holder, each
// itself switched on: they neither draw nor run, and their copies come out
// switched on. A copy's handles into its template point into the copy.
//
// Most binds run guarded, after the copy is placed: an exception of the bind
// is dropped without a log and the row is returned as far as the bind got.
// The friend row and the quiz row bind first, unguarded: their exception
// reaches the caller, and the half-made copy is destroyed rather than left
// unparented at the top of the screen.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Scene.hpp"
#include "shell/FriendDetailPrefab.hpp"

namespace modes {
class ClManager;
class ClQa;
class ClQaPrefab;
}  // namespace modes
namespace stages {
class AppAvatar;
class AppAvatarSelectDialog;
class AppAvatarUnitPrefab;
class AppResumeData;
class AppResumeDataPrefab;
class AppResumeListPage;
class AppStage;
class AppStageCategory;
class AppStageCategoryDetailPrefab;
class AppStageIconPrefab;
class AppStageSelect;
class CategoryDetailOpenable;
class CwWordFrame;
class CwWordFramePrefab;
class SelectOneMenuPrefab;
class SelectOneMenuUnitPrefab;
}  // namespace stages
namespace userdata {
class Friend;
class RankingDataForUser;
class RankingTypeForUser;
}  // namespace userdata

namespace shell {

class BlackRopePrefab;
class RankingFriendDetailPrefab;
class VelmoraPage;

class PrefabManager : public platform::Component {
public:
    static constexpr float kStageIconScale = 1.16f;
    static constexpr float kSelectOneMenuUnitScale = 0.32f;
    static constexpr float kRankingFriendDetailScale = 0.7f;

    // The templates, set in the scene.
    platform::Ref<FriendDetailPrefab> friendDetailPrefab;
    platform::Ref<BlackRopePrefab> blackRopePrefab;
    platform::Ref<modes::ClQaPrefab> clQaPrefab;
    platform::Ref<stages::AppResumeDataPrefab> appResumeDataPrefab;
    platform::Ref<stages::AppStageCategoryDetailPrefab> categoryDetailPrefab;
    platform::Ref<stages::AppStageCategoryDetailPrefab> categoryDetailPrefab2;
    platform::Ref<stages::SelectOneMenuUnitPrefab> selectOneMenuUnitPrefab;
    platform::Ref<stages::AppStageIconPrefab> appStageIconPrefab;
    platform::Ref<stages::CwWordFramePrefab> cwWordFramePrefab;
    platform::Ref<stages::AppAvatarUnitPrefab> appAvatarUnitPrefab;
    platform::Ref<RankingFriendDetailPrefab> rankingFriendDetailPrefab;

    // A friend row.
    FriendDetailPrefab& instantiate(VelmoraPage* page, platform::GameObject& baseGo,
                                    std::shared_ptr<userdata::Friend> friendData,
                                    FriendDetailPrefab::FriendDetailTextType type, platform::Vec3 position);
    // A ladder rung, placed, turned and sized by its ends.
    BlackRopePrefab& instantiate(platform::GameObject& baseGo, int leftLineNo, int rightLineNo, int leftH,
                                 int rightH);
    // A quiz row, scaled by the given vector.
    modes::ClQaPrefab& instantiateClQa(VelmoraPage* page, modes::ClManager* clm, platform::GameObject& baseGo,
                                       std::shared_ptr<modes::ClQa> clQa, platform::Vec3 position,
                                       platform::Vec3 localScale);
    stages::AppResumeDataPrefab& instantiateClResume(stages::AppResumeListPage* page,
                                                     platform::GameObject& baseGo,
                                                     std::shared_ptr<stages::AppResumeData> appResume,
                                                     platform::Vec3 position);
    stages::AppStageIconPrefab& instantiateStageIcon(stages::AppStageSelect* page,
                                                     platform::GameObject& baseGo,
                                                     std::shared_ptr<stages::AppStage> appStage,
                                                     platform::Vec3 position);
    stages::CwWordFramePrefab& instantiateCwWordFrame(VelmoraPage* page, platform::GameObject& baseGo,
                                                      std::shared_ptr<stages::CwWordFrame> wordFrame,
                                                      platform::Vec3 position);
    // A category card from either card template.
    stages::AppStageCategoryDetailPrefab& instantiateCategoryPrefab(
        const platform::Ref<stages::AppStageCategoryDetailPrefab>& basePrefab,
        stages::CategoryDetailOpenable* openable, platform::GameObject& baseGo,
        std::shared_ptr<stages::AppStageCategory> stageCategory, platform::Vec3 position,
        std::function<void(stages::AppStageCategoryDetailPrefab&)> onGoAction);
    stages::SelectOneMenuUnitPrefab& instantiateSelectOneMenuUnitPrefab(stages::SelectOneMenuPrefab* parent,
                                                                        std::string text,
                                                                        std::function<void()> action,
                                                                        platform::GameObject& baseGo,
                                                                        platform::Vec3 position);
    stages::AppAvatarUnitPrefab& instantiateAvatarPrefab(stages::AppAvatarSelectDialog* dialog,
                                                         platform::GameObject& baseGo,
                                                         const stages::AppAvatar* avatar,
                                                         platform::Vec3 position);
    RankingFriendDetailPrefab& instantiateRankingFriendDetail(
        VelmoraPage* page, platform::GameObject& baseGo, const userdata::RankingTypeForUser* rankingType,
        std::shared_ptr<userdata::Friend> friendData,
        std::shared_ptr<userdata::RankingDataForUser> rankingData, platform::Vec3 position);

    // When the bind of a row runs.
    enum class BindOrder {
        // Before placing, unguarded.
        First,
        // After placing, its exceptions dropped.
        Guarded,
    };
    // The common steps: copies the template, binds it as ordered, parents the
    // copy under baseGo, sets its anchored position to (x, y) of position and
    // its local scale to scale. A template that is not set throws
    // NullReferenceException naming the field.
    template <class Row, class Bind>
    Row& copyRow(const platform::Ref<Row>& templ, const char* field, platform::GameObject& baseGo,
                 platform::Vec3 position, platform::Vec3 scale, BindOrder order, Bind&& bind);

    // Builds the holder of the row templates drawn in code (the friend row,
    // the ladder rung, the two category cards, the pick-one menu row) under
    // parent, switched off, and sets their fields.
    platform::GameObject& buildTemplates(platform::GameObject* parent);

    // The scale (s, s, 0) of a copy: z is 0, not 1.
    static constexpr platform::Vec3 flatScale(float s) { return {s, s, 0}; }

protected:
    void visitRefs(platform::RefVisitor& v) override;

private:
    [[noreturn]] static void missingTemplate(const char* field);
};

template <class Row, class Bind>
Row& PrefabManager::copyRow(const platform::Ref<Row>& templ, const char* field, platform::GameObject& baseGo,
                            platform::Vec3 position, platform::Vec3 scale, BindOrder order, Bind&& bind) {
    Row* original = templ.get();
    if (!original) missingTemplate(field);
    // The copy's row is the template's counterpart among the same kind of component.
    auto kinds = original->gameObject().template getComponents<Row>();
    size_t index = 0;
    while (index < kinds.size() && kinds[index] != original) ++index;
    platform::GameObject& copy = scene().instantiate(original->gameObject(), nullptr);
    Row& row = *copy.template getComponents<Row>().at(index);

    if (order == BindOrder::First) {
        try {
            bind(row);
        } catch (...) {
            scene().destroy(copy);
            throw;
        }
    }
    copy.setParent(&baseGo);
    copy.transform().anchoredPosition = position.xy();
    copy.transform().localScale = scale;
    if (order == BindOrder::Guarded) {
        try {
            bind(row);
        } catch (...) {
            // A row with broken data is still placed and shown as far as it got.
        }
    }
    return row;
}

}  // namespace shell
