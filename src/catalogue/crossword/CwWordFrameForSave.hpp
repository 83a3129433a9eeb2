#pragma once
// One cell of a crossword play as the resume record keeps it.

#include <string>

#include "framework/Json.hpp"

namespace catalogue {

class CwWordFrameForSave : public framework::JsonRecord {
public:
    CwWordFrameForSave() = default;
    CwWordFrameForSave(std::string nowWord, int x, int y, bool movieFixed)
        : nowWord(std::move(nowWord)), crossWordFieldX(x), crossWordFieldY(y), movieFixed(movieFixed) {}

    // The letter the player had in the cell.
    std::string nowWord;
    int crossWordFieldX = 0;
    int crossWordFieldY = 0;
    // The letter was revealed through an advertisement.
    bool movieFixed = false;

    void fields(framework::JsonIO& io) override {
        io("nowWord", nowWord);
        io("crossWordFieldX", crossWordFieldX);
        io("crossWordFieldY", crossWordFieldY);
        io("movieFixed", movieFixed);
    }
};

}  // namespace catalogue
