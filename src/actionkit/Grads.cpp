#include "actionkit/Grads.hpp"

#include <cmath>
#include <limits>

namespace actionkit {

double Grads::mid(double a, double b, double n, double m) {
    return (b * n + a * m) / (n + m);
}

double Grads::angleMid(const AngleType& type, double a, double b, double n, double m) {
    auto [fa, fb] = fixAngle(type, a, b);
    return (fa * m + fb * n) / (n + m);
}

std::pair<double, double> Grads::fixAngle(const AngleType& type, double aa, double bb) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    if (!std::isfinite(aa) || !std::isfinite(bb)) return {nan, nan};
    const double lap = type.lap;
    const double half = lap / 2;
    // Lowering one lap at a time would take as many steps as laps, and never
    // end at exactly half a lap (the difference jumps from +half to -half);
    // the count of laps comes from the remainder instead.
    const bool lowerA = aa >= bb;
    const double diff = lowerA ? aa - bb : bb - aa;
    if (diff < half) return {aa, bb};
    const double rest = std::fmod(diff, lap);
    double laps = std::round((diff - rest) / lap);
    if (rest > half) laps += 1;
    if (lowerA) return {aa - laps * lap, bb};
    return {aa, bb - laps * lap};
}

}  // namespace actionkit
