#include "app/App.hpp"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>
#include <utility>

#include "app/AppScene.hpp"
#include "app/Options.hpp"
#include "app/ScriptRunner.hpp"
#include "catalogue/crossword/CwAdminTool.hpp"
#include "framework/Const.hpp"
#include "framework/DateTime.hpp"
#include "framework/Locale.hpp"
#include "framework/Lstring.hpp"
#include "framework/QodSystem.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/render/MessageBox.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "platform/render/TtfFontService.hpp"
#include "platform/render/Window.hpp"
#include "platform/services/AssetStore.hpp"
#include "platform/services/AudioDevice.hpp"
#include "platform/services/CurlHttpClient.hpp"
#include "platform/services/DataDirLock.hpp"
#include "platform/services/ImageCodec.hpp"
#include "platform/services/QuitSignals.hpp"
#include "platform/services/Random.hpp"
#include "platform/services/SdlClipboard.hpp"
#include "platform/services/SocialShare.hpp"
#include "platform/services/SqliteSettings.hpp"
#include "platform/services/SystemBrowser.hpp"
#include "platform/services/SystemLanguage.hpp"
#include "platform/services/SystemReachability.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/UiTree.hpp"
#include "shell/ViewManager.hpp"
#include "userdata/AppConfiguration.hpp"
#include "userdata/RemoteProperty.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/ServerRoots.hpp"

