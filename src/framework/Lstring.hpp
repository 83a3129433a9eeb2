#pragma once
// A bilingual text: a Japanese and an English text, either of which may be
// absent. A value: every operation that derives a text makes a new one.

#include <string>
#include <vector>

#include "framework/TamvoksText.hpp"
#include "framework/Text.hpp"

namespace framework {

class Locale;

class Lstring {
public:
    Lstring() = default;
    Lstring(OptText ja, OptText en) : en_(std::move(en)), ja_(std::move(ja)) {}

    const OptText& ja() const { return ja_; }
    const OptText& en() const { return en_; }

    // The text of the current locale.
    OptText loc() const;
    OptText localized(const Locale* locale) const;
    // Both texts composite-formatted with the same arguments.
    template <class... A>
    Lstring format(const A&... args) const {
        std::vector<FormatArg> list{FormatArg(args)...};
        return formatArgs(list);
    }
    Lstring formatArgs(const std::vector<FormatArg>& args) const;
    // The current locale's text ("" when absent), as a format argument shows it.
    std::string toString() const { return loc().value_or(""); }
    // Japanese after Japanese and English after English; an absent part counts as "".
    friend Lstring operator+(const Lstring& z, const Lstring& w);
    bool operator==(const Lstring&) const = default;

    // What each locale picks of a text.
    static const OptText& jaOf(const Lstring& s) { return s.ja_; }
    static const OptText& enOf(const Lstring& s) { return s.en_; }

private:
    OptText en_;
    OptText ja_;
};

// The factory of bilingual texts: Japanese first, English second.
class Lstrings {
public:
    static Lstring en(OptText ja, OptText en) { return Lstring(std::move(ja), std::move(en)); }
};

}  // namespace framework
