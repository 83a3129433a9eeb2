#pragma once
// Which texts the server takes as user ids. Ids are what the game makes:
// decimal digits, sometimes with "+" appended, and the administrator's
// "official"; the server takes 1 to 64 ASCII letters, digits, "+", "-" and
// "_", which also keeps an id safe as a folder name and inside the comma and
// colon separated lines it appears in.

#include <string_view>

namespace server {

class UserIds {
public:
    static bool isWellFormed(std::string_view id);
    // Ids no access pass is ever bound to: the game's temporary id "999",
    // which is never saved on the server, and every id beginning with
    // "official", which marks the publisher's own categories.
    static bool isReserved(std::string_view id);
};

}  // namespace server
