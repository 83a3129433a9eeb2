#pragma once
// Map containers of runners: K is the key, T the value, a raw or shared
// pointer to a runner class (see TreeRunnerList.hpp). TreeRunnerMap runs its
// values in the map's order and skips nulls; DTreeRunnerMap also drops the
// entries whose value reports dead (an entry with a null value is dropped at
// its next dead check, with no preDestroy). Each walk runs the values that
// were in the map when it began.

#include <utility>
#include <vector>

#include "framework/Map.hpp"
#include "framework/TreeRunnerList.hpp"

namespace framework {

template <class K, class T>
requires RunnerPointer<T, TreeRunner>
class TreeRunnerMap : public virtual TreeRunner {
public:
    Map<K, T> map;

    // The value under the key; null for a missing key.
    T get(const K& key) const { return map.get(key); }
    // Adds or replaces the value under the key.
    void set(const K& key, T value) { map.set(key, std::move(value)); }

    // Nothing: a container has no work of its own.
    void run() final {}
    // None: the values are run by runAndRunChildren.
    const std::vector<TreeRunner*>* ggetChildren() final { return nullptr; }
    // Runs every value in the map's order, nulls skipped.
    void runAndRunChildren() override { runValues(); }

protected:
    void runValues() {
        for (const T& v : map.values())
            if (v) v->runAndRunChildren();
    }
};

template <class K, class T>
requires RunnerPointer<T, DeadableTreeRunnerWithFrame>
class DTreeRunnerMap : public TreeRunnerMap<K, T> {
public:
    void runAndRunChildren() override { runAndDead(); }
    // Runs every value, then removes the entries whose value is dead.
    void runAndDead() {
        this->runValues();
        std::vector<K> dead;
        for (const K& k : this->map.keys()) {
            T v = this->map.get(k);
            if (!v) {
                dead.push_back(k);
            } else if (v->deadCheck()) {
                DeadableTreeRunnerWithFrameEx::preDestroy(*v);
                dead.push_back(k);
            }
        }
        for (const K& k : dead) this->map.remove(k);
    }
};

}  // namespace framework
