#pragma once
// The music and sound-effect libraries: one sound object per key.

#include <memory>

#include "framework/TreeLoader.hpp"
#include "framework/VelmoraEnum.hpp"

namespace framework {

class VelmoraBgm;
class VelmoraSe;

// Music keys; the file name is the clip's name.
class BgmLibraryKey : public VelmoraEnum<BgmLibraryKey> {
public:
    static const BgmLibraryKey IN_GAME, MENU, CLEAR, NONE;
    VELMORA_VALUES(BgmLibraryKey, &IN_GAME, &MENU, &CLEAR, &NONE)
    std::string_view filename;

private:
    friend VelmoraEnum<BgmLibraryKey>;
    constexpr BgmLibraryKey(std::string_view name, std::string_view filename)
        : VelmoraEnum(name), filename(filename) {}
};
VELMORA_VALUE(BgmLibraryKey, IN_GAME, "in_game");
VELMORA_VALUE(BgmLibraryKey, MENU, "menu");
VELMORA_VALUE(BgmLibraryKey, CLEAR, "clear");
VELMORA_VALUE(BgmLibraryKey, NONE, "menu");

// Sound-effect keys.
class SeLibraryKey : public VelmoraEnum<SeLibraryKey> {
public:
    static const SeLibraryKey TAP, OK_BUTTON;
    VELMORA_VALUES(SeLibraryKey, &TAP, &OK_BUTTON)
    std::string_view filename;

private:
    friend VelmoraEnum<SeLibraryKey>;
    constexpr SeLibraryKey(std::string_view name, std::string_view filename)
        : VelmoraEnum(name), filename(filename) {}
};
VELMORA_VALUE(SeLibraryKey, TAP, "15117933_MotionElements_plop-tap-sound");
VELMORA_VALUE(SeLibraryKey, OK_BUTTON, "14552209_MotionElements_game-button-01");

class BgmLibrary : public MasterLibrary<BgmLibrary, const BgmLibraryKey*, std::shared_ptr<VelmoraBgm>> {
public:
    using Key = BgmLibraryKey;
    platform::Task load() override { co_return; }
};

class SeLibrary : public MasterLibrary<SeLibrary, const SeLibraryKey*, std::shared_ptr<VelmoraSe>> {
public:
    using Key = SeLibraryKey;
    platform::Task load() override { co_return; }
};

}  // namespace framework
