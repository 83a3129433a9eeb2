#pragma once
// The tabs of the category list: which categories each shows.

#include <memory>
#include <string>
#include <string_view>

#include "catalogue/AppStageCategory.hpp"
#include "framework/Lstring.hpp"
#include "framework/VelmoraEnum.hpp"
#include "platform/engine/Math.hpp"

namespace catalogue {

class PlayerRecord;

namespace tabs {
bool official(const PlayerRecord& user, const AppStageCategory& c);
// Not official, and the creator id with every "o" removed is not the user's id.
bool downloaded(const PlayerRecord& user, const AppStageCategory& c);
bool selfMadeBy(const PlayerRecord& user, const AppStageCategory& c);
bool favor(const PlayerRecord& user, const AppStageCategory& c);
// At least one stage cleared and at least one not.
bool inProgress(const PlayerRecord& user, const AppStageCategory& c);
// Every stage cleared; a category without stages is always cleared.
bool cleared(const PlayerRecord& user, const AppStageCategory& c);
}  // namespace tabs

class AppStageCategoryTabType : public framework::VelmoraEnum<AppStageCategoryTabType> {
public:
    static const AppStageCategoryTabType OFFICIAL, DOWNLOADED, SELF_MADE, FAVOR, IN_PROGRESS, CLEARED;
    VELMORA_VALUES(AppStageCategoryTabType, &OFFICIAL, &DOWNLOADED, &SELF_MADE, &FAVOR, &IN_PROGRESS,
                   &CLEARED)

    static constexpr float kTabAlpha = 0.38f;

    std::string_view tabName;
    // The tab's name in English mode, kept beside the given one.
    std::string_view tabNameEng;
    platform::Color color;
    bool (*includePred)(const PlayerRecord& user, const AppStageCategory& category);

    framework::Lstring tabNameLocalized() const {
        return framework::Lstring(std::string(tabName), std::string(tabNameEng));
    }

    // A new list of the categories the tab shows for the user, order kept;
    // missing entries are left out.
    AppStageCategoryList getList(const PlayerRecord& user, const AppStageCategoryList& categories) const;
    AppStageCategoryList getList(const PlayerRecord& user,
                                 const std::shared_ptr<AppStageCategoryList>& c) const {
        return c ? getList(user, *c) : AppStageCategoryList{};
    }

private:
    friend framework::VelmoraEnum<AppStageCategoryTabType>;
    constexpr AppStageCategoryTabType(std::string_view name, std::string_view tabName,
                                      std::string_view tabNameEng, platform::Color color,
                                      bool (*pred)(const PlayerRecord&, const AppStageCategory&))
        : VelmoraEnum(name), tabName(tabName), tabNameEng(tabNameEng), color(color), includePred(pred) {}
};

VELMORA_VALUE(AppStageCategoryTabType, OFFICIAL, "公式", "Official", platform::Color{0.21f, 0.6f, 1, 0.38f},
              &tabs::official);
VELMORA_VALUE(AppStageCategoryTabType, DOWNLOADED, "ダウンロード済", "Downloaded",
              platform::Color{1, 0.7f, 0.5f, 0.38f}, &tabs::downloaded);
VELMORA_VALUE(AppStageCategoryTabType, SELF_MADE, "自作", "My Own", platform::Color{1, 0.7f, 1, 0.38f},
              &tabs::selfMadeBy);
VELMORA_VALUE(AppStageCategoryTabType, FAVOR, "お気に入り", "Favourites", platform::Color{1, 1, 0.6f, 0.38f},
              &tabs::favor);
VELMORA_VALUE(AppStageCategoryTabType, IN_PROGRESS, "挑戦中", "In Progress",
              platform::Color{1, 0.4f, 0.4f, 0.38f}, &tabs::inProgress);
VELMORA_VALUE(AppStageCategoryTabType, CLEARED, "クリア済み", "Cleared",
              platform::Color{0.5f, 1, 0.5f, 0.38f}, &tabs::cleared);

}  // namespace catalogue
