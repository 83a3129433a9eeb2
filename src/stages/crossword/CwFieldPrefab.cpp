#include "stages/crossword/CwFieldPrefab.hpp"

#include "platform/engine/GameObject.hpp"
#include "shell/VelmoraPage.hpp"
#include "stages/crossword/CwField.hpp"

namespace stages {

void CwFieldPrefab::bind(shell::VelmoraPage* p, std::shared_ptr<CwField> field) {
    gameObject().setActive(true);
    page = p;
    cwField = std::move(field);
}

void CwFieldPrefab::selectCell(int x, int y) {
    currentWordI = x;
    currentWordJ = y;
}

}  // namespace stages
