#pragma once
// The keyboard keys that the action game reads without a key map: each with
// a hold test and the character it types.

#include <set>
#include <span>
#include <string>
#include <string_view>

#include "framework/VelmoraEnum.hpp"

namespace actionkit {

class Key : public framework::VelmoraEnum<Key> {
public:
#define KEY_ROW(NAME, CODE, OTHER, CHAR) static const Key NAME;
#include "actionkit/KeyRows.inc"
#undef KEY_ROW

    static std::span<const Key* const> declared() {
        static const Key* const list[] = {
#define KEY_ROW(NAME, CODE, OTHER, CHAR) &NAME,
#include "actionkit/KeyRows.inc"
#undef KEY_ROW
        };
        return list;
    }

    using KeySet = std::set<const Key*>;

    // True while the key is held this frame (CTRL and SHIFT: either side's).
    bool check() const;
    // text with this key's character appended: a letter in upper case when
    // SHIFT is among the held keys, else in lower case; a digit either way;
    // nothing for the arrows, CTRL and SHIFT.
    std::string input(std::string text, const KeySet& held) const;
    // 1 when key is held, else 0; the value it is called on plays no part.
    int ggetAsInt(const Key& key) const {
        return key.isPressed() ? 1 : 0;
    }

private:
    friend framework::VelmoraEnum<Key>;
    constexpr Key(std::string_view name, int code, int other, char typed)
        : VelmoraEnum(name), code_(code), other_(other), typed_(typed) {}
    bool isPressed() const {
        return check();
    }

    int code_;
    int other_;
    char typed_;
};

#define KEY_ROW(NAME, CODE, OTHER, CHAR) VELMORA_VALUE(Key, NAME, CODE, OTHER, CHAR);
#include "actionkit/KeyRows.inc"
#undef KEY_ROW

}  // namespace actionkit
