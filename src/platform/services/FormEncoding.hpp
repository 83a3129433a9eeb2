#pragma once
// Form bodies for POST requests (application/x-www-form-urlencoded).

#include <string>
#include <utility>
#include <vector>

namespace platform {

// Name/value pairs, sent in this order; a name may repeat.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// "name=value&name=value" with the bytes of each (UTF-8) name and value
// percent-encoded (upper-case hex), except the unreserved A-Z a-z 0-9 - . _ ~
// which stay as they are, and the space, which becomes '+'.
[[nodiscard]] std::string encodeForm(const FormFields& fields);

}  // namespace platform
