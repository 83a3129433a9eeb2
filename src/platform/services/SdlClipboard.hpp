#pragma once
// The desktop clipboard through SDL. SDL reaches it only while its video
// subsystem is initialised; text set is also kept in memory, and that copy
// is what text() gives whenever the system clipboard gives none (no video
// yet, or a video driver without a clipboard), so copy and paste still work
// within the game.

#include "platform/services/MemoryClipboard.hpp"

namespace platform {

class SdlClipboard final : public Clipboard {
public:
    void setText(const std::string& text) override;
    std::string text() const override;

private:
    MemoryClipboard fallback_;
};

}  // namespace platform
