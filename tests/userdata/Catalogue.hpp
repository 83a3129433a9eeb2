/*
 * Builds crossword categories whose texts are derived from their key, and installs a list of them
 * as the catalogue that AppStageCategory holds statically. Nothing here puts the former list back,
 * so a test that calls setCatalogue() leaves its categories there for whatever runs next. Test and
 * catalogue share the same category objects.
 */
#pragma once
// A stage catalogue for tests: crossword categories with named stages.

#include <memory>
#include <string>
#include <vector>

#include "catalogue/AppStageCategory.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"

namespace testcatalogue {

using Categories = std::vector<std::shared_ptr<catalogue::CwStageCategory>>;

inline std::shared_ptr<catalogue::CwStageCategory> category(const std::string& key,
                                                            const std::vector<std::string>& stageIds,
                                                            const std::string& creator = "9") {
    auto c = std::make_shared<catalogue::CwStageCategory>();
    c->categoryKey = key;
    c->categoryNameJpn = "name " + key;
    c->categoryGenreStr = "genre";
    c->creatorUserId = creator;
    c->words = "words of " + key;
    c->addWords = "added to " + key;
    c->stages = std::make_shared<catalogue::AppStageList>();
    for (const auto& id : stageIds) {
        auto s = std::make_shared<catalogue::AppStage>();
        s->stageId = id;
        s->categoryKey = key;
        c->stages->push_back(s);
    }
    return c;
}

// Makes the categories the catalogue, in order.
inline void setCatalogue(const Categories& categories) {
    // The pointers go over one at a time because a vector of CwStageCategory pointers does not
    // convert to a list of base pointers.
    auto list = std::make_shared<catalogue::AppStageCategoryList>();
    for (const auto& c : categories) list->push_back(c);
    catalogue::AppStageCategory::stageCategories = list;
}

}  // namespace testcatalogue
