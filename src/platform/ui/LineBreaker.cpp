#include "platform/ui/LineBreaker.hpp"

#include <algorithm>
#include <string_view>

namespace platform {
namespace {

// Room for rounding in summed advances, so a line that fits exactly is not wrapped.
constexpr float kWidthTolerance = 1e-3f;

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\u3000';
}

// Characters between which a line may break without a space: kana, kanji,
// CJK punctuation, full-width and half-width forms, and emoji.
bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3000 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool isIn(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

// Kinsoku: characters that may not begin a line.
bool mayNotStartLine(char32_t c) {
    static constexpr std::u32string_view kSet =
        U"、。，．・：；？！ー」』）］｝〕〉》】〙〗〟’”ゝゞ々ヽヾ゛゜"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ…‥"
        U"｡､｣ｧｨｩｪｫｬｭｮｯｰ,.!?:;)]}";
    return isIn(kSet, c);
}

// Kinsoku: characters that may not end a line.
bool mayNotEndLine(char32_t c) {
    static constexpr std::u32string_view kSet = U"「『（［｛〔〈《【〘〖〝‘“｢([{";
    return isIn(kSet, c);
}

bool kinsokuAllows(char32_t before, char32_t after) {
    return !mayNotEndLine(before) && !mayNotStartLine(after);
}

// Whether a wrapped line may end between before and after by the normal rules:
// after a run of spaces, or at a boundary touching a CJK character.
bool isBreakOpportunity(char32_t before, char32_t after) {
    if (isSpace(after)) return false;  // spaces stay on the line they follow
    if (isSpace(before)) return !mayNotStartLine(after);
    return (isCjk(before) || isCjk(after)) && kinsokuAllows(before, after);
}

class Wrapper {
public:
    Wrapper(const std::vector<StyledChar>& chars, const std::vector<float>& advances, float maxWidth,
            std::vector<LineSpan>& out)
        : chars_(chars), advances_(advances), maxWidth_(maxWidth), out_(out) {}

    // Lines of chars[begin, end), a stretch without '\n'.
    void paragraph(size_t begin, size_t end) {
        size_t start = begin;
        float width = 0;
        // Latest break candidates on the current line; 0 is none, as a line never breaks at its start.
        size_t ruleBreak = 0, kinsokuBreak = 0;
        for (size_t i = begin; i < end; ++i) {
            const char32_t ch = chars_[i].ch;
            if (i > start) {
                const char32_t prev = chars_[i - 1].ch;
                if (isBreakOpportunity(prev, ch)) ruleBreak = i;
                if (!isSpace(ch) && kinsokuAllows(prev, ch)) kinsokuBreak = i;
            }
            if (isSpace(ch) || width + advances_[i] <= maxWidth_ + kWidthTolerance) {
                width += advances_[i];
                continue;
            }
            // chars[i] does not fit: take the best break, from the normal rules
            // down to a plain split at i, and rescan from the next line's start.
            size_t at = ruleBreak ? ruleBreak : kinsokuBreak ? kinsokuBreak : i;
            if (at == start) at = start + 1;  // one character wider than a line
            emit(start, trimSpacesBack(start, at));
            start = skipSpaces(at, end);
            width = 0;
            ruleBreak = kinsokuBreak = 0;
            i = start - 1;  // the loop's ++i lands on start
            if (start >= end) return;
        }
        emit(start, end);
    }

private:
    void emit(size_t begin, size_t end) {
        float width = 0;
        for (size_t i = begin; i < end; ++i) width += advances_[i];
        out_.push_back({begin, end, width});
    }
    size_t trimSpacesBack(size_t begin, size_t end) const {
        while (end > begin && isSpace(chars_[end - 1].ch)) --end;
        return end;
    }
    size_t skipSpaces(size_t begin, size_t end) const {
        while (begin < end && isSpace(chars_[begin].ch)) ++begin;
        return begin;
    }

    const std::vector<StyledChar>& chars_;
    const std::vector<float>& advances_;
    float maxWidth_;
    std::vector<LineSpan>& out_;
};

}  // namespace

std::vector<LineSpan> breakLines(const std::vector<StyledChar>& chars, float maxWidth,
                                 const std::function<float(const StyledChar&)>& advance, bool wrap) {
    std::vector<float> advances(chars.size(), 0.f);
    if (advance) {
        for (size_t i = 0; i < chars.size(); ++i)
            if (chars[i].ch != U'\n') advances[i] = advance(chars[i]);
    }
    std::vector<LineSpan> lines;
    Wrapper wrapper(chars, advances, maxWidth, lines);
    size_t begin = 0;
    while (true) {
        const auto newline = std::find_if(chars.begin() + static_cast<std::ptrdiff_t>(begin), chars.end(),
                                          [](const StyledChar& c) { return c.ch == U'\n'; });
        const auto end = static_cast<size_t>(newline - chars.begin());
        if (wrap) {
            wrapper.paragraph(begin, end);
        } else {
            float width = 0;
            for (size_t i = begin; i < end; ++i) width += advances[i];
            lines.push_back({begin, end, width});
        }
        if (end == chars.size()) break;
        begin = end + 1;
    }
    return lines;
}

}  // namespace platform
