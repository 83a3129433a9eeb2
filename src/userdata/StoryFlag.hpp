#pragma once
// Story flags: milestones the player reaches, kept by name in the record.

#include <set>
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "framework/Lstring.hpp"
#include "framework/VelmoraEnum.hpp"

namespace framework {
class QodSystem;
}

namespace userdata {

class StoryFlag {
public:
    virtual std::string uniqueName() const = 0;
    virtual framework::Lstring newGetMessage() const = 0;

protected:
    ~StoryFlag() = default;
};

class StoryFlagEnum : public framework::VelmoraEnum<StoryFlagEnum>, public StoryFlag {
public:
    static const StoryFlagEnum TUTORIALSTAGE_NOTCLEARED, SELKA_OVERCOME;
    VELMORA_VALUES(StoryFlagEnum, &TUTORIALSTAGE_NOTCLEARED, &SELKA_OVERCOME)

    std::string uniqueName() const override { return std::string(name()); }
    framework::Lstring newGetMessage() const override { return framework::Lstrings::en("", ""); }

private:
    friend framework::VelmoraEnum<StoryFlagEnum>;
    constexpr explicit StoryFlagEnum(std::string_view name) : VelmoraEnum(name) {}
};
VELMORA_VALUE(StoryFlagEnum, TUTORIALSTAGE_NOTCLEARED);
VELMORA_VALUE(StoryFlagEnum, SELKA_OVERCOME);

class StoryFlagEx {
public:
    static std::set<const StoryFlag*> flags(const std::vector<const StoryFlag*>& array) {
        return {array.begin(), array.end()};
    }
    // The flag of that name, or null.
    static const StoryFlag* parse(const std::string& name) { return StoryFlagEnum::valueOf(name); }
};

class StoryFlagBox : public framework::JsonRecord {
public:
    // The flags reached, in the order reached.
    std::vector<const StoryFlag*> storyFlags;
    std::vector<std::string> storyFlagsForSave;

    bool contains(const StoryFlag* flag) const;
    // Marks flags reached; a new one with a message queues it for the flag-done dialog.
    void done(framework::QodSystem* qod, const std::vector<const StoryFlag*>& flags);
    void undone(const std::vector<const StoryFlag*>& flags);
    void merge(framework::QodSystem* qod, const StoryFlagBox& other) { done(qod, other.storyFlags); }

    void fields(framework::JsonIO& io) override { io("storyFlagsForSave", storyFlagsForSave); }
    void onBeforeSerialize() override;
    void onAfterDeserialize() override;
};

// A message of the story; it carries nothing.
class Story {
public:
    class Message {};
};

}  // namespace userdata
