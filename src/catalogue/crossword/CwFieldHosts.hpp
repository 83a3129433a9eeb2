#pragma once
// The screens a grid meets, as the catalogue sees them: the page that shows a
// grid, told when every word is right (the crossword play page is one), and
// the grid widget the generator shows its grid in while it works (the stage
// pages' CwFieldPrefab). Both are screens of the layers above; the pages
// themselves are only named here.

#include <memory>

namespace shell {
class VelmoraPage;
}

namespace catalogue {

class CwField;

class CwFieldPage {
public:
    // Every word of the page's grid is right.
    virtual void onAllWordsCorrect() = 0;

protected:
    ~CwFieldPage() = default;
};

class CwFieldView {
public:
    // Shows the grid for the page and selects its first cell; switches the widget on.
    virtual void bind(shell::VelmoraPage* page, std::shared_ptr<CwField> field) = 0;
    // Selects the cell at (x, y) at once.
    virtual void selectCell(int x, int y) = 0;
    // Switches the widget's object on or off.
    virtual void setShown(bool shown) = 0;

protected:
    ~CwFieldView() = default;
};

}  // namespace catalogue
