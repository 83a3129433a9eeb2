/*
 * Builds and queries the groups that SelectableButton::on walks. join makes each button a member
 * of a matrix and, through bindTogether, records the companions that on() selects with it. on()
 * does nothing until allyButtons is set as well, which grouping does for a list or a two-level
 * matrix and the three-level join does itself.
 */
#include "shell/SelectableButtonGroups.hpp"

#include "framework/Exceptions.hpp"
#include "shell/SelectableButton.hpp"

namespace shell::SelectableButtonGroups {

namespace {
// Binds every button of the item to each other.
void bindTogether(const std::vector<platform::Ref<SelectableButton>>& item) {
    // Null entries are skipped on both sides, and addSameGroup drops duplicates, so b's own entry
    // is not added twice.
    for (const auto& b : item)
        if (b)
            for (const auto& other : item) b->addSameGroup(other.get());
}
}  // namespace

bool focusIsChanged(SelectableButtonGroup& group) {
    bool changed = group.focusChangedFlag();
    group.setFocusChangedFlag(false);
    return changed;
}

void grouping(const std::shared_ptr<SelectableButtonGroup>& group) {
    if (!group) return;
    // Buttons share ownership of the group while it holds only handles to them, so no ownership
    // cycle forms; a button's earlier group is let go.
    for (const auto& b : group->asList())
        if (b) b->allyButtons = group;
}

SelectableButton* focusedItem(SelectableButtonGroup& group) {
    for (const auto& b : group.asList())
        if (b && b->touched) return b.get();
    return nullptr;
}

void setEffectType(SelectableButtonGroup& group, const ImageEffectType* type) {
    for (const auto& b : group.asList())
        if (b) b->setEffectType(type);
}

std::shared_ptr<SelectableButtonMatrix> join(const std::vector<std::vector<SelectableButton*>>& arrays) {
    size_t rows = arrays.empty() ? 0 : arrays.front().size();
    // All lengths are checked before any button is bound, so a throw here leaves the buttons
    // unchanged.
    for (const auto& a : arrays)
        if (a.size() < rows) throw framework::ArgumentException("join: an array is shorter than the first");
    std::vector<SelectableButtonMatrix::Row> matrix(rows);
    for (size_t i = 0; i < rows; ++i) {
        // Arrays {a0, a1} and {b0, b1} give the rows {a0, b0} and {a1, b1}.
        for (const auto& a : arrays) matrix[i].emplace_back(a[i]);
        bindTogether(matrix[i]);
    }
    return std::make_shared<SelectableButtonMatrix>(std::move(matrix));
}

std::shared_ptr<SelectableButtonMatrix3> join(
    const std::vector<std::vector<std::vector<SelectableButton*>>>& arrays) {
    size_t rows = arrays.empty() ? 0 : arrays.front().size();
    // The test on rows keeps the second front() from being called on an empty vector.
    size_t columns = rows == 0 ? 0 : arrays.front().front().size();
    for (const auto& a : arrays) {
        if (a.size() < rows) throw framework::ArgumentException("join: an array is smaller than the first");
        for (size_t i = 0; i < rows; ++i)
            if (a[i].size() < columns)
                throw framework::ArgumentException("join: a row is shorter than the first array's first row");
    }
    std::vector<std::vector<SelectableButtonMatrix3::Row>> cells(
        rows, std::vector<SelectableButtonMatrix3::Row>(columns));
    for (size_t i = 0; i < rows; ++i)
        for (size_t j = 0; j < columns; ++j) {
            for (const auto& a : arrays) cells[i][j].emplace_back(a[i][j]);
            bindTogether(cells[i][j]);
        }
    auto matrix = std::make_shared<SelectableButtonMatrix3>(std::move(cells));
    for (const auto& b : matrix->asList())
        if (b) b->allyButtons = matrix;
    return matrix;
}

}  // namespace shell::SelectableButtonGroups
