/*
 * Wraps PCRE2: the constructor compiles a pattern into a shared Code, matchAt() runs one match
 * attempt and turns PCRE2's offsets into a RegexMatch, and search() and replace() are built on it.
 * replace() walks the subject from left to right, copying the text between matches and expanding
 * the replacement for each. Compile errors and match errors become separate exceptions, while no
 * match is an ordinary empty result. cached() shares compiled patterns between callers and threads
 * under a mutex.
 */
#include "platform/services/Regex.hpp"

// Must come before pcre2.h, which uses it to map the generic names to the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <mutex>
#include <unordered_map>

namespace platform {

// Owns the compiled pattern. Copies of a Regex share it through a shared_ptr, and the last one
// frees it.
struct Regex::Code {
    pcre2_code* code = nullptr;
    uint32_t groupCount = 0;
    ~Code() { pcre2_code_free(code); }
};

namespace {

std::string errorText(int code) {
    PCRE2_UCHAR buffer[256];
    // PCRE2 returns a negative value for a code it has no text for; the bare number is reported
    // then.
    if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0) return "error " + std::to_string(code);
    return reinterpret_cast<const char*>(buffer);
}

// Frees the match data on every way out of matchAt(), including the throw.
struct MatchData {
    explicit MatchData(const pcre2_code* code) : data(pcre2_match_data_create_from_pattern(code, nullptr)) {
        if (!data) throw std::bad_alloc();
    }
    ~MatchData() { pcre2_match_data_free(data); }
    MatchData(const MatchData&) = delete;
    MatchData& operator=(const MatchData&) = delete;
    pcre2_match_data* data;
};

// One attempt at `from` with the given match options; nullopt for no match.
std::optional<RegexMatch> matchAt(const pcre2_code* code, std::string_view subject, size_t from,
                                  uint32_t options) {
    // An offset past the end would be an error to PCRE2 and so throw; here it is simply no match.
    // An offset equal to the size is let through, as an empty match can still occur there.
    if (from > subject.size()) return std::nullopt;
    MatchData md(code);
    int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), from, options,
                         md.data, nullptr);
    if (rc == PCRE2_ERROR_NOMATCH) return std::nullopt;
    if (rc < 0) throw RegexMatchError("regular expression match failed: " + errorText(rc));
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md.data);
    uint32_t pairs = pcre2_get_ovector_count(md.data);
    RegexMatch m;
    m.groups.resize(pairs);
    // rc is one more than the highest group that matched. For (a)|(b) on "a" it is 2 while pairs
    // is 3, so group 2 stays empty; on "b" it is 3 and group 1 is marked PCRE2_UNSET.
    for (uint32_t i = 0; i < pairs; ++i)
        if (ov[2 * i] != PCRE2_UNSET && i < static_cast<uint32_t>(rc))
            m.groups[i] = RegexMatch::Span{ov[2 * i], ov[2 * i + 1]};
    return m;
}

// The byte after the UTF-8 character that starts at `at` (one byte for an
// ill-formed one).
size_t nextCharacter(std::string_view s, size_t at) {
    // Steps at least one byte, then over continuation bytes (10xxxxxx): from the start of the two
    // bytes C3 A9 it moves on by 2.
    ++at;
    while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
    return at;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

Regex::Regex(std::string_view pattern) : pattern_(pattern) {
    pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
    if (!context) throw std::bad_alloc();
    pcre2_set_newline(context, PCRE2_NEWLINE_LF);
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                      PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &error, &offset, context);
    // Freed before the error check so that the throw does not leak it.
    pcre2_compile_context_free(context);
    if (!code)
        throw RegexPatternError("invalid regular expression \"" + pattern_ + "\": " + errorText(error) +
                                " at offset " + std::to_string(offset));
    auto owned = std::make_shared<Code>();
    owned->code = code;
    pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &owned->groupCount);
    code_ = std::move(owned);
}

std::shared_ptr<const Regex> Regex::cached(std::string_view pattern) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::shared_ptr<const Regex>> cache;
    std::string key(pattern);
    {
        std::lock_guard lock(mutex);
        if (auto it = cache.find(key); it != cache.end()) return it->second;
    }
    // Compiled outside the lock, so a slow pattern does not hold up other callers. Two threads may
    // compile the same text at once; the first to store it stays in the cache and the other keeps
    // its own equal copy.
    auto compiled = std::make_shared<const Regex>(pattern);  // may throw; nothing is cached then
    std::lock_guard lock(mutex);
    // Patterns built from data could grow the cache without end: start over
    // once it is large.
    if (cache.size() >= 512) cache.clear();
    // Clearing the cache does not disturb patterns in use, because their holders share ownership.
    cache.emplace(std::move(key), compiled);
    return compiled;
}

