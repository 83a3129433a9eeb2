/*
 * Assembles the shell's widgets from UiBuilder pieces and adds the components that give them
 * behaviour. A caption is given twice: as a plain string when the label is made, and as the
 * Lstring on its BilingualLabel. dialogFrame nests everything under the backdrop, so switching
 * that one object shows or hides the whole dialog.
 */
#include "shell/ShellWidgets.hpp"

#include <utility>

#include "framework/QodSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "shell/BilingualLabel.hpp"
#include "shell/ButtonAudioCreator.hpp"
#include "shell/KeyCommands.hpp"

namespace shell {

using framework::Lstring;
using platform::Color;
using platform::GameObject;
using platform::Scene;
using platform::TextAnchor;
using platform::Transform;
using platform::UiBuilder;
using platform::Vec2;

namespace {
constexpr float W = Transform::kScreenWidth;
constexpr float H = Transform::kScreenHeight;
}  // namespace

platform::Label& shellLabel(Scene& scene, GameObject* parent, std::string name, const Lstring& text,
                            Vec2 centre, Vec2 size, float fontSize, Color color, TextAnchor align) {
    platform::Label& label = UiBuilder::label(scene, parent, std::move(name), text.toString(), centre, size,
                                              fontSize, color, align);
    label.gameObject().addComponent<BilingualLabel>().text = text;
    return label;
}

platform::ButtonParts shellButton(Scene& scene, GameObject* parent, std::string name, const Lstring& caption,
                                  Vec2 centre, Vec2 size, framework::QodSystem* qod) {
    auto parts = UiBuilder::button(scene, parent, std::move(name), caption.toString(), centre, size,
                                   ShellStyle::button, Color::white, 22);
    parts.label.gameObject().addComponent<BilingualLabel>().text = caption;
    parts.object.addComponent<ButtonAudioCreator>().QOD = qod;
    return parts;
}

DialogFrame dialogFrame(Scene& scene, GameObject* parent, std::string name, const Lstring& title, Vec2 size) {
    platform::Image& backdrop =
        UiBuilder::panel(scene, parent, std::move(name), {0, 0}, {W, H}, ShellStyle::backdrop);
    GameObject& object = backdrop.gameObject();
    object.addComponent<DialogKeys>();
    // Made before the panel so that it lies beneath it; the extra 8 units show as a border of 4 on
    // each side.
    UiBuilder::panel(scene, &object, "Frame", {0, 0}, {size.x + 8, size.y + 8}, ShellStyle::panelFrame, 18);
    GameObject& panel =
        UiBuilder::panel(scene, &object, "Panel", {0, 0}, size, ShellStyle::panel, 14).gameObject();
    // For a panel 300 high the title's centre is at 116 and its 44 units reach up to 138, which is
    // 12 below the top edge at 150.
    shellLabel(scene, &panel, "Title", title, {0, size.y / 2 - 34}, {size.x - 40, 44}, 28, ShellStyle::bar);
    // The dialog starts switched off; the caller opens it through the returned object.
    object.setActive(false);
    return {object, panel};
}

}  // namespace shell
