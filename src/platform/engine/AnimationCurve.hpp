#pragma once
// An editable keyframe curve: cubic Hermite segments between neighbouring
// keys, each key with its own in and out slopes; before the first key and
// after the last it holds that key's value.

#include <vector>

namespace platform {

struct Keyframe {
    float time = 0, value = 0;
    float inTangent = 0, outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    void addKey(Keyframe key);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace platform
