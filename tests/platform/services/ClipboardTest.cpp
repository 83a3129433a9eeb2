/*
 * Runs one sequence of writes and reads, non-ASCII text and the empty string included, against
 * both clipboards through their common interface.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/services/MemoryClipboard.hpp"
#include "platform/services/SdlClipboard.hpp"

using platform::Clipboard;
using platform::MemoryClipboard;
using platform::SdlClipboard;

namespace {

// Without SDL video (as in every test here) the SDL clipboard must still
// behave like a clipboard.
TEST(Clipboard, TextRoundTripsAndIsReplacedInBothImplementations) {
    // Guards the setup: with video running, the second case would test another situation than its
    // name says.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    // Factories, so that each clipboard is made new inside its own pass and can be expected to
    // start empty.
    const std::pair<const char*, std::function<std::unique_ptr<Clipboard>()>> kinds[] = {
        {"memory", [] { return std::make_unique<MemoryClipboard>(); }},
        {"SDL without video", [] { return std::make_unique<SdlClipboard>(); }},
    };
    for (const auto& [name, make] : kinds) {
        SCOPED_TRACE(name);
        auto clipboard = make();
        EXPECT_EQ(clipboard->text(), "");
        clipboard->setText("クロスワード #12 ■□■\nsolved in 3:05");
        EXPECT_EQ(clipboard->text(), "クロスワード #12 ■□■\nsolved in 3:05");
        clipboard->setText("second");
        EXPECT_EQ(clipboard->text(), "second");
        clipboard->setText("");
        EXPECT_EQ(clipboard->text(), "");
    }
}

}  // namespace
