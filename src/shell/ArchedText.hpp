#pragma once
// Bends the characters of the label on its object along an arch: each visible
// character is turned to the slope of a curve, and the characters are laid
// one after another along the turned directions, so the line keeps its letter
// spacing and rises and falls like the curve. The quads are rebuilt only in
// frames in which the label changed.

#include "platform/engine/AnimationCurve.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/TextMesh.hpp"

namespace platform {
class Label;
}

namespace shell {

class ArchedText : public platform::Component {
public:
    enum class TextVAlignment { Base = 0, Top = 1, Bottom = 2 };

    platform::HorizontalAlignment hAlignment = platform::HorizontalAlignment::Left;
    // The label on the same object, found when the component is made.
    platform::Ref<platform::Label> textComponent;
    TextVAlignment vAlignment = TextVAlignment::Base;
    // Gives only the slope at each character: an arch rising to 0.25 in the middle.
    platform::AnimationCurve vertexCurve = defaultCurve();

    static platform::AnimationCurve defaultCurve();
    // Rebuilds the straight quads and bends them.
    void UpdateCurveMesh();

protected:
    void awake() override;
    void update() override;
    void visitRefs(platform::RefVisitor& v) override { v(textComponent); }
};

}  // namespace shell
