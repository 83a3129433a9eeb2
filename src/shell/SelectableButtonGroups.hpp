#pragma once
// Operations on focus groups: the once-per-frame poll of the focus-changed
// flag, putting buttons into a group, and joining parallel arrays of buttons
// into groups whose items are several buttons selected together.

#include <memory>
#include <vector>

#include "shell/SelectableButtonGroup.hpp"

namespace shell {

class ImageEffectType;
class SelectableButton;

namespace SelectableButtonGroups {

// The group's flag, which this clears.
bool focusIsChanged(SelectableButtonGroup& group);
// Makes the group every member's allyButtons.
void grouping(const std::shared_ptr<SelectableButtonGroup>& group);
// The first touched member in list order, or null.
SelectableButton* focusedItem(SelectableButtonGroup& group);
void setEffectType(SelectableButtonGroup& group, const ImageEffectType* type);
// A matrix whose row i holds element i of each array, in the order of the
// arrays; every button is then selected with the whole of its row. It sets no
// allyButtons: call grouping on the result. Every array must be as long as
// the first (ArgumentException otherwise).
std::shared_ptr<SelectableButtonMatrix> join(const std::vector<std::vector<SelectableButton*>>& arrays);
// A three-level matrix whose cell [i][j] holds arrays[a][i][j] for every a,
// in order, sized by the first array and its first row; every button is
// selected with the whole of its cell and belongs to the new matrix. Every
// array must cover that size (ArgumentException otherwise).
std::shared_ptr<SelectableButtonMatrix3> join(
    const std::vector<std::vector<std::vector<SelectableButton*>>>& arrays);

}  // namespace SelectableButtonGroups
}  // namespace shell
