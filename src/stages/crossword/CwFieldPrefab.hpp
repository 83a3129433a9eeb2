#pragma once
// The grid widget, as far as the generator needs it: it shows a grid and
// marks a cell.

#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace shell {
class VelmoraPage;
}

namespace stages {

class CwField;

class CwFieldPrefab : public platform::Component {
public:
    platform::Ref<shell::VelmoraPage> page;
    std::shared_ptr<CwField> cwField;
    // Column and row of the cursor.
    int currentWordI = 0;
    int currentWordJ = 0;

    // Shows the grid; switches the widget on.
    virtual void bind(shell::VelmoraPage* page, std::shared_ptr<CwField> field);
    // Selects the cell at (x, y).
    virtual void selectCell(int x, int y);
};

}  // namespace stages
