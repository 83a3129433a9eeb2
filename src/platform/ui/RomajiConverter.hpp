#pragma once
// Romaji typed on a plain keyboard turned into hiragana, the way a desktop IME
// does, standing in for a phone's kana keyboard in the input field.

#include <string>
#include <string_view>

namespace platform {

// Streaming: letters collect in pending() until they spell a kana, which feed()
// then returns. "nn", "n'" and "xn" give ん, and so does an "n" followed by a
// consonant other than n or y, which then goes on as the start of the next kana.
// A doubled consonant (kk, ss, tt, cch, ...) and "tc" give っ. '-' gives ー, ','
// and '.' give 、 and 。. Upper case counts as lower case. A letter sequence that
// can never become a kana gives up its first letter unchanged. Anything else
// (digits, kana, symbols) commits the pending letters as flush() does and is
// then passed through as it is.
class RomajiConverter {
public:
    // The UTF-8 text this keystroke commits; often empty.
    [[nodiscard]] std::string feed(char32_t c);

    // The romaji typed but not yet converted, to show as preedit.
    const std::string& pending() const { return pending_; }

    // Ends the input: a pending "n" becomes ん, other pending letters are
    // committed as they are. Returns what is committed.
    [[nodiscard]] std::string flush();

    // Removes the last pending letter; false when nothing was pending, so the
    // caller deletes a committed character instead.
    bool backspace();

    void clear() { pending_.clear(); }

private:
    // Converts as much of pending_ as is decided, appending it to out.
    void resolve(std::string& out);

    std::string pending_;
};

// Converts a whole string as if typed, then flushed.
[[nodiscard]] std::string romajiToKana(std::string_view romaji);

}  // namespace platform
