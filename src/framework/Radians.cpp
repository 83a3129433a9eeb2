#include "framework/Radians.hpp"

#include <cmath>
#include <limits>
#include <numbers>

namespace framework {

double Radians::fixRad(double angle) {
    constexpr double pi = std::numbers::pi;
    constexpr double turn = 2 * pi;
    // Stepping turn by turn would never end for an infinity, nor for a value
    // whose precision is coarser than 2 pi, and would take as many steps as
    // turns before that; the remainder lands inside -pi..pi in one exact step.
    if (std::isinf(angle)) return std::numeric_limits<double>::quiet_NaN();
    if (std::fabs(angle) > 32 * turn) angle = std::remainder(angle, turn);
    while (angle > pi) angle -= turn;
    while (angle < -pi) angle += turn;
    return angle;
}

}  // namespace framework
