/*
 * Picks, formats and joins the two texts of a bilingual value, and maps a system language to a
 * locale. The choice of language goes through the locale's valueSupplier, so nothing here tests
 * for a particular language.
 */
#include "framework/Lstring.hpp"

#include "framework/Const.hpp"
#include "framework/Locale.hpp"

namespace framework {

OptText Lstring::loc() const {
    return localized(Const::locale());
}

OptText Lstring::localized(const Locale* locale) const {
    if (!locale) return std::nullopt;
    return locale->valueSupplier(*this);
}

Lstring Lstring::formatArgs(const std::vector<FormatArg>& args) const {
    // An absent format text is a format error, as for Tamvoks::format.
    if (!ja_ || !en_) throw FormatException();
    return Lstring(Tamvoks::formatArgs(*ja_, args), Tamvoks::formatArgs(*en_, args));
}

// The result has both texts even if neither operand did: ("A", absent) + ("B", "c") gives ("AB",
// "c").
Lstring operator+(const Lstring& z, const Lstring& w) {
    return Lstring(z.ja_.value_or("") + w.ja_.value_or(""), z.en_.value_or("") + w.en_.value_or(""));
}

const Locale* Locales::locale(platform::SystemLanguage systemLanguage) {
    for (const Locale* l : Locale::values())
        if (l->systemLanguage == systemLanguage) return l;
    return Locales::forceJPN ? &Locale::JA : &Locale::EN;
}

}  // namespace framework
