#pragma once
// The age question.

#include "platform/engine/Component.hpp"

namespace userdata {

class AgeConfirmDialog : public platform::Component {
public:
    enum class AgeType { UNDER_15 = 0, BETWEEN_16_19 = 1, UPPER_20 = 2 };
};

}  // namespace userdata