std::optional<RegexMatch> Regex::search(std::string_view subject, size_t from) const {
    return matchAt(code_->code, subject, from, 0);
}

std::string Regex::replaceFirst(std::string_view subject, std::string_view replacement) const {
    return replace(subject, replacement, false);
}

std::string Regex::replaceAll(std::string_view subject, std::string_view replacement) const {
    return replace(subject, replacement, true);
}

std::string Regex::replace(std::string_view subject, std::string_view replacement, bool all) const {
    const pcre2_code* code = code_->code;
    const uint32_t groupCount = code_->groupCount;

    // Returns a view into the subject, empty for a group that does not exist or took no part.
    auto groupText = [&](const RegexMatch& m, uint32_t n) -> std::string_view {
        if (n >= m.groups.size() || !m.groups[n]) return {};
        return subject.substr(m.groups[n]->begin, m.groups[n]->end - m.groups[n]->begin);
    };
    auto expand = [&](const RegexMatch& m, std::string& out) {
        for (size_t i = 0; i < replacement.size(); ++i) {
            char c = replacement[i];
            // A "$" at the very end has nothing to name and is written as it is.
            if (c != '$' || i + 1 == replacement.size()) {
                out += c;
                continue;
            }
            char next = replacement[i + 1];
            if (next == '$') {
                out += '$';
                ++i;
            } else if (next == '&') {
                out += groupText(m, 0);
                ++i;
            } else if (next == '`') {
                out += subject.substr(0, m.begin());
                ++i;
            } else if (next == '\'') {
                out += subject.substr(m.end());
                ++i;
            } else if (next == '_') {
                out += subject;
                ++i;
            } else if (next == '+') {
                out += groupText(m, groupCount);
                ++i;
            } else if (isDigit(next)) {
                size_t j = i + 1;
                uint64_t n = 0;
                while (j < replacement.size() && isDigit(replacement[j])) {
                    // Once n exceeds groupCount it stops growing, so a long run of digits cannot
                    // overflow it: with 3 groups, "$4567" leaves n at 4.
                    if (n <= groupCount) n = n * 10 + static_cast<uint64_t>(replacement[j] - '0');
                    ++j;
                }
                if (n <= groupCount) {
                    out += groupText(m, static_cast<uint32_t>(n));
                    // Stops on the last digit, since the loop's own ++i steps past it.
                    i = j - 1;
                } else {
                    out += c;
                }
            } else if (next == '{') {
                size_t close = replacement.find('}', i + 2);
                // Negative means no such group: then only the "$" is written here, and the brace
                // and name follow as ordinary characters.
                int n = -1;
                if (close != std::string_view::npos && close > i + 2) {
                    std::string name(replacement.substr(i + 2, close - i - 2));
                    if (name.find_first_not_of("0123456789") == std::string::npos) {
                        // The nine-digit limit is tested first and keeps both conversions within
                        // range.
                        if (name.size() <= 9 && std::stoul(name) <= groupCount) n = std::stoi(name);
                    } else {
                        n = pcre2_substring_number_from_name(code,
                                                             reinterpret_cast<PCRE2_SPTR>(name.c_str()));
                    }
                }
                if (n >= 0) {
                    out += groupText(m, static_cast<uint32_t>(n));
                    i = close;
                } else {
                    out += c;
                }
            } else {
                out += c;
            }
        }
    };

    std::string out;
    size_t copied = 0;  // subject bytes before this are in `out`
    size_t at = 0;
    bool afterEmpty = false;
    while (at <= subject.size()) {
        // After an empty match, first look for a non-empty one at the same place.
        auto m = matchAt(code, subject, at, afterEmpty ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0);
        if (!m) {
            // A failed ordinary search means no match is left. A failed retry after an empty match
            // only rules out this position, so the search moves on one character unless the
            // subject has ended. Replacing x* in "abc" with "-" thus gives "-a-b-c-".
            if (!afterEmpty || at == subject.size()) break;
            at = nextCharacter(subject, at);
            afterEmpty = false;
            continue;
        }
        out.append(subject.substr(copied, m->begin() - copied));
        expand(*m, out);
        // Characters stepped over after an empty match are not copied at that point; they lie
        // after copied and go out with the next match or the tail.
        copied = m->end();
        at = m->end();
        afterEmpty = m->begin() == m->end();
        if (!all) break;
    }
    out.append(subject.substr(copied));
    return out;
}

}  // namespace platform
