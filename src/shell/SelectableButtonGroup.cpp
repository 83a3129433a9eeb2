/*
 * Finds a group's touched member by position and flattens the nested shapes into the one list that
 * selection walks. The index searches read the nested vectors directly, so they neither need nor
 * fill the cached flat list.
 */
#include "shell/SelectableButtonGroup.hpp"

#include "shell/SelectableButton.hpp"

namespace shell {

namespace {
std::vector<platform::Ref<SelectableButton>> refs(const std::vector<SelectableButton*>& buttons) {
    // The vector's range constructor makes one handle per pointer, keeping the positions.
    return {buttons.begin(), buttons.end()};
}
bool touched(const platform::Ref<SelectableButton>& r) {
    return r && r->touched;
}
}  // namespace

SelectableButtonList::SelectableButtonList(const std::vector<SelectableButton*>& buttons)
    : buttons(refs(buttons)) {}

int SelectableButtonList::focusedIndex() const {
    // Destroyed members still count as positions: with the first destroyed and only the third
    // touched, the result is 2.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (touched(buttons[i])) return static_cast<int>(i);
    return -1;
}

SelectableButtonMatrix::SelectableButtonMatrix(const std::vector<std::vector<SelectableButton*>>& rows) {
    for (const auto& row : rows) this->rows.push_back(refs(row));
}

const std::vector<platform::Ref<SelectableButton>>& SelectableButtonMatrix::asList() {
    if (!flattened_) {
        // Rows may differ in length: with rows of 2 and 3 buttons, row 1 column 0 lands at index
        // 2.
        for (const auto& row : rows) _asList.insert(_asList.end(), row.begin(), row.end());
        flattened_ = true;
    }
    return _asList;
}

std::pair<int, int> SelectableButtonMatrix::focusedIndices() const {
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < rows[i].size(); ++j)
            if (touched(rows[i][j])) return {static_cast<int>(i), static_cast<int>(j)};
    return {-1, -1};
}

const std::vector<platform::Ref<SelectableButton>>& SelectableButtonMatrix3::asList() {
    if (!flattened_) {
        // The last level stays contiguous: in a 2 by 2 by 3 group, cell [1][0][2] lands at index
        // 8.
        for (const auto& plane : cells)
            for (const auto& row : plane) _asList.insert(_asList.end(), row.begin(), row.end());
        flattened_ = true;
    }
    return _asList;
}

std::tuple<int, int, int> SelectableButtonMatrix3::focusedIndices() const {
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = 0; j < cells[i].size(); ++j)
            for (size_t k = 0; k < cells[i][j].size(); ++k)
                if (touched(cells[i][j][k]))
                    return {static_cast<int>(i), static_cast<int>(j), static_cast<int>(k)};
    return {-1, -1, -1};
}

}  // namespace shell
