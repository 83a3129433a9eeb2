#pragma once
// Counts, frame by frame, how long each key has been held, and recognises
// key commands: keys held together with a timing rule on the last one.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "actionkit/Key.hpp"
#include "actionkit/KeyCheckType.hpp"
#include "framework/Map.hpp"
#include "framework/TreeRunner.hpp"

namespace actionkit {

class CommandChecker : public framework::TreeRunner {
public:
    // Every key counts as up until the first run, so only the command of no
    // keys is recognised before it.
    CommandChecker();

    // Each key's held count: one more per frame held, 0 once released; it
    // stops at the largest int.
    void run() override;
    const std::vector<framework::TreeRunner*>* ggetChildren() override { return nullptr; }
    void runAndRunChildren() override { framework::TreeRunnerEx::runAndRunChildrenCommon(*this); }

    // Records the command's description line, and is true when the command
    // holds this frame: the last of checkKeys passes type's rule, the other
    // keys are held, and no key outside checkKeys is.
    bool commandCheck(const std::string& commandName, const KeyCheckType& type,
                      std::span<const Key* const> checkKeys);

    // Each command's line, such as "[単押し] -------------- [DOWN + A]".
    const framework::Map<std::string, std::string>& commandMap() const { return commandMap_; }
    // The key's held count; 0 for a key not yet counted.
    std::int32_t charge(const Key& key) const { return keyCharge_.get(&key); }
    // The last command recognised; empty before any.
    const std::string& okCommand() const { return okCommand_; }
    // 80 from the first recognition on; 0 before.
    std::int32_t okFrame() const { return okFrame_; }

private:
    framework::Map<std::string, std::string> commandMap_;
    framework::Map<const Key*, std::int32_t> keyCharge_;
    std::string okCommand_;
    std::int32_t okFrame_ = 0;
};

}  // namespace actionkit
