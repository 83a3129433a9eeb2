/*
 * Works on a crossword grid held as a list of cells: lays words, finds where a word fits, splits
 * the grid into runs, checks these against a category's words and writes the grid as a stage line.
 * Placement takes two steps: linePatterns describes what a line accepts, so many words can be
 * tested against it, then adjustIndex finds the start for one word and horizontalNew or
 * verticalNew lays it. Matching compares normalised letters, while laying writes the letters of
 * the word as given.
 */
#include "catalogue/crossword/CwExtentions.hpp"

#include "catalogue/AppStageCategory.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "framework/Exceptions.hpp"
#include "framework/StringUtility.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/ui/Utf8.hpp"

namespace catalogue {

namespace T = framework::Tamvoks;
using framework::StringUtility;

namespace {

bool inGrid(int x, int y) {
    return x >= 0 && x < kCwColumns && y >= 0 && y < kCwRows;
}

// The cell at a position of a line: (t, line) of a row, (line, t) of a column.
const std::shared_ptr<CwWordFrame>& at(const CwMatrix& m, bool horizontal, int line, int t) {
    // Positions outside the grid read as empty, so callers can look one line past the edge. The
    // null is static because a reference to it is returned.
    static const std::shared_ptr<CwWordFrame> none;
    const int x = horizontal ? t : line;
    const int y = horizontal ? line : t;
    return inGrid(x, y) ? m[x][y] : none;
}

// A cell beside the line at position t (above or below a row, left or right of a column).
bool sideNeighbour(const CwMatrix& m, bool horizontal, int line, int t) {
    return at(m, horizontal, line - 1, t) || at(m, horizontal, line + 1, t);
}

std::string runText(const CwWordFrameList& run, bool now) {
    std::string out;
    for (const auto& c : run) {
        // One missing cell or letter makes the whole text empty instead of giving a shortened
        // word; wordExistsCheck then reports the run as NOT_FILLED.
        if (!c) return "";
        const std::string& letter = now ? c->nowWord : c->goalWord;
        if (letter.empty()) return "";
        out += letter;
    }
    return out;
}

void lay(const CwGrid& cells, const std::string& word, int startX, int startY, bool horizontal) {
    if (!cells) throw framework::ArgumentNullException("cells");
    const std::u32string chars = platform::utf8ToU32(word);
    const int n = static_cast<int>(chars.size());
    const int endX = horizontal ? startX + n - 1 : startX;
    const int endY = horizontal ? startY : startY + n - 1;
    // A straight word is inside when both its ends are: 4 letters from 2 end at 5. This is tested
    // before a cell is made, so a word that does not fit leaves the grid as it was. An empty word
    // passes and lays nothing.
    if (n > 0 && (!inGrid(startX, startY) || !inGrid(endX, endY)))
        throw framework::ArgumentException("the word does not fit inside the grid");
    const CwMatrix before = CwExtentions::asMatrix(*cells);
    for (int i = 0; i < n; ++i) {
        const int x = horizontal ? startX + i : startX;
        const int y = horizontal ? startY : startY + i;
        // A filled cell is kept and its letter is not compared, so the caller must already know
        // that the word agrees with it, as a start from adjustIndex ensures.
        if (before[x][y]) continue;
        std::string letter;
        platform::appendUtf8(letter, chars[i]);
        CwWordFrame::make(letter, cells, x, y);
    }
}

}  // namespace

CwMatrix CwExtentions::asMatrix(const CwWordFrameList& cells) {
    CwMatrix m{};
    for (const auto& c : cells) {
        if (!c) continue;
        if (!inGrid(c->x, c->y)) throw framework::IndexOutOfRangeException();
        // If two cells share a position, the later one in the list wins here, while identifyFrame
        // returns the earlier one.
        m[c->x][c->y] = c;
    }
    return m;
}

std::shared_ptr<CwWordFrame> CwExtentions::getPosOf(const CwWordFrameList& cells, int x, int y) {
    if (!inGrid(x, y)) return nullptr;
    return identifyFrame(cells, x, y);
}

std::shared_ptr<CwWordFrame> CwExtentions::identifyFrame(const CwWordFrameList& cells, int x, int y) {
    for (const auto& c : cells)
        if (c && c->x == x && c->y == y) return c;
    return nullptr;
}

// The cells keep the order of the list, which need not be their order along the row. The same
// holds for getVerticalLine.
CwWordFrameList CwExtentions::getHorizontalLine(const CwWordFrameList& cells, int y) {
    CwWordFrameList out;
    for (const auto& c : cells)
        if (c && c->y == y) out.push_back(c);
    return out;
}

CwWordFrameList CwExtentions::getVerticalLine(const CwWordFrameList& cells, int x) {
    CwWordFrameList out;
    for (const auto& c : cells)
        if (c && c->x == x) out.push_back(c);
    return out;
}

CwWordGroups CwExtentions::extractWordFrameGroups(const CwWordFrameList& cells) {
    CwWordGroups groups;
    std::vector<std::array<CwWordFrameList, 3>> runs;
    runs.reserve(cells.size());
    // Null cells get empty lists, which are dropped below together with the other runs shorter
    // than two cells.
    for (const auto& c : cells) runs.push_back(c ? c->hvoGroup() : std::array<CwWordFrameList, 3>{});
    for (size_t d = 0; d < 2; ++d) {
        for (const auto& r : runs) {
            const CwWordFrameList& run = r[d];
            if (run.size() < 2) continue;
            // Keyed by the run's first cell, so a run that several of its cells report is stored
            // once: a word of four cells counts as one group, not four.
            if (!groups[d].containsKey(run.front())) groups[d].set(run.front(), run);
        }
    }
    return groups;
}

int CwExtentions::wordFrameGroupNum(const CwWordFrameList& cells) {
    const CwWordGroups g = extractWordFrameGroups(cells);
    return static_cast<int>(g[0].size() + g[1].size());
}

std::string CwExtentions::nowWordConvertToString(const CwWordFrameList& run) {
    return runText(run, true);
}

std::string CwExtentions::goalWordConvertToString(const CwWordFrameList& run) {
    return runText(run, false);
}

std::vector<CwWordFrameForSave> CwExtentions::convertForSave(const CwWordFrameList& cells) {
    std::vector<CwWordFrameForSave> out;
    for (const auto& c : cells)
        if (c) out.push_back(c->asSave());
    return out;
}

std::vector<CwWordFrameForSave> CwExtentions::convertForSaveAllOpened(const CwWordFrameList& cells) {
    std::vector<CwWordFrameForSave> out;
    for (const auto& c : cells)
        if (c) out.push_back(c->asSaveAllOpened());
    return out;
}

std::string CwExtentions::convertToStageString(const CwWordFrameList& cells, const std::string& memberKey) {
    std::string line = memberKey + ",";
    // A flag rather than the index, because a null entry may come first in the list. Key "08" with
    // cells written as a and b gives "08,a*b".
    bool first = true;
    for (const auto& c : cells) {
        if (!c) continue;
        if (!first) line += "*";
        line += c->toLineString();
        first = false;
    }
    return line;
}

int CwExtentions::notOpenNum(const CwWordFrameList& cells) {
    int n = 0;
    for (const auto& c : cells)
        if (c && !c->fix()) ++n;
    return n;
}

float CwExtentions::openRate(const CwWordFrameList& cells) {
    // Null entries count in the divisor but not as opened. 3 fixed cells in a list of 12 give
    // 0.25; an empty list gives 0 instead of a division by zero.
    if (cells.empty()) return 0;
    int opened = 0;
    for (const auto& c : cells)
        if (c && c->fix()) ++opened;
    return static_cast<float>(opened) / static_cast<float>(cells.size());
}

bool CwExtentions::wordExistsCheck(const CwWordFrameList& cells, const AppStageCategory* category) {
    return wordExistsCheck(extractWordFrameGroups(cells), category);
}

bool CwExtentions::wordExistsCheck(const CwWordGroups& words, const AppStageCategory* category) {
    // With a null category, or one that is not a crossword category, cw is null and each filled
    // run is judged NG.
    const auto* cw = dynamic_cast<const CwStageCategory*>(category);
    // There is no early exit on a failure, because the loop also writes a result into the first
    // cell of each run. A grid without runs passes.
    bool all = true;
    for (size_t d = 0; d < 2; ++d) {
        for (const auto& [head, word] : words[d]) {
            const std::string goal = goalWordConvertToString(word);
            // NG stands unless a test below replaces it. The search text has a ";" on both sides
            // so that only whole words count: "ab" is not found in ";abc;".
            const CwWordOkNgType* result = &CwWordOkNgType::NG;
            if (goal.empty())
                result = &CwWordOkNgType::NOT_FILLED;
            else if (cw && cw->wordsHiragana().find(";" + StringUtility::convertKanaAndRepete(goal) + ";") !=
                               std::string::npos)
                result = &CwWordOkNgType::OK;
            head->okngTypes[d] = result;
            if (result != &CwWordOkNgType::OK) all = false;
        }
    }
    return all;
}

std::shared_ptr<AppStageGenre> CwExtentions::suggestGenre(const std::string& genreString) {
    for (const auto& g : AppStageCategory::stageGenres)
        if (g && (g->genreNameJpn == genreString || g->genreNameEng == genreString)) return g;
    return AppStageGenre::otherGenre();
}

// ---------------------------------------------------------------- placement

std::u32string CwExtentions::normalised(const std::string& word) {
    return platform::utf8ToU32(StringUtility::convertKanaAndRepete(word));
}

char32_t CwExtentions::normalisedLetter(const CwWordFrame& cell) {
    const std::u32string n = normalised(cell.goalWord);
    // Only the first code point counts; a cell whose letter normalises to nothing gives 0.
    return n.empty() ? 0 : n.front();
}

void CwExtentions::horizontalNew(const CwGrid& cells, const std::string& word, int startX, int y) {
    lay(cells, word, startX, y, true);
}

void CwExtentions::verticalNew(const CwGrid& cells, const std::string& word, int x, int startY) {
    lay(cells, word, x, startY, false);
}

int CwExtentions::adjustIndex(const CwWordFrameList& cells, std::u32string_view word, bool horizontal,
                              int line) {
    const int n = static_cast<int>(word.size());
    const int limit = horizontal ? kCwColumns : kCwRows;
    if (n == 0 || line < 0 || line >= (horizontal ? kCwRows : kCwColumns)) return -1;
    const CwMatrix m = asMatrix(cells);
    // Starts are tried in rising order and the first that works is returned. A word longer than
    // the line never enters the loop and gives -1.
    for (int s = 0; s + n <= limit; ++s) {
        bool fits = true;
        // Set when the word covers a filled cell. Without it a word could lie apart from the rest:
        // with only b at index 4, "abc" also fits the empty cells from 0, but the answer is 3,
        // where its b meets the laid one.
        bool held = false;
        for (int j = 0; j < n && fits; ++j) {
            const auto& c = at(m, horizontal, line, s + j);
            if (c) {
                fits = normalisedLetter(*c) == word[j];
                held = true;
            } else {
                // An empty cell with a neighbour beside the line is refused, because a letter
                // there would also lengthen or form a run across the line.
                fits = !sideNeighbour(m, horizontal, line, s + j);
            }
        }
        if (fits && held) return s;
    }
    return -1;
}

int CwExtentions::horizontalAdjustIndex(const CwWordFrameList& cells, const std::string& word, int y) {
    return adjustIndex(cells, normalised(word), true, y);
}

int CwExtentions::verticalAdjustIndex(const CwWordFrameList& cells, const std::string& word, int x) {
    return adjustIndex(cells, normalised(word), false, x);
}

void CwExtentions::horizontalAdjustNew(const CwGrid& cells, const std::string& word, int y) {
    // A null grid takes the same path as a word without a place: both end in the exception and
    // nothing is laid.
    const int s = cells ? horizontalAdjustIndex(*cells, word, y) : -1;
    if (s < 0) throw framework::IllegalStateException(T::format("adjX 特定失敗 [word={0}, y={1}]", word, y));
    horizontalNew(cells, word, s, y);
}

void CwExtentions::verticalAdjustNew(const CwGrid& cells, const std::string& word, int x) {
    const int s = cells ? verticalAdjustIndex(*cells, word, x) : -1;
    if (s < 0) throw framework::IllegalStateException(T::format("adjY 特定失敗 [word={0}, x={1}]", word, x));
    verticalNew(cells, word, x, s);
}

std::vector<CwLinePattern> CwExtentions::linePatterns(const CwWordFrameList& cells, bool horizontal,
                                                      int line) {
    std::vector<CwLinePattern> out;
    if (line < 0 || line >= (horizontal ? kCwRows : kCwColumns)) return out;
    const CwMatrix m = asMatrix(cells);
    // The scan stops one short of the last column (row).
    const int last = (horizontal ? kCwColumns : kCwRows) - 1;
    // p describes the line since the last blocked cell, q only from the latest letter on. For two
    // free cells, a letter A and two free cells before the scan's end, the result is gap(0, 2) A,
    // then gap(0, 2) A gap(0, 2), then A gap(0, 2).
    CwLinePattern p, q;
    int n = 0;
    bool seen = false;
    auto emit = [&](CwLinePattern pattern) {
        // A pattern that accepts the empty word has no fixed letter in it, and would let through
        // words that cross nothing.
        if (!pattern.matchesEmpty()) out.push_back(std::move(pattern));
    };
    for (int t = 0; t < last; ++t) {
        const auto& c = at(m, horizontal, line, t);
        if (c) {
            // Before the first letter a word may start at any of the free cells, so the gap is 0
            // to n; between two letters all n cells must be filled, so it is exactly n.
            p.gap(seen ? n : 0, n);
            p.letter(normalisedLetter(*c));
            q = CwLinePattern();
            if (n > 0) q.letter(normalisedLetter(*c));
            n = 0;
            seen = true;
        } else if (sideNeighbour(m, horizontal, line, t)) {
            // A free cell with a neighbour beside the line cannot be used, by the same test as in
            // adjustIndex, so the two must change together. The pattern ends before it and a new
            // one starts after it.
            CwLinePattern ended = p;
            ended.gap(seen ? n : 0, n);
            emit(std::move(ended));
            p = CwLinePattern();
            q = CwLinePattern();
            n = 0;
            seen = false;
        } else {
            // At the first free cell after a letter, p is also kept as it stands, for words that
            // end on that letter.
            if (n == 0) emit(p);
            ++n;
        }
    }
    p.gap(0, n);
    q.gap(0, n);
    emit(std::move(p));
    emit(std::move(q));
    return out;
}

std::vector<CwLinePattern> CwExtentions::createHorizontalRegex(const CwWordFrameList& cells, int y) {
    return linePatterns(cells, true, y);
}

std::vector<CwLinePattern> CwExtentions::createVerticalRegex(const CwWordFrameList& cells, int x) {
    return linePatterns(cells, false, x);
}

}  // namespace catalogue
