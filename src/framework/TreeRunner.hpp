#pragma once
// Trees of per-frame workers, the runners. A runner does its own work (run)
// and then lets its children do theirs (runAndRunChildren, which runners
// implement through TreeRunnerEx::runAndRunChildrenCommon). A runner with a
// frame counter registers with its frame proceeder each time it runs; at the
// proceeder's turn every registered runner advances by one frame, however
// often it ran since the previous turn.
//
// The interfaces are meant for the action toolkit's camera, screen
// manager, key-command checker and mouse state; the containers that run and
// drop them are in TreeRunnerList.hpp and TreeRunnerMap.hpp.

#include <vector>

#include "framework/ConcurrentList.hpp"

namespace framework {

class FrameProceeder;

class TreeRunner {
public:
    virtual ~TreeRunner() = default;
    // The runner's own work of one call.
    virtual void run() = 0;
    // The runners that run after this one, in order (null entries are
    // skipped); null for none. The runner owns the list.
    virtual const std::vector<TreeRunner*>* ggetChildren() = 0;
    // This runner's work, then its children's.
    virtual void runAndRunChildren() = 0;
};

class TreeRunnerWithFrame : public virtual TreeRunner {
public:
    // Frames this runner has advanced so far.
    virtual int frame() const = 0;
    virtual void setFrame(int frame) = 0;
    // The proceeder that advances this runner; null for none.
    virtual FrameProceeder* ggetFrameProceeder() = 0;
    // Advances the frame by one, normally through
    // TreeRunnerWithFrameEx::frameIncrementCommon.
    virtual void frameIncrement() = 0;
};

class FrameProceeder {
public:
    virtual ~FrameProceeder() = default;
    // The runners to advance at the next turn.
    virtual ConcurrentHashSet<TreeRunnerWithFrame*>& ggetProceedSet() = 0;
};

class DeadableTreeRunner : public virtual TreeRunner {
public:
    // True once the runner has finished and its container is to drop it.
    virtual bool deadCheck() = 0;
};

class DeadableTreeRunnerWithFrame : public virtual TreeRunnerWithFrame {
public:
    // True once the runner has finished and its container is to drop it.
    virtual bool deadCheck() = 0;
};

// When a list with frame runners drops its dead elements. DEAD_TO_RUN: before
// running them, so a runner that died runs no more; RUN_TO_DEAD: after running
// them, so one that dies while running goes in the same call;
// FIRST_ELEM_RUN_TO_DEAD: the list is a queue whose head alone runs until it
// is dead, and the next head starts at the next call;
// FIRST_ELEM_RUN_TO_DEAD_NO_INTERVAL: the same, but the next head starts in
// the same call.
enum class DeadTiming {
    DEAD_TO_RUN = 0,
    RUN_TO_DEAD = 1,
    FIRST_ELEM_RUN_TO_DEAD = 2,
    FIRST_ELEM_RUN_TO_DEAD_NO_INTERVAL = 3,
};

// The shared behaviour of every runner.
class TreeRunnerEx {
public:
    // Runs me, then each child of me in order (null children skipped); then,
    // when me has a frame counter, registers it with its proceeder. The
    // children are those listed when me's own run has ended: a change to the
    // list made while they run shows at the next call.
    static void runAndRunChildrenCommon(TreeRunner& me);
    // Always true.
    static bool activated(const TreeRunner* runner);
};

// The shared behaviour of runners with a frame counter.
class TreeRunnerWithFrameEx {
public:
    // Adds me to its proceeder's set; nothing when it has no proceeder.
    static void registFrameProceed(TreeRunnerWithFrame& me);
    // frame = frame + 1 (past the largest int it wraps to the smallest).
    static void frameIncrementCommon(TreeRunnerWithFrame& me);
};

// The shared behaviour of frame proceeders.
class FrameProceederEx {
public:
    // One turn: advances every runner in me's set by one frame, then empties
    // the set. A runner taken out of the set during the turn is not advanced.
    static void proceed(FrameProceeder& me);
};

// The hook a dropping container calls on a dead runner just before dropping
// it; it does nothing.
class DeadableTreeRunnerEx {
public:
    static void preDestroy(DeadableTreeRunner&) {}
};

// The hook a dropping container calls on a dead frame runner just before
// dropping it; it does nothing.
class DeadableTreeRunnerWithFrameEx {
public:
    static void preDestroy(DeadableTreeRunnerWithFrame&) {}
};

}  // namespace framework
