#pragma once
// A physical input that a controller key can be bound to: whether it is on in
// the current frame, and the name the key configuration shows for it.

#include <functional>
#include <string_view>

namespace actionkit {

class InputIF {
public:
    // A new predicate on every read, true while the input is on this frame.
    virtual std::function<bool()> inputPred() const = 0;
    // The display name, such as "UpArrow" or "axis_3_1".
    virtual std::string_view inputName() const = 0;
    // The value's enumeration name, such as "UPARROW" or "AXIS_3_1".
    virtual std::string_view name() const = 0;

protected:
    ~InputIF() = default;
};

}  // namespace actionkit
