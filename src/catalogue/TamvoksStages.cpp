/*
 * Turns text lines into stages and categories through the suppliers held by AppSettings, and links
 * the results. A supplier's exception does not leave the reading functions: the failed line is
 * logged and becomes null, or is left out of a list. The last two functions change the stages or
 * the list handed to them.
 */
#include "catalogue/TamvoksStages.hpp"

#include <algorithm>
#include <exception>

#include "catalogue/AppSettings.hpp"
#include "platform/engine/Log.hpp"

namespace catalogue::Tamvoks {

std::shared_ptr<catalogue::AppStage> toStage(const std::string& line,
                                             const std::shared_ptr<catalogue::AppStageCategory>& category) {
    try {
        auto stage = catalogue::AppSettings::stageSupplyFromCategoryAndLine()(category, line);
        // A null result and an exception both go on to log the line itself, after a message of
        // their own.
        if (stage) return stage;
        platform::Log::error("stage not made");
    } catch (const std::exception& e) {
        platform::Log::error(e.what());
    } catch (...) {
        platform::Log::error("stage not made");
    }
    platform::Log::error(line);
    return nullptr;
}

catalogue::AppStageList toStages(const std::vector<std::string>& lines,
                                 const std::shared_ptr<catalogue::AppStageCategory>& category) {
    catalogue::AppStageList out;
    // A failed line leaves no gap: if the second of three fails, the list holds the first and
    // third, and createChain would link those two.
    for (const auto& line : lines)
        if (auto s = toStage(line, category)) out.push_back(std::move(s));
    return out;
}

std::shared_ptr<catalogue::AppStageCategory> toCategory(const std::string& line) {
    try {
        if (auto c = catalogue::AppSettings::categorySupplyFromLine()(line)) return c;
    } catch (...) {
    }
    platform::Log::error("category生成失敗 " + line);
    return nullptr;
}

void createChain(const catalogue::AppStageList& stages,
                 const std::shared_ptr<catalogue::AppStageCategory>& category) {
    for (size_t i = 0; i < stages.size(); ++i) {
        if (!stages[i]) continue;
        stages[i]->category = category;
        // Chaining the same stages again (a reload that kept them) adds nothing.
        auto& from = stages[i]->availableFrom;
        // For A, B, C this gives B the entry A and C the entry B; A gets none. Stages are matched
        // by pointer, so a newly read copy counts as another stage.
        if (i > 0 && std::find(from.begin(), from.end(), stages[i - 1]) == from.end())
            from.push_back(stages[i - 1]);
    }
}

void addIfKeyNotExistsTo(const std::shared_ptr<catalogue::AppStageCategory>& category,
                         catalogue::AppStageCategoryList& list) {
    if (!category) return;
    // The held entry wins: a second category of the same key is dropped, not swapped in.
    const bool held = std::any_of(list.begin(), list.end(), [&](const auto& c) {
        return c && c->categoryKey == category->categoryKey;
    });
    if (!held) list.push_back(category);
}

}  // namespace catalogue::Tamvoks
