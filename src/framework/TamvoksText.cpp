#include "framework/TamvoksText.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace framework {

namespace {
// General decimal form with at most `digits` significant digits.
std::string general(double v, int digits) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "∞" : "-∞";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, v);
    std::string s = buf;
    if (s == "-0") s = "0";
    return s;
}

// Fixed-point form: the nearest value with `decimals` decimals to the exact
// binary value of v, halves away from zero.
std::string fixed(double v, int decimals) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "∞" : "-∞";
    // |v| is a whole multiple of 2^(exp - 53), so its decimal expansion ends
    // within 53 - exp places: printed that far, no digit is rounded.
    const double magnitude = std::abs(v);
    int exp = 0;
    std::frexp(magnitude, &exp);
    const int places = std::max(decimals + 1, 53 - exp);
    const std::string exact = fmt::format("{:.{}f}", magnitude, places);
    const size_t point = exact.find('.');
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, decimals);
    // The first dropped digit decides: 5 or more is at least half (exactly
    // half only when nothing but zeros follows), and halves go up.
    if (exact[point + 1 + decimals] >= '5') {
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    std::string s = digits.substr(0, digits.size() - decimals);
    if (decimals > 0) s += "." + digits.substr(digits.size() - decimals);
    if (v < 0 && digits.find_first_not_of('0') != std::string::npos) s.insert(s.begin(), '-');
    return s;
}

// A whole number in fixed-point form, every digit kept.
std::string fixed(int64_t n, int decimals) {
    std::string s = std::to_string(n);
    if (decimals > 0) s += "." + std::string(static_cast<size_t>(decimals), '0');
    return s;
}
}  // namespace

std::string FormatArg::text() const {
    if (auto* s = std::get_if<std::optional<std::string>>(&v_)) return s->value_or("");
    if (auto* i = std::get_if<int64_t>(&v_)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v_)) return general(*f, 7);
    return general(std::get<double>(v_), 15);
}

std::string FormatArg::text(std::string_view spec) const {
    if (spec.empty()) return text();
    if (spec.find_first_not_of('0') == std::string_view::npos) {
        // Zero-filled integer; a number that is not whole is rounded first.
        int64_t n = 0;
        if (auto* i = std::get_if<int64_t>(&v_))
            n = *i;
        else if (auto* f = std::get_if<float>(&v_))
            n = static_cast<int64_t>(std::llround(*f));
        else if (auto* d = std::get_if<double>(&v_))
            n = static_cast<int64_t>(std::llround(*d));
        else
            return text();  // a text ignores a numeric form
        unsigned long long magnitude =
            n < 0 ? static_cast<unsigned long long>(-(n + 1)) + 1 : static_cast<unsigned long long>(n);
        std::string digits = std::to_string(magnitude);
        while (digits.size() < spec.size()) digits.insert(digits.begin(), '0');
        return n < 0 ? "-" + digits : digits;
    }
    if ((spec[0] == 'F' || spec[0] == 'f') && spec.size() == 2 && spec[1] >= '0' && spec[1] <= '9') {
        int d = spec[1] - '0';
        if (auto* i = std::get_if<int64_t>(&v_)) return fixed(*i, d);
        if (auto* f = std::get_if<float>(&v_)) return fixed(*f, d);
        if (auto* dv = std::get_if<double>(&v_)) return fixed(*dv, d);
        return text();
    }
    throw FormatException();
}

namespace Tamvoks {

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> out;
    if (delimiter.empty()) {
        out.emplace_back(text);
        return out;
    }
    size_t from = 0;
    while (true) {
        size_t at = text.find(delimiter, from);
        if (at == std::string_view::npos) break;
        out.emplace_back(text.substr(from, at - from));
        from = at + delimiter.size();
    }
    out.emplace_back(text.substr(from));
    return out;
}

std::string formatArgs(std::string_view f, const std::vector<FormatArg>& args) {
    std::string out;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (c == '{') {
            if (i + 1 < f.size() && f[i + 1] == '{') {
                out += '{';
                ++i;
                continue;
            }
            size_t close = f.find('}', i);
            if (close == std::string_view::npos) throw FormatException();
            std::string_view inner = f.substr(i + 1, close - i - 1);
            std::string_view index = inner, spec;
            if (auto colon = inner.find(':'); colon != std::string_view::npos) {
                index = inner.substr(0, colon);
                spec = inner.substr(colon + 1);
            }
            while (!index.empty() && index.back() == ' ') index.remove_suffix(1);
            if (index.empty() || index.find_first_not_of("0123456789") != std::string_view::npos)
                throw FormatException();
            size_t n = 0;
            for (char d : index) {
                n = n * 10 + static_cast<size_t>(d - '0');
                if (n > 1000000) throw FormatException();
            }
            if (n >= args.size()) throw FormatException();
            out += args[n].text(spec);
            i = close;
        } else if (c == '}') {
            if (i + 1 < f.size() && f[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw FormatException();
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace Tamvoks
}  // namespace framework
