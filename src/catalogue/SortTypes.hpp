#pragma once
// The sort orders and layouts the player's history keeps by name.

#include <string_view>

#include "catalogue/AppStageCategory.hpp"
#include "framework/Lstring.hpp"
#include "framework/VelmoraEnum.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"

namespace framework {
class QodSystem;
}
namespace stages {
class AppStageCategoryDetailPrefab;
}

namespace catalogue {

class AppResumeData;

// Order of the resume list. Neither value carries a comparison.
class AppResumeSortType : public framework::VelmoraEnum<AppResumeSortType> {
public:
    static const AppResumeSortType DATE, STAGE;
    VELMORA_VALUES(AppResumeSortType, &DATE, &STAGE)

    std::string_view sortNameJa, sortNameEn;

    framework::Lstring sortName() const {
        return framework::Lstrings::en(std::string(sortNameJa), std::string(sortNameEn));
    }
    // DATE and STAGE in turn.
    const AppResumeSortType* nextType() const { return this == &DATE ? &STAGE : &DATE; }
    // A copy of the list; no value sorts, so the order is kept.
    template <class List>
    List sortAndGetNewList(const List& baseList) const {
        return List(baseList.begin(), baseList.end());
    }

private:
    friend framework::VelmoraEnum<AppResumeSortType>;
    constexpr AppResumeSortType(std::string_view name, std::string_view ja, std::string_view en)
        : VelmoraEnum(name), sortNameJa(ja), sortNameEn(en) {}
};
VELMORA_VALUE(AppResumeSortType, DATE, "保存日付", "Save Date");
VELMORA_VALUE(AppResumeSortType, STAGE, "ステージ順", "Stage");

namespace sorts {
// Culture-aware, ascending; a missing category sorts after every other.
bool byGenre(const std::shared_ptr<AppStageCategory>& a, const std::shared_ptr<AppStageCategory>& b);
bool byName(const std::shared_ptr<AppStageCategory>& a, const std::shared_ptr<AppStageCategory>& b);
}  // namespace sorts

// Order of the category list.
class AppStageCategorySortType : public framework::VelmoraEnum<AppStageCategorySortType> {
public:
    static const AppStageCategorySortType GENRE, NAME, NEW;
    VELMORA_VALUES(AppStageCategorySortType, &GENRE, &NAME, &NEW)

    using Comparison = bool (*)(const std::shared_ptr<AppStageCategory>&,
                                const std::shared_ptr<AppStageCategory>&);

    std::string_view sortNameJa, sortNameEn;
    // Null: the list keeps its catalogue order.
    Comparison comparison;

    framework::Lstring sortName() const {
        return framework::Lstrings::en(std::string(sortNameJa), std::string(sortNameEn));
    }
    // GENRE, NAME, NEW, then GENRE again.
    const AppStageCategorySortType* nextType() const {
        const auto& all = values();
        return all[(static_cast<size_t>(ordinal()) + 1) % all.size()];
    }
    // A new list of the elements: sorted by name, then by the own comparison,
    // neither sort stable; the catalogue order for a type without comparison.
    // The base list is not changed.
    AppStageCategoryList sortAndGetNewList(framework::QodSystem* QOD,
                                           const AppStageCategoryList& baseList) const;

private:
    friend framework::VelmoraEnum<AppStageCategorySortType>;
    constexpr AppStageCategorySortType(std::string_view name, std::string_view ja, std::string_view en,
                                       Comparison comparison)
        : VelmoraEnum(name), sortNameJa(ja), sortNameEn(en), comparison(comparison) {}
};
VELMORA_VALUE(AppStageCategorySortType, GENRE, "ジャンル", "Genre", &sorts::byGenre);
VELMORA_VALUE(AppStageCategorySortType, NAME, "名前", "Name", &sorts::byName);
VELMORA_VALUE(AppStageCategorySortType, NEW, "新着順", "New", nullptr);

// The category card's two templates, one per layout: the list-item factory
// (the page shell's PrefabManager) holds them. The card is a screen of the
// stage pages, only named here.
struct CategoryCardTemplates {
    // The detail layout's card.
    platform::Ref<stages::AppStageCategoryDetailPrefab> categoryDetailPrefab;
    // The icon list's card.
    platform::Ref<stages::AppStageCategoryDetailPrefab> categoryDetailPrefab2;
};

// The two layouts of the category list.
class CategoryViewType : public framework::VelmoraEnum<CategoryViewType> {
public:
    static const CategoryViewType ICON_LIST, DETAIL_VIEW;
    VELMORA_VALUES(CategoryViewType, &ICON_LIST, &DETAIL_VIEW)

    std::string_view nameJpn;
    // The card template this layout copies, as a field of the factory's templates.
    using PrefabSelector = platform::Ref<stages::AppStageCategoryDetailPrefab> CategoryCardTemplates::*;
    PrefabSelector prefabSelector;
    int columnNum;
    // The anchored position of the first card.
    platform::Vec3 lt;
    // The step between cards, across as well as down.
    int intervalY;

    // The other layout, in turn.
    const CategoryViewType* next() const {
        const auto& all = values();
        return all[(static_cast<size_t>(ordinal()) + 1) % all.size()];
    }
    // The anchored position of the card at index i.
    platform::Vec3 positionOf(int i) const {
        return {lt.x + static_cast<float>(intervalY * (i % columnNum)),
                lt.y - static_cast<float>(intervalY * (i / columnNum)), lt.z};
    }
    // The list's height for n cards: rows times the step plus 100, the row
    // count truncated toward zero as the list always did (so 0 cards give
    // one row in three columns and none in one).
    int listHeight(int n) const { return ((n - 1) / columnNum + 1) * intervalY + 100; }

private:
    friend framework::VelmoraEnum<CategoryViewType>;
    constexpr CategoryViewType(std::string_view name, std::string_view nameJpn, PrefabSelector selector,
                               int columnNum, platform::Vec3 lt, int intervalY)
        : VelmoraEnum(name),
          nameJpn(nameJpn),
          prefabSelector(selector),
          columnNum(columnNum),
          lt(lt),
          intervalY(intervalY) {}
};
VELMORA_VALUE(CategoryViewType, ICON_LIST, "一覧", &CategoryCardTemplates::categoryDetailPrefab2, 3,
              platform::Vec3{265, -436, 0}, 150);
VELMORA_VALUE(CategoryViewType, DETAIL_VIEW, "詳細", &CategoryCardTemplates::categoryDetailPrefab, 1,
              platform::Vec3{265, -436, 0}, 143);

}  // namespace catalogue
