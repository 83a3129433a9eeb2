#pragma once
// The keyboard keys, mouse buttons and joystick buttons as bindable inputs,
// in rising key-code order (Mouse0, the no-key code, stands after Menu). Each
// is on while the platform holds its key code; Mouse0 never is, so the
// primary mouse button cannot be bound.

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "actionkit/InputIF.hpp"
#include "framework/VelmoraEnum.hpp"

namespace actionkit {

class KeyCodeInputType : public framework::VelmoraEnum<KeyCodeInputType>, public InputIF {
public:
#define KEY_CODE_INPUT(NAME, DISPLAY, CODE) static const KeyCodeInputType NAME;
#include "actionkit/KeyCodeInputRows.inc"
#undef KEY_CODE_INPUT

    static std::span<const KeyCodeInputType* const> declared() {
        static const KeyCodeInputType* const list[] = {
#define KEY_CODE_INPUT(NAME, DISPLAY, CODE) &NAME,
#include "actionkit/KeyCodeInputRows.inc"
#undef KEY_CODE_INPUT
        };
        return list;
    }

    // The platform's key code (see platform::InputState).
    std::int32_t keyCode() const {
        return keyCode_;
    }
    // Asks the platform whether the key code is held now (not merely pressed).
    std::function<bool()> inputPred() const override;
    std::string_view inputName() const override {
        return inputName_;
    }
    std::string_view name() const override {
        return VelmoraEnum::name();
    }

private:
    friend framework::VelmoraEnum<KeyCodeInputType>;
    constexpr KeyCodeInputType(std::string_view name, std::int32_t keyCode, std::string_view inputName)
        : VelmoraEnum(name), keyCode_(keyCode), inputName_(inputName) {}

    std::int32_t keyCode_;
    std::string_view inputName_;
};

#define KEY_CODE_INPUT(NAME, DISPLAY, CODE) VELMORA_VALUE(KeyCodeInputType, NAME, CODE, DISPLAY);
#include "actionkit/KeyCodeInputRows.inc"
#undef KEY_CODE_INPUT

}  // namespace actionkit
