#include "framework/Tips.hpp"

#include "framework/TamvoksText.hpp"

namespace framework {

std::optional<Tips> TipsUtil::toTips(const std::string& self) {
    auto pieces = Tamvoks::split(self, "#");
    if (pieces.size() != 4) return std::nullopt;
    return Tips(Lstrings::en(pieces[0], pieces[2]), Lstrings::en(pieces[1], pieces[3]));
}

}  // namespace framework
