#pragma once
// A behaviour attached to a scene object. Lifecycle calls, all optional:
//   awake      once, when the component first exists on an active object (for
//              objects made while the scene is built: when the build ends, in
//              creation order, so wired references and tags are already there)
//   onEnable   after awake, and whenever the component becomes enabled on an
//              active object; onDisable on the way back
//   start      once, in the first frame the component is updated, before any
//              update of that frame
//   update     every frame while enabled on an active object
//   lateUpdate late in every such frame
//   onDestroy  when the component is destroyed at the end of a frame
// Components of the whole scene run in creation order.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"

namespace platform {

class GameObject;
class Scene;
class Transform;

class Component : public Object {
public:
    Component() = default;
    // A copy starts life anew: not yet awake or started, with no tasks.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Starts a task on this component and runs it at once to its first wait.
    // Refused (with a log line) while the object is switched off; the handle of
    // a refused start reads as stopped.
    TaskHandle startTask(Task task);
    void stopAllTasks();

    // Calls fn after the given game-time seconds (at the earliest in the next
    // frame), unless the component is destroyed first. Switching the object off
    // does not cancel it.
    void invoke(std::function<void()> fn, double seconds);
    void cancelInvokes();

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDestroy() {}
    // Lists the handles this component holds, so a clone's references into the
    // cloned tree can be pointed at the copy.
    virtual void visitRefs(RefVisitor&) {}

private:
    friend class Scene;
    friend class GameObject;
    using Copier = std::unique_ptr<Component> (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    uint64_t creationSeq_ = 0;
    Copier copier_ = nullptr;
    std::vector<std::shared_ptr<TaskState>> tasks_;
};

}  // namespace platform
