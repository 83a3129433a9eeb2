#include "userdata/FriendBox.hpp"

#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

namespace userdata {

platform::Task FriendBox::friendDataLoad(std::shared_ptr<User>, SaveManager&) {
    co_return;
}
platform::Task FriendBox::otherIdLoad(std::shared_ptr<User>, SaveManager&, bool) {
    co_return;
}
platform::Task FriendBox::otherDataLoad(std::shared_ptr<User>, SaveManager&) {
    co_return;
}

}  // namespace userdata
