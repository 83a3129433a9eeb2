/*
 * Makes texts fit for separator-based lines by swapping separators for full-width forms and
 * dropping line breaks; nothing marks the change, so it cannot be undone.
 */
#include "catalogue/LineStringables.hpp"

namespace catalogue {

namespace {

std::string escapeField(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Going byte by byte suits UTF-8: the bytes of a multi-byte character are all 0x80 or
        // above and match no case.
        char c = text[i];
        switch (c) {
            case '.':
                out += "．";
                break;
            case ',':
                out += "，";
                break;
            case ';':
                out += "；";
                break;
            case '*':
                out += "＊";
                break;
            case '\r':
                // The index moves onto the "\n" and the loop then steps past it, so "a\r\nb" gives
                // "ab".
                if (i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;  // "\r\n" is a line break, removed below
                else
                    out += c;
                break;
            case '\n':
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

const std::function<std::string(const std::string&)> LineStringables::convertFunc = escapeField;

std::vector<std::string> LineStringables::escape(const std::vector<std::string>& texts) {
    std::vector<std::string> out;
    out.reserve(texts.size());
    for (const auto& t : texts) out.push_back(convertFunc(t));
    return out;
}

}  // namespace catalogue
