#pragma once
// One cell of the crossword grid. A grid is the list of its cells in creation
// order; each cell knows its grid and finds its runs (the cells next to it in
// its row and column) from it.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/crossword/CwWordFrameForSave.hpp"
#include "catalogue/crossword/CwWordFrameState.hpp"
#include "catalogue/crossword/CwWordOkNgType.hpp"

namespace catalogue {

// The grid's columns and rows.
inline constexpr int kCwColumns = 8;
inline constexpr int kCwRows = 12;

class CwWordFrame;
using CwWordFrameList = std::vector<std::shared_ptr<CwWordFrame>>;
// A grid: the cells in the order they were made.
using CwGrid = std::shared_ptr<CwWordFrameList>;

class CwWordFrame : public std::enable_shared_from_this<CwWordFrame> {
public:
    // Each maker appends the new cell to the grid. Letters are cut to their
    // first character (a whole code point).

    // An opened cell: the answer is shown.
    static std::shared_ptr<CwWordFrame> make(const std::string& goalWord, const CwGrid& allWords, int x,
                                             int y);
    // A cell the player fills.
    static std::shared_ptr<CwWordFrame> make(const std::string& goalWord, const std::string& nowWord,
                                             const CwGrid& allWords, int x, int y);
    static std::shared_ptr<CwWordFrame> make(const std::string& goalWord, const std::string& nowWord,
                                             const CwWordFrameState* state, const CwGrid& allWords, int x,
                                             int y);

    // The grid; weak, as the grid holds its cells.
    std::weak_ptr<CwWordFrameList> allWords;
    const CwWordFrameState* state = &CwWordFrameState::WORD_EDITABLE;
    // The letter now in the cell, "" when empty.
    std::string nowWord;
    // The answer letter.
    std::string goalWord;
    int x = 0;
    int y = 0;
    // The results of the horizontal (0) and vertical (1) word that begins at this cell.
    std::array<const CwWordOkNgType*, 2> okngTypes{&CwWordOkNgType::UNDEFINED, &CwWordOkNgType::UNDEFINED};

    bool fix() const { return state && state->fix; }
    // The letter as the grid draws it: in the script of the answer, so a
    // hiragana typed where the answer is katakana shows as katakana.
    std::string shownWord() const { return inScriptOf(nowWord, goalWord); }
    // The cells of this cell's row run, left to right; of its column run, top to bottom.
    CwWordFrameList horizontalBranch() const;
    CwWordFrameList verticalBranch() const;
    // [row run, column run, the cell alone]; found once and kept until the
    // grid gains cells.
    std::array<CwWordFrameList, 3> hvoGroup() const;
    // Not a crossing: one of its runs is the cell alone.
    bool newBranchCreatable() const;
    bool horizontalFree() const;
    bool verticalFree() const;

    // "x:y:state letter:answer".
    std::string toLineString() const;
    CwWordFrameForSave asSave() const;
    CwWordFrameForSave asSaveAllOpened() const;

    // letter turned to katakana when answer is katakana, to hiragana when it is
    // hiragana; otherwise letter as it is.
    static std::string inScriptOf(const std::string& letter, const std::string& answer);
    // The first character of a text, a whole code point; "" for "".
    static std::string firstCharacter(const std::string& text);

private:
    CwWordFrame() = default;
    CwWordFrameList branch(bool horizontal) const;

    // The runs hold their cells weakly, or a cell would keep itself alive.
    mutable std::array<std::vector<std::weak_ptr<CwWordFrame>>, 3> hvoCache_;
    // The grid's size when the runs were found: cells only join a grid, so a
    // grid of another size may have longer runs.
    mutable size_t hvoGridSize_ = 0;
    mutable bool hvoValid_ = false;
};

}  // namespace catalogue
