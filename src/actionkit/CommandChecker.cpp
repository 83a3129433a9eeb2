/*
 * Keeps a held-frame count per key and matches commands against those counts. run updates the
 * counts and must come before the commandCheck calls of a frame, which read them without changing
 * them. A match is remembered in okCommand_ and okFrame_; a failed check leaves both as they were.
 */
#include "actionkit/CommandChecker.hpp"

#include <algorithm>
#include <limits>

namespace actionkit {

CommandChecker::CommandChecker() {
    // Seeds an entry per key, because commandCheck walks the entries of keyCharge_.
    for (const Key* k : Key::values()) keyCharge_.set(k, 0);
}

void CommandChecker::run() {
    for (const Key* k : Key::values()) {
        const std::int32_t count = keyCharge_.get(k);
        keyCharge_.set(k, !k->check()                                         ? 0
                          : count == std::numeric_limits<std::int32_t>::max() ? count
                                                                              : count + 1);
    }
}

bool CommandChecker::commandCheck(const std::string& commandName, const KeyCheckType& type,
                                  std::span<const Key* const> checkKeys) {
    std::string keys;
    for (const Key* k : checkKeys) {
        if (!keys.empty()) keys += " + ";
        keys += k->name();
    }
    // Recorded before the check, so commands that fail are listed too.
    commandMap_.set(commandName, "[" + std::string(type.nname()) + "] -------------- [" + keys + "]");

    const Key* last = checkKeys.empty() ? nullptr : checkKeys.back();
    for (const auto& [key, count] : keyCharge_) {
        bool ok;
        // Tested before the search, so the timing rule also decides for a last key that appears
        // earlier in checkKeys. With no keys, last is null and each count must be 0.
        if (key == last)
            ok = type.passes(count);
        else if (std::find(checkKeys.begin(), checkKeys.end(), key) != checkKeys.end())
            ok = count >= 1;
        else
            ok = count == 0;
        if (!ok) return false;
    }
    okCommand_ = commandName;
    okFrame_ = 80;
    return true;
}

}  // namespace actionkit
