#pragma once
// Game randomness (shuffles, picks, jitter): mt19937_64, seedable so a run can
// be replayed. The mapping to ranges is our own, not <random>'s
// distributions, so one seed gives the same numbers with every standard
// library. Not for secrets: see newUuidV4.

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    // Seeded from std::random_device.
    Random();
    explicit Random(uint64_t seed) : engine_(seed) {}

    void seed(uint64_t seed) { engine_.seed(seed); }

    // Uniform in [minInclusive, maxExclusive), without bias; minInclusive when maxExclusive <= minInclusive.
    [[nodiscard]] int range(int minInclusive, int maxExclusive);
    // Uniform between the two, both ends included, in either order.
    [[nodiscard]] float range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    [[nodiscard]] float value();

private:
    std::mt19937_64 engine_;
};

}  // namespace platform
