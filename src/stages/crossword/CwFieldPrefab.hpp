#pragma once
// The grid widget: 8 x 12 cell widgets under its scaler node, a focus group
// of their buttons, and the cursor on the selected cell. Binding it to a grid
// selects the grid's first cell; a touch on a cell selects that cell from the
// next frame on, moving the cursor and rebinding the input panel of a play
// page. The cells stand at (ltx + oneWidth x, lty - oneHeight y) inside the
// scaler, which is taller than the screen: the node above the scaler fits it.

#include <memory>
#include <vector>

#include "catalogue/crossword/CwFieldHosts.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"

namespace platform {
class GameObject;
class Image;
class Scene;
}  // namespace platform
namespace catalogue {
class CwField;
}  // namespace catalogue
namespace shell {
class SelectableButtonMatrix;
class VelmoraPage;
}  // namespace shell

namespace stages {

class CwWordFramePrefab;

class CwFieldPrefab : public platform::Component, public catalogue::CwFieldView {
public:
    static constexpr float ltx = -190, lty = 360, oneWidth = 64, oneHeight = 64;
    static constexpr float cursorLtx = -208, cursorLty = 379;

    platform::Ref<shell::VelmoraPage> page;
    // The node under which the cells and the cursor hang.
    platform::Ref<platform::GameObject> scaler;
    // The cell widgets, [x][y]; made at the first bind.
    std::vector<std::vector<platform::Ref<CwWordFramePrefab>>> wordPrefabs;
    std::shared_ptr<catalogue::CwField> cwField;
    platform::Ref<platform::GameObject> cursorRt;
    // False for a grid that is only shown, not played (the stage preview).
    bool showCursor = true;
    // Column and row of the cursor.
    int currentWordI = 0;
    int currentWordJ = 0;
    // The cells' buttons, rows by column x, entries by row y; made once.
    std::shared_ptr<shell::SelectableButtonMatrix> wordImageButtonMatrix;
    std::vector<std::vector<platform::Ref<platform::Image>>> wordImageMatrix;

    // The anchored position of the cell at (x, y), and of the cursor there.
    static platform::Vec2 cellPosition(int x, int y) { return {ltx + oneWidth * x, lty - oneHeight * y}; }
    static platform::Vec2 cursorPosition(int x, int y) {
        return {cursorLtx + oneWidth * x, cursorLty - oneHeight * y};
    }

    // Shows the grid and selects its first cell; switches the widget on.
    void bind(shell::VelmoraPage* page, std::shared_ptr<catalogue::CwField> field) override;
    // Selects the cell at (x, y) at once: its button, the cursor and the
    // input panel.
    void selectCell(int x, int y) override;
    void setShown(bool shown) override;
    // The input panel of a play page follows the selected cell; the cursor
    // stands on (currentWordI, currentWordJ); the selected word is lit.
    void reloadWhenSelectedWord();

    // The grid widget's nodes under parent: the scaler with the board of
    // empty places and the cursor. The scaler's parent is parent.
    static CwFieldPrefab& build(platform::Scene& scene, platform::GameObject& parent);

protected:
    void update() override;
    void visitRefs(platform::RefVisitor& v) override;

private:
    void makeButtonMatrix();
    void markSelectedWord();
};

}  // namespace stages
