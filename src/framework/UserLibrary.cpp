/*
 * Fetches the user record through the start-up object and keeps it under MAIN_USER; without a
 * system root or start-up object, load ends at once.
 */
#include "framework/UserLibrary.hpp"

#include "framework/QodSystem.hpp"

namespace framework {

platform::Task UserLibrary::load() {
    SystemStartup* up = QOD() ? QOD()->startup.get() : nullptr;
    if (!up) co_return;
    platform::Task user =
        up->loadOrInitUser([this](std::shared_ptr<userdata::User> u) { set(Key::MAIN_USER, std::move(u)); });
    if (user.valid()) co_await startTask(std::move(user));
}

}  // namespace framework
