#pragma once
// What a published category may hold: its key, the fields of its master
// line and its size. The server refuses every upload that breaks a rule, and
// the stage editor checks with the same rules before it sends. Header only
// and without the project's other headers, so the server uses it without
// linking the catalogue.

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace catalogue {

class CategoryRules {
public:
    // The typed part of a key, in UTF-16 code units.
    static constexpr std::size_t kMaxTypedKeyUnits = 10;
    static constexpr std::size_t kMaxNameUnits = 16;
    static constexpr std::size_t kMaxStages = 100;
    // Each of the word list and the added-word list, as posted.
    static constexpr std::size_t kMaxWordListBytes = 64 * 1024;
    // key, name, genre, version, creator, publish state
    static constexpr std::size_t kMasterFieldCount = 6;
    // The value names of AppStageCategoryPublishState.
    static constexpr std::array<std::string_view, 3> kPublishStateNames{"UPLOADED", "LOCAL", "LOCAL_UPDATED"};
    // The genre of a category whose genre names no listed one (AppStageGenre::otherGenre).
    static constexpr std::string_view kOtherGenreJpn = "その他";
    static constexpr std::string_view kOtherGenreEng = "99_Other";

    // The code points of UTF-8 text; nothing for bytes that are not UTF-8
    // (overlong forms, surrogates and values past U+10FFFF included).
    static std::optional<std::u32string> decodeUtf8(std::string_view text) {
        std::u32string out;
        for (std::size_t i = 0; i < text.size();) {
            const auto lead = static_cast<unsigned char>(text[i]);
            std::size_t length = 0;
            char32_t c = 0, least = 0;
            if (lead < 0x80) {
                length = 1, c = lead;
            } else if (lead >= 0xC2 && lead <= 0xDF) {
                length = 2, c = lead & 0x1F, least = 0x80;
            } else if (lead >= 0xE0 && lead <= 0xEF) {
                length = 3, c = lead & 0x0F, least = 0x800;
            } else if (lead >= 0xF0 && lead <= 0xF4) {
                length = 4, c = lead & 0x07, least = 0x10000;
            } else {
                return std::nullopt;
            }
            if (text.size() - i < length) return std::nullopt;
            for (std::size_t k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                if ((next & 0xC0) != 0x80) return std::nullopt;
                c = (c << 6) | (next & 0x3F);
            }
            if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
            out += c;
            i += length;
        }
        return out;
    }

    // The UTF-16 length of UTF-8 text; nothing when it is not UTF-8.
    static std::optional<std::size_t> utf16Length(std::string_view text) {
        auto codePoints = decodeUtf8(text);
        if (!codePoints) return std::nullopt;
        std::size_t units = 0;
        for (char32_t c : *codePoints) units += c > 0xFFFF ? 2 : 1;
        return units;
    }

    // A–Z a–z 0–9, hiragana, katakana, "ー", "-" and "_".
    static constexpr bool isTypedKeyChar(char32_t c) {
        return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') ||
               (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC || c == U'-' ||
               c == U'_';
    }

    // The part of a key the player types: 1 to 10 key characters, the first
    // not "-". Every key character is one UTF-16 unit.
    static bool isTypedKey(std::string_view typed) {
        auto codePoints = decodeUtf8(typed);
        if (!codePoints || codePoints->empty() || codePoints->size() > kMaxTypedKeyUnits) return false;
        if (codePoints->front() == U'-') return false;
        for (char32_t c : *codePoints)
            if (!isTypedKeyChar(c)) return false;
        return true;
    }

    // A self-made category's key: the creator's id, "_" and the typed part.
    static bool isCategoryKey(std::string_view key, std::string_view creatorId) {
        return !creatorId.empty() && key.size() > creatorId.size() && key.starts_with(creatorId) &&
               key[creatorId.size()] == '_' && isTypedKey(key.substr(creatorId.size() + 1));
    }

    // At most 16 UTF-16 units, no control character and no ",".
    static bool isCategoryName(std::string_view name) {
        auto codePoints = decodeUtf8(name);
        if (!codePoints) return false;
        std::size_t units = 0;
        for (char32_t c : *codePoints) {
            if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == U',') return false;
            units += c > 0xFFFF ? 2 : 1;
        }
        return units <= kMaxNameUnits;
    }

    // The Japanese or English name of a line "jpn,eng,version" of the genre
    // list (lines of fewer fields are no genre, as for the game), or of the
    // fallback genre.
    static bool isGenre(std::string_view genre, std::string_view genreList) {
        if (genre.empty()) return false;
        if (genre == kOtherGenreJpn || genre == kOtherGenreEng) return true;
        for (std::string_view line : lines(genreList)) {
            std::vector<std::string_view> f = split(line);
            if (f.size() >= 3 && (f[0] == genre || f[1] == genre)) return true;
        }
        return false;
    }

    // A positive 32-bit integer in decimal, as the game writes it.
    static bool isVersion(std::string_view version) {
        if (version.empty() || version.size() > 10 || version.front() == '0') return false;
        for (char c : version)
            if (c < '0' || c > '9') return false;
        std::int32_t value = 0;
        auto [end, ec] = std::from_chars(version.data(), version.data() + version.size(), value);
        return ec == std::errc() && end == version.data() + version.size() && value > 0;
    }

    static bool isPublishStateName(std::string_view name) {
        for (std::string_view known : kPublishStateNames)
            if (name == known) return true;
        return false;
    }

    enum class MasterLineCheck {
        Fits,
        // Not six fields, another key, or a field that breaks its rule.
        Malformed,
        // Well formed, but naming another creator than the poster.
        OtherCreator,
    };
    // The master line of the key as the creator may publish it.
    static MasterLineCheck checkMasterLine(std::string_view line, std::string_view key,
                                           std::string_view creatorId, std::string_view genreList) {
        std::vector<std::string_view> f = split(line);
        if (f.size() != kMasterFieldCount || f[0] != key || !isCategoryName(f[1]) ||
            !isGenre(f[2], genreList) || !isVersion(f[3]) || !isPublishStateName(f[5]))
            return MasterLineCheck::Malformed;
        return f[4] == creatorId ? MasterLineCheck::Fits : MasterLineCheck::OtherCreator;
    }

    // The stage lines of a posted list: lines holding anything besides a
    // trailing "\r".
    static std::size_t stageCount(std::string_view stages) {
        std::size_t count = 0;
        for (std::string_view line : lines(stages))
            if (!line.empty()) ++count;
        return count;
    }
    static bool isStageList(std::string_view stages) { return stageCount(stages) <= kMaxStages; }
    static bool isWordList(std::string_view words) { return words.size() <= kMaxWordListBytes; }

private:
    // Split at "\n", each without its trailing "\r".
    static std::vector<std::string_view> lines(std::string_view text) {
        std::vector<std::string_view> out;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            out.push_back(line);
            start = end + 1;
        }
        return out;
    }
    // Split at ",", empty fields kept.
    static std::vector<std::string_view> split(std::string_view line) {
        std::vector<std::string_view> out;
        std::size_t start = 0;
        while (true) {
            std::size_t end = line.find(',', start);
            if (end == std::string_view::npos) {
                out.push_back(line.substr(start));
                return out;
            }
            out.push_back(line.substr(start, end - start));
            start = end + 1;
        }
    }
};

}  // namespace catalogue
