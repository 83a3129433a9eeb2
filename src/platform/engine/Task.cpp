/*
 * Moves control between coroutines and the scene's scheduler. A co_awaited child Task runs by
 * direct transfer under its parent's TaskState and hands control back when it ends. Waits on time,
 * a predicate or another task are registered with the scene instead, which resumes the coroutine
 * later.
 */
#include "platform/engine/Task.hpp"

#include "platform/engine/Scene.hpp"

namespace platform {

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
    // With no continuation this is the root coroutine, and the noop handle returns control to
    // whoever resumed it.
    if (auto c = h.promise().continuation) return c;
    return std::noop_coroutine();
}

Task::Handle Task::NestedAwaiter::await_suspend(Handle parent) noexcept {
    // Sharing the state lets a wait inside the child register on the one started task.
    child.promise().state = parent.promise().state;
    child.promise().continuation = parent;
    return child;
}

void Task::NestedAwaiter::await_resume() {
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

Task& Task::operator=(Task&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Task::~Task() {
    if (h_) h_.destroy();
}

void TaskHandle::stop() {
    if (running()) s_->scene->stopTask(s_);
}

bool TaskHandle::Awaiter::await_ready() const noexcept {
    return !target || target->status != TaskState::Status::Running;
}

void TaskHandle::Awaiter::await_suspend(Task::Handle h) {
    TaskState& self = *h.promise().state;
    // Held weakly because registerWait is handed a shared pointer to the target; owning both ways
    // could form a cycle.
    target->waiters.push_back(self.weak_from_this());
    self.scene->registerWait(self, h, WaitKind::OtherTask, 0, nullptr, target);
}

TaskEnd TaskHandle::Awaiter::await_resume() const noexcept {
    return target && target->status == TaskState::Status::Finished ? TaskEnd::Finished : TaskEnd::Stopped;
}

bool WaitAwaiter::await_ready() const {
    return kind == WaitKind::Until && predicate && predicate();
}

void WaitAwaiter::await_suspend(Task::Handle h) {
    TaskState& s = *h.promise().state;
    s.scene->registerWait(s, h, kind, seconds, predicate, nullptr);
}

}  // namespace platform
