#pragma once
// Texts that may be absent. An absent text is not the empty text: the kit's
// emptiness test, the format arguments and the saved records tell the two
// apart, so every text that can be absent is an OptText.

#include <optional>
#include <string>

namespace framework {

using OptText = std::optional<std::string>;

}  // namespace framework
