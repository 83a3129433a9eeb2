#pragma once
// The system clipboard, for copying a puzzle's share text.

#include <string>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // UTF-8 text.
    virtual void setText(const std::string& text) = 0;
    // The clipboard's text; empty when it holds none.
    [[nodiscard]] virtual std::string text() const = 0;
};

}  // namespace platform
