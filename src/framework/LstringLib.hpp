#pragma once
// The table of fixed interface texts that scene labels show: one value per
// row, named by its key, each holding a Japanese and an English text. Labels
// find their row by key with valueOf; the rows themselves live in
// LstringLibRows.inc, in table order.

#include <span>
#include <string>
#include <string_view>

#include "framework/Lstring.hpp"
#include "framework/VelmoraEnum.hpp"

namespace framework {

class LstringLib : public VelmoraEnum<LstringLib> {
public:
#define LSTRING_ROW(KEY, JA, EN) static const LstringLib KEY;
#include "framework/LstringLibRows.inc"
#undef LSTRING_ROW

    // What VELMORA_VALUES would write; spelled out because a macro argument
    // cannot hold the included list of rows.
    static std::span<const LstringLib* const> declared() {
        static const LstringLib* const list[] = {
#define LSTRING_ROW(KEY, JA, EN) &KEY,
#include "framework/LstringLibRows.inc"
#undef LSTRING_ROW
        };
        return list;
    }

    // The row's Japanese text.
    constexpr std::string_view ja() const {
        return ja_;
    }
    // The row's English text.
    constexpr std::string_view en() const {
        return en_;
    }
    // The row's text as a bilingual text; a new Lstring on every call.
    Lstring lstring() const {
        return Lstring(std::string(ja_), std::string(en_));
    }

private:
    friend VelmoraEnum<LstringLib>;
    constexpr LstringLib(std::string_view name, std::string_view ja, std::string_view en)
        : VelmoraEnum(name), ja_(ja), en_(en) {}

    std::string_view ja_;
    std::string_view en_;
};

#define LSTRING_ROW(KEY, JA, EN) VELMORA_VALUE(LstringLib, KEY, JA, EN);
#include "framework/LstringLibRows.inc"
#undef LSTRING_ROW

}  // namespace framework
