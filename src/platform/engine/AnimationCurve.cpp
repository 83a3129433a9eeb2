/*
 * Keeps keys sorted by time, which the binary searches in addKey and evaluate rely on.
 */
#include "platform/engine/AnimationCurve.hpp"

#include <algorithm>

namespace platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys with equal times keep their given order, just as addKey inserts after its
    // equals.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::addKey(Keyframe key) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::evaluate(float t) const {
    if (keys_.empty()) return 0;
    // Outside the keys, and at a NaN time, the nearer end key holds.
    if (!(t > keys_.front().time)) return keys_.front().value;
    if (!(t < keys_.back().time)) return keys_.back().value;
    // t is strictly between the end keys here, so next is neither begin nor end.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float dt = b.time - a.time;
    if (!(dt > 0)) return b.value;
    // Tangents are slopes per unit of time, hence the dt factors below. Flat keys (0, 0) and (2,
    // 10) at t = 1 give s = 0.5 and the value 5.
    const float s = (t - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace platform
