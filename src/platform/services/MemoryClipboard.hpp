#pragma once
// A clipboard private to the process, for tests and for machines without one.

#include "platform/services/Clipboard.hpp"

namespace platform {

class MemoryClipboard final : public Clipboard {
public:
    void setText(const std::string& text) override { text_ = text; }
    std::string text() const override { return text_; }

private:
    std::string text_;
};

}  // namespace platform
