/*
 * Wires up and runs the start-up. awake adds the reader and the libraries and builds the loading
 * tree over them, so it has to run before load, which uses the tree and the reader without a
 * check. load then goes through its steps in order, and the parts that belong to `startup` are
 * skipped when there is none. The progress and completion queries read the state that awake and
 * load leave behind, so they can be polled while load is suspended.
 */
#include "framework/QodSystem.hpp"

#include "framework/Const.hpp"
#include "framework/InOutManagerFP.hpp"
#include "framework/PropertyAssets.hpp"
#include "framework/SoundLibraries.hpp"
#include "framework/TamvoksText.hpp"
#include "framework/TreeLoaderExt.hpp"
#include "framework/UserLibrary.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Label.hpp"

namespace framework {

using platform::Log;
using platform::Task;

// Only the first colon counts, so "a:b:c" gives "b:c". "12:30" comes back whole because a scheme
// cannot start with a digit, and "app:" gives an empty text, which load ignores.
std::optional<std::string> DeepLink::specificPart() const {
    if (!url) return std::nullopt;
    const std::string& u = *url;
    // A scheme: a letter, then letters, digits, '+', '-' or '.', then ':'.
    size_t colon = u.find(':');
    // The cast matters: isalpha is undefined for a negative char, which a non-ASCII byte can be.
    if (colon != std::string::npos && colon > 0 && std::isalpha(static_cast<unsigned char>(u[0]))) {
        bool scheme = true;
        for (size_t i = 1; i < colon; ++i) {
            char c = u[i];
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
                scheme = false;
        }
        if (scheme) return u.substr(colon + 1);
    }
    return u;
}

void QodSystem::visitRefs(platform::RefVisitor& v) {
    v(spriteLib);
    v(audioManager);
    v(text);
    v(materialManager);
    v(newsManager);
    v(saveManager);
    v(viewParam);
    v(startup);
}

void QodSystem::awake() {
    setQOD(this);
    io = &gameObject().addComponent<InOutManagerFP>();
    userLibrary = &TreeLoaderExt::AddComponentWithQOD<UserLibrary>(*this, this);
    bgmLibrary = &TreeLoaderExt::AddComponentWithQOD<BgmLibrary>(*this, this);
    seLibrary = &TreeLoaderExt::AddComponentWithQOD<SeLibrary>(*this, this);
    propertyAssets = &TreeLoaderExt::AddComponentWithQOD<PropertyAssets>(*this, this);

    // The reader's own load comes first because the property files of the next phase are read
    // through it; the user library comes last.
    std::vector<Task> readerLoad;
    readerLoad.push_back(io->load());
    std::vector<std::unique_ptr<LoadingProcessTree>> phases;
    phases.push_back(series("Phase 01", std::move(readerLoad)));
    phases.push_back(parallel("Phase 01-2", {propertyAssets}));
    phases.push_back(parallel("Phase 02", {seLibrary, bgmLibrary}));
    phases.push_back(series("Phase 07", std::vector<TreeLoaderIF*>{userLibrary}));
    loadingProcessTree = std::make_unique<LoadingProcessTree>("System Loading", io, std::move(phases));
}

std::unique_ptr<LoadingProcessTree> QodSystem::series(std::string name, std::vector<Task> tasks) {
    return std::make_unique<LoadingProcessTree>(std::move(name), io, std::move(tasks));
}

std::unique_ptr<LoadingProcessTree> QodSystem::parallel(std::string name,
                                                        std::vector<TreeLoaderIF*> loaders) {
    // The final flag is what sets this apart from the series overload below, which passes false.
    return std::make_unique<LoadingProcessTree>(std::move(name), io, std::move(loaders), true);
}

std::unique_ptr<LoadingProcessTree> QodSystem::series(std::string name, std::vector<TreeLoaderIF*> loaders) {
    return std::make_unique<LoadingProcessTree>(std::move(name), io, std::move(loaders), false);
}

// Every task obtained singly from `startup` is tested with valid() before it is started, so a step
// with nothing to do may return an empty task.
Task QodSystem::load() {
    // Step 1: the platform branch and the remote properties.
    if (Const::osType() == &OsType::OTHER) {
        Const::IS_ADMIN = false;
        scene().setTargetFrameRate(300);
    } else {
        Log::setEnabled(false);
    }
    SystemStartup* up = startup.get();
    if (up)
        if (Task remote = up->loadRemoteProperties(); remote.valid()) co_await startTask(std::move(remote));

    // Step 2: the frame pacer, the deep link and the loading tree.
    if (up) up->startFramePacer();
    auto* link = scene().service<DeepLink>();
    std::optional<std::string> linkText = link ? link->specificPart() : std::nullopt;
    Log::write(linkText.value_or(""));
    if (linkText && !linkText->empty()) {
        // The link counts only when it splits into exactly two pieces. "code=1" offers "1" to
        // `startup`, whatever the name before the sign.
        auto pieces = Tamvoks::split(*linkText, "=");
        if (pieces.size() == 2 && up && up->takeUrlParameter(pieces[1]))
            Log::write(Tamvoks::format("viewParam.urlParameter = {0}", pieces[1]));
    }
    // Taken before the tree starts, so that the percentage has its real scale while loading; until
    // then the maximum is the initial 9999.
    MENUDATA_LOAD_PROGRESS_MAX = loadingProcessTree->loadProcessMax();
    co_await loadingProcessTree->parallelLoadStartCoroutine();

    // Step 3: one loading task at a time from now on; stamp the user record.
    TreeLoaderExt::PARALLEL_MAX_COUNT = 1;
    if (up) up->loadAfterUserLoaded();
    std::string dateText;
    if (up)
        if (Task date = up->getServerDateAndLoginCountChange([&dateText](std::string d) { dateText = d; });
            date.valid())
            co_await startTask(std::move(date));

    // Step 4: the friend loads, unawaited, and the server's day of the week.
    Log::write("=== ★★★★★ Menu LoadComplete");
    // These can still be running when load ends, so the loaded flag says nothing about them.
    if (auto user = usr(); user && up)
        for (Task& friendLoad : up->friendLoads(user)) startTask(std::move(friendLoad));
    // The callback writes to this local by reference. Awaiting the task keeps the local alive
    // until the write is done; without a task the day stays null.
    const userdata::DayOfTheWeek* day = nullptr;
    if (up)
        if (Task dayLoad = up->getServerDayOfTheWeek([&day](const userdata::DayOfTheWeek* d) { day = d; });
            dayLoad.valid())
            co_await startTask(std::move(dayLoad));

    // Step 5: the catalogue reload, awaited only where the edition asks.
    if (up) up->setLotteryDayOfTheWeek(day);
    // Fight data counts as one step: 0 of 1 is 0 percent here, and step 6 makes it 1 of 1.
    FIGHTDATA_LOAD_PROGRESS_MAX = 1;
    if (up)
        if (Task reload = up->networkReloadTask(); reload.valid()) {
            // When not awaited, the reload runs on while the steps below already mark the start-up
            // as loaded.
            if (up->waitingWhenLoad())
                co_await startTask(std::move(reload));
            else
                startTask(std::move(reload));
        }

    // Step 6: the end of the start-up.
    fightDataLoadProgress = FIGHTDATA_LOAD_PROGRESS_MAX;
    if (up) up->prepareRenderer(*this);
    targetFrameRateInitialized = true;
    scene().unloadUnusedAssets();
    io->outputCompressedText();
    hadInitialized = true;
    Log::write("======= Load Complete! =======");
    // Raised after the progress and the flags above are set, so code waiting for it finds them in
    // their final state.
    ssetLoaded(true);

    // Step 7: report sprite poses loaded and never used (none in this edition).
    for (const std::string& pose : Const::loadedPoses)
        if (!Const::usedPoses.count(pose)) io->log(Tamvoks::format("notused: {0}", pose), true, "/log.txt");
}

// A completed tree is not enough: without a `startup` this stays false. It can turn true before
// load ends, since the tree completes in step 2.
bool QodSystem::menuDataLoadComplete() const {
    if (!loadingProcessTree || !loadingProcessTree->completed) return false;
    const SystemStartup* up = startup.get();
    return up && up->firstCategoryHasStages();
}

// Multiplying by 100.f first keeps the division in floating point: 3 of 12 gives 25. A maximum of
// zero or less gives 0 instead of a division by zero.
float QodSystem::menuDataLoadProgressPercent() const {
    if (!loadingProcessTree || MENUDATA_LOAD_PROGRESS_MAX <= 0) return 0;
    return loadingProcessTree->currentLoadedProcess() * 100.f /
           static_cast<float>(MENUDATA_LOAD_PROGRESS_MAX);
}

float QodSystem::fightDataLoadProgressPercent() const {
    if (FIGHTDATA_LOAD_PROGRESS_MAX <= 0) return 0;
    return fightDataLoadProgress * 100.f / static_cast<float>(FIGHTDATA_LOAD_PROGRESS_MAX);
}

// False before step 5, when 0 is compared with 9999, and true from step 6 on.
bool QodSystem::fightCommonDataLoadComplete() const {
    return fightDataLoadProgress >= FIGHTDATA_LOAD_PROGRESS_MAX;
}

bool QodSystem::propertyLoadComplete() const {
    return propertyAssets && propertyAssets->iisLoaded();
}

// Also null before awake has added the user library.
std::shared_ptr<userdata::User> QodSystem::usr() const {
    return userLibrary ? userLibrary->get(UserLibrary::Key::MAIN_USER) : nullptr;
}

// Earlier text is kept whole below the new line; with no text element the message is dropped.
void QodSystem::logUI(const std::string& msg) {
    if (platform::Label* t = text.get()) t->setText(msg + "\n" + t->text());
}

void QodSystem::optimize() {
    scene().unloadUnusedAssets();
}

}  // namespace framework
