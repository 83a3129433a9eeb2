/*
 * Joins the axis directions and the key codes into one list and one lookup by name.
 */
#include "actionkit/Inputs.hpp"

#include "actionkit/AxisInputType.hpp"
#include "actionkit/KeyCodeInputType.hpp"

namespace actionkit {

std::vector<const InputIF*> Inputs::_values;

const std::vector<const InputIF*>& Inputs::values() {
    // The list holds pointers to the static enumeration values, so it owns nothing and is filled
    // once.
    if (_values.empty()) {
        for (const AxisInputType* v : AxisInputType::values()) _values.push_back(v);
        for (const KeyCodeInputType* v : KeyCodeInputType::values()) _values.push_back(v);
    }
    return _values;
}

const InputIF* Inputs::valueOf(std::string_view name) {
    if (const AxisInputType* a = AxisInputType::valueOf(name)) return a;
    return KeyCodeInputType::valueOf(name);
}

}  // namespace actionkit
