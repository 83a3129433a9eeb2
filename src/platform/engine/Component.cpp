/*
 * Passes a component's requests on to the scene, which it reaches through gameObject_. Apart from
 * setEnabled and isActiveAndEnabled, which test that pointer, the calls that reach through it need
 * an attached component.
 */
#include "platform/engine/Component.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"

namespace platform {

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Transform& Component::transform() const {
    return gameObject_->transform();
}
Scene& Component::scene() const {
    return gameObject_->scene();
}
const std::string& Component::name() const {
    return gameObject_->name();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The pointer test must precede scene(), which dereferences it. In these cases only the flag
    // changes.
    if (!gameObject_ || scene().building() || !gameObject_->activeInHierarchy()) return;
    if (on)
        scene().enableComponent(*this);
    else if (awoken_)
        scene().disableComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && awoken_ && gameObject_ && gameObject_->activeInHierarchy();
}

TaskHandle Component::startTask(Task task) {
    return scene().start(*this, std::move(task));
}

void Component::stopAllTasks() {
    // Walks a copy, so the loop stays valid even if tasks_ changes while a task is being stopped.
    auto tasks = tasks_;
    for (auto& t : tasks) scene().stopTask(t);
    std::erase_if(tasks_, [](auto& t) { return t->status != TaskState::Status::Running; });
}

void Component::invoke(std::function<void()> fn, double seconds) {
    scene().addDelayedCall(*this, std::move(fn), seconds);
}

void Component::cancelInvokes() {
    scene().cancelDelayedCalls(*this);
}

}  // namespace platform
