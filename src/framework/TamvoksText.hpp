#pragma once
// The text family of the Tamvoks kit (splitting and composite formatting).
// Tamvoks is the static kit of utility operations; its families live in
// separate headers of this namespace.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace framework {

// A format text that does not fit its arguments.
class FormatException : public std::runtime_error {
public:
    FormatException() : std::runtime_error("Input string was not in a correct format.") {}
};

// One argument of Tamvoks::format, in the text form it takes.
class FormatArg {
public:
    FormatArg(std::string_view s) : v_(std::string(s)) {}
    FormatArg(const std::string& s) : v_(s) {}
    FormatArg(const char* s) : v_(s ? std::optional<std::string>(s) : std::nullopt) {}
    FormatArg(const std::optional<std::string>& s) : v_(s) {}
    FormatArg(bool b) : v_(std::string(b ? "True" : "False")) {}
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>) FormatArg(I i)
        : v_(static_cast<int64_t>(i)) {}
    FormatArg(float f) : v_(f) {}
    FormatArg(double d) : v_(d) {}
    // Enum-class values and other objects with a text form.
    template <class T>
    requires requires(const T& t) { t.toString(); }
    FormatArg(const T& t) : v_(std::string(t.toString())) {}
    template <class T>
    requires requires(const T& t) { t.toString(); }
    FormatArg(const T* t) : v_(t ? std::optional<std::string>(std::string(t->toString())) : std::nullopt) {}

    // The text of {n}.
    std::string text() const;
    // The text of {n:spec} ("00", "0000", "F0", "F1", ...).
    std::string text(std::string_view spec) const;

private:
    std::variant<std::optional<std::string>, int64_t, float, double> v_;
};

namespace Tamvoks {

// The pieces between the occurrences of the whole delimiter, empty pieces
// included: n occurrences give n + 1 pieces; the empty text gives one.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);

// Composite formatting: {n}, {n:00}, {n:0000}, {n:Fd}, and {{ }} for braces.
// A placeholder past the arguments or a lone brace throws FormatException.
std::string formatArgs(std::string_view format, const std::vector<FormatArg>& args);
template <class... A>
std::string format(std::string_view fmt, const A&... args) {
    return formatArgs(fmt, std::vector<FormatArg>{FormatArg(args)...});
}

}  // namespace Tamvoks
}  // namespace framework
