#pragma once
// Sound objects: one clip of the scene's audio manager under a music or
// sound-effect key. Nothing is read from files.

#include <memory>
#include <string_view>

#include "framework/SoundLibraryKeys.hpp"
#include "platform/engine/Task.hpp"

namespace framework {

class QodSystem;

class VelmoraSoundFP {
public:
    // Null until read, and after reading a clip field the scene left empty.
    std::shared_ptr<platform::AudioClip> audioClip;
    QodSystem* QOD = nullptr;

    explicit VelmoraSoundFP(QodSystem* qod) : QOD(qod) {}
    virtual ~VelmoraSoundFP() = default;
    VelmoraSoundFP(const VelmoraSoundFP&) = delete;
    VelmoraSoundFP& operator=(const VelmoraSoundFP&) = delete;

    // Runs readAudio on the system root's reader to its end; throws
    // IllegalStateException when there is no system root with a reader.
    platform::Task load();
    // Reads the clip in one step.
    virtual platform::Task readAudio() = 0;

protected:
    // Logs "loadingAudio: " and the file name, then takes the clip from the
    // system root's audio manager (none when the root has no audio manager).
    void takeClip(std::string_view filename, AudioClipSupplier supplier);
};

class VelmoraBgm : public VelmoraSoundFP {
public:
    const BgmLibraryKey* bgmAssetKey;

    VelmoraBgm(QodSystem* qod, const BgmLibraryKey* key) : VelmoraSoundFP(qod), bgmAssetKey(key) {}
    platform::Task readAudio() override;
};

class VelmoraSe : public VelmoraSoundFP {
public:
    const SeLibraryKey* seAssetKey;

    VelmoraSe(QodSystem* qod, const SeLibraryKey* key) : VelmoraSoundFP(qod), seAssetKey(key) {}
    platform::Task readAudio() override;
};

}  // namespace framework
