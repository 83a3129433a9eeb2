#include "framework/TreeRunner.hpp"

#include <cstdint>

namespace framework {

void TreeRunnerEx::runAndRunChildrenCommon(TreeRunner& me) {
    me.run();
    if (const std::vector<TreeRunner*>* children = me.ggetChildren()) {
        // A copy: a child may change the list it was reached through.
        const std::vector<TreeRunner*> walk = *children;
        for (TreeRunner* child : walk)
            if (child) child->runAndRunChildren();
    }
    if (auto* withFrame = dynamic_cast<TreeRunnerWithFrame*>(&me))
        TreeRunnerWithFrameEx::registFrameProceed(*withFrame);
}

bool TreeRunnerEx::activated(const TreeRunner*) {
    return true;
}

void TreeRunnerWithFrameEx::registFrameProceed(TreeRunnerWithFrame& me) {
    if (FrameProceeder* proceeder = me.ggetFrameProceeder()) proceeder->ggetProceedSet().set(&me);
}

void TreeRunnerWithFrameEx::frameIncrementCommon(TreeRunnerWithFrame& me) {
    // Unsigned arithmetic: a counter that reaches the largest int wraps instead of overflowing.
    me.setFrame(static_cast<int>(static_cast<uint32_t>(me.frame()) + 1u));
}

void FrameProceederEx::proceed(FrameProceeder& me) {
    ConcurrentHashSet<TreeRunnerWithFrame*>& set = me.ggetProceedSet();
    // A copy: an increment may add to or take from the set.
    const std::vector<TreeRunnerWithFrame*> turn(set.begin(), set.end());
    for (TreeRunnerWithFrame* runner : turn)
        if (runner && set.count(runner)) runner->frameIncrement();
    set.clear();
}

}  // namespace framework
