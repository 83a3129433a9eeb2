#pragma once
// The system's dictionary. Reading a missing or null key gives the value
// type's default (null, false, 0) without adding it; writing adds or replaces
// (a replaced key keeps its place). Entries are walked in the order their keys
// were added as long as none was removed; a key added after a removal takes
// the place of the key removed last.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace framework {

namespace mapdetail {
template <class K>
bool isNull(const K& k) {
    if constexpr (std::is_pointer_v<K>)
        return k == nullptr;
    else if constexpr (requires { k.has_value(); })
        return !k.has_value();
    else if constexpr (requires { k == nullptr; })
        return k == nullptr;
    else
        return false;
}

inline void mix(size_t& seed, size_t h) {
    seed ^= h + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

template <class K>
struct Hash {
    size_t operator()(const K& k) const { return std::hash<K>{}(k); }
};
template <class A, class B>
struct Hash<std::pair<A, B>> {
    size_t operator()(const std::pair<A, B>& p) const {
        size_t s = Hash<A>{}(p.first);
        mix(s, Hash<B>{}(p.second));
        return s;
    }
};
template <class... T>
struct Hash<std::tuple<T...>> {
    size_t operator()(const std::tuple<T...>& t) const {
        size_t s = 0;
        std::apply([&](const auto&... v) { (mix(s, Hash<std::decay_t<decltype(v)>>{}(v)), ...); }, t);
        return s;
    }
};
}  // namespace mapdetail

template <class K, class V>
class Map {
public:
    // Entries are walked as const pairs; the key is never changed in place.
    using value_type = std::pair<K, V>;

    Map() = default;
    Map(std::initializer_list<std::pair<K, V>> entries) {
        for (auto& [k, v] : entries) set(k, v);
    }

    // The value under key, or V's default when the key is null or absent.
    V get(const K& key) const {
        if (mapdetail::isNull(key)) return V{};
        auto it = index_.find(key);
        return it == index_.end() ? V{} : slots_[it->second]->second;
    }
    // Adds or replaces. A null key is an error.
    void set(const K& key, V value) {
        if (mapdetail::isNull(key)) throw std::invalid_argument("Value cannot be null. (Parameter 'key')");
        if (auto it = index_.find(key); it != index_.end()) {
            slots_[it->second]->second = std::move(value);
            return;
        }
        place(key, std::move(value));
    }
    // Adds a key that is not there yet; an existing or null key is an error.
    void add(const K& key, V value) {
        if (mapdetail::isNull(key)) throw std::invalid_argument("Value cannot be null. (Parameter 'key')");
        if (index_.count(key))
            throw std::invalid_argument("An item with the same key has already been added.");
        place(key, std::move(value));
    }
    bool containsKey(const K& key) const { return !mapdetail::isNull(key) && index_.count(key) > 0; }
    bool tryGetValue(const K& key, V& out) const {
        if (!containsKey(key)) {
            out = V{};
            return false;
        }
        out = slots_[index_.at(key)]->second;
        return true;
    }
    bool remove(const K& key) {
        if (mapdetail::isNull(key)) return false;
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        size_t slot = it->second;
        index_.erase(it);
        slots_[slot].reset();
        free_.push_back(slot);
        return true;
    }
    void clear() {
        index_.clear();
        slots_.clear();
        free_.clear();
    }
    size_t count() const { return index_.size(); }
    size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }

    std::vector<K> keys() const {
        std::vector<K> out;
        for (auto& e : *this) out.push_back(e.first);
        return out;
    }
    std::vector<V> values() const {
        std::vector<V> out;
        for (auto& e : *this) out.push_back(e.second);
        return out;
    }

    // Same number of entries, and every key of this map in the other with an
    // equal value. Values are compared with ==; for pointers that is identity.
    bool matches(const Map& o) const {
        if (count() != o.count()) return false;
        for (auto& [k, v] : *this) {
            auto it = o.index_.find(k);
            if (it == o.index_.end() || !(o.slots_[it->second]->second == v)) return false;
        }
        return true;
    }

    class const_iterator {
    public:
        using difference_type = std::ptrdiff_t;
        using value_type = Map::value_type;
        const_iterator() = default;
        const value_type& operator*() const { return *(*slots_)[i_]; }
        const value_type* operator->() const { return &*(*slots_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            skip();
            return *this;
        }
        const_iterator operator++(int) {
            auto c = *this;
            ++*this;
            return c;
        }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }

    private:
        friend class Map;
        const_iterator(const std::vector<std::optional<value_type>>* s, size_t i) : slots_(s), i_(i) {
            skip();
        }
        void skip() {
            while (i_ < slots_->size() && !(*slots_)[i_]) ++i_;
        }
        const std::vector<std::optional<value_type>>* slots_ = nullptr;
        size_t i_ = 0;
    };
    const_iterator begin() const { return {&slots_, 0}; }
    const_iterator end() const { return {&slots_, slots_.size()}; }

    bool operator==(const Map& o) const { return matches(o) && keys() == o.keys(); }

private:
    void place(const K& key, V value) {
        size_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
            slots_[slot].emplace(key, std::move(value));
        } else {
            slot = slots_.size();
            slots_.emplace_back(std::in_place, key, std::move(value));
        }
        index_[key] = slot;
    }

    std::vector<std::optional<value_type>> slots_;
    std::vector<size_t> free_;
    std::unordered_map<K, size_t, mapdetail::Hash<K>> index_;
};

}  // namespace framework
