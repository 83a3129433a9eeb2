/*
 * Converts between keys and their lower-case names. Special keys come from one table, searched
 * first; letters, digits and function keys are computed as offsets, so Key must keep A to Z, Num0
 * to Num9 and F1 to F12 contiguous and in order. A name that keyName gives for any of these reads
 * back as the same key, but "unknown" does not.
 */
#include "platform/ui/Input.hpp"

#include <array>
#include <cctype>
#include <string>

namespace platform {

namespace {
struct Named {
    Key key;
    std::string_view name;
};
constexpr std::array kNamed{
    Named{Key::Return, "return"},     Named{Key::Escape, "escape"},     Named{Key::Backspace, "backspace"},
    Named{Key::Delete, "delete"},     Named{Key::Tab, "tab"},           Named{Key::Space, "space"},
    Named{Key::Left, "left"},         Named{Key::Right, "right"},       Named{Key::Up, "up"},
    Named{Key::Down, "down"},         Named{Key::Home, "home"},         Named{Key::End, "end"},
    Named{Key::PageUp, "pageup"},     Named{Key::PageDown, "pagedown"}, Named{Key::LeftShift, "lshift"},
    Named{Key::RightShift, "rshift"}, Named{Key::LeftControl, "lctrl"}, Named{Key::RightControl, "rctrl"},
};
const std::string kLetters = "abcdefghijklmnopqrstuvwxyz";
const std::string kDigits = "0123456789";
}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
    std::string n;
    // The unsigned char cast matters because tolower is undefined for negative values other than
    // EOF.
    for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Aliases are folded before the search, so the table keeps one name per key.
    if (n == "enter") n = "return";
    if (n == "esc") n = "escape";
    for (auto& k : kNamed)
        if (k.name == n) return k.key;
    if (n.size() == 1) {
        // The index is the offset: "c" is at 2, giving Key::A + 2. A lone "f" ends here as a
        // letter.
        if (auto p = kLetters.find(n[0]); p != std::string::npos)
            return static_cast<Key>(static_cast<int>(Key::A) + static_cast<int>(p));
        if (auto p = kDigits.find(n[0]); p != std::string::npos)
            return static_cast<Key>(static_cast<int>(Key::Num0) + static_cast<int>(p));
    }
    // "f1" to "f12": at most two digits, so a long number cannot wrap into range.
    if (n.size() >= 2 && n.size() <= 3 && n[0] == 'f') {
        int f = 0;
        for (size_t i = 1; i < n.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(n[i]))) return std::nullopt;
            // For "f12", f goes 1, then 12. "f05" gives 5 and so F5, while "f0" and "f13" fall
            // through to no key.
            f = f * 10 + (n[i] - '0');
        }
        if (f >= 1 && f <= 12) return static_cast<Key>(static_cast<int>(Key::F1) + f - 1);
    }
    return std::nullopt;
}

std::string_view keyName(Key key) {
    for (auto& k : kNamed)
        if (k.key == key) return k.name;
    // The caller gets a view, so the text must outlive the call; these strings are built once and
    // kept. Letters fill slots 0 to 25, digits 26 to 35.
    static const std::array<std::string, 36> singles = [] {
        std::array<std::string, 36> s;
        for (size_t i = 0; i < 26; ++i) s[i] = std::string(1, kLetters[i]);
        for (size_t i = 0; i < 10; ++i) s[26 + i] = std::string(1, kDigits[i]);
        return s;
    }();
    int v = static_cast<int>(key);
    if (v >= static_cast<int>(Key::A) && v <= static_cast<int>(Key::Z))
        return singles[static_cast<size_t>(v - static_cast<int>(Key::A))];
    if (v >= static_cast<int>(Key::Num0) && v <= static_cast<int>(Key::Num9))
        return singles[26 + static_cast<size_t>(v - static_cast<int>(Key::Num0))];
    static const std::array<std::string, 12> fs = [] {
        std::array<std::string, 12> s;
        for (int i = 0; i < 12; ++i) s[static_cast<size_t>(i)] = "f" + std::to_string(i + 1);
        return s;
    }();
    if (v >= static_cast<int>(Key::F1) && v <= static_cast<int>(Key::F12))
        return fs[static_cast<size_t>(v - static_cast<int>(Key::F1))];
    return "unknown";
}

}  // namespace platform
