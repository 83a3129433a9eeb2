/*
 * Runs an object tree and its coroutine tasks frame by frame. step() advances game time and then
 * goes through fixed phases: input hooks, start and update, delayed calls, task waits, lateUpdate,
 * drawing, end-of-frame waits and finally the queued destroys. A destroy request only marks and
 * queues its target, which is freed in that last phase. Tasks suspend through registerWait() and
 * are resumed by runDue(), or by drainReady() when they wait for another task. Callbacks can
 * change the lists being walked, so many loops go by index or over a copy.
 */
#include "platform/engine/Scene.hpp"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/Log.hpp"

namespace platform {

namespace {
// Game and real time are sums of float steps; a wait that is due "now" must
// not slip a frame because of rounding.
constexpr double kTimeEpsilon = 1e-6;

void logException(const std::string& where, const char* what) {
    Log::write(where + ": " + what, LogType::Exception);
}
}  // namespace

// A clock passed in is borrowed and must stay alive as long as the scene reads it; for null the
// scene makes and owns one. realStart_ makes realtime() count from construction.
Scene::Scene(Clock* realClock) {
    if (!realClock) ownClock_ = std::make_unique<SystemClock>();
    realClock_ = realClock ? realClock : ownClock_.get();
    realStart_ = realClock_->now();
}

Scene::~Scene() {
    shutdown();
}

double Scene::realtime() const {
    return realClock_->now() - realStart_;
}

// ---------------------------------------------------------------- objects

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    auto g = std::make_unique<GameObject>(*this, std::move(name));
    // Taken before the move: the object keeps its address when its unique_ptr goes into the list,
    // but g is null from then on.
    GameObject& ref = *g;
    ref.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(g));
    return ref;
}

namespace {
// Visits depth first, parents before children; when f returns false the object's whole subtree is
// skipped.
template <class F>
void walk(const std::vector<std::unique_ptr<GameObject>>& list, F& f) {
    for (size_t i = 0; i < list.size(); ++i) {
        GameObject& g = *list[i];
        if (!f(g)) continue;
        walk(g.children(), f);
    }
}
}  // namespace

// An inactive or dying object hides its subtree. The walk has no early exit, so after a hit the
// callback refuses every further object and match isn't called again.
GameObject* Scene::findFirst(const std::function<bool(const GameObject&)>& match) const {
    GameObject* found = nullptr;
    auto f = [&](GameObject& g) {
        if (found || !g.activeSelf() || g.destroyRequested()) return false;
        if (match(g)) found = &g;
        return !found;
    };
    walk(roots_, f);
    return found;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    return findFirst([&](const GameObject& g) { return g.tag() == tag; });
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto f = [&](GameObject& g) {
        if (!g.activeSelf() || g.destroyRequested()) return false;
        if (g.tag() == tag) out.push_back(&g);
        // A match doesn't end the descent, so tagged objects below a tagged one are listed too.
        return true;
    };
    walk(roots_, f);
    return out;
}

GameObject* Scene::findByName(std::string_view name) const {
    return findFirst([&](const GameObject& g) { return g.name() == name; });
}

namespace {
// Maps an object inside the cloned tree to its copy and one outside to itself, which leaves
// outside references as they were.
struct CloneMap final : RefVisitor {
    std::unordered_map<const Object*, Object*> copies;
    Object* map(Object* original) override {
        auto it = copies.find(original);
        return it == copies.end() ? original : it->second;
    }
};
}  // namespace

// The steps depend on their order: the whole tree is copied before references are remapped, as a
// component may refer to one copied after it, and callbacks run only once the tree is registered
// and attached.
GameObject& Scene::instantiate(const GameObject& original, GameObject* parent) {
    CloneMap m;
    std::vector<Component*> copied;
    // Builds the copy detached from the scene, so a failure leaves nothing behind.
    std::function<std::unique_ptr<GameObject>(const GameObject&, GameObject*)> copy = [&](const GameObject& o,
                                                                                          GameObject* p) {
        auto g = std::make_unique<GameObject>(*this, o.name());
        g->setTag(o.tag());
        g->transform().copyPlacementFrom(o.transform());
        m.copies[&o] = g.get();
        g->activeSelf_ = o.activeSelf_;
        g->parent_ = p;
        for (auto& c : o.components_) {
            // Has no entry in the map, so a copied reference to such a component goes on pointing
            // at the original.
            if (c->destroyRequested()) continue;
            std::unique_ptr<Component> cc = c->copier_ ? c->copier_(*c) : nullptr;
            // Thrown before anything is registered or attached; unwinding frees the partial tree.
            if (!cc) throw std::logic_error("a component of '" + o.name() + "' cannot be copied");
            cc->copier_ = c->copier_;
            cc->gameObject_ = g.get();
            m.copies[c.get()] = cc.get();
            copied.push_back(cc.get());
            g->components_.push_back(std::move(cc));
        }
        for (auto& ch : o.children_)
            if (!ch->destroyRequested()) g->children_.push_back(copy(*ch, g.get()));
        return g;
    };
    std::unique_ptr<GameObject> root = copy(original, parent);
    for (Component* c : copied) c->visitRefs(m);
    for (Component* c : copied) registerComponent(*c);
    GameObject& ref = *root;
    (parent ? parent->children_ : roots_).push_back(std::move(root));
    // During a build nothing wakes here; finishBuild() does it later.
    if (!building_ && ref.activeInHierarchy()) activateTree(ref);
    return ref;
}

