/*
 * Makes a predicate that reads the axis afresh at each call, using captured copies of its name
 * view and side.
 */
#include "actionkit/AxisInputType.hpp"

#include "platform/ui/InputState.hpp"

namespace actionkit {

std::function<bool()> AxisInputType::inputPred() const {
    return [axis = axis_, positive = positive()] {
        const float v = platform::InputState::current().axis(axis);
        return positive ? v > 0.5f : v < -0.5f;
    };
}

}  // namespace actionkit
