#pragma once
// Culture-aware text operations (ICU) for UTF-8 texts, in the rules of the
// process's default locale (from LC_ALL / LC_MESSAGES / LANG), the way the
// player's system would order and case them. Ill-formed UTF-8 reads as U+FFFD.

#include <string>
#include <string_view>

namespace platform {

class Culture {
public:
    Culture() = delete;

    // The text in lower case, full Unicode case mapping ("Ä" -> "ä", "ＡＢ" -> "ａｂ").
    [[nodiscard]] static std::string toLower(std::string_view text);

    // Whether the text begins with something that sorts equal to the prefix
    // (canonically equivalent forms match, characters that sort as nothing at
    // the start of the text are passed over). An empty prefix always matches.
    [[nodiscard]] static bool startsWith(std::string_view text, std::string_view prefix);

    // Sorted text order: negative, zero or positive as a sorts before, equal to
    // or after b.
    [[nodiscard]] static int compare(std::string_view a, std::string_view b);
};

}  // namespace platform