// Marks the whole subtree at once, so descendants read as dying although only the top object is
// queued.
void Scene::markDestroy(GameObject& g) {
    g.destroyRequested_ = true;
    for (auto& c : g.components_) c->destroyRequested_ = true;
    for (auto& ch : g.children_) markDestroy(*ch);
}

void Scene::destroy(GameObject& object) {
    if (object.destroyRequested()) return;
    markDestroy(object);
    destroyQueue_.emplace_back(&object);
}

void Scene::destroy(Component& component) {
    if (component.destroyRequested()) return;
    component.destroyRequested_ = true;
    destroyQueue_.emplace_back(&component);
}

// ---------------------------------------------------------------- lifecycle

template <class F>
void Scene::guarded(Component& c, const char* what, F&& f) {
    // A failing callback is logged under its component's name and goes no further, so the other
    // components still get their turn in the frame.
    try {
        f();
    } catch (const std::exception& e) {
        logException(std::string(what) + " of '" + c.name() + "'", e.what());
    } catch (...) {
        logException(std::string(what) + " of '" + c.name() + "'", "unknown exception");
    }
}

void Scene::registerComponent(Component& c) {
    c.creationSeq_ = nextCreationSeq_++;
    components_.push_back(&c);
}

void Scene::finishBuild() {
    if (!building_) return;
    // Cleared before the loop, so objects instantiated by an awake() are activated at once instead
    // of waiting for a build that is already ending.
    building_ = false;
    // Index loop: creation calls may add components, which wake on their own.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.awoken_ && !c.destroyRequested() && c.gameObject().activeInHierarchy()) enableComponent(c);
    }
}

void Scene::enableComponent(Component& c) {
    if (!c.awoken_) {
        // Set before the call, so awake() isn't repeated if it throws or leads back here. It runs
        // even for a component that is disabled.
        c.awoken_ = true;
        guarded(c, "awake", [&] { c.awake(); });
    }
    // Tested after awake(), which may itself have disabled the component, deactivated its object
    // or asked for its destruction.
    if (c.enabled_ && c.gameObject().activeInHierarchy() && !c.destroyRequested())
        guarded(c, "onEnable", [&] { c.onEnable(); });
}

void Scene::disableComponent(Component& c) {
    guarded(c, "onDisable", [&] { c.onDisable(); });
}

void Scene::activateTree(GameObject& g) {
    for (size_t i = 0; i < g.components_.size(); ++i) {
        // An onEnable() may have switched the object off again; the rest then stays asleep.
        if (!g.activeInHierarchy()) return;
        Component& c = *g.components_[i];
        if (!c.destroyRequested()) enableComponent(c);
    }
    // A child may reorder its siblings when it is enabled: walk a copy.
    std::vector<GameObject*> children;
    children.reserve(g.children_.size());
    for (auto& ch : g.children_) children.push_back(ch.get());
    // The parent check passes over a child that was moved elsewhere by a callback in the meantime.
    for (GameObject* ch : children)
        if (ch->parent_ == &g && ch->activeSelf_ && g.activeInHierarchy()) activateTree(*ch);
}

// Tasks are stopped even on disabled components, while onDisable() goes only to those awake and
// enabled. Children whose own flag is off are skipped with their subtrees, as they were inactive
// already.
void Scene::deactivateTree(GameObject& g) {
    for (size_t i = 0; i < g.components_.size(); ++i) {
        Component& c = *g.components_[i];
        c.stopAllTasks();
        if (c.awoken_ && c.enabled_) disableComponent(c);
    }
    for (size_t i = 0; i < g.children_.size(); ++i) {
        GameObject& ch = *g.children_[i];
        if (ch.activeSelf_) deactivateTree(ch);
    }
}

