#pragma once
// The stage family of the Tamvoks kit: text lines turned into stages and
// categories through the edition's suppliers, and the unlock chain of a
// category's stages. A line that cannot be read gives null and a log line.

#include <memory>
#include <string>
#include <vector>

#include "catalogue/AppStageCategory.hpp"

namespace catalogue::Tamvoks {

// The stage of the line in the category; null (with the error and the line
// in the error log) when the line cannot be read.
[[nodiscard]] std::shared_ptr<catalogue::AppStage> toStage(
    const std::string& line, const std::shared_ptr<catalogue::AppStageCategory>& category);
// The stages of the lines that can be read, in order.
[[nodiscard]] catalogue::AppStageList toStages(const std::vector<std::string>& lines,
                                               const std::shared_ptr<catalogue::AppStageCategory>& category);
// The category of the line; null (with "category生成失敗 " and the line in the
// error log) when it cannot be read.
[[nodiscard]] std::shared_ptr<catalogue::AppStageCategory> toCategory(const std::string& line);
// Gives each stage the category; from the second stage on, the stage before
// it is appended to those that unlock it, unless it is there already.
void createChain(const catalogue::AppStageList& stages,
                 const std::shared_ptr<catalogue::AppStageCategory>& category);
// Appends the category unless it is null or the list holds one of the same key.
void addIfKeyNotExistsTo(const std::shared_ptr<catalogue::AppStageCategory>& category,
                         catalogue::AppStageCategoryList& list);

}  // namespace catalogue::Tamvoks
