/*
 * Judges ids by plain character comparisons that no locale affects; form and reservation are
 * separate questions, so "official" is both well formed and reserved.
 */
#include "UserIds.hpp"

namespace server {

bool UserIds::isWellFormed(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id) {
        bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '+' ||
                  c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

bool UserIds::isReserved(std::string_view id) {
    return id == "999" || id.starts_with("official");
}

}  // namespace server