bool Scene::updatable(const Component& c) const {
    return c.awoken_ && c.enabled_ && !c.destroyRequested() && c.gameObject().activeInHierarchy();
}

// A component that never woke gets neither onDisable() nor onDestroy(). Delayed calls are dropped
// last, which also catches those added by these two callbacks.
void Scene::teardownComponent(Component& c) {
    c.stopAllTasks();
    bool active = c.gameObject().activeInHierarchy();
    if (c.awoken_ && c.enabled_ && active) disableComponent(c);
    if (c.awoken_) guarded(c, "onDestroy", [&] { c.onDestroy(); });
    c.stopAllTasks();  // onDestroy may have started some
    cancelDelayedCalls(c);
}

void Scene::teardownTree(GameObject& g) {
    for (size_t i = 0; i < g.components_.size(); ++i) teardownComponent(*g.components_[i]);
    for (size_t i = 0; i < g.children_.size(); ++i) teardownTree(*g.children_[i]);
}

// Must run before the subtree is freed, or components_ would keep dangling pointers. Collecting
// first means the list is filtered just once.
void Scene::forgetComponents(GameObject& g) {
    std::unordered_set<Component*> gone;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        for (auto& c : o.components_) gone.insert(c.get());
        for (auto& ch : o.children_) collect(*ch);
    };
    collect(g);
    std::erase_if(components_, [&](Component* c) { return gone.count(c) > 0; });
}

// Callbacks run while the whole subtree still exists; after the erase g is a dangling reference.
void Scene::destroyNow(GameObject& g) {
    teardownTree(g);
    forgetComponents(g);
    auto& list = g.parent_ ? g.parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &g; });
    if (it != list.end()) list.erase(it);  // frees the subtree
}

// ---------------------------------------------------------------- delayed calls

void Scene::addDelayedCall(Component& c, std::function<void()> fn, double seconds) {
    // The frame number keeps a call with zero delay out of the frame that added it, and the life
    // token lets step() notice that the owner has been freed.
    delayed_.push_back({&c, c.life_, time_ + seconds, frame_, std::move(fn)});
}

void Scene::cancelDelayedCalls(Component& c) {
    std::erase_if(delayed_, [&](const DelayedCall& d) { return d.owner == &c; });
}

// ---------------------------------------------------------------- scheduler

TaskHandle Scene::start(Component& owner, Task task) {
    if (!task.valid()) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        Log::warning("A task could not be started because the object '" + owner.name() + "' is inactive");
        return {};
    }
    auto s = std::make_shared<TaskState>();
    s->scene = this;
    s->owner = &owner;
    s->root = std::move(task);
    s->current = s->root.h_;
    s->root.h_.promise().state = s.get();
    // Drops ended tasks on each start, so the owner's list doesn't grow without end.
    std::erase_if(owner.tasks_, [](auto& t) { return t->status != TaskState::Status::Running; });
    owner.tasks_.push_back(s);
    tasks_.push_back(s);
    resume(s);
    return TaskHandle(s);
}

void Scene::resume(const std::shared_ptr<TaskState>& sp) {
    std::shared_ptr<TaskState> s = sp;  // keep it alive through its own step
    // The old wait is cleared before resuming because the coroutine registers its next one during
    // the step; clearing afterwards would erase it.
    s->wait = WaitKind::None;
    s->predicate = nullptr;
    s->awaited.reset();
    s->executing = true;
    s->current.resume();
    s->executing = false;
    // current is whichever handle registered the last wait; the task is over only when root is
    // done.
    if (s->root.h_.done()) {
        if (auto err = s->root.h_.promise().error) {
            try {
                // Rethrown only to get at the message; the exception goes no further than the log.
                std::rethrow_exception(err);
            } catch (const std::exception& e) {
                logException("task of '" + s->owner->name() + "'", e.what());
            } catch (...) {
                logException("task of '" + s->owner->name() + "'", "unknown exception");
            }
            endTask(*s, TaskState::Status::Stopped);
        } else {
            endTask(*s, TaskState::Status::Finished);
        }
    } else if (s->stopRequested) {
        // stopTask() was called during the step. A coroutine can't be destroyed while it is
        // running, so the stop takes effect once it has suspended.
        endTask(*s, TaskState::Status::Stopped);
    }
}

