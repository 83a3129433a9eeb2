#pragma once

#include "framework/VelmoraEnum.hpp"

namespace framework {

// The two languages of the texts.
class Locale : public VelmoraEnum<Locale> {
public:
    static const Locale JA, EN;
    VELMORA_VALUES(Locale, &JA, &EN)

private:
    friend VelmoraEnum<Locale>;
    constexpr explicit Locale(std::string_view name) : VelmoraEnum(name) {}
};
VELMORA_VALUE(Locale, JA);
VELMORA_VALUE(Locale, EN);

}  // namespace framework
