#pragma once
// Key texts made of several parts joined with "|".

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "framework/TextRef.hpp"

namespace framework {

class SrKeyExt {
public:
    SrKeyExt() = delete;

    // The texts joined with "|", the delimiter going only after a non-empty
    // result: ("a", "", "b") -> "a||b", ("", "a") -> "a". An absent text
    // throws ArgumentNullException.
    template <TextSequence R>
    [[nodiscard]] static std::string keyGen(R&& texts) {
        std::vector<OptText> store;
        return keyGenOf(textref::collect(std::forward<R>(texts), store));
    }
    [[nodiscard]] static std::string keyGen(std::initializer_list<TextRef> texts) {
        return keyGenOf(std::vector<TextRef>(texts));
    }

    // The key followed by each text, with nothing between.
    template <TextSequence R>
    [[nodiscard]] static std::string chainNew(TextRef key, R&& texts) {
        std::vector<OptText> store;
        return chainNewOf(key, textref::collect(std::forward<R>(texts), store));
    }
    [[nodiscard]] static std::string chainNew(TextRef key, std::initializer_list<TextRef> texts) {
        return chainNewOf(key, std::vector<TextRef>(texts));
    }

    // The key itself.
    [[nodiscard]] static std::string clone(TextRef key) { return std::string(key.require("key")); }

private:
    static std::string keyGenOf(const std::vector<TextRef>& texts);
    static std::string chainNewOf(TextRef key, const std::vector<TextRef>& texts);
};

}  // namespace framework
