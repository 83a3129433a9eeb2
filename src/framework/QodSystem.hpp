#pragma once
// The system root: owns the framework's libraries and, through the user
// library, the user record; builds the start-up loading tree "System Loading"
// and runs the start-up load; holds the on-screen log and the data-ready gate.
// What the start-up asks of the layers above comes through `startup`; the
// singletons of those layers are only named here, never reached into.

#include <memory>
#include <optional>
#include <string>

#include "framework/LoadingProcessTree.hpp"
#include "framework/SoundClips.hpp"
#include "framework/SystemStartup.hpp"
#include "framework/TreeLoader.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"

namespace platform {
class Label;
}
namespace shell {
class MaterialManager;
class ViewParam;
}  // namespace shell
namespace userdata {
class NewsManager;
class SaveManager;
class User;
}  // namespace userdata
namespace actionkit {
class AppData;
}

namespace framework {

class BgmLibrary;
class InOutManagerFP;
class PropertyAssets;
class SeLibrary;
class SpriteLib;
class UserLibrary;

// The link that opened the app, as the platform reports it.
struct DeepLink {
    std::optional<std::string> url;
    // The part after the scheme ("crossword:code=1" gives "code=1"); the whole
    // text when it names no scheme; absent when there is no link.
    std::optional<std::string> specificPart() const;
};

class QodSystem : public SingleLibrary<QodSystem> {
public:
    platform::Ref<SpriteLib> spriteLib;
    static inline int MENUDATA_LOAD_PROGRESS_MAX = 9999;
    static inline int FIGHTDATA_LOAD_PROGRESS_MAX = 9999;
    actionkit::AppData* appData = nullptr;
    // The audio manager, as the holder of the sound clips.
    platform::InterfaceRef<SoundClips> audioManager;
    BgmLibrary* bgmLibrary = nullptr;
    SeLibrary* seLibrary = nullptr;
    int fightDataLoadProgress = 0;
    bool hadInitialized = false;
    InOutManagerFP* io = nullptr;
    // The on-screen log's text element.
    platform::Ref<platform::Label> text;
    std::unique_ptr<LoadingProcessTree> loadingProcessTree;
    platform::Ref<shell::MaterialManager> materialManager;
    platform::Ref<userdata::NewsManager> newsManager;
    PropertyAssets* propertyAssets = nullptr;
    platform::Ref<userdata::SaveManager> saveManager;
    bool targetFrameRateInitialized = false;
    UserLibrary* userLibrary = nullptr;
    platform::Ref<shell::ViewParam> viewParam;
    // The steps of the start-up that belong to the layers above; set by the app.
    platform::InterfaceRef<SystemStartup> startup;

    // The start-up load.
    platform::Task load() override;

    // True when the loading tree has completed and the catalogue's first
    // category holds at least one stage.
    bool menuDataLoadComplete() const;
    float menuDataLoadProgressPercent() const;
    float fightDataLoadProgressPercent() const;
    bool fightCommonDataLoadComplete() const;
    bool propertyLoadComplete() const;
    // The main user record; null until the last loading phase has finished.
    std::shared_ptr<userdata::User> usr() const;
    // Puts a line at the top of the on-screen log.
    void logUI(const std::string& msg);
    void targetFrameRateInit() { targetFrameRateInitialized = true; }
    // Releases the assets that nothing references any more.
    void optimize();

    QodSystem() = default;
    QodSystem(const QodSystem&) = delete;

protected:
    void awake() override;
    void visitRefs(platform::RefVisitor& v) override;

private:
    std::unique_ptr<LoadingProcessTree> series(std::string name, std::vector<platform::Task> tasks);
    std::unique_ptr<LoadingProcessTree> parallel(std::string name, std::vector<TreeLoaderIF*> loaders);
    std::unique_ptr<LoadingProcessTree> series(std::string name, std::vector<TreeLoaderIF*> loaders);
};

}  // namespace framework
