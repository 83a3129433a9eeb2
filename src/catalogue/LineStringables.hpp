#pragma once
// Texts made safe for the comma lines of the stage files.

#include <functional>
#include <string>
#include <vector>

namespace catalogue {

// A record that has a one-line text form.
class LineStringable {
public:
    virtual ~LineStringable() = default;
    // The record as one line of its text format.
    [[nodiscard]] virtual std::string toEscapedLineString() const = 0;
};

class LineStringables {
public:
    // "." "," ";" "*" become their full-width forms, "\r\n" becomes "\n",
    // then every "\n" is removed; a lone "\r" stays.
    static const std::function<std::string(const std::string&)> convertFunc;

    [[nodiscard]] static std::string escape(const std::string& text) { return convertFunc(text); }
    // Every text escaped, in order.
    [[nodiscard]] static std::vector<std::string> escape(const std::vector<std::string>& texts);
};

}  // namespace catalogue
