#pragma once
// Pieces of scripts for the app's main road, to be joined: a new player from
// the title to the main menu, a returning one, the way to the stage select of
// the official category, and built-in stage 01 solved to its clear menu.

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

// From the stage select, the stage of a stage line ("01,x:y:state:letter*...")
// solved to its clear menu: for every cell that is not given and not yet
// filled, its row word (or, where its row has none, its column word) typed
// into the matching input.
inline std::string solveStageLine(const std::string& stageLine) {
    struct Cell {
        int x, y;
        bool given;
        std::string letter;
    };
    std::vector<Cell> cells;
    std::stringstream pieces(stageLine.substr(stageLine.find(',') + 1));
    for (std::string piece; std::getline(pieces, piece, '*');) {
        std::vector<std::string> parts;
        std::stringstream fields(piece);
        for (std::string f; std::getline(fields, f, ':');) parts.push_back(f);
        if (parts.size() >= 4)
            cells.push_back({std::stoi(parts[0]), std::stoi(parts[1]), parts[2] == "f", parts[3]});
    }
    auto at = [&](int x, int y) -> const Cell* {
        for (const auto& c : cells)
            if (c.x == x && c.y == y) return &c;
        return nullptr;
    };
    std::set<std::pair<int, int>> filled;
    // The run through (x, y) along (dx, dy) as a word, marking its cells
    // filled; empty when the run is a single cell.
    auto run = [&](int x, int y, int dx, int dy) {
        while (at(x - dx, y - dy)) x -= dx, y -= dy;
        std::string word;
        std::vector<std::pair<int, int>> covered;
        for (; at(x, y); x += dx, y += dy) {
            word += at(x, y)->letter;
            covered.emplace_back(x, y);
        }
        if (covered.size() < 2) return std::string();
        filled.insert(covered.begin(), covered.end());
        return word;
    };
    // Cell centres on the 960 x 540 screen: the grid is centred at (200, 270),
    // its cells 40.96 px apart.
    auto pixel = [](int x, int y) {
        return std::to_string(static_cast<int>(200 + (x - 3.5) * 40.96)) + " " +
               std::to_string(static_cast<int>(270 + (y - 5.5) * 40.96));
    };
    std::string script = "tap goButton\nwaitfor MenuButton 120\nwait 30\n";
    for (const auto& c : cells) {
        if (c.given || filled.count({c.x, c.y})) continue;
        std::string word = run(c.x, c.y, 1, 0);
        const bool row = !word.empty();
        if (!row) word = run(c.x, c.y, 0, 1);
        script += "tap " + pixel(c.x, c.y) + "\nwait 3\n";
        script += row ? "tap 745 235\n" : "tap 745 300\n";
        script += "type " + word + "\nkey return\nwait 3\n";
    }
    return script + "waitfor ShareButton 300\n";
}

}  // namespace e2e