void Scene::registerWait(TaskState& s, Task::Handle h, WaitKind kind, double seconds,
                         std::function<bool()> predicate, std::shared_ptr<TaskState> awaited) {
    s.current = h;
    s.wait = kind;
    // Each timed kind has its own clock: a 2 second GameTime wait registered at time_ 10 is due at
    // 12, however much real time passes.
    s.until = kind == WaitKind::GameTime   ? time_ + seconds
              : kind == WaitKind::RealTime ? realtime() + seconds
                                           : 0;
    s.predicate = std::move(predicate);
    s.awaited = std::move(awaited);
    s.waitFrame = frame_;
    // A fresh number per wait lets runDue() resume tasks in the order they began waiting and
    // recognise a wait that has been replaced.
    s.waitSeq = nextWaitSeq_++;
    s.waitedInEndOfFrame = phase_ == FramePhase::EndOfFrame;
}

void Scene::stopTask(const std::shared_ptr<TaskState>& s) {
    if (s->status != TaskState::Status::Running) return;
    if (s->executing) {
        s->stopRequested = true;
        return;
    }
    endTask(*s, TaskState::Status::Stopped);
}

void Scene::endTask(TaskState& s, TaskState::Status status) {
    if (s.status != TaskState::Status::Running) return;
    // Set before the frames are destroyed, so a destructor in the task that tries to stop it again
    // finds it ended.
    s.status = status;
    s.wait = WaitKind::None;
    s.predicate = nullptr;
    s.awaited.reset();
    {
        // Destroying the frames runs the destructors of the task's locals.
        Task frames = std::move(s.root);
    }
    auto waiters = std::move(s.waiters);
    // A waiter may have ended or moved on to another wait, so only those still waiting for this
    // very task are queued.
    for (auto& w : waiters)
        if (auto ws = w.lock(); ws && ws->status == TaskState::Status::Running &&
                                ws->wait == WaitKind::OtherTask && ws->awaited.get() == &s)
            ready_.push_back(ws);
    // Inside a frame the phases drain the queue themselves; between frames it is done here, so
    // waiters needn't sit until the next step.
    if (phase_ == FramePhase::Idle) drainReady();
}

// A resumed task may end others and queue their waiters; the loop goes on until none are left,
// first in, first out. After shutdown nothing is resumed.
void Scene::drainReady() {
    if (shutDown_) return;
    while (!ready_.empty()) {
        auto s = ready_.front();
        ready_.pop_front();
        // Checked again because an earlier entry may have stopped this task or already moved it
        // on.
        if (s->status == TaskState::Status::Running && s->wait == WaitKind::OtherTask && !s->executing)
            resume(s);
    }
}

bool Scene::due(TaskState& s) {
    switch (s.wait) {
        case WaitKind::Frame:
        case WaitKind::EndOfFrame:
            return true;
        case WaitKind::GameTime:
            // With until = 1.0, a summed time of 0.9999999 already counts as due.
            return time_ >= s.until - kTimeEpsilon;
        case WaitKind::RealTime:
            return realtime() >= s.until - kTimeEpsilon;
        case WaitKind::Until:
            try {
                return s.predicate && s.predicate();
            } catch (const std::exception& e) {
                logException("wait condition of a task of '" + s.owner->name() + "'", e.what());
            } catch (...) {
                logException("wait condition of a task of '" + s.owner->name() + "'", "unknown exception");
            }
            // A condition that throws ends its task, so it isn't evaluated again in later frames.
            endTask(s, TaskState::Status::Stopped);
            return false;
        default:
            return false;
    }
}

void Scene::runDue(bool endOfFramePhase) {
    // Collected before anything is resumed, as a resumed task may start others and so grow tasks_.
    std::vector<std::pair<uint64_t, std::shared_ptr<TaskState>>> candidates;
    for (auto& s : tasks_) {
        if (s->status != TaskState::Status::Running || s->executing) continue;
        // An end-of-frame wait made during update resumes in the same frame, but one made in the
        // end-of-frame phase resumes in the next. The other kinds need a later frame: a wait from
        // frame 5 is first looked at in frame 6.
        bool eligible = endOfFramePhase ? s->wait == WaitKind::EndOfFrame &&
                                              !(s->waitFrame == frame_ && s->waitedInEndOfFrame)
                                        : (s->wait == WaitKind::Frame || s->wait == WaitKind::GameTime ||
                                           s->wait == WaitKind::RealTime || s->wait == WaitKind::Until) &&
                                              s->waitFrame < frame_;
        if (eligible) candidates.emplace_back(s->waitSeq, s);
    }
    std::sort(candidates.begin(), candidates.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [seq, s] : candidates) {
        // A task resumed earlier in this loop may have stopped this one or caused it to wait anew,
        // which changes waitSeq.
        if (s->status != TaskState::Status::Running || s->waitSeq != seq || s->executing) continue;
        if (due(*s)) resume(s);
        drainReady();
    }
}

