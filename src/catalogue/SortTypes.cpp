/*
 * Supplies the genre and name comparisons and the sorting of a category list built on them. Both
 * comparisons share one helper that settles missing entries before it compares keys. Sorting
 * reorders a copied list of pointers, so the categories themselves are shared with the base list.
 */
#include "catalogue/SortTypes.hpp"

#include <algorithm>

#include "platform/services/Culture.hpp"

namespace catalogue {

namespace {
// Missing categories go last, so a broken entry never reaches a comparison.
template <class Key>
bool ascending(const std::shared_ptr<AppStageCategory>& a, const std::shared_ptr<AppStageCategory>& b,
               Key key) {
    // Two missing entries give false both ways and so count as equal, as std::sort requires of a
    // comparison.
    if (!a || !b) return a && !b;
    return platform::Culture::compare(key(*a), key(*b)) < 0;
}
}  // namespace

namespace sorts {

bool byGenre(const std::shared_ptr<AppStageCategory>& a, const std::shared_ptr<AppStageCategory>& b) {
    return ascending(a, b, [](const AppStageCategory& c) { return c.categoryGenre()->genreNameEng; });
}

bool byName(const std::shared_ptr<AppStageCategory>& a, const std::shared_ptr<AppStageCategory>& b) {
    return ascending(a, b, [](const AppStageCategory& c) { return c.categoryNameJpn; });
}

}  // namespace sorts

AppStageCategoryList AppStageCategorySortType::sortAndGetNewList(framework::QodSystem*,
                                                                 const AppStageCategoryList& baseList) const {
    AppStageCategoryList list(baseList.begin(), baseList.end());
    // Returns before the name sort, so NEW keeps the base order.
    if (!comparison) return list;
    std::sort(list.begin(), list.end(), NAME.comparison);
    std::sort(list.begin(), list.end(), comparison);
    return list;
}

}  // namespace catalogue
