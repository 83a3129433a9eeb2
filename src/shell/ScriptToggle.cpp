/*
 * Keeps a text field's romaji flag and the switch's caption in step. The flag lives on the field:
 * toggle and reset write it there, then show reads it back into the caption. build wires the press
 * to toggle and does a first reset.
 */
#include "shell/ScriptToggle.hpp"

#include "framework/Const.hpp"
#include "framework/Locale.hpp"
#include "framework/QodSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Label.hpp"
#include "shell/ButtonAudioCreator.hpp"
#include "shell/ShellWidgets.hpp"

namespace shell {

void ScriptToggle::toggle() {
    platform::InputField* f = field.get();
    if (!f) return;
    f->romaji = !f->romaji;
    show();
    // The press took the keyboard from the field; typing goes on there.
    if (auto* es = platform::EventSystem::of(scene())) es->select(&f->gameObject());
}

void ScriptToggle::reset() {
    // Locales are compared by address, so every locale but the EN object turns the romaji flag on.
    if (platform::InputField* f = field.get())
        f->romaji = framework::Const::locale() != &framework::Locale::EN;
    show();
}

void ScriptToggle::show() {
    platform::InputField* f = field.get();
    platform::Label* l = caption.get();
    if (!f || !l) return;
    const char* text = f->romaji ? "かな" : "ABC";
    if (l->text() != text) l->setText(text);
}

ScriptToggle& ScriptToggle::build(platform::Scene& scene, platform::GameObject* parent,
                                  platform::InputField& field, platform::Vec2 centre,
                                  framework::QodSystem* qod) {
    field.kind = platform::InputKind::Text;
    auto parts = platform::UiBuilder::button(scene, parent, "ScriptToggle", "かな", centre, {64, 40},
                                             ShellStyle::bar, platform::Color::white, 18);
    parts.object.addComponent<ButtonAudioCreator>().QOD = qod;
    auto& toggle = parts.object.addComponent<ScriptToggle>();
    toggle.field = &field;
    toggle.caption = &parts.label;
    // The listener holds a handle, not the bare pointer, so a press after the component is gone
    // does nothing.
    parts.button.onClick.addListener([self = platform::Ref<ScriptToggle>(&toggle)] {
        if (self) self->toggle();
    });
    // An onEnable that runs before field and caption are set finds them null and changes nothing,
    // so the script is set here.
    toggle.reset();
    return toggle;
}

}  // namespace shell
