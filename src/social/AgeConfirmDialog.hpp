#pragma once
// The age question: each answer button stores the answer in the view
// parameters (nothing reads it in this edition); closing does nothing.

#include "shell/AgeType.hpp"
#include "shell/VelmoraPage.hpp"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace social {

class AgeConfirmDialog : public shell::VelmoraPage {
public:
    using AgeType = shell::AgeType;

    // Adds the dialog, its question and its three answer buttons to a dialog
    // frame (the backdrop object and its panel).
    static AgeConfirmDialog& install(platform::Scene& scene, platform::GameObject& dialog,
                                     platform::GameObject& panel);

    void onClickUnder15() { answer(AgeType::UNDER_15); }
    void onClick16to19() { answer(AgeType::BETWEEN_16_19); }
    void onClickUpper20() { answer(AgeType::UPPER_20); }
    void close() {}
    void pageUpdate() override {}

private:
    void answer(AgeType type);
};

}  // namespace social
