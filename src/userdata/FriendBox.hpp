#pragma once
// The user's friend, applicant and other-user ids with their loaded summaries.

#include <memory>

#include "platform/engine/Task.hpp"

namespace userdata {

class User;
class SaveManager;

class FriendBox {
public:
    platform::Task friendDataLoad(std::shared_ptr<User> user, SaveManager& saveManager);
    platform::Task otherIdLoad(std::shared_ptr<User> user, SaveManager& saveManager, bool force);
    platform::Task otherDataLoad(std::shared_ptr<User> user, SaveManager& saveManager);
};

}  // namespace userdata
