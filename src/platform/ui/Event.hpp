#pragma once
// A list of listeners called in the order they were added.

#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int addListener(Listener l) {
        listeners_.emplace_back(nextId_, std::move(l));
        return nextId_++;
    }
    void removeListener(int id) {
        std::erase_if(listeners_, [id](auto& p) { return p.first == id; });
    }
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // A listener may add or remove listeners; the call walks a copy.
    void invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& [id, l] : copy) l(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace platform
