/*
 * Holds reached flags as pointers for the running game and converts them to and from names in the
 * two serialize hooks, since only the names are written.
 */
#include "userdata/StoryFlag.hpp"

#include <algorithm>

#include "framework/QodSystem.hpp"
#include "framework/Savables.hpp"
#include "userdata/ShellRequests.hpp"

namespace userdata {

bool StoryFlagBox::contains(const StoryFlag* flag) const {
    return std::find(storyFlags.begin(), storyFlags.end(), flag) != storyFlags.end();
}

void StoryFlagBox::done(framework::QodSystem* qod, const std::vector<const StoryFlag*>& flags) {
    for (const StoryFlag* f : flags) {
        // contains also sees flags pushed earlier in this call, so a flag listed twice is added
        // and announced once.
        if (!f || contains(f)) continue;
        storyFlags.push_back(f);
        std::string message = f->newGetMessage().loc().value_or("");
        if (ShellRequests* shell = !message.empty() ? shellRequestsOf(qod) : nullptr)
            shell->addFlagDoneMessage(message);
    }
}

void StoryFlagBox::undone(const std::vector<const StoryFlag*>& flags) {
    for (const StoryFlag* f : flags) std::erase(storyFlags, f);
}

void StoryFlagBox::onBeforeSerialize() {
    if (!framework::Savables::prepared()) return;
    storyFlagsForSave.clear();
    for (const StoryFlag* f : storyFlags) storyFlagsForSave.push_back(f->uniqueName());
}

void StoryFlagBox::onAfterDeserialize() {
    if (!framework::Savables::prepared()) return;
    storyFlags.clear();
    // A name that parse does not know gives null and is dropped, so the next save no longer holds
    // it.
    for (const auto& name : storyFlagsForSave)
        if (const StoryFlag* f = StoryFlagEx::parse(name)) storyFlags.push_back(f);
}

}  // namespace userdata
