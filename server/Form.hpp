#pragma once
// The fields of a URL-encoded form body (application/x-www-form-urlencoded),
// decoded to their bytes. A name may be posted once only: readers that
// take the first and those that take the last value would see other forms.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class Form {
public:
    // Empty when the body holds a broken percent escape or a name twice.
    static std::optional<Form> parse(std::string_view body);

    // Null when the field was not posted.
    const std::string* find(const std::string& name) const;

private:
    std::map<std::string, std::string> fields_;
};

}  // namespace server
