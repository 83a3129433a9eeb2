#include "stages/crossword/CwGamePage.hpp"

namespace stages {

platform::Task CwGamePage::clearedTask() {
    co_return;
}

void CwGamePage::startClearedTask() {
    if (clearing_.running()) return;
    clearing_ = startTask(clearedTask());
}

}  // namespace stages
