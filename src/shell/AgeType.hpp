#pragma once
// The player's answer to the age question, which the view parameters keep
// (the question itself is a dialog of the social layer).

namespace shell {

enum class AgeType { UNDER_15 = 0, BETWEEN_16_19 = 1, UPPER_20 = 2 };

}  // namespace shell
