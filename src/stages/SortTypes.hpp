#pragma once
// The sort orders and layouts the player's history keeps by name.

#include "framework/VelmoraEnum.hpp"

namespace stages {

// Order of the resume list.
class AppResumeSortType : public framework::VelmoraEnum<AppResumeSortType> {
public:
    static const AppResumeSortType DATE, STAGE;
    VELMORA_VALUES(AppResumeSortType, &DATE, &STAGE)

private:
    friend framework::VelmoraEnum<AppResumeSortType>;
    constexpr explicit AppResumeSortType(std::string_view name) : VelmoraEnum(name) {}
};
VELMORA_VALUE(AppResumeSortType, DATE);
VELMORA_VALUE(AppResumeSortType, STAGE);

// Order of the category list.
class AppStageCategorySortType : public framework::VelmoraEnum<AppStageCategorySortType> {
public:
    static const AppStageCategorySortType GENRE, NAME, NEW;
    VELMORA_VALUES(AppStageCategorySortType, &GENRE, &NAME, &NEW)

private:
    friend framework::VelmoraEnum<AppStageCategorySortType>;
    constexpr explicit AppStageCategorySortType(std::string_view name) : VelmoraEnum(name) {}
};
VELMORA_VALUE(AppStageCategorySortType, GENRE);
VELMORA_VALUE(AppStageCategorySortType, NAME);
VELMORA_VALUE(AppStageCategorySortType, NEW);

// The two layouts of the category list.
class CategoryViewType : public framework::VelmoraEnum<CategoryViewType> {
public:
    static const CategoryViewType ICON_LIST, DETAIL_VIEW;
    VELMORA_VALUES(CategoryViewType, &ICON_LIST, &DETAIL_VIEW)

    // The other layout, in turn.
    const CategoryViewType* next() const {
        const auto& all = values();
        return all[(static_cast<size_t>(ordinal()) + 1) % all.size()];
    }

private:
    friend framework::VelmoraEnum<CategoryViewType>;
    constexpr explicit CategoryViewType(std::string_view name) : VelmoraEnum(name) {}
};
VELMORA_VALUE(CategoryViewType, ICON_LIST);
VELMORA_VALUE(CategoryViewType, DETAIL_VIEW);

}  // namespace stages
