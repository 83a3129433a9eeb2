/*
 * Bends a label's text by editing its character quads in place. update() calls UpdateCurveMesh()
 * when the label reports a change; that starts from freshly built straight quads, so bends do not
 * add up. A first pass turns each visible quad about its baseline middle and sets it down at a
 * running position, and a second shifts the whole line to its alignment.
 */
#include "shell/ArchedText.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Label.hpp"

namespace shell {

using platform::Vec3;

namespace {
constexpr float kStep = 0.0001f;
constexpr float kMinLength = 0.00001f;
constexpr float kRadToDeg = 57.29578f;

Vec3 normalized(Vec3 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A vector too short to have a direction becomes zero instead of being divided by almost
    // nothing.
    return len > kMinLength ? v * (1 / len) : Vec3{};
}

// p turned about the z axis by `degrees`.
Vec3 turned(Vec3 p, float degrees) {
    const float r = degrees / kRadToDeg;
    const float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}
}  // namespace

platform::AnimationCurve ArchedText::defaultCurve() {
    return platform::AnimationCurve({{0, 0, 0, 0}, {0.5f, 0.25f, 0, 0}, {1, 0, 0, 0}});
}

void ArchedText::awake() {
    textComponent = gameObject().getComponent<platform::Label>();
}

void ArchedText::update() {
    if (textComponent && textComponent->havePropertiesChanged()) UpdateCurveMesh();
}

void ArchedText::UpdateCurveMesh() {
    platform::Label* label = textComponent.get();
    if (!label) return;
    label->forceMeshUpdate();
    platform::TextInfo& info = label->textInfo();
    const int n = info.characterCount();
    if (n == 0) return;

    Vec3 B{}, P{}, Q{};
    bool first = true;
    float H = 0, M = 0;
    float L = std::numeric_limits<float>::max(), U = -std::numeric_limits<float>::max();
    // Gives null when the character's four vertices do not lie inside its mesh; both passes then
    // skip the character.
    auto quadOf = [&info](const platform::TextCharInfo& c) -> Vec3* {
        const auto mesh = static_cast<size_t>(c.materialReferenceIndex);
        if (mesh >= info.meshInfo.size()) return nullptr;
        auto& v = info.meshInfo[mesh].vertices;
        const auto at = static_cast<size_t>(c.vertexIndex);
        return at + 4 <= v.size() ? &v[at] : nullptr;
    };
    for (int i = 0; i < n; ++i) {
        const platform::TextCharInfo& c = info.characterInfo[static_cast<size_t>(i)];
        if (!c.isVisible) continue;
        Vec3* p = quadOf(c);
        if (!p) continue;
        // The middle of the character on its baseline.
        const Vec3 O{(p[0].x + p[2].x) / 2, c.baseLine, 0};
        // Moves the quad's pivot to the origin, because turned() rotates about the origin.
        for (int k = 0; k < 4; ++k) p[k] = {p[k].x - O.x, p[k].y - O.y, p[k].z};
        // Three characters sample the curve at 0.25, 0.5 and 0.75. Invisible characters count too,
        // so a space uses up its share of the arch.
        const float x0 = static_cast<float>(i + 1) / static_cast<float>(n + 1);
        const float d = vertexCurve.evaluate(x0 + kStep) - vertexCurve.evaluate(x0);
        // 1e-8 is kStep squared, so D is the unit direction of the slope: a rise of 0.0001 gives
        // (0.707, 0.707), or 45 degrees.
        const float length = std::sqrt(d * d + 1e-8f);
        const Vec3 D = length > kMinLength ? Vec3{kStep / length, d / length, 0} : Vec3{};
        // Rounding can put a level direction's cosine just above 1.
        const float a = std::acos(std::clamp(D.x, -1.f, 1.f)) * kRadToDeg;
        // acos loses the sign of the slope, so a fall of 45 degrees becomes 315; a level stretch
        // becomes 360, which turns nothing.
        const float angle = d > 0 ? a : 360 - a;
        for (int k = 0; k < 4; ++k) p[k] = turned(p[k], angle);
        float s = 0;
        if (first) {
            B = {O.x, O.y, 0};
            H = O.y;
            first = false;
        } else {
            s = std::hypot(O.x - Q.x, O.y - Q.y);
        }
        Q = O;
        // Advances by the straight spacing along the mean of the previous and current directions.
        // The first character has s = 0 and stays at its own place.
        B += normalized(P + D) * s;
        for (int k = 0; k < 4; ++k) p[k] += B;
        P = D;
        L = std::min(L, B.y);
        U = std::max(U, B.y);
        M = O.x;
    }
    // M is the last character's straight x and B.x its bent one. If bending pulls it from 100 to
    // 96, Right shifts the line by 4 and Center by 2.
    const float h = hAlignment == platform::HorizontalAlignment::Right    ? M - B.x
                    : hAlignment == platform::HorizontalAlignment::Center ? (M - B.x) * 0.5f
                                                                          : 0.f;
    if (!first &&
        !(hAlignment == platform::HorizontalAlignment::Left && vAlignment == TextVAlignment::Base)) {
        // Top brings the highest baseline point to the first character's original baseline, Bottom
        // the lowest.
        const float v = vAlignment == TextVAlignment::Top      ? H - U
                        : vAlignment == TextVAlignment::Bottom ? H - L
                                                               : 0.f;
        for (const platform::TextCharInfo& c : info.characterInfo) {
            if (!c.isVisible) continue;
            if (Vec3* p = quadOf(c))
                for (int k = 0; k < 4; ++k) p[k] += Vec3{h, v, 0};
        }
    }
    label->updateVertexData();
}

}  // namespace shell
