#pragma once
// Stepped tasks as C++20 coroutines.
//
// A function returning Task is a task body. It does nothing until it is either
// started on a component (Component::startTask, which runs it at once up to its
// first wait and returns a TaskHandle) or awaited by another task
// (`co_await child();`, which runs it nested as part of the awaiting task; the
// awaiting task goes on in the same frame the child ends, and an exception
// thrown by the child comes out of the co_await).
//
// Waits, each `co_await`ed inside a task:
//   nextFrame()            the next frame's task step
//   waitSeconds(s)         the first frame whose game time is at least s later
//   waitRealSeconds(s)     the same on the real-time clock
//   endOfFrame()           the end of this frame (after drawing); of the next
//                          frame when asked during the end-of-frame step itself
//   waitUntil(predicate)   goes on at once when the predicate already holds,
//                          else checks it in each later frame's task step
//   handle                 (a TaskHandle of a task started elsewhere) goes on
//                          in the frame that task ends, finished or stopped;
//                          the co_await gives TaskEnd so the waiter can tell
// Every wait but the last two takes at least one frame: a wait asked for in a
// frame is first looked at in the next frame.
//
// A started task stops when its handle's stop() is called, when its component
// is destroyed, or when the component's object (or a parent) is switched off.
// Disabling the component alone does not stop it. Stopping destroys the
// coroutine frames of the task and of every nested child it is running. A task
// that stops itself (directly or by switching its own object off) runs on until
// its next wait and stops there.
// An exception that leaves a started task is written to the engine log as an
// error and ends the task as stopped.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Scene;
class Component;
struct TaskState;

enum class TaskEnd { Finished, Stopped };

class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        TaskState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        Handle await_suspend(Handle parent) noexcept;
        void await_resume();
    };

    Task() = default;
    Task(Task&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Task& operator=(Task&& o) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }

    // Runs this task nested inside the awaiting one.
    NestedAwaiter operator co_await() && noexcept { return {h_}; }
    NestedAwaiter operator co_await() & noexcept { return {h_}; }

private:
    friend class Scene;
    explicit Task(Handle h) : h_(h) {}
    Handle h_;
};

enum class WaitKind { None, Frame, GameTime, RealTime, EndOfFrame, Until, OtherTask };

// One started task, owned by the scene's scheduler.
struct TaskState : std::enable_shared_from_this<TaskState> {
    Scene* scene = nullptr;
    Component* owner = nullptr;
    Task root;
    Task::Handle current;  // the innermost coroutine, resumed when the wait ends

    WaitKind wait = WaitKind::None;
    double until = 0;
    std::function<bool()> predicate;
    std::shared_ptr<TaskState> awaited;
    uint64_t waitFrame = 0;
    uint64_t waitSeq = 0;
    bool waitedInEndOfFrame = false;

    enum class Status { Running, Finished, Stopped } status = Status::Running;
    bool executing = false;
    bool stopRequested = false;
    std::vector<std::weak_ptr<TaskState>> waiters;
};

// Refers to a started task; dropping it does not stop the task.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState> s) : s_(std::move(s)) {}

    bool running() const { return s_ && s_->status == TaskState::Status::Running; }
    bool finished() const { return s_ && s_->status == TaskState::Status::Finished; }
    // True when stopped, and for a start that was refused.
    bool stopped() const { return !s_ || s_->status == TaskState::Status::Stopped; }
    void stop();

    struct Awaiter {
        std::shared_ptr<TaskState> target;
        bool await_ready() const noexcept;
        void await_suspend(Task::Handle h);
        TaskEnd await_resume() const noexcept;
    };
    Awaiter operator co_await() const noexcept { return {s_}; }

private:
    std::shared_ptr<TaskState> s_;
};

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> predicate;
    bool await_ready() const;
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

inline WaitAwaiter nextFrame() {
    return {WaitKind::Frame};
}
inline WaitAwaiter waitSeconds(double s) {
    return {WaitKind::GameTime, s};
}
inline WaitAwaiter waitRealSeconds(double s) {
    return {WaitKind::RealTime, s};
}
inline WaitAwaiter endOfFrame() {
    return {WaitKind::EndOfFrame};
}
inline WaitAwaiter waitUntil(std::function<bool()> predicate) {
    return {WaitKind::Until, 0, std::move(predicate)};
}

}  // namespace platform