namespace app {

using namespace platform;

namespace {

constexpr const char* kProgram = "crossword";
constexpr double kMaxFrameDelta = 0.25;
// The stage generator's seed in a scripted run.
constexpr uint64_t kScriptSeed = 1;

int fatal(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
    return 1;
}

std::optional<std::string> readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The host of an http(s) address, for the reachability check.
std::string hostOf(const std::string& url) {
    size_t start = url.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    size_t end = url.find_first_of(":/", start);
    return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Writes the next drawn frame to the asked file.
class FrameCapture : public ScreenCapture {
public:
    void captureTo(const std::filesystem::path& file) override { pending_ = file; }
    std::optional<std::filesystem::path> take() { return std::exchange(pending_, std::nullopt); }

private:
    std::optional<std::filesystem::path> pending_;
};

// The save of a quitting app (window closed, a quit signal, the end of the
// frames or of the script): a server save under way gets up to two seconds in
// all to finish its posts, then the device save runs. A quit after the user
// was deleted saves nothing.
template <class StepFrame>
void runQuitSave(const AppScene& built, StepFrame&& stepFrame) {
    userdata::SaveManager* save = built.saveManager;
    if (!save || save->quitWithoutSave) return;
    using Steady = std::chrono::steady_clock;
    const auto start = Steady::now();
#if defined(__SANITIZE_ADDRESS__)
    // Sanitized test builds run several times slower; the same posts need more of the clock.
    static constexpr auto kServerWait = std::chrono::seconds(8);
#else
    static constexpr auto kServerWait = std::chrono::seconds(2);
#endif
    // The device save takes a few frames; the bound only guards against a hang.
    static constexpr auto kGiveUp = kServerWait + std::chrono::seconds(8);
    TaskHandle task =
        save->startTask(save->quitSave([start] { return Steady::now() - start >= kServerWait; }));
    while (task.running() && Steady::now() - start < kGiveUp) stepFrame();
    if (task.running()) Log::error("the save on quitting did not end");
}

struct SdlSession {
    SdlSession() { SDL_Init(0); }
    ~SdlSession() { SDL_Quit(); }
};

// A data directory the game cannot use: the player is told where there is a
// display, a script reads stderr.
int unusableDataDir(const Options& opts, bool japanese, const std::string& why) {
    const std::string dir = opts.dataDir.string();
    const std::string message =
        japanese ? "データフォルダ " + dir + " を開けませんでした。書き込み権限と空き容量を確認してください。"
                 : "The data folder " + dir + " could not be opened. Check write permission and free space.";
    std::fprintf(stderr, "%s: %s (%s)\n", kProgram, message.c_str(), why.c_str());
    if (!opts.headless) showMessageBox("Crossword", message + "\n\n" + why);
    return 1;
}

}  // namespace

int run(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    auto parsed = parseOptions(args);
    if (auto* err = std::get_if<UsageError>(&parsed)) {
        std::fprintf(stderr, "%s: %s\n%s", kProgram, err->message.c_str(), usage().c_str());
        return 2;
    }
    const Options& opts = std::get<Options>(parsed);
    if (opts.help) {
        std::fputs(usage().c_str(), stdout);
        return 0;
    }
    Log::setConsoleLevel(opts.verbose ? LogType::Log : LogType::Error);

    std::vector<ScriptStep> steps;
    if (opts.script) {
        auto text = readFile(*opts.script);
        if (!text) return fatal("cannot read the script " + opts.script->string());
        auto script = parseScript(*text);
        if (auto* err = std::get_if<ScriptError>(&script))
            return fatal(opts.script->string() + ": " + err->message);
        steps = std::get<std::vector<ScriptStep>>(std::move(script));
    }

    // The player's language for what is said before the game's texts are up.
    DetectedLanguage language = detectSystemLanguage();
    if (opts.lang)
        language.language = *opts.lang == "ja" ? SystemLanguage::Japanese : SystemLanguage::English;
    const bool japanese = framework::Locales::locale(language.language) == &framework::Locale::JA;

    try {
        SdlSession sdl;
        // One process per data directory, before anything of it is read: a
        // second window would write its stale record over the first one's.
        std::optional<DataDirLock> dataLock;
        std::string lockError;
        switch (DataDirLock::acquire(opts.dataDir, dataLock, lockError)) {
            case DataDirLock::Outcome::Locked:
                break;
            case DataDirLock::Outcome::HeldElsewhere: {
                const std::string message =
                    japanese ? "すでに起動しています。" : "The game is already running.";
                std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
                if (!opts.headless) showMessageBox("Crossword", message);
                return 0;
            }
            case DataDirLock::Outcome::Failed:
                return unusableDataDir(opts, japanese, lockError);
        }
        // Before the window, so a directory the game cannot use shows none.
        std::unique_ptr<SqliteSettings> settings;
        std::filesystem::path settingsSetAside;
        try {
            SqliteSettings::Opened opened = SqliteSettings::openOrSetAside(opts.dataDir, std::time(nullptr));
            settings = std::move(opened.settings);
            settingsSetAside = std::move(opened.setAside);
        } catch (const std::exception& e) {
            return unusableDataDir(opts, japanese, e.what());
        }
        if (!settingsSetAside.empty())
            Log::error("the settings file was not a settings database; it is kept as " +
                       settingsSetAside.string());
        FakeClock fakeClock;
        SystemClock systemClock;
        Clock& realClock = opts.headless ? static_cast<Clock&>(fakeClock) : systemClock;
        FakeSleeper fakeSleeper(fakeClock);
        SystemSleeper systemSleeper;
        Sleeper& sleeper = opts.headless ? static_cast<Sleeper&>(fakeSleeper) : systemSleeper;
        // A given clock runs on from its start with the frames' time, and is the
        // device's again when the run ends.
        struct ClockGuard {
            ~ClockGuard() { framework::DateTime::setNowSource(nullptr); }
        } clockGuard;
        if (opts.clock)
            framework::DateTime::setNowSource([start = *opts.clock, &realClock, from = realClock.now()] {
                return start.addSeconds(static_cast<long long>(realClock.now() - from));
            });

        std::unique_ptr<Window> window;
        std::unique_ptr<SdlRenderer> renderer;
        if (opts.headless) {
            renderer = SdlRenderer::offscreen(static_cast<int>(Transform::kScreenWidth),
                                              static_cast<int>(Transform::kScreenHeight));
        } else {
            try {
                window = std::make_unique<Window>("Crossword", 1280, 720);
            } catch (const std::exception& e) {
                return fatal(e.what());
            }
            renderer = SdlRenderer::forWindow(window->sdl());
        }
        TtfFontService fonts;

        userdata::AppConfiguration::load(opts.dataDir);
        AssetStore assets(AssetStore::executableDirectory());
        if (opts.server) userdata::ServerRoots::setAppRoot(*opts.server);
        userdata::ServerRoots::setWebRoot(
            opts.webRoot ? *opts.webRoot
                         : userdata::ServerRoots::webRootFor(userdata::ServerRoots::appRoot()));
        userdata::RemoteProperty::reset();
        CurlHttpClient http;
        SystemReachability reachability(hostOf(userdata::ServerRoots::appRoot()));
        AudioDevice audio(realClock, opts.headless ? AudioOutput::Silent : AudioOutput::System);
        SdlClipboard clipboard;
        SystemBrowser browser;
        DesktopShare share(&clipboard);
        FrameCapture capture;
        DataPaths dataPaths{opts.dataDir};
        Random random;
        framework::Const::setSystemLanguage(language.language);
        framework::DeepLink openingLink{opts.link};

        Scene scene(&realClock);
        scene.setService<FontService>(&fonts);
        scene.setService<Sleeper>(&sleeper);
        scene.setService<StoredSettings>(settings.get());
        scene.setService<HttpClient>(&http);
        scene.setService<AssetStore>(&assets);
        scene.setService<Reachability>(&reachability);
        scene.setService<AudioDevice>(&audio);
        scene.setService<Clipboard>(&clipboard);
        scene.setService<Browser>(&browser);
        scene.setService<SocialShare>(&share);
        scene.setService<ScreenCapture>(&capture);
        scene.setService<DataPaths>(&dataPaths);
        scene.setService<Random>(&random);
        scene.setService<DetectedLanguage>(&language);
        scene.setService<framework::DeepLink>(&openingLink);
        scene.addInputPhase([&http, &assets] {
            http.poll();
            assets.poll();
        });
        EventSystem events(scene);

        std::unique_ptr<ScriptRunner> runner;
        if (opts.script) runner = std::make_unique<ScriptRunner>(std::move(steps), scene, events);

        long ran = 0;
        bool lastFrame = false;
        std::optional<std::string> shotError;
        DrawList list;
        scene.setDrawPhase([&] {
            list.clear();
            uitree::draw(scene, list, renderer->mapping(), fonts);
            renderer->render(list);
            if (runner)
                if (auto path = runner->takeCapture()) {
                    auto px = renderer->readPixels();
                    runner->captureDone(px && ImageCodec::savePng(*px, *path));
                }
            if (auto file = capture.take()) {
                auto px = renderer->readPixels();
                if (!px || !ImageCodec::savePng(*px, *file))
                    Log::error("cannot write the capture " + file->string());
            }
            if (lastFrame && opts.screenshot) {
                auto px = renderer->readPixels();
                if (!px || !ImageCodec::savePng(*px, *opts.screenshot))
                    shotError = "cannot write the screenshot " + opts.screenshot->string();
            }
            renderer->present();
        });

        const AppScene built = buildAppScene(scene);
        scene.finishBuild();
        if (!settingsSetAside.empty() && built.viewManager)
            built.viewManager->startupNotices.push_back(
                framework::Lstrings::en("設定ファイルを読み込めませんでした。<br>"
                                        "元のファイルは {0} として残してあります。",
                                        "The settings file could not be read.<br>It is kept as {0}.")
                    .format(settingsSetAside.string()));
        // A window's frames never wait for a save; headless frames end with
        // their saves written, so a scripted run is the same every time.
        if (built.saveManager) built.saveManager->writesFinishEachFrame = !window;
        // The stage generator lays its grids at random; a script replays the same ones.
        if (runner && built.viewManager && built.viewManager->clStageCreate)
            for (auto* tool :
                 built.viewManager->clStageCreate->getComponentsInChildren<catalogue::CwAdminTool>(true))
                tool->random.seed(kScriptSeed);

        bool vsync = !scene.vsync();
        double last = realClock.now();
        // One frame of the loop: its time step, the scene, then the pacing.
        auto stepFrame = [&] {
            double delta = HeadlessDriver::kDefaultDelta;
            if (opts.headless) {
                // Game time runs far ahead of the network headless; a short real
                // wait while requests are out keeps replies inside their time-out.
                if (http.pendingCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                fakeClock.advance(delta);
            } else {
                double now = realClock.now();
                delta = std::clamp(now - last, 0.0, kMaxFrameDelta);
                last = now;
            }
            scene.step(delta);
            ++ran;
            if (window) {
                if (scene.vsync() != vsync) {
                    vsync = scene.vsync();
                    renderer->setVSync(vsync);
                }
                int fps = scene.targetFrameRate();
                if (!vsync && fps > 0) {
                    double wait = 1.0 / fps - (realClock.now() - last);
                    if (wait > 0) sleeper.sleep(wait);
                }
            }
        };
        QuitSignals quitSignals;
        while (!scene.quitRequested() && !quitSignals.requested()) {
            if (opts.frames && ran >= *opts.frames) break;
            if (window && !window->pump(events, renderer->mapping())) break;
            if (runner) {
                runner->beforeFrame();
                if (runner->failure() || runner->finished()) break;
            }
            lastFrame = opts.frames && ran + 1 >= *opts.frames;
            stepFrame();
            if (runner) {
                runner->afterFrame();
                if (runner->failure()) break;
            }
        }
        // Without a frame limit, the screenshot is of the frame drawn last.
        if (opts.screenshot && !lastFrame) {
            auto px = renderer->readPixels();
            if (!px || !ImageCodec::savePng(*px, *opts.screenshot))
                shotError = "cannot write the screenshot " + opts.screenshot->string();
        }
        lastFrame = false;
        runQuitSave(built, stepFrame);
        if (runner && runner->failure()) {
            scene.shutdown();
            return fatal(*runner->failure());
        }
        scene.shutdown();
        if (shotError) return fatal(*shotError);
        return 0;
    } catch (const std::exception& e) {
        return fatal(e.what());
    }
}

}  // namespace app
