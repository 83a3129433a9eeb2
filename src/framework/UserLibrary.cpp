#include "framework/UserLibrary.hpp"

#include "framework/QodSystem.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

namespace framework {

platform::Task UserLibrary::load() {
    userdata::SaveManager* sm = QOD() ? QOD()->saveManager.get() : nullptr;
    if (!sm) co_return;
    co_await startTask(sm->loadOrInitUser(
        [this](std::shared_ptr<userdata::User> user) { set(Key::MAIN_USER, std::move(user)); }));
}

}  // namespace framework
