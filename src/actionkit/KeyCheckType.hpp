#pragma once
// The timing rule a key command puts on its last key's held count.

#include <cstdint>
#include <string_view>

#include "framework/VelmoraEnum.hpp"

namespace actionkit {

class KeyCheckType : public framework::VelmoraEnum<KeyCheckType> {
public:
    static const KeyCheckType PUSH, PUSH_FIRE, CHARGE10, CHARGE50, CHARGE100;
    VELMORA_VALUES(KeyCheckType, &PUSH, &PUSH_FIRE, &CHARGE10, &CHARGE50, &CHARGE100)

    // The display name, such as "単押し".
    std::string_view nname() const { return nname_; }
    // Whether a held count passes: PUSH 1; PUSH_FIRE 1, or 16 and every fourth
    // count after; CHARGEn exactly n.
    bool passes(std::int32_t count) const {
        if (fireFrom_ > 0) return count == 1 || (count >= fireFrom_ && count % 4 == 0);
        return count == exact_;
    }

private:
    friend framework::VelmoraEnum<KeyCheckType>;
    constexpr KeyCheckType(std::string_view name, std::string_view nname, std::int32_t exact,
                           std::int32_t fireFrom)
        : VelmoraEnum(name), nname_(nname), exact_(exact), fireFrom_(fireFrom) {}

    std::string_view nname_;
    std::int32_t exact_;
    std::int32_t fireFrom_;
};

VELMORA_VALUE(KeyCheckType, PUSH, "単押し", 1, 0);
VELMORA_VALUE(KeyCheckType, PUSH_FIRE, "連射可", 0, 16);
VELMORA_VALUE(KeyCheckType, CHARGE10, "長押し10", 10, 0);
VELMORA_VALUE(KeyCheckType, CHARGE50, "長押し50", 50, 0);
VELMORA_VALUE(KeyCheckType, CHARGE100, "長押し100", 100, 0);

}  // namespace actionkit
