#pragma once
// Pieces of scripts for the app's main road, to be joined: a new player from
// the title to the main menu, a returning one, the way to the stage select of
// the official category, and built-in stage 01 solved to its clear menu.

#include <string>

namespace e2e {

// The title, the terms, the name "hanako" and the rules, up to the main menu.
inline std::string newPlayerToMainMenu() {
    return "waitfor StartButton 1200\n"
           "wait 40\n"
           "tap StartButton\n"
           "waitfor agreement_dialog 120\n"
           "wait 10\n"
           "tap CloseButton\n"
           "waitfor UserNameInput 60\n"
           "tap UserNameInput\n"
           "type hanako\n"
           "tap ConfirmButton\n"
           "waitfor CompleteButton 30\n"
           "tap CompleteButton\n"
           "waitfor RuleButton01 120\n"
           "wait 60\n"
           "tap RuleButton01\n"
           "tap RuleButton02\n"
           "tap RuleButton03\n"
           "wait 30\n";
}

// A returning player's title, up to the main menu after its first redraw.
inline std::string returningPlayerToMainMenu() {
    return "waitfor StartButton 1200\n"
           "wait 40\n"
           "tap StartButton\n"
           "waitfor StageButton 120\n"
           "wait 60\n";
}

// From the main menu to the category list.
inline std::string mainMenuToCategoryList() {
    return "tap StageButton\n"
           "waitfor CategoryIconCard 120\n"
           "wait 30\n";
}

// From the category list to the official category's stage select.
inline std::string categoryListToStageSelect() {
    return "tap CategoryIconCard\n"
           "waitfor goButton 60\n"
           "wait 20\n";
}

// From the stage select, stage 01 played to its clear menu, ending the moment it shows.
inline std::string solveStage01() {
    return "tap goButton\n"
           "waitfor MenuButton 120\n"
           "wait 30\n"
           // The column word through cell (4, 3): インドネシア fills both open cells.
           "tap 220 168\n"
           "wait 3\n"
           "tap 745 300\n"
           "type indoneshia\n"
           "key return\n"
           "waitfor ShareButton 300\n";
}

}  // namespace e2e
