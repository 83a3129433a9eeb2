#pragma once
// The texts a crossword category sends when it is published: its escaped key,
// its master line, both word lists and its stage lines.

#include <string>
#include <vector>

#include "catalogue/crossword/CwStageCategory.hpp"
#include "userdata/CategoryUpload.hpp"

namespace userdata {

class CwCategoryUpload : public CategoryUpload {
public:
    // The category must outlive the adapter (it is used for one upload call).
    explicit CwCategoryUpload(const catalogue::CwStageCategory& category) : category_(category) {}
    // Binding a temporary category would leave the adapter dangling.
    explicit CwCategoryUpload(catalogue::CwStageCategory&&) = delete;

    std::string escapedCategoryKey() const override;
    std::string toEscapedLineString() const override;
    std::string uploadWords() const override { return category_.words; }
    std::string uploadAddWords() const override { return category_.addWords; }
    // Every stage's line in order; a missing stage is skipped rather than sent blank.
    std::vector<std::string> stageLines() const override;

private:
    const catalogue::CwStageCategory& category_;
};

}  // namespace userdata
