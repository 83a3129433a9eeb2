#pragma once
// What a published category sends to the server: the texts of its upload.

#include <string>
#include <vector>

namespace userdata {

class CategoryUpload {
public:
    virtual ~CategoryUpload() = default;
    // The category key escaped for a comma line.
    virtual std::string escapedCategoryKey() const = 0;
    // The category's master line.
    virtual std::string toEscapedLineString() const = 0;
    // The word list and the added-word list, as their files hold them.
    virtual std::string uploadWords() const = 0;
    virtual std::string uploadAddWords() const = 0;
    // Every stage's line, in the category's order.
    virtual std::vector<std::string> stageLines() const = 0;
};

}  // namespace userdata
