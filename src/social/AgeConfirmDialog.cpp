/*
 * Builds the age question inside a dialog frame it is given and records the player's choice.
 * install adds the component, the question and a row of three buttons; each button calls its own
 * click method, and all three end in answer, which writes the chosen type into the shared view
 * parameters.
 */
#include "social/AgeConfirmDialog.hpp"

#include <algorithm>

#include "framework/Lstring.hpp"
#include "framework/QodSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/ViewParam.hpp"

namespace social {

using framework::Lstrings;

AgeConfirmDialog& AgeConfirmDialog::install(platform::Scene& scene, platform::GameObject& dialog,
                                            platform::GameObject& panel) {
    AgeConfirmDialog& d = dialog.addComponent<AgeConfirmDialog>();
    const platform::Vec2 size = panel.transform().size();
    shell::shellLabel(scene, &panel, "Question", Lstrings::en("年齢を教えてください。", "How old are you?"),
                      {0, 30}, {size.x - 40, 60}, 24);
    framework::QodSystem* qod = scene.findComponentWithTag<framework::QodSystem>("QodSystem");
    struct Answer {
        const char* name;
        framework::Lstring caption;
        void (AgeConfirmDialog::*click)();
    };
    const Answer answers[] = {
        {"Under15Button", Lstrings::en("15歳以下", "15 or under"), &AgeConfirmDialog::onClickUnder15},
        {"From16To19Button", Lstrings::en("16〜19歳", "16 to 19"), &AgeConfirmDialog::onClick16to19},
        {"Upper20Button", Lstrings::en("20歳以上", "20 or over"), &AgeConfirmDialog::onClickUpper20},
    };
    // The 80 is two gaps of 20 between the buttons and a margin of 20 at each side. A panel 500
    // wide gives (500 - 80) / 3 = 140, with centres at -160, 0 and 160; from 560 up the width
    // stays at 160.
    const float width = std::min(160.f, (size.x - 80) / 3);
    for (int i = 0; i < 3; ++i) {
        const Answer& a = answers[i];
        // click is captured by value because the answers array is gone once install returns.
        shell::shellButton(scene, &panel, a.name, a.caption, {(i - 1) * (width + 20), -size.y / 2 + 46},
                           {width, 52}, qod)
            .button.onClick.addListener([&d, click = a.click] { (d.*click)(); });
    }
    return d;
}

// Without view parameters the answer is dropped.
void AgeConfirmDialog::answer(AgeType type) {
    if (viewParam) viewParam->ageType = type;
}

}  // namespace social
