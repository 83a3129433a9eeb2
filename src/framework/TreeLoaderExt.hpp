#pragma once
// Adds loaders to the system root's object and starts stepped tasks one after
// another or in parallel. Parallel starts share one limit for the whole app,
// PARALLEL_MAX_COUNT: a routine of a parallel start waits, testing once per
// frame, until fewer than that many hold a slot. Serial starts and every other
// task are never held.

#include <functional>
#include <vector>

#include "framework/TreeLoader.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Task.hpp"

namespace framework {

class TreeLoaderExt {
public:
    // Routines that hold a slot, and routines waiting for one.
    static inline int nowExecCount = 0;
    static inline int waitingCount = 0;
    // The limit; a value below 1 is taken as 1, so parallel starts never stall.
    static inline int PARALLEL_MAX_COUNT = 50;

    // Adds a loader of type T to self's object and gives it the system root.
    template <class T>
    static T& AddComponentWithQOD(platform::Component& self, QodSystem* qod) {
        T& t = self.gameObject().addComponent<T>();
        static_cast<TreeLoaderIF&>(t).setQOD(qod);
        return t;
    }

    // Starts, on self, routine under the parallel limit, then runs action.
    static platform::TaskHandle StartCoroutineAndThen(platform::Component& self, platform::Task routine,
                                                      std::function<void()> action);
    // Starts the routines on self one after another, each after the last ended.
    static platform::Task StartCoroutine(platform::Component& self, std::vector<platform::Task> routines);
    // Starts every routine on self under the limit and ends when all have ended.
    static platform::Task ParallelStartCoroutine(platform::Component& self,
                                                 std::vector<platform::Task> routines);

private:
    static platform::Task sub(platform::Component& self, platform::Task routine,
                              std::function<void()> action);
};

// Builders of runner sequences and loader lists.
class Trees {
public:
    template <class... L>
    static std::vector<TreeLoaderIF*> loader(L*... loaders) {
        return {static_cast<TreeLoaderIF*>(loaders)...};
    }
};

}  // namespace framework
