#pragma once
// List containers of runners. T is the element type: a pointer to a runner
// class, raw (the container does not own it) or std::shared_ptr (it shares
// ownership). TreeRunnerList runs its elements in list order and may hold
// nulls, which it skips; DTreeRunnerList and DTreeRunnerWithFrameList also
// drop the elements that report dead. Their elements are not meant to be
// null: one that is is dropped at the next dead check, with no preDestroy.
//
// Each walk runs the elements that were in the list when it began: a list
// changed by a running element (through reflesh, say) shows its new elements
// from the next walk on.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/ConcurrentList.hpp"
#include "framework/Seq.hpp"
#include "framework/TreeRunner.hpp"

namespace framework {

// P points to something that is an I: a raw or smart pointer, comparable with null.
template <class P, class I>
concept RunnerPointer = requires(const P& p) {
    { p == nullptr } -> std::convertible_to<bool>;
    *p;
    requires std::derived_from<std::remove_cvref_t<decltype(*p)>, I>;
};

namespace runnerdetail {
// Appends the elements of a container or a Seq.
template <class T, class S>
void appendAll(ConcurrentList<T>& list, const S& elements) {
    if constexpr (IsSeq<S>::value) {
        elements.walk([&](const T& e) {
            list.push_back(e);
            return true;
        });
    } else {
        for (const auto& e : elements) list.push_back(e);
    }
}
template <class S, class T>
concept ElementsOf =
    !std::is_same_v<std::remove_cvref_t<S>, std::nullptr_t> && (IsSeq<S>::value || requires(const S& s) {
        { *std::begin(s) } -> std::convertible_to<T>;
    });
}  // namespace runnerdetail

template <class T>
requires RunnerPointer<T, TreeRunner>
class TreeRunnerList : public virtual TreeRunner {
public:
    TreeRunnerList() : list_(std::make_shared<ConcurrentList<T>>()) {}
    // A new list of the elements in order (a container or a Seq of T).
    template <class S>
    requires runnerdetail::ElementsOf<S, T>
    explicit TreeRunnerList(const S& elements) : TreeRunnerList() {
        runnerdetail::appendAll(*list_, elements);
    }
    TreeRunnerList(std::initializer_list<T> elements) : TreeRunnerList() {
        runnerdetail::appendAll(*list_, elements);
    }
    // Shares the other container's list object: a change made through either
    // container shows in both.
    TreeRunnerList(const TreeRunnerList& other) : list_(other.list_) {}
    TreeRunnerList& operator=(const TreeRunnerList&) = delete;

    // The elements, in running order.
    ConcurrentList<T>& list() { return *list_; }
    const ConcurrentList<T>& list() const { return *list_; }

    // Nothing: a container has no work of its own.
    void run() final {}
    // None: the elements are run by runAndRunChildren.
    const std::vector<TreeRunner*>* ggetChildren() final { return nullptr; }
    // Runs each element in order, nulls skipped.
    void runAndRunChildren() override { runElements(list_->size()); }
    // The same over the first `limit` elements only, nulls counted; the first
    // element runs even for a limit below 1.
    void runAndRunChildren(int limit) { runElements(static_cast<size_t>(std::max(limit, 1))); }

    // Empties the list, then appends the elements.
    template <class S>
    requires runnerdetail::ElementsOf<S, T>
    void reflesh(const S& elements) {
        list_->clear();
        runnerdetail::appendAll(*list_, elements);
    }
    void reflesh(std::initializer_list<T> elements) { reflesh<std::initializer_list<T>>(elements); }
    // Empties the list (no sequence to append).
    void reflesh(std::nullptr_t) { list_->clear(); }

protected:
    void runElements(size_t limit) {
        const size_t n = std::min(limit, list_->size());
        const std::vector<T> walk(list_->begin(), list_->begin() + static_cast<std::ptrdiff_t>(n));
        for (const T& e : walk)
            if (e) e->runAndRunChildren();
    }
    // Calls pre on every dead element (once each) and notes it in deadSet_,
    // then removes every noted element from the list and empties deadSet_.
    template <class Pre>
    void dropDead(Pre pre) {
        const std::vector<T> check(list_->begin(), list_->end());
        for (const T& e : check) {
            if (!e) {
                deadSet_.insert(e);
            } else if (!deadSet_.count(e) && e->deadCheck()) {
                pre(*e);
                deadSet_.insert(e);
            }
        }
        if (!deadSet_.empty()) std::erase_if(*list_, [&](const T& e) { return deadSet_.count(e) > 0; });
        deadSet_.clear();
    }

