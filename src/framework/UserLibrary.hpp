#pragma once
// The holder of the one user record, loaded in the last start-up phase.

#include <memory>

#include "framework/TreeLoader.hpp"

namespace userdata {
class User;
}

namespace framework {

enum class UserLibraryKey { MAIN_USER = 0 };

class UserLibrary : public MasterLibrary<UserLibrary, UserLibraryKey, std::shared_ptr<userdata::User>> {
public:
    using Key = UserLibraryKey;
    // Asks the save manager for the record (read, or made new) and keeps it
    // under MAIN_USER.
    platform::Task load() override;
};

}  // namespace framework
