#pragma once
// Keeps the label on its object showing a Japanese-English text in the current
// locale; for the shell's own frames, whose texts are not rows of the string table.

#include "framework/Lstring.hpp"
#include "platform/engine/Component.hpp"

namespace framework {
class Locale;
}

namespace shell {

class BilingualLabel : public platform::Component {
public:
    framework::Lstring text;

    // Writes the text now, whatever the locale was.
    void apply();

protected:
    void onEnable() override { apply(); }
    void lateUpdate() override;

private:
    const framework::Locale* shown_ = nullptr;
};

}  // namespace shell
