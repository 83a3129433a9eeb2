/*
 * Carries out start-up steps by forwarding each one to the save manager, the page shell, the
 * catalogue or the renderer. The two handles are looked up anew on each call, and a step whose
 * target is missing becomes an empty task, an empty list, false or no action instead of an error.
 * The order of the steps is up to the caller.
 */
#include "app/StartupLoad.hpp"

#include "actionkit/Renders.hpp"
#include "catalogue/AppSettings.hpp"
#include "framework/QodSystem.hpp"
#include "platform/engine/Log.hpp"
#include "shell/ForceRenderRate.hpp"
#include "shell/MaterialManager.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

namespace app {

using platform::Task;

// The visitor sees only the handles passed here, so a new Ref field needs its own line.
void StartupLoad::visitRefs(platform::RefVisitor& v) {
    v(saveManager);
    v(viewParam);
}

Task StartupLoad::loadRemoteProperties() {
    userdata::SaveManager* sm = saveManager.get();
    return sm ? sm->loadRemoteProperties() : Task{};
}

void StartupLoad::startFramePacer() {
    shell::ViewParam* vp = viewParam.get();
    // Each link from the view parameters to the pacer may be unset, and a gap anywhere skips the
    // start.
    if (vp && vp->viewManager && vp->viewManager->forceRenderRate)
        vp->viewManager->forceRenderRate->forceRenderStart();
}

// True means that the code was stored, not that it was acted on. A later code replaces an earlier
// one.
bool StartupLoad::takeUrlParameter(const std::string& code) {
    shell::ViewParam* vp = viewParam.get();
    if (!vp) return false;
    vp->urlParameter = code;
    return true;
}

// Without a save manager done is dropped uncalled, so a caller cannot count on it having run once
// the task ends.
Task StartupLoad::loadOrInitUser(std::function<void(std::shared_ptr<userdata::User>)> done) {
    userdata::SaveManager* sm = saveManager.get();
    return sm ? sm->loadOrInitUser(std::move(done)) : Task{};
}

void StartupLoad::loadAfterUserLoaded() {
    if (shell::ViewParam* vp = viewParam.get()) vp->loadAfterUserLoaded();
}

Task StartupLoad::getServerDateAndLoginCountChange(std::function<void(std::string)> done) {
    userdata::SaveManager* sm = saveManager.get();
    return sm ? sm->getServerDateAndLoginCountChange(std::move(done)) : Task{};
}

// Gives either three tasks, in this order, or none when the user or the save manager is missing.
// They are returned without being waited for here.
std::vector<Task> StartupLoad::friendLoads(const std::shared_ptr<userdata::User>& user) {
    std::vector<Task> loads;
    userdata::SaveManager* sm = saveManager.get();
    if (!user || !sm) return loads;
    loads.push_back(user->friendBox.friendDataLoad(user, *sm));
    loads.push_back(user->friendBox.otherIdLoad(user, *sm, false));
    loads.push_back(user->friendBox.otherDataLoad(user, *sm));
    return loads;
}

Task StartupLoad::getServerDayOfTheWeek(std::function<void(const userdata::DayOfTheWeek*)> done) {
    userdata::SaveManager* sm = saveManager.get();
    return sm ? sm->getServerDayOfTheWeek(std::move(done)) : Task{};
}

// A null day is not filtered out; it is assigned like any other.
void StartupLoad::setLotteryDayOfTheWeek(const userdata::DayOfTheWeek* day) {
    if (shell::ViewParam* vp = viewParam.get()) vp->lotteryDayOfTheWeek = day;
}

Task StartupLoad::networkReloadTask() {
    shell::ViewParam* vp = viewParam.get();
    shell::ViewManager* vm = vp ? vp->viewManager.get() : nullptr;
    return vm ? vm->networkReloadTask() : Task{};
}

bool StartupLoad::waitingWhenLoad() const {
    return catalogue::AppSettings::WaitingWhenLoad;
}

void StartupLoad::prepareRenderer(framework::QodSystem& qod) {
    // The scene is set before prepare is called; keep this order.
    actionkit::Renders::setSceneOf(qod.gameObject());
    actionkit::Renders::prepare(qod, qod.materialManager.get());
}

bool StartupLoad::firstCategoryHasStages() const {
    return catalogue::AppSettings::firstCategoryHasStages();
}

}  // namespace app
