#include "shell/CharMenuDialog.hpp"

#include "framework/QodSystem.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace shell {

void CharMenuDialog::pageUpdate() {
    // Only read: the dialog shows the same whether or not the menu data are complete.
    [[maybe_unused]] const bool complete = QOD && QOD->menuDataLoadComplete();
}

}  // namespace shell
