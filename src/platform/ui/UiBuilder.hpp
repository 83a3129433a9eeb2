#pragma once
// Builds common UI nodes in code: each call makes a scene object under a
// parent, placed by its centre (logical units, y up, relative to the
// parent's centre) and size, with the components of that kind of node.

#include <string>

#include "platform/engine/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Toggle.hpp"

namespace platform {

struct ButtonParts {
    GameObject& object;
    Button& button;
    Image& image;
    Label& label;
};

struct InputParts {
    GameObject& object;
    InputField& field;
    Label& text;
    Label& placeholder;
};

struct ScrollParts {
    GameObject& object;
    ScrollView& scroll;
    GameObject& content;
};

class UiBuilder {
public:
    // A plain node; parent null puts it at the scene root.
    static GameObject& node(Scene& scene, GameObject* parent, std::string name, Vec2 centre, Vec2 size);
    // A node that fills its parent (optionally inset on every side).
    static GameObject& fill(Scene& scene, GameObject* parent, std::string name, float inset = 0);
    static Image& panel(Scene& scene, GameObject* parent, std::string name, Vec2 centre, Vec2 size,
                        Color color, float cornerRadius = 0);
    static Label& label(Scene& scene, GameObject* parent, std::string name, std::string text, Vec2 centre,
                        Vec2 size, float fontSize, Color color = Color::white,
                        TextAnchor align = TextAnchor::MiddleCenter);
    static ButtonParts button(Scene& scene, GameObject* parent, std::string name, std::string text,
                              Vec2 centre, Vec2 size, Color face, Color textColor = Color::white,
                              float fontSize = 24);
    static InputParts inputField(Scene& scene, GameObject* parent, std::string name, Vec2 centre, Vec2 size,
                                 std::string placeholder, float fontSize = 24);
    static Slider& slider(Scene& scene, GameObject* parent, std::string name, Vec2 centre, Vec2 size);
    static Toggle& toggle(Scene& scene, GameObject* parent, std::string name, Vec2 centre, Vec2 size);
    // A clipped, vertically scrolling viewport whose content is anchored at
    // its top and as wide as the viewport; set the content's height.
    static ScrollParts scrollView(Scene& scene, GameObject* parent, std::string name, Vec2 centre, Vec2 size);
};

}  // namespace platform
