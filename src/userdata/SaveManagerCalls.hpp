/*
 * Builds the forms the save manager posts, sorts reply codes into results, and fetches the current
 * user where the system reference may be null.
 */
#pragma once
// Small pieces shared by the save manager's sources.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "framework/QodSystem.hpp"
#include "platform/engine/Object.hpp"
#include "userdata/SaveManager.hpp"

namespace userdata::calls {

inline SaveManager::PostMap fields(std::initializer_list<std::pair<std::string, std::string>> list) {
    SaveManager::PostMap m;
    for (auto& [k, v] : list) m.set(k, v);
    return m;
}

// Any text that is not a known code counts as NG, an empty reply included; without withDuplicate,
// "QZ0010" is NG too.
inline SaveManager::ResponseType verdict(const std::string& reply, bool withDuplicate) {
    if (reply == "QZ0000") return SaveManager::ResponseType::OK;
    if (withDuplicate && reply == "QZ0010") return SaveManager::ResponseType::DUPL;
    return SaveManager::ResponseType::NG;
}

// The current user record, or null.
inline std::shared_ptr<User> userOf(const platform::Ref<framework::QodSystem>& qod) {
    return qod ? qod->usr() : nullptr;
}

}  // namespace userdata::calls
