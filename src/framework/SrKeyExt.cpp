/*
 * Joins already collected texts into one key, requiring each part just before appending it.
 */
#include "framework/SrKeyExt.hpp"

namespace framework {

std::string SrKeyExt::keyGenOf(const std::vector<TextRef>& texts) {
    std::string out;
    for (const TextRef& t : texts) {
        const std::string_view piece = t.require();
        // Tests the result, not the position: ("", "", "a") gives "a".
        if (!out.empty()) out += '|';
        out += piece;
    }
    return out;
}

std::string SrKeyExt::chainNewOf(TextRef key, const std::vector<TextRef>& texts) {
    std::string out(key.require("key"));
    for (const TextRef& t : texts) out += t.require();
    return out;
}

}  // namespace framework
