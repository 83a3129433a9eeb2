#pragma once
// A last-in-first-out stack whose push and pop are safe between threads.

#include <mutex>
#include <optional>
#include <vector>

namespace framework {

template <class T>
class ConcurrentStack {
public:
    void push(T value) {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(value));
    }
    // The top element, removed; none when the stack is empty.
    std::optional<T> tryPop() {
        std::lock_guard lock(mutex_);
        if (items_.empty()) return std::nullopt;
        T top = std::move(items_.back());
        items_.pop_back();
        return top;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        items_.clear();
    }
    size_t count() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }
    // Top first.
    std::vector<T> toVector() const {
        std::lock_guard lock(mutex_);
        return {items_.rbegin(), items_.rend()};
    }

private:
    mutable std::mutex mutex_;
    std::vector<T> items_;
};

}  // namespace framework
