#pragma once
// An insertion-ordered dictionary: entries are walked in the order their keys
// were first added, also after removals; replacing a value keeps the entry's
// place. Unlike Map, reading a missing key is an error.

#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace framework {

template <class K, class V>
class LinkedHashMap {
public:
    LinkedHashMap() = default;
    // Each pair written in turn: a repeated key keeps its first place and its last value.
    LinkedHashMap(std::initializer_list<std::pair<K, V>> source) {
        for (auto& [k, v] : source) set(k, v);
    }
    // The index holds positions in the entry list, so a copy indexes its own list.
    LinkedHashMap(const LinkedHashMap& o) : list_(o.list_) { reindex(); }
    LinkedHashMap& operator=(const LinkedHashMap& o) {
        if (this != &o) {
            list_ = o.list_;
            reindex();
        }
        return *this;
    }
    LinkedHashMap(LinkedHashMap&&) = default;
    LinkedHashMap& operator=(LinkedHashMap&&) = default;

    void set(const K& key, V value) {
        if (auto it = dict_.find(key); it != dict_.end()) {
            auto next = std::next(it->second);
            auto node = list_.insert(next, {key, std::move(value)});
            list_.erase(it->second);
            it->second = node;
            return;
        }
        add(key, std::move(value));
    }
    void add(const K& key, V value) {
        if (dict_.count(key))
            throw std::invalid_argument("An item with the same key has already been added.");
        list_.push_back({key, std::move(value)});
        dict_[key] = std::prev(list_.end());
    }
    const V& at(const K& key) const {
        auto it = dict_.find(key);
        if (it == dict_.end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return it->second->second;
    }
    bool tryGetValue(const K& key, V& out) const {
        auto it = dict_.find(key);
        if (it == dict_.end()) {
            out = V{};
            return false;
        }
        out = it->second->second;
        return true;
    }
    bool containsKey(const K& key) const { return dict_.count(key) > 0; }
    bool remove(const K& key) {
        auto it = dict_.find(key);
        if (it == dict_.end()) return false;
        list_.erase(it->second);
        dict_.erase(it);
        return true;
    }
    void clear() {
        dict_.clear();
        list_.clear();
    }
    size_t count() const { return dict_.size(); }
    // Snapshots in entry order.
    std::vector<K> keys() const {
        std::vector<K> out;
        for (auto& e : list_) out.push_back(e.first);
        return out;
    }
    std::vector<V> values() const {
        std::vector<V> out;
        for (auto& e : list_) out.push_back(e.second);
        return out;
    }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

private:
    void reindex() {
        dict_.clear();
        for (auto it = list_.begin(); it != list_.end(); ++it) dict_[it->first] = it;
    }

    std::list<std::pair<K, V>> list_;
    std::unordered_map<K, typename std::list<std::pair<K, V>>::iterator> dict_;
};

}  // namespace framework
