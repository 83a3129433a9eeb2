#pragma once
// A loading tip: a bilingual title and content, and the reading of a tip from
// a property value "Japanese title#Japanese content#English title#English content".

#include <optional>
#include <string>

#include "framework/Lstring.hpp"
#include "framework/Map.hpp"

namespace framework {

class Tips {
public:
    Lstring title;
    Lstring content;

    Tips(Lstring title, Lstring content) : title(std::move(title)), content(std::move(content)) {}
    bool operator==(const Tips&) const = default;
};

// Tips by key; a missing key reads as none.
using TipsMap = Map<std::string, std::optional<Tips>>;

class TipsUtil {
public:
    // The tip of a value of exactly four "#"-separated fields (empty fields
    // count); none for any other number of fields.
    static std::optional<Tips> toTips(const std::string& self);
};

}  // namespace framework