void Scene::pruneTasks() {
    std::erase_if(tasks_, [](auto& t) { return t->status != TaskState::Status::Running; });
}

// Counts by status because ended tasks stay in tasks_ until pruneTasks() runs at the end of a
// step.
size_t Scene::runningTaskCount() const {
    return static_cast<size_t>(std::count_if(
        tasks_.begin(), tasks_.end(), [](auto& t) { return t->status == TaskState::Status::Running; }));
}

// ---------------------------------------------------------------- the frame

void Scene::step(double delta) {
    if (building_) finishBuild();
    ++frame_;
    time_ += delta;
    delta_ = delta;

    phase_ = FramePhase::Input;
    for (size_t i = 0; i < inputHooks_.size(); ++i) inputHooks_[i]();
    drainReady();

    phase_ = FramePhase::Update;
    // Fixed for the whole frame: components added from here on get their first start, update and
    // lateUpdate in the next one.
    size_t n = components_.size();
    // A separate pass, so the starts due this frame are done before the first update.
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (updatable(c) && !c.started_) {
            c.started_ = true;
            guarded(c, "start", [&] { c.start(); });
        }
    }
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component& c = *components_[i];
        // A component enabled by another's update has not been started yet and sits out until the
        // next frame.
        if (updatable(c) && c.started_) guarded(c, "update", [&] { c.update(); });
    }
    drainReady();

    phase_ = FramePhase::DelayedCalls;
    std::vector<DelayedCall> dueCalls;
    // Due calls move to their own list before any runs, since a call may add new ones to delayed_.
    std::erase_if(delayed_, [&](DelayedCall& d) {
        if (d.frame >= frame_ || time_ < d.due - kTimeEpsilon) return false;
        dueCalls.push_back(std::move(d));
        return true;
    });
    for (auto& d : dueCalls) {
        if (d.life.expired()) continue;
        guarded(*d.owner, "delayed call", d.fn);
    }
    drainReady();

    phase_ = FramePhase::Tasks;
    runDue(false);

    phase_ = FramePhase::LateUpdate;
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (updatable(c) && c.started_) guarded(c, "lateUpdate", [&] { c.lateUpdate(); });
    }
    drainReady();

    phase_ = FramePhase::Draw;
    if (drawHook_) {
        try {
            drawHook_();
        } catch (const std::exception& e) {
            logException("draw", e.what());
        }
    }

    phase_ = FramePhase::EndOfFrame;
    runDue(true);

    phase_ = FramePhase::Destroy;
    // The size is read anew each round, so objects that an onDestroy() asks to destroy go in this
    // same pass.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* o = destroyQueue_[i].get();
        // Empty when an earlier entry already freed the target, such as a child queued before its
        // parent's component removed it.
        if (!o) continue;
        if (auto* g = dynamic_cast<GameObject*>(o)) {
            destroyNow(*g);
        } else if (auto* c = dynamic_cast<Component*>(o)) {
            teardownComponent(*c);
            std::erase(components_, c);
            auto& list = c->gameObject().components_;
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
    }
    destroyQueue_.clear();
    // Resumes tasks that were waiting for ones ended by the destroys.
    drainReady();
    pruneTasks();
    phase_ = FramePhase::Idle;
}

void Scene::shutdown() {
    if (shutDown_) return;
    // Set first: a nested call returns at once, and drainReady() no longer resumes the waiters of
    // tasks ended below.
    shutDown_ = true;
    phase_ = FramePhase::Destroy;
    auto stopAll = [&] {
        // Ending a task runs destructors that may alter tasks_, so a copy is walked.
        auto tasks = tasks_;
        for (auto& t : tasks) endTask(*t, TaskState::Status::Stopped);
        tasks_.clear();
    };
    stopAll();
    for (size_t i = 0; i < roots_.size(); ++i) teardownTree(*roots_[i]);
    // Catches tasks started by the teardown callbacks.
    stopAll();
    delayed_.clear();
    // Holds raw pointers to components owned by the tree, so it is emptied before roots_ frees
    // them.
    components_.clear();
    roots_.clear();
    destroyQueue_.clear();
    ready_.clear();
}

}  // namespace platform
