#pragma once
// Interpolation of numbers and of angles.

#include <utility>

#include "actionkit/Angle.hpp"

namespace actionkit {

class Grads {
public:
    // The point dividing a to b in the ratio n : m: (b n + a m) / (n + m).
    [[nodiscard]] static double mid(double a, double b, double n, double m);
    // As mid, on the short way round: 350 and 10 degrees meet at 0, not at
    // 180. Two angles exactly half a lap apart (plus whole laps) meet half
    // way between the larger one brought within half a lap and the other;
    // a value that is not finite gives not-a-number.
    [[nodiscard]] static double angleMid(const AngleType& type, double a, double b, double n, double m);

private:
    // The pair with the larger value lowered by whole laps until the two lie
    // less than half a lap apart (or exactly half a lap).
    static std::pair<double, double> fixAngle(const AngleType& type, double aa, double bb);
};

}  // namespace actionkit
