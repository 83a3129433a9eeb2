#include "framework/TreeLoaderExt.hpp"

#include <algorithm>
#include <memory>

namespace framework {

using platform::Task;
using platform::TaskHandle;

namespace {
// Gives back what a routine holds of the counters however its task ends, so a
// task stopped while waiting or running (its object switched off) never keeps
// a slot for good.
struct SlotGuard {
    bool waiting = true;
    bool holding = false;
    SlotGuard() { ++TreeLoaderExt::waitingCount; }
    void take() {
        waiting = false;
        --TreeLoaderExt::waitingCount;
        holding = true;
        ++TreeLoaderExt::nowExecCount;
    }
    void release() {
        if (holding) --TreeLoaderExt::nowExecCount;
        holding = false;
    }
    ~SlotGuard() {
        if (waiting) --TreeLoaderExt::waitingCount;
        release();
    }
};
}  // namespace

Task TreeLoaderExt::sub(platform::Component& self, Task routine, std::function<void()> action) {
    SlotGuard slot;
    while (nowExecCount >= std::max(1, PARALLEL_MAX_COUNT)) co_await platform::nextFrame();
    slot.take();
    co_await self.startTask(std::move(routine));
    if (action) action();
    slot.release();
}

TaskHandle TreeLoaderExt::StartCoroutineAndThen(platform::Component& self, Task routine,
                                                std::function<void()> action) {
    return self.startTask(sub(self, std::move(routine), std::move(action)));
}

Task TreeLoaderExt::StartCoroutine(platform::Component& self, std::vector<Task> routines) {
    for (Task& r : routines) co_await self.startTask(std::move(r));
}

Task TreeLoaderExt::ParallelStartCoroutine(platform::Component& self, std::vector<Task> routines) {
    const size_t all = routines.size();
    auto finished = std::make_shared<size_t>(0);
    for (Task& r : routines) StartCoroutineAndThen(self, std::move(r), [finished] { ++*finished; });
    while (*finished < all) co_await platform::nextFrame();
}

}  // namespace framework
