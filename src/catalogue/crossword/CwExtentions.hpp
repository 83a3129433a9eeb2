#pragma once
// Operations on crossword grids: finding cells and words, converting cells
// for stage lines and resume records, checking a grid against its category's
// words, and laying new words (the generator's placement).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/crossword/CwLinePattern.hpp"
#include "catalogue/crossword/CwWordFrame.hpp"
#include "framework/Map.hpp"

namespace catalogue {

class AppStageCategory;
class AppStageGenre;

// The cells of a grid by position, [x][y]; null where there is no cell.
using CwMatrix = std::array<std::array<std::shared_ptr<CwWordFrame>, kCwRows>, kCwColumns>;
// The words of a grid: [0] the horizontal, [1] the vertical ones, each from
// its first cell to its cells, in the order the first cells were met.
using CwWordGroups = std::array<framework::Map<std::shared_ptr<CwWordFrame>, CwWordFrameList>, 2>;

class CwExtentions {
public:
    CwExtentions() = delete;

    // Throws IndexOutOfRangeException for a cell outside the grid; a later
    // cell at a position replaces an earlier one.
    [[nodiscard]] static CwMatrix asMatrix(const CwWordFrameList& cells);
    // None outside the grid; otherwise the first cell at the position, or none.
    [[nodiscard]] static std::shared_ptr<CwWordFrame> getPosOf(const CwWordFrameList& cells, int x, int y);
    // The first cell at the position, or none.
    [[nodiscard]] static std::shared_ptr<CwWordFrame> identifyFrame(const CwWordFrameList& cells, int x,
                                                                    int y);
    [[nodiscard]] static CwWordFrameList getHorizontalLine(const CwWordFrameList& cells, int y);
    [[nodiscard]] static CwWordFrameList getVerticalLine(const CwWordFrameList& cells, int x);

    // The words: every run of two or more cells.
    [[nodiscard]] static CwWordGroups extractWordFrameGroups(const CwWordFrameList& cells);
    [[nodiscard]] static int wordFrameGroupNum(const CwWordFrameList& cells);
    // The run's letters joined; "" as soon as one cell is missing or empty.
    [[nodiscard]] static std::string nowWordConvertToString(const CwWordFrameList& run);
    [[nodiscard]] static std::string goalWordConvertToString(const CwWordFrameList& run);

    [[nodiscard]] static std::vector<CwWordFrameForSave> convertForSave(const CwWordFrameList& cells);
    [[nodiscard]] static std::vector<CwWordFrameForSave> convertForSaveAllOpened(
        const CwWordFrameList& cells);
    // "memberKey,cell*cell*...".
    [[nodiscard]] static std::string convertToStageString(const CwWordFrameList& cells,
                                                          const std::string& memberKey);
    // The cells that are not opened.
    [[nodiscard]] static int notOpenNum(const CwWordFrameList& cells);
    // The share of opened cells; 0 without cells.
    [[nodiscard]] static float openRate(const CwWordFrameList& cells);

    // Every run, read from its answer letters, is one of the category's words
    // (its added words do not count). Marks each word's first cell.
    [[nodiscard]] static bool wordExistsCheck(const CwWordFrameList& cells, const AppStageCategory* category);
    [[nodiscard]] static bool wordExistsCheck(const CwWordGroups& words, const AppStageCategory* category);
    // The first loaded genre of exactly that name, else the "other" genre.
    [[nodiscard]] static std::shared_ptr<AppStageGenre> suggestGenre(const std::string& genreString);

    // ---- placement

    // Adds an opened cell for each letter of the word from (startX, y) where
    // there is no cell yet; existing cells stay.
    static void horizontalNew(const CwGrid& cells, const std::string& word, int startX, int y);
    static void verticalNew(const CwGrid& cells, const std::string& word, int x, int startY);
    // The leftmost column from which the word fits in row y, or -1: each
    // letter lands on a cell of the same (normalised) letter, or on an empty
    // position with no cell above or below it, and on at least one cell.
    [[nodiscard]] static int horizontalAdjustIndex(const CwWordFrameList& cells, const std::string& word,
                                                   int y);
    [[nodiscard]] static int verticalAdjustIndex(const CwWordFrameList& cells, const std::string& word,
                                                 int x);
    // The word laid at its fitting place. Throws IllegalStateException when it fits nowhere.
    static void horizontalAdjustNew(const CwGrid& cells, const std::string& word, int y);
    static void verticalAdjustNew(const CwGrid& cells, const std::string& word, int x);
    // What a word laid across row y (column x) must match, one pattern per way
    // it can meet the line's letters. The last column and row take no part.
    [[nodiscard]] static std::vector<CwLinePattern> createHorizontalRegex(const CwWordFrameList& cells,
                                                                          int y);
    [[nodiscard]] static std::vector<CwLinePattern> createVerticalRegex(const CwWordFrameList& cells, int x);

    // The word as the checks compare it: kana normalised, as code points.
    [[nodiscard]] static std::u32string normalised(const std::string& word);
    // The cell's answer as the checks compare it; 0 for a cell without a letter.
    [[nodiscard]] static char32_t normalisedLetter(const CwWordFrame& cell);
    // The fitting place of an already normalised word in a row or column.
    [[nodiscard]] static int adjustIndex(const CwWordFrameList& cells, std::u32string_view word,
                                         bool horizontal, int line);
    [[nodiscard]] static std::vector<CwLinePattern> linePatterns(const CwWordFrameList& cells,
                                                                 bool horizontal, int line);
};

}  // namespace catalogue
