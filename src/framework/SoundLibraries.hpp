#pragma once
// The music and sound-effect libraries: one sound object per key, each with
// the clip its key names in the scene's audio manager. They load in the
// start-up, each key in declaration order; before that every key is absent.

#include <memory>

#include "framework/SoundLibraryKeys.hpp"
#include "framework/TreeLoader.hpp"
#include "framework/VelmoraSound.hpp"

namespace framework {

// A library of one sound object of type SOUND per value of the key class KEY.
template <class MASTER, class KEY, class SOUND>
class SoundLibrary : public MasterLibrary<MASTER, const KEY*, std::shared_ptr<SOUND>> {
public:
    using Key = KEY;

    // Registers every key in declaration order, each to its end before the next.
    platform::Task load() override {
        for (const KEY* key : KEY::values()) co_await regist(key);
    }

private:
    // Makes and stores the key's sound object (replacing one stored earlier), then loads it.
    platform::Task regist(const KEY* key) {
        this->set(key, std::make_shared<SOUND>(this->QOD(), key));
        std::shared_ptr<SOUND> sound = this->get(key);
        co_await sound->load();
    }
};

class BgmLibrary : public SoundLibrary<BgmLibrary, BgmLibraryKey, VelmoraBgm> {};

class SeLibrary : public SoundLibrary<SeLibrary, SeLibraryKey, VelmoraSe> {};

}  // namespace framework