    // The elements found dead in the current call.
    std::unordered_set<T> deadSet_;

private:
    std::shared_ptr<ConcurrentList<T>> list_;
};

// A list whose elements are dropped once they report dead: each call runs
// the list, then drops the dead.
template <class T>
requires RunnerPointer<T, DeadableTreeRunner>
class DTreeRunnerList : public TreeRunnerList<T> {
public:
    using TreeRunnerList<T>::TreeRunnerList;
    // Shares the other container's list object.
    DTreeRunnerList(const TreeRunnerList<T>& other) : TreeRunnerList<T>(other) {}
    DTreeRunnerList(const DTreeRunnerList& other) : TreeRunnerList<T>(other) {}

    using TreeRunnerList<T>::runAndRunChildren;
    void runAndRunChildren() override { runAndDead(); }
    // Runs every element, then drops the dead ones.
    void runAndDead() {
        TreeRunnerList<T>::runAndRunChildren();
        this->dropDead([](DeadableTreeRunner& e) { DeadableTreeRunnerEx::preDestroy(e); });
    }
};

// A list of frame runners dropped under one of the DeadTiming policies.
template <class T>
requires RunnerPointer<T, DeadableTreeRunnerWithFrame>
class DTreeRunnerWithFrameList : public TreeRunnerList<T> {
public:
    DeadTiming deadTiming;

    explicit DTreeRunnerWithFrameList(DeadTiming timing) : deadTiming(timing) {}
    template <class S>
    requires runnerdetail::ElementsOf<S, T> DTreeRunnerWithFrameList(DeadTiming timing, const S& elements)
        : TreeRunnerList<T>(elements), deadTiming(timing) {}
    DTreeRunnerWithFrameList(DeadTiming timing, std::initializer_list<T> elements)
        : TreeRunnerList<T>(elements), deadTiming(timing) {}
    DTreeRunnerWithFrameList(const DTreeRunnerWithFrameList&) = delete;

    using TreeRunnerList<T>::reflesh;
    // Sets the policy, empties the list and appends the elements.
    template <class S>
    requires runnerdetail::ElementsOf<S, T>
    void reflesh(DeadTiming timing, const S& elements) {
        deadTiming = timing;
        TreeRunnerList<T>::reflesh(elements);
    }
    void reflesh(DeadTiming timing, std::initializer_list<T> elements) {
        reflesh<std::initializer_list<T>>(timing, elements);
    }

    using TreeRunnerList<T>::runAndRunChildren;
    // Runs and drops under the policy. The policies are tried in their
    // declaration order, each on the policy current at that point, so a
    // running element that switches the list to a later policy makes that one
    // take effect in the same call too.
    void runAndRunChildren() override {
        if (deadTiming == DeadTiming::DEAD_TO_RUN) deadAndRun();
        if (deadTiming == DeadTiming::RUN_TO_DEAD) runAndDead();
        if (deadTiming == DeadTiming::FIRST_ELEM_RUN_TO_DEAD) firstElemRunAndDead(false);
        if (deadTiming == DeadTiming::FIRST_ELEM_RUN_TO_DEAD_NO_INTERVAL) firstElemRunAndDead(true);
    }
    // Drops the dead elements, then runs the rest.
    void deadAndRun() {
        dtrwfDeadCheck();
        TreeRunnerList<T>::runAndRunChildren();
    }
    // Runs every element, then drops the dead ones.
    void runAndDead() {
        TreeRunnerList<T>::runAndRunChildren();
        dtrwfDeadCheck();
    }
    // Runs the head; drops it when it is then dead. With noInterval, goes on
    // with the next head for as long as the head that just ran was dropped.
    void firstElemRunAndDead(bool noInterval) {
        ConcurrentList<T>& l = this->list();
        do {
            TreeRunnerList<T>::runAndRunChildren(1);
            if (l.empty()) return;
            const T head = l.front();
            if (head) {
                if (!head->deadCheck()) return;
                DeadableTreeRunnerWithFrameEx::preDestroy(*head);
            }
            if (l.empty() || !(l.front() == head)) return;
            l.erase(l.begin());
        } while (noInterval && !l.empty());
    }

private:
    void dtrwfDeadCheck() {
        this->dropDead([](DeadableTreeRunnerWithFrame& e) { DeadableTreeRunnerWithFrameEx::preDestroy(e); });
    }
};

}  // namespace framework
