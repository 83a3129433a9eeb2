/*
 * Turns text with markup into a flat list of characters, each carrying its own colour, scale, bold
 * and underline state and its place in the source. parseRichText walks the code points and hands
 * each '<' to parseTag, which reads the tag's value through parseColorValue or parsePercent. A tag
 * that fails at any step yields nullopt and its '<' is kept as plain text, so bad markup shows
 * instead of raising an error.
 */
#include "platform/ui/RichText.hpp"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/ui/Utf8.hpp"

namespace platform {
namespace {

// Longest tag body looked at; keeps a text full of '<' and no '>' linear.
constexpr size_t kMaxTagLength = 64;

struct NamedColor {
    std::string_view name;
    Color color;
};

// Names must be lower case, since the tag body is lower-cased before the look-up. The size in the
// type has to follow the entries: a larger one would leave entries with an empty name.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", Color::rgb8(0x00, 0xFF, 0xFF)},    {"black", Color::rgb8(0x00, 0x00, 0x00)},
    {"blue", Color::rgb8(0x00, 0x00, 0xFF)},    {"brown", Color::rgb8(0xA5, 0x2A, 0x2A)},
    {"cyan", Color::rgb8(0x00, 0xFF, 0xFF)},    {"darkblue", Color::rgb8(0x00, 0x00, 0x8B)},
    {"fuchsia", Color::rgb8(0xFF, 0x00, 0xFF)}, {"green", Color::rgb8(0x00, 0x80, 0x00)},
    {"grey", Color::rgb8(0x80, 0x80, 0x80)},    {"lightblue", Color::rgb8(0xAD, 0xD8, 0xE6)},
    {"lime", Color::rgb8(0x00, 0xFF, 0x00)},    {"magenta", Color::rgb8(0xFF, 0x00, 0xFF)},
    {"maroon", Color::rgb8(0x80, 0x00, 0x00)},  {"navy", Color::rgb8(0x00, 0x00, 0x80)},
    {"olive", Color::rgb8(0x80, 0x80, 0x00)},   {"orange", Color::rgb8(0xFF, 0xA5, 0x00)},
    {"purple", Color::rgb8(0x80, 0x00, 0x80)},  {"red", Color::rgb8(0xFF, 0x00, 0x00)},
    {"silver", Color::rgb8(0xC0, 0xC0, 0xC0)},  {"teal", Color::rgb8(0x00, 0x80, 0x80)},
    {"white", Color::rgb8(0xFF, 0xFF, 0xFF)},   {"yellow", Color::rgb8(0xFF, 0xFF, 0x00)},
}};

// Takes no capitals: 'F' reaches it as 'f' because parseTag has lower-cased the body.
std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return std::nullopt;
}

// value is lower-cased already.
std::optional<Color> parseColorValue(std::string_view value) {
    // The length check keeps a lone quote from counting as its own closing quote. Both quotes must
    // be the same kind.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (value.empty()) return std::nullopt;
    if (value.front() != '#') {
        for (const auto& named : kNamedColors)
            if (named.name == value) return named.color;
        return std::nullopt;
    }
    std::string_view hex = value.substr(1);
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    const bool shortForm = hex.size() <= 4;
    const size_t channels = shortForm ? hex.size() : hex.size() / 2;
    // Alpha starts opaque, so the 3 and 6 digit forms, which have no alpha channel, leave it at
    // 255.
    std::array<int, 4> c{0, 0, 0, 255};
    for (size_t k = 0; k < channels; ++k) {
        if (shortForm) {
            auto d = hexDigit(hex[k]);
            if (!d) return std::nullopt;
            // Times 17 repeats the digit: f gives 255 (ff) and 3 gives 51 (33), so #f33 equals
            // #ff3333.
            c[k] = *d * 17;
        } else {
            auto hiDigit = hexDigit(hex[2 * k]), loDigit = hexDigit(hex[2 * k + 1]);
            if (!hiDigit || !loDigit) return std::nullopt;
            c[k] = *hiDigit * 16 + *loDigit;
        }
    }
    return Color::rgb8(c[0], c[1], c[2], c[3]);
}

// "N%" with N a non-negative decimal number, as a factor.
std::optional<float> parsePercent(std::string_view value) {
    if (value.size() < 2 || value.back() != '%') return std::nullopt;
    value.remove_suffix(1);
    double number = 0, scale = 1;
    bool digits = false, point = false;
    for (char c : value) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (point) {
                // For 12.5% the whole part gives 12, then scale drops to 0.1 and 5 adds 0.5. The
                // result is 12.5, returned as the factor 0.125.
                scale /= 10;
                number += (c - '0') * scale;
            } else {
                number = number * 10 + (c - '0');
            }
        } else {
            return std::nullopt;
        }
    }
    const auto factor = static_cast<float>(number / 100);
    // Rejects ".%", which has no digit, and a run of digits too long for a float.
    if (!digits || !std::isfinite(factor)) return std::nullopt;
    return factor;
}

enum class TagKind { LineBreak, Color, ColorEnd, Size, SizeEnd, Bold, BoldEnd, Underline, UnderlineEnd };

// color has meaning only for TagKind::Color and scale only for TagKind::Size. length is how far
// parseRichText moves on.
struct Tag {
    TagKind kind;
    Color color;
    float scale = 1;
    size_t length = 0;  // characters from '<' to '>' inclusive
};

