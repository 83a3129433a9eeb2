#pragma once
// The fields of a URL-encoded form body (application/x-www-form-urlencoded),
// decoded to their bytes. A name posted twice keeps its first value.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class Form {
public:
    // Empty when the body holds a broken percent escape.
    static std::optional<Form> parse(std::string_view body);

    // Null when the field was not posted.
    const std::string* find(const std::string& name) const;

private:
    std::map<std::string, std::string> fields_;
};

}  // namespace server
