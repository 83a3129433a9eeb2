#pragma once
// A list and a set under the names the task trees and the action toolkit use.
// Despite the names they take no locks: everything runs on the main loop.

#include <unordered_set>
#include <vector>

namespace framework {

template <class T>
class ConcurrentList : public std::vector<T> {
public:
    using std::vector<T>::vector;
};

template <class T>
class ConcurrentHashSet : public std::unordered_set<T> {
public:
    using std::unordered_set<T>::unordered_set;
    // Adds the key; one already there is left as it is.
    void set(const T& key) { this->insert(key); }
};

}  // namespace framework
