#include "platform/services/Random.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

Random::Random() {
    std::random_device device;
    engine_.seed((static_cast<uint64_t>(device()) << 32) ^ device());
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Draws above the last whole multiple of span would favour small results.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw;
    do draw = engine_();
    while (draw >= limit);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(draw % span));
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly, and dividing by 2^24 - 1 reaches 1 itself.
    constexpr float top = static_cast<float>((1u << 24) - 1);
    return static_cast<float>(engine_() >> 40) / top;
}

float Random::range(float minInclusive, float maxInclusive) {
    const float t = value();
    // lerp is exact at both ends and does not overflow for far-apart bounds.
    const float v = std::lerp(minInclusive, maxInclusive, t);
    return std::clamp(v, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

}  // namespace platform
