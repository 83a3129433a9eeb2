/*
 * Lower-cases, prefix-matches and orders UTF-8 texts by handing them to ICU. Each text is first
 * turned into UTF-16, which the ICU calls used here work on, and lower-cased text is turned back
 * at the end. Prefix matching and ordering share one collator, so both follow the same locale
 * rules. An ICU failure is thrown as std::runtime_error.
 */
#include "platform/services/Culture.hpp"

#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/usearch.h>
#include <unicode/ustring.h>

#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace platform {

namespace {

void check(UErrorCode status, const char* what) {
    if (U_FAILURE(status)) throw std::runtime_error(std::string(what) + " failed: " + u_errorName(status));
}

// The locale whose rules apply. An unset environment ("C" / "POSIX") asks for
// no culture in particular: the root rules then, not ICU's POSIX tailoring,
// which sorts in byte order.
const char* localeName() {
    const char* name = uloc_getDefault();
    // Compares the first 11 characters only, so a longer name that starts this way also gets the
    // root rules, which ICU selects by an empty name.
    if (std::strncmp(name, "en_US_POSIX", 11) == 0) return "";
    return name;
}

// UTF-8 to UTF-16; ill-formed sequences become U+FFFD.
std::u16string toUtf16(std::string_view text) {
    if (text.size() > INT_MAX) throw std::length_error("text too long");
    std::u16string out(text.size(), u'\0');  // never more units than bytes
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, text.data(),
                         static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    check(status, "UTF-8 decoding");
    out.resize(static_cast<size_t>(length));
    return out;
}

std::string toUtf8(std::u16string_view text) {
    // Three bytes per unit are enough: a single unit takes at most 3 bytes in UTF-8, and a
    // surrogate pair takes 4 for its two units.
    std::string out(text.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, text.data(),
                       static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    check(status, "UTF-8 encoding");
    out.resize(static_cast<size_t>(length));
    return out;
}

// One collator for the whole run; comparing with a collator that is not
// changed is safe from any thread.
const UCollator* collator() {
    // Opened at the first call and kept, so a later change of default locale does not reach it. If
    // opening throws, the static stays unset and the next call tries again.
    static const std::unique_ptr<UCollator, decltype(&ucol_close)> instance = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* c = ucol_open(localeName(), &status);
        check(status, "opening the collator");
        return std::unique_ptr<UCollator, decltype(&ucol_close)>(c, &ucol_close);
    }();
    return instance.get();
}

bool sortsAsNothing(std::u16string_view text) {
    return ucol_strcoll(collator(), text.data(), static_cast<int32_t>(text.size()), nullptr, 0) == UCOL_EQUAL;
}

}  // namespace

std::string Culture::toLower(std::string_view text) {
    std::u16string source = toUtf16(text);
    std::u16string out(source.size() + 16, u'\0');
    // Lower-casing can lengthen a text, hence the 16 spare units. If they are too few, ICU reports
    // the length it needs and the second attempt has exactly that room.
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        int32_t length = u_strToLower(out.data(), static_cast<int32_t>(out.size()), source.data(),
                                      static_cast<int32_t>(source.size()), localeName(), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.resize(static_cast<size_t>(length));
            continue;
        }
        check(status, "lower-casing");
        out.resize(static_cast<size_t>(length));
        return toUtf8(out);
    }
    throw std::runtime_error("lower-casing failed");
}

bool Culture::startsWith(std::string_view text, std::string_view prefix) {
    std::u16string p = toUtf16(prefix);
    if (p.empty() || sortsAsNothing(p)) return true;
    std::u16string t = toUtf16(text);
    // ICU refuses to search an empty text, so this is settled before the search is opened.
    if (t.empty()) return false;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UStringSearch, decltype(&usearch_close)> search(
        usearch_openFromCollator(p.data(), static_cast<int32_t>(p.size()), t.data(),
                                 static_cast<int32_t>(t.size()), collator(), nullptr, &status),
        &usearch_close);
    check(status, "opening the text search");
    int32_t at = usearch_first(search.get(), &status);
    check(status, "searching the text");
    if (at == USEARCH_DONE) return false;
    // The search finds the prefix anywhere, so a match further in counts only if all before it
    // sorts as nothing: "xab" does not start with "ab", but a soft hyphen followed by "ab" does.
    return at == 0 || sortsAsNothing(std::u16string_view(t).substr(0, static_cast<size_t>(at)));
}

int Culture::compare(std::string_view a, std::string_view b) {
    std::u16string x = toUtf16(a), y = toUtf16(b);
    UCollationResult r = ucol_strcoll(collator(), x.data(), static_cast<int32_t>(x.size()), y.data(),
                                      static_cast<int32_t>(y.size()));
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

}  // namespace platform
