#pragma once
// The list-item factory (scene tag "PrefabManager"): every operation copies
// one row template, hangs the copy under a parent at an anchored position
// with a fixed scale (s, s, 0) and binds it to its data. It holds the
// templates of every row; the operations of the rows of the layers above
// (the stage pages' rows in stages/StageRows.hpp, the quiz row with
// modes::ClQaPrefab) live with those rows, on copyRow, and the app builds
// their templates.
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

#include "catalogue/SortTypes.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Scene.hpp"
#include "shell/FriendDetailPrefab.hpp"

namespace modes {
class ClQaPrefab;
}
namespace stages {
class AppAvatarUnitPrefab;
class AppResumeDataPrefab;
class AppStageCategoryDetailPrefab;
class AppStageIconPrefab;
class CwWordFramePrefab;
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

class PrefabManager : public platform::Component, public catalogue::CategoryCardTemplates {
public:
    static constexpr float kStageIconScale = 1.16f;
    static constexpr float kSelectOneMenuUnitScale = 0.32f;
    static constexpr float kRankingFriendDetailScale = 0.7f;

    // The templates, set in the scene.
    platform::Ref<FriendDetailPrefab> friendDetailPrefab;
    platform::Ref<BlackRopePrefab> blackRopePrefab;
    platform::Ref<modes::ClQaPrefab> clQaPrefab;
    platform::Ref<stages::AppResumeDataPrefab> appResumeDataPrefab;
    // categoryDetailPrefab and categoryDetailPrefab2, the two category cards,
    // come with CategoryCardTemplates.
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

    // Builds the holder of the row templates under parent, switched off, with
    // the shell's own rows drawn in code (the friend row, the ladder rung),
    // and sets their fields; the app adds the other rows' templates to it.
    platform::GameObject& buildTemplates(platform::GameObject* parent);

    // Destroys the rows a list made (their objects) and empties the list, as a
    // list does before it is made again.
    template <class Row>
    static void destroyRows(platform::Scene& scene, std::vector<platform::Ref<Row>>& rows) {
        for (auto& row : rows)
            if (row) scene.destroy(row->gameObject());
        rows.clear();
    }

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
