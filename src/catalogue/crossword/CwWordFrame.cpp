/*
 * Builds crossword cells and finds the runs they stand in. The makers fill a cell and append it to
 * its grid's list; branch lays that list out by position and walks outward from the cell to
 * collect its neighbours. hvoGroup keeps those runs and rebuilds them when the grid's size changes
 * or a kept cell has expired. A cell whose grid is gone still answers, with runs of itself alone.
 */
#include "catalogue/crossword/CwWordFrame.hpp"

#include "framework/Exceptions.hpp"
#include "framework/StringUtility.hpp"
#include "platform/ui/Utf8.hpp"

namespace catalogue {

namespace {

// Cells by position, for finding runs; throws for a cell outside the grid.
using RawMatrix = std::array<std::array<CwWordFrame*, kCwRows>, kCwColumns>;

RawMatrix rawMatrix(const CwWordFrameList& cells) {
    RawMatrix m{};
    for (const auto& c : cells) {
        if (!c) continue;
        if (c->x < 0 || c->x >= kCwColumns || c->y < 0 || c->y >= kCwRows)
            throw framework::IndexOutOfRangeException();
        // Of two cells at one position the later in the list wins; positions without a cell stay
        // null, which is what ends a run.
        m[c->x][c->y] = c.get();
    }
    return m;
}

}  // namespace

std::string CwWordFrame::inScriptOf(const std::string& letter, const std::string& answer) {
    using framework::StringUtility;
    const std::u32string a = platform::utf8ToU32(answer);
    if (a.empty()) return letter;
    // The answer's first character alone decides the script; one outside both ranges leaves the
    // letter untouched.
    if (a[0] >= StringUtility::beginKatakana && a[0] <= StringUtility::endKatakana)
        return StringUtility::toKatakana(letter);
    if (a[0] >= StringUtility::beginHiragana && a[0] <= StringUtility::endHiragana)
        return StringUtility::toHiragana(letter);
    return letter;
}

std::string CwWordFrame::firstCharacter(const std::string& text) {
    if (text.empty()) return "";
    const std::u32string chars = platform::utf8ToU32(text);
    std::string out;
    if (!chars.empty()) platform::appendUtf8(out, chars.front());
    return out;
}

std::shared_ptr<CwWordFrame> CwWordFrame::make(const std::string& goalWord, const CwGrid& allWords, int x,
                                               int y) {
    const std::string letter = firstCharacter(goalWord);
    return make(letter, letter, &CwWordFrameState::WORD_FIX, allWords, x, y);
}

std::shared_ptr<CwWordFrame> CwWordFrame::make(const std::string& goalWord, const std::string& nowWord,
                                               const CwGrid& allWords, int x, int y) {
    return make(firstCharacter(goalWord), firstCharacter(nowWord), &CwWordFrameState::WORD_EDITABLE, allWords,
                x, y);
}

std::shared_ptr<CwWordFrame> CwWordFrame::make(const std::string& goalWord, const std::string& nowWord,
                                               const CwWordFrameState* state, const CwGrid& allWords, int x,
                                               int y) {
    // std::make_shared cannot reach the private constructor. Both texts are stored as given here:
    // the cutting to one character happens in the other two overloads.
    std::shared_ptr<CwWordFrame> c(new CwWordFrame());
    c->allWords = allWords;
    c->state = state;
    c->nowWord = nowWord;
    c->goalWord = goalWord;
    c->x = x;
    c->y = y;
    // Growing the list is also what tells the other cells that their kept runs are out of date.
    // With a null grid the cell joins none.
    if (allWords) allWords->push_back(c);
    return c;
}

CwWordFrameList CwWordFrame::branch(bool horizontal) const {
    auto self = std::const_pointer_cast<CwWordFrame>(shared_from_this());
    CwWordFrameList run{self};
    auto grid = allWords.lock();
    if (!grid) return run;
    const RawMatrix m = rawMatrix(*grid);
    // rawMatrix checks the listed cells only, so this cell's own position is checked before it
    // serves as an index.
    if (x < 0 || x >= kCwColumns || y < 0 || y >= kCwRows) throw framework::IndexOutOfRangeException();
    const int limit = horizontal ? kCwColumns : kCwRows;
    const int at = horizontal ? x : y;
    auto cellAt = [&](int i) { return horizontal ? m[i][y] : m[x][i]; };
    CwWordFrameList before;
    // Collected from the nearest cell outward, then inserted in reverse: from x 4 with cells at 2
    // and 3, before is [3, 2] and the run becomes [2, 3, 4].
    for (int i = at - 1; i >= 0 && cellAt(i); --i) before.push_back(cellAt(i)->shared_from_this());
    run.insert(run.begin(), before.rbegin(), before.rend());
    for (int i = at + 1; i < limit && cellAt(i); ++i) run.push_back(cellAt(i)->shared_from_this());
    return run;
}

CwWordFrameList CwWordFrame::horizontalBranch() const {
    return branch(true);
}

CwWordFrameList CwWordFrame::verticalBranch() const {
    return branch(false);
}

std::array<CwWordFrameList, 3> CwWordFrame::hvoGroup() const {
    auto grid = allWords.lock();
    const size_t size = grid ? grid->size() : 0;
    std::array<CwWordFrameList, 3> out;
    bool intact = hvoValid_ && hvoGridSize_ == size;
    if (intact) {
        for (size_t d = 0; d < 3 && intact; ++d) {
            out[d].reserve(hvoCache_[d].size());
            for (const auto& w : hvoCache_[d]) {
                auto c = w.lock();
                if (!c) {
                    intact = false;
                    break;
                }
                out[d].push_back(std::move(c));
            }
        }
    }
    if (intact) return out;
    // Also replaces lists left half filled when a kept cell turned out to have expired.
    out = {horizontalBranch(), verticalBranch(),
           CwWordFrameList{std::const_pointer_cast<CwWordFrame>(shared_from_this())}};
    for (size_t d = 0; d < 3; ++d) hvoCache_[d].assign(out[d].begin(), out[d].end());
    hvoGridSize_ = size;
    hvoValid_ = true;
    return out;
}

bool CwWordFrame::newBranchCreatable() const {
    // A run includes the cell itself, so a size below 2 means no neighbour in that direction.
    return horizontalBranch().size() < 2 || verticalBranch().size() < 2;
}

bool CwWordFrame::horizontalFree() const {
    return horizontalBranch().size() == 1;
}

bool CwWordFrame::verticalFree() const {
    return verticalBranch().size() == 1;
}

std::string CwWordFrame::toLineString() const {
    // A null state is written as editable. A WORD_FIX cell at x 2, y 5 with answer A gives
    // 2:5:f:A.
    const std::string_view letter = state ? state->initialStr : CwWordFrameState::WORD_EDITABLE.initialStr;
    return std::to_string(x) + ":" + std::to_string(y) + ":" + std::string(letter) + ":" + goalWord;
}

CwWordFrameForSave CwWordFrame::asSave() const {
    // WORD_FIX and WORD_EDITABLE both save false here, so the record does not tell them apart.
    return CwWordFrameForSave(nowWord, x, y, state == &CwWordFrameState::WORD_FIX_BY_MOVIE);
}

CwWordFrameForSave CwWordFrame::asSaveAllOpened() const {
    return CwWordFrameForSave(goalWord, x, y, state == &CwWordFrameState::WORD_FIX_BY_MOVIE);
}

}  // namespace catalogue
