/*
 * Builds the upload texts from the referenced category at each call, so later edits to it show in
 * the next text.
 */
#include "userdata/CwCategoryUpload.hpp"

#include "catalogue/LineStringables.hpp"

namespace userdata {

std::string CwCategoryUpload::escapedCategoryKey() const {
    return catalogue::LineStringables::escape(category_.categoryKey);
}

std::string CwCategoryUpload::toEscapedLineString() const {
    return category_.toEscapedLineString();
}

std::vector<std::string> CwCategoryUpload::stageLines() const {
    std::vector<std::string> lines;
    // No stage list gives the same empty result as an empty one.
    if (!category_.stages) return lines;
    for (const auto& s : *category_.stages)
        if (s) lines.push_back(s->toEscapedLineString());
    return lines;
}

}  // namespace userdata
