#pragma once
// Texts made safe for the comma lines of the stage files.

#include <string>

namespace stages {

class LineStringables {
public:
    // "." "," ";" "*" become their full-width forms, "\r\n" becomes "\n",
    // then every "\n" is removed.
    static std::string escape(const std::string& text);
};

}  // namespace stages
