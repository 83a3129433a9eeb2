#pragma once
// The one scene: owns every object and component, runs the frame and the task
// scheduler.
//
// Building: a new scene is in its build step. Objects, components, tags and
// the references between components are set up first; finishBuild() then runs
// the creation calls (awake, onEnable) of every component on an active object,
// in creation order. After the build, adding a component or cloning an object
// runs those calls at once, before the adding call returns.
//
// One frame (step), in this order:
//   1. input: the registered input-phase hooks (events, polled services)
//   2. start of components not yet started, then update, in creation order
//   3. delayed calls that are due, in the order they were asked for
//   4. tasks due this frame, in the order they started waiting
//   5. lateUpdate, in creation order
//   6. draw: the draw hook
//   7. end-of-frame tasks (in the order they started waiting)
//   8. deferred destroys, in the order they were asked for
// A task waiting on another task goes on right after the step in which that
// task ended, in the same frame.
// Components added during steps 2 or 5 are first updated in the next frame.
// Components on objects whose destroy was asked for are no longer updated.
//
// Finding by tag and by name sees only objects that are active in the
// hierarchy; a switched-off object is reached through a wired reference.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Clock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Task.hpp"

namespace platform {

enum class FramePhase { Idle, Input, Update, DelayedCalls, Tasks, LateUpdate, Draw, EndOfFrame, Destroy };

class Scene {
public:
    // realClock: the real-time clock for real-time waits and the frame pacer;
    // the scene's own system clock when null.
    explicit Scene(Clock* realClock = nullptr);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // --- objects
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findComponentWithTag(std::string_view tag) const {
        GameObject* g = findWithTag(tag);
        return g ? g->getComponent<T>() : nullptr;
    }
    // The first component implementing I on the first active object with that tag.
    template <class I>
    InterfaceRef<I> findInterfaceWithTag(std::string_view tag) const {
        GameObject* g = findWithTag(tag);
        return g ? g->getInterface<I>() : InterfaceRef<I>{};
    }
    // First active object of that name, depth first through the roots.
    GameObject* findByName(std::string_view name) const;
    // Copies an object with its children and components under a parent
    // (nullptr: the scene root). Handles inside the copy that pointed into the
    // original tree point into the copy. The copy keeps the original's names
    // and active flags; its components' awake and onEnable run before this
    // returns when the copy is active (start comes with its first update).
    // Throws std::logic_error for a component that cannot be copied.
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Destroys at the end of the frame (onDisable, onDestroy, tasks stopped).
    void destroy(GameObject& object);
    void destroy(Component& component);

    // --- building
    bool building() const { return building_; }
    void finishBuild();

    // --- frames and time
    // Runs one frame with delta seconds of game time.
    void step(double delta);
    uint64_t frameCount() const { return frame_; }
    // Game time at the start of this frame, seconds.
    double time() const { return time_; }
    double deltaTime() const { return delta_; }
    // Real seconds since the scene was made, on the real-time clock.
    double realtime() const;
    Clock& realClock() const { return *realClock_; }
    FramePhase phase() const { return phase_; }

    void addInputPhase(std::function<void()> hook) { inputHooks_.push_back(std::move(hook)); }
    void setDrawPhase(std::function<void()> hook) { drawHook_ = std::move(hook); }

    // --- the engine's settings, recorded for the frame drivers
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setVSync(bool on) { vsync_ = on; }
    bool vsync() const { return vsync_; }
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Harmless here: memory is released as objects go; counted for tests.
    void unloadUnusedAssets() { ++unloadCalls_; }
    void collectGarbage() { ++gcCalls_; }
    int unloadUnusedAssetsCalls() const { return unloadCalls_; }
    int collectGarbageCalls() const { return gcCalls_; }

    // Platform services the scene's components reach (fonts, input, audio...),
    // one per type; the scene does not own them.
    template <class T>
    void setService(T* service) {
        services_[std::type_index(typeid(T))] = service;
    }
    template <class T>
    T* service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Number of tasks still running, for tests and diagnostics.
    size_t runningTaskCount() const;

    // Stops every task and destroys every object now (onDisable, onDestroy).
    void shutdown();

private:
    friend class GameObject;
    friend class Component;
    friend class TaskHandle;
    friend struct WaitAwaiter;

    struct DelayedCall {
        Component* owner;
        std::weak_ptr<int> life;
        double due;
        uint64_t frame;
        std::function<void()> fn;
    };

    void addDelayedCall(Component& c, std::function<void()> fn, double seconds);
    void cancelDelayedCalls(Component& c);

    // The first active object, depth first, that matches.
    GameObject* findFirst(const std::function<bool(const GameObject&)>& match) const;

    // lifecycle helpers
    void registerComponent(Component& c);
    template <class F>
    void guarded(Component& c, const char* what, F&& f);
    void activateTree(GameObject& g);
    void deactivateTree(GameObject& g);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void markDestroy(GameObject& g);
    void destroyNow(GameObject& g);
    void teardownTree(GameObject& g);
    void teardownComponent(Component& c);
    void forgetComponents(GameObject& g);
    bool updatable(const Component& c) const;

    // scheduler
    TaskHandle start(Component& owner, Task task);
    void resume(const std::shared_ptr<TaskState>& s);
    void registerWait(TaskState& s, Task::Handle h, WaitKind kind, double seconds,
                      std::function<bool()> predicate, std::shared_ptr<TaskState> awaited);
    void stopTask(const std::shared_ptr<TaskState>& s);
    void endTask(TaskState& s, TaskState::Status status);
    bool due(TaskState& s);
    void runDue(bool endOfFramePhase);
    void drainReady();
    void pruneTasks();

    std::unique_ptr<Clock> ownClock_;
    Clock* realClock_;
    double realStart_;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;  // creation order
    uint64_t nextCreationSeq_ = 1;
    bool building_ = true;
    bool shutDown_ = false;

    uint64_t frame_ = 0;
    double time_ = 0;
    double delta_ = 0;
    FramePhase phase_ = FramePhase::Idle;

    std::vector<std::shared_ptr<TaskState>> tasks_;
    std::deque<std::shared_ptr<TaskState>> ready_;
    uint64_t nextWaitSeq_ = 1;
    std::vector<DelayedCall> delayed_;
    std::vector<Ref<Object>> destroyQueue_;

    std::vector<std::function<void()>> inputHooks_;
    std::function<void()> drawHook_;
    int targetFrameRate_ = -1;
    bool vsync_ = true;
    bool quitRequested_ = false;
    std::unordered_map<std::type_index, void*> services_;
    int unloadCalls_ = 0;
    int gcCalls_ = 0;
};

}  // namespace platform
