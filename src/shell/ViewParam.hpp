#pragma once
// The state that one page hands to the next.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "shell/DayOfTheWeek.hpp"
#include "shell/UserPhase.hpp"
#include "shell/ViewManager.hpp"

namespace framework {
class QodSystem;
}

namespace shell {

class ViewParam : public platform::Component {
public:
    platform::Ref<framework::QodSystem> QOD;
    platform::Ref<ViewManager> viewManager;
    // The deep-link parameter, set by the start-up when the link carries one.
    std::optional<std::string> urlParameter;
    // The server's day of the week, set by the start-up load; null for none.
    const DayOfTheWeek* lotteryDayOfTheWeek = nullptr;
    // The network phase; LOCAL throughout this edition.
    const UserPhase* userPhase = &UserPhase::LOCAL;
    // The key of the loading tip shown; "" at start.
    std::string latestTipsKey;
    // Texts of newly reached story flags; the main menu shows them.
    std::vector<std::string> flagDoneMessages;

    // Stamps the loaded user record and allows saving.
    virtual void loadAfterUserLoaded() {}

protected:
    void visitRefs(platform::RefVisitor& v) override {
        v(QOD);
        v(viewManager);
    }
};

}  // namespace shell
