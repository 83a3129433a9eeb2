/*
 * Gives a sound object its clip. load hands readAudio to the system root's reader; readAudio
 * insists on a key, then takeClip logs the file name and has the key's supplier pick the clip from
 * the audio manager.
 */
#include "framework/VelmoraSound.hpp"

#include <string>

#include "framework/Exceptions.hpp"
#include "framework/InOutManagerFP.hpp"
#include "framework/QodSystem.hpp"
#include "platform/engine/Log.hpp"

namespace framework {

using platform::Log;
using platform::Task;

Task VelmoraSoundFP::load() {
    if (!QOD || !QOD->io) throw IllegalStateException("VelmoraSoundFP.load: no system root with a reader");
    co_await QOD->io->startTask(readAudio());
}

void VelmoraSoundFP::takeClip(std::string_view filename, AudioClipSupplier supplier) {
    Log::write("loadingAudio: " + std::string(filename));
    const SoundClips* audio = QOD ? QOD->audioManager.get() : nullptr;
    if (!audio) {
        Log::warning("loadingAudio: no audio manager, no clip for " + std::string(filename));
        // Drops a clip taken earlier, so a repeated read without a manager ends with null.
        audioClip = nullptr;
        return;
    }
    // A key without a supplier also ends with null.
    audioClip = supplier ? supplier(*audio) : nullptr;
}

Task VelmoraBgm::readAudio() {
    if (!bgmAssetKey) throw IllegalStateException("VelmoraBgm.readAudio: no key");
    takeClip(bgmAssetKey->filename, bgmAssetKey->audioClipSupplier);
    co_return;
}

Task VelmoraSe::readAudio() {
    if (!seAssetKey) throw IllegalStateException("VelmoraSe.readAudio: no key");
    takeClip(seAssetKey->filename, seAssetKey->audioClipSupplier);
    co_return;
}

}  // namespace framework
