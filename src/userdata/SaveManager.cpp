#include "userdata/SaveManager.hpp"

#include "framework/TreeLoaderExt.hpp"
#include "userdata/User.hpp"

namespace userdata {

using platform::Task;

namespace {
// The remote parallel limit's built-in value.
constexpr int kDefaultParallelMax = 20;
}  // namespace

Task SaveManager::loadRemoteProperties() {
    framework::TreeLoaderExt::PARALLEL_MAX_COUNT = kDefaultParallelMax;
    co_return;
}

Task SaveManager::loadOrInitUser(std::function<void(std::shared_ptr<User>)> callback) {
    if (callback) callback(std::make_shared<User>());
    co_return;
}

Task SaveManager::getServerDateAndLoginCountChange(std::function<void(std::string)> callback) {
    if (callback) callback("");
    co_return;
}

Task SaveManager::getServerDayOfTheWeek(std::function<void(const shell::DayOfTheWeek*)> callback) {
    if (callback) callback(nullptr);
    co_return;
}

}  // namespace userdata
