#pragma once
// Every bindable input in one fixed order: the 56 axis directions, then the
// 325 keys, as the key configuration scans them.

#include <string_view>
#include <vector>

#include "actionkit/InputIF.hpp"

namespace actionkit {

class Inputs {
public:
    // All 381 inputs; built on the first call, the same list on every call.
    static const std::vector<const InputIF*>& values();
    // The axis direction of that name, else the key of that name, else null
    // (exact upper-case names: "UP", "AXIS_3_1", "UPARROW").
    static const InputIF* valueOf(std::string_view name);

private:
    static std::vector<const InputIF*> _values;
};

}  // namespace actionkit
