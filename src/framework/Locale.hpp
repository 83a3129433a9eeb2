#pragma once

#include "framework/Lstring.hpp"
#include "framework/VelmoraEnum.hpp"
#include "platform/services/SystemLanguage.hpp"

namespace framework {

// The two languages of the texts.
class Locale : public VelmoraEnum<Locale> {
public:
    static const Locale JA, EN;
    VELMORA_VALUES(Locale, &JA, &EN)

    platform::SystemLanguage systemLanguage;
    // What the locale selects of a bilingual text.
    const OptText& (*valueSupplier)(const Lstring&);

private:
    friend VelmoraEnum<Locale>;
    constexpr Locale(std::string_view name, const OptText& (*valueSupplier)(const Lstring&),
                     platform::SystemLanguage systemLanguage)
        : VelmoraEnum(name), systemLanguage(systemLanguage), valueSupplier(valueSupplier) {}
};
VELMORA_VALUE(Locale, JA, &Lstring::jaOf, platform::SystemLanguage::Japanese);
VELMORA_VALUE(Locale, EN, &Lstring::enOf, platform::SystemLanguage::English);

// The locale of a system language.
class Locales {
public:
    // Japanese for system languages other than Japanese and English (the
    // edition setting AppSettings::forceJPN, kept here where the locale reads it).
    static inline bool forceJPN = true;

    // The first locale of that system language; for any other language JA
    // when the edition forces Japanese, else EN.
    static const Locale* locale(platform::SystemLanguage systemLanguage);
};

}  // namespace framework