// The tag starting at text[at] == '<', if it is one this parser knows.
std::optional<Tag> parseTag(std::u32string_view text, size_t at) {
    std::string body;  // lower-cased ASCII; tag syntax never needs anything else
    size_t i = at + 1;
    for (; i < text.size() && text[i] != U'>'; ++i) {
        if (text[i] >= 0x80 || body.size() >= kMaxTagLength) return std::nullopt;
        char c = static_cast<char>(text[i]);
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        body += c;
    }
    if (i >= text.size()) return std::nullopt;

    // For "<br>" at position 0 the loop stops with i at 3, so the length is 4.
    Tag tag{TagKind::LineBreak, Color{}, 1, i - at + 1};
    constexpr std::array<std::pair<std::string_view, TagKind>, 7> kPlain{{
        {"br", TagKind::LineBreak},
        {"/color", TagKind::ColorEnd},
        {"/size", TagKind::SizeEnd},
        {"b", TagKind::Bold},
        {"/b", TagKind::BoldEnd},
        {"u", TagKind::Underline},
        {"/u", TagKind::UnderlineEnd},
    }};
    for (const auto& [name, kind] : kPlain) {
        // The whole body must match, so "<b >" is not a tag.
        if (body == name) {
            tag.kind = kind;
            return tag;
        }
    }
    const std::string_view view = body;
    // <#F33> is short for <color=#F33>.
    if (view.starts_with("color=") || view.starts_with("#")) {
        // The short form keeps its '#', which parseColorValue needs to tell hex from a name; the
        // long form drops the six characters of "color=".
        auto color = parseColorValue(view.starts_with("#") ? view : view.substr(6));
        if (!color) return std::nullopt;
        tag.kind = TagKind::Color;
        tag.color = *color;
        return tag;
    }
    if (view.starts_with("size=")) {
        auto scale = parsePercent(view.substr(5));
        if (!scale) return std::nullopt;
        tag.kind = TagKind::Size;
        tag.scale = *scale;
        return tag;
    }
    return std::nullopt;
}

}  // namespace

// Open tags live in two stacks and two depth counters, and emit stamps their current state on each
// character. Tags of different kinds may therefore overlap without being nested properly, and tags
// left open run to the end of the text.
std::vector<StyledChar> parseRichText(std::string_view text, Color baseColor, bool richText) {
    const std::u32string chars = utf8ToU32(text);
    std::vector<StyledChar> out;
    out.reserve(chars.size());

    // Each stack entry is the effective value, so popping restores the outer one.
    std::vector<Color> colors;
    std::vector<float> scales;
    int boldDepth = 0, underlineDepth = 0;
    size_t i = 0;
    // Reads i by reference as the source position, counted in code points with markup included, so
    // it must be called before i moves on.
    auto emit = [&](char32_t ch) {
        out.push_back({ch, colors.empty() ? baseColor : colors.back(), scales.empty() ? 1.f : scales.back(),
                       boldDepth > 0, underlineDepth > 0, static_cast<uint32_t>(i)});
    };

    while (i < chars.size()) {
        const char32_t ch = chars[i];
        if (ch == U'\r') {
            // "\r\n" becomes one '\n' placed at the '\r', and a '\r' on its own is dropped. This
            // holds with richText off too.
            if (i + 1 >= chars.size() || chars[i + 1] != U'\n') {
                ++i;
                continue;
            }
            emit(U'\n');
            i += 2;
            continue;
        }
        if (ch != U'<' || !richText) {
            emit(ch);
            ++i;
            continue;
        }
        auto tag = parseTag(chars, i);
        // Only the '<' is consumed, so a real tag further on is still found: in "a < b <b>c" the
        // first '<' is text and the "<b>" works.
        if (!tag) {
            emit(ch);
            ++i;
            continue;
        }
        // Comes before the skip so that the break's source is its '<': "a<br>b" gives the sources
        // 0, 1 and 5.
        if (tag->kind == TagKind::LineBreak) emit(U'\n');
        i += tag->length;
        switch (tag->kind) {
            case TagKind::LineBreak:
                break;
            case TagKind::Color:
                // Multiplied by the base alpha, so fading the base colour fades coloured text with
                // it. An outer colour tag's alpha plays no part.
                colors.push_back(tag->color.withAlpha(tag->color.a * baseColor.a));
                break;
            case TagKind::ColorEnd:
                // A closing tag with nothing open is swallowed without effect.
                if (!colors.empty()) colors.pop_back();
                break;
            case TagKind::Size:
                // Nested sizes multiply: 50% inside 200% gives 2 * 0.5 = 1.
                scales.push_back((scales.empty() ? 1.f : scales.back()) * tag->scale);
                break;
            case TagKind::SizeEnd:
                if (!scales.empty()) scales.pop_back();
                break;
            case TagKind::Bold:
                // A depth, not a flag: in "<b><b>x</b>y" the y is still bold.
                ++boldDepth;
                break;
            case TagKind::BoldEnd:
                if (boldDepth > 0) --boldDepth;
                break;
            case TagKind::Underline:
                ++underlineDepth;
                break;
            case TagKind::UnderlineEnd:
                if (underlineDepth > 0) --underlineDepth;
                break;
        }
    }
    return out;
}

// Uses the same parser, so line endings are normalised here as well. The colour passed is
// arbitrary, since only the characters are kept.
std::string stripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const auto& styled : parseRichText(text, Color::white)) appendUtf8(out, styled.ch);
    return out;
}

}  // namespace platform
