#pragma once
// The collection family of the Tamvoks kit: builders, conversions, queries,
// lazy transforms, iteration and changes in place. Every member takes the
// collection it works on first.
//
// Sources: a member that walks a "sequence" takes a container, a
// std::shared_ptr to one, or a Seq. A lazy result refers to a container
// passed as an lvalue (later changes show on the next walk) and keeps a
// temporary or shared one alive itself. Lists are std::vector; a "set" is
// std::unordered_set, a sorted set std::set (byte order for texts), a bare
// dictionary std::unordered_map. "Absent" elements are null pointers and
// empty optionals.

#include <algorithm>
#include <atomic>
#include <concepts>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/ConcurrentList.hpp"
#include "framework/ConcurrentStack.hpp"
#include "framework/Exceptions.hpp"
#include "framework/Map.hpp"
#include "framework/SavableMap.hpp"
#include "framework/Seq.hpp"

namespace framework::Tamvoks {

namespace detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class S>
struct Elem {
    using type = std::remove_cvref_t<decltype(*std::begin(std::declval<S&>()))>;
};
template <class T>
struct Elem<Seq<T>> {
    using type = T;
};
template <class C>
struct Elem<std::shared_ptr<C>> {
    using type = typename Elem<C>::type;
};

template <class T>
bool absent(const T& v) {
    if constexpr (std::is_pointer_v<T> || IsSharedPtr<T>::value)
        return v == nullptr;
    else if constexpr (requires { v.has_value(); })
        return !v.has_value();
    else
        return false;
}

template <class C>
void walkContainer(const C& c, const auto& visit) {
    for (const auto& e : c)
        if (!visit(e)) return;
}

// Writes the line the kit writes before failing on an absent source.
void reportAbsentSource();

}  // namespace detail

// The element type of a sequence-like S.
template <class S>
using ElemOf = typename detail::Elem<std::remove_cvref_t<S>>::type;

// Any sequence-like source as a Seq (see the header comment for lifetimes).
template <class S>
Seq<ElemOf<S>> asSeq(S&& source) {
    using D = std::remove_cvref_t<S>;
    using T = ElemOf<S>;
    if constexpr (IsSeq<D>::value) {
        return source;
    } else if constexpr (detail::IsSharedPtr<D>::value) {
        if (!source) throw NullReferenceException();
        D keep = source;
        return Seq<T>([keep](const typename Seq<T>::Visitor& v) { detail::walkContainer(*keep, v); });
    } else if constexpr (std::is_lvalue_reference_v<S>) {
        const D* c = &source;
        return Seq<T>([c](const typename Seq<T>::Visitor& v) { detail::walkContainer(*c, v); });
    } else {
        auto keep = std::make_shared<D>(std::move(source));
        return Seq<T>([keep](const typename Seq<T>::Visitor& v) { detail::walkContainer(*keep, v); });
    }
}

// ---------------------------------------------------------------- builders

template <class T, class... R>
std::vector<T> listOf(T first, R... rest) {
    return {std::move(first), static_cast<T>(std::move(rest))...};
}
template <class T>
std::vector<T> listOf() {
    return {};
}
// A fixed-length array of the elements (a copy: C++ has no argument array to hand out).
template <class T, class... R>
std::vector<T> arrayOf(T first, R... rest) {
    return {std::move(first), static_cast<T>(std::move(rest))...};
}
template <class T, class... R>
std::unordered_set<T> setOf(T first, R... rest) {
    return {std::move(first), static_cast<T>(std::move(rest))...};
}
template <class T, class... R>
ConcurrentList<T> concurrentListOf(T first, R... rest) {
    return ConcurrentList<T>{std::move(first), static_cast<T>(std::move(rest))...};
}
template <class A, class B>
std::pair<A, B> to(A a, B b) {
    return {std::move(a), std::move(b)};
}

namespace detail {
// Adds to a bare dictionary, failing on a repeated or absent key.
template <class K, class V>
void addStrict(std::unordered_map<K, V, mapdetail::Hash<K>>& dict, std::vector<K>& order, const K& k, V v) {
    if (absent(k)) throw ArgumentNullException("key");
    if (!dict.emplace(k, std::move(v)).second)
        throw ArgumentException("An item with the same key has already been added.");
    order.push_back(k);
}
template <class M, class K, class V>
M fillFrom(const std::unordered_map<K, V, mapdetail::Hash<K>>& dict, const std::vector<K>& order) {
    M m;
    for (const K& k : order) m.set(k, dict.at(k));
    return m;
}
}  // namespace detail

// A new Map of the pairs in order; a repeated or absent key throws and no map is made.
template <class K, class V>
Map<K, V> mapOf(std::initializer_list<std::pair<K, V>> pairs) {
    std::unordered_map<K, V, mapdetail::Hash<K>> dict;
    std::vector<K> order;
    for (auto& [k, v] : pairs) detail::addStrict(dict, order, k, v);
    return detail::fillFrom<Map<K, V>>(dict, order);
}
template <class K, class V>
std::unordered_map<K, V, mapdetail::Hash<K>> dictionaryOf(std::initializer_list<std::pair<K, V>> pairs) {
    std::unordered_map<K, V, mapdetail::Hash<K>> dict;
    std::vector<K> order;
    for (auto& [k, v] : pairs) detail::addStrict(dict, order, k, v);
    return dict;
}
// A new list holding only the element.
template <class T>
std::vector<T> asSingleList(T element) {
    return {std::move(element)};
}
// The same element count times; nothing for a count of 0 or less.
template <class T>
std::vector<T> toDuplList(const T& element, int count) {
    return count > 0 ? std::vector<T>(static_cast<size_t>(count), element) : std::vector<T>{};
}

// ---------------------------------------------------------------- conversions

template <class S>
std::vector<ElemOf<S>> toList(S&& source) {
    std::vector<ElemOf<S>> out;
    asSeq(std::forward<S>(source)).walk([&](const ElemOf<S>& e) {
        out.push_back(e);
        return true;
    });
    return out;
}
template <class S>
std::vector<ElemOf<S>> toArray(S&& source) {
    return toList(std::forward<S>(source));
}
template <class S>
std::unordered_set<ElemOf<S>> toSet(S&& source) {
    std::unordered_set<ElemOf<S>> out;
    asSeq(std::forward<S>(source)).walk([&](const ElemOf<S>& e) {
        out.insert(e);
        return true;
    });
    return out;
}
template <class S>
std::set<ElemOf<S>> toSortedSet(S&& source) {
    std::set<ElemOf<S>> out;
    asSeq(std::forward<S>(source)).walk([&](const ElemOf<S>& e) {
        out.insert(e);
        return true;
    });
    return out;
}
// Every element added in order to a growable collection.
template <class S>
std::vector<ElemOf<S>> toCollection(S&& source) {
    if constexpr (detail::IsSharedPtr<std::remove_cvref_t<S>>::value)
        if (!source) throw ArgumentNullException("source");
    return toList(std::forward<S>(source));
}
// Pairs (first: key, second: value) into a new Map; a repeated or absent key throws.
template <class S>
auto toMap(S&& pairs) {
    using P = ElemOf<S>;
    using K = std::remove_cvref_t<decltype(std::declval<P>().first)>;
    using V = std::remove_cvref_t<decltype(std::declval<P>().second)>;
    std::unordered_map<K, V, mapdetail::Hash<K>> dict;
    std::vector<K> order;
    asSeq(std::forward<S>(pairs)).walk([&](const P& p) {
        detail::addStrict(dict, order, K(p.first), V(p.second));
        return true;
    });
    return detail::fillFrom<Map<K, V>>(dict, order);
}
// keyOf(e) -> valueOf(e) for each element into a new Map; a repeated or absent key throws.
template <class S, class KF, class VF>
requires std::invocable < KF, const ElemOf<S>
& > &&std::invocable<VF, const ElemOf<S>&> auto toMap(S&& source, KF keyOf, VF valueOf) {
    using E = ElemOf<S>;
    using K = std::remove_cvref_t<std::invoke_result_t<KF, const E&>>;
    using V = std::remove_cvref_t<std::invoke_result_t<VF, const E&>>;
    std::unordered_map<K, V, mapdetail::Hash<K>> dict;
    std::vector<K> order;
    asSeq(std::forward<S>(source)).walk([&](const E& e) {
        detail::addStrict(dict, order, K(keyOf(e)), V(valueOf(e)));
        return true;
    });
    return detail::fillFrom<Map<K, V>>(dict, order);
}
template <class S, class KF, class VF>
requires std::invocable < KF, const ElemOf<S>
& > &&std::invocable<VF, const ElemOf<S>&> auto toDictionary(S&& source, KF keyOf, VF valueOf) {
    using E = ElemOf<S>;
    using K = std::remove_cvref_t<std::invoke_result_t<KF, const E&>>;
    using V = std::remove_cvref_t<std::invoke_result_t<VF, const E&>>;
    std::unordered_map<K, V, mapdetail::Hash<K>> dict;
    std::vector<K> order;
    asSeq(std::forward<S>(source)).walk([&](const E& e) {
        detail::addStrict(dict, order, K(keyOf(e)), V(valueOf(e)));
        return true;
    });
    return dict;
}
template <class S, class KF, class VF>
requires std::invocable < KF, const ElemOf<S>
& > &&std::invocable<VF, const ElemOf<S>&> auto toIdict(S&& source, KF keyOf, VF valueOf) {
    return toMap(std::forward<S>(source), keyOf, valueOf);
}
// Text pairs into a new SavableMap; a repeated or absent key throws.
template <class S>
SavableMap toSaveMap(S&& pairs) {
    return SavableMap(toMap(std::forward<S>(pairs)));
}
// One (key, value) entry per element.
template <class S, class KF, class VF>
requires std::invocable < KF, const ElemOf<S>
& > &&std::invocable<VF, const ElemOf<S>&> auto toEntries(S&& source, KF keyOf, VF valueOf) {
    using E = ElemOf<S>;
    using K = std::remove_cvref_t<std::invoke_result_t<KF, const E&>>;
    using V = std::remove_cvref_t<std::invoke_result_t<VF, const E&>>;
    Seq<E> src = asSeq(std::forward<S>(source));
    return Seq<std::pair<K, V>>([src, keyOf, valueOf](const typename Seq<std::pair<K, V>>::Visitor& v) {
        src.walk([&](const E& e) { return v({keyOf(e), valueOf(e)}); });
    });
}
template <class S>
auto toEntries(S&& pairs) {
    using P = ElemOf<S>;
    using K = std::remove_cvref_t<decltype(std::declval<P>().first)>;
    using V = std::remove_cvref_t<decltype(std::declval<P>().second)>;
    Seq<P> src = asSeq(std::forward<S>(pairs));
    return Seq<std::pair<K, V>>([src](const typename Seq<std::pair<K, V>>::Visitor& v) {
        src.walk([&](const P& p) { return v({p.first, p.second}); });
    });
}

// ---------------------------------------------------------------- queries

template <class C>
requires requires(const C& c) {
    c.size();
}
bool isEmpty(const C& c) {
    return c.size() == 0;
}
template <class T>
bool isEmpty(const Seq<T>& s) {
    bool any = false;
    s.walk([&](const T&) {
        any = true;
        return false;
    });
    return !any;
}
template <class C>
requires requires(const C& c) {
    c.size();
}
bool isNotEmpty(const C& c) {
    return c.size() > 0;
}
template <class S, class T>
bool notContains(S&& source, const T& item) {
    bool found = false;
    asSeq(std::forward<S>(source)).walk([&](const auto& e) {
        found = e == item;
        return !found;
    });
    return !found;
}
// The first element, or the element type's default for an empty list.
template <class T>
T firstOrNull(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
}
// The last element; an empty list throws IndexOutOfRangeException.
template <class T>
const T& last(const std::vector<T>& list) {
    if (list.empty()) throw IndexOutOfRangeException();
    return list.back();
}
// The position of the very same object (identity, not equality); -1 for none.
template <class T>
int getIndexOf(const std::vector<T>& list, const T& element) {
    static_assert(std::is_pointer_v<T> || detail::IsSharedPtr<T>::value, "identity needs object elements");
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == element) return static_cast<int>(i);
    return -1;
}
template <class T>
int getIndexOf(const std::vector<std::shared_ptr<T>>& list, const T* element) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == element) return static_cast<int>(i);
    return -1;
}
// Same count and equal elements position by position.
template <class T>
bool equals(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if constexpr (std::is_pointer_v<T> || detail::IsSharedPtr<T>::value) {
            if (!a[i]) throw NullReferenceException();
            if (!b[i] || !(*a[i] == *b[i])) return false;
        } else if (!(a[i] == b[i])) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- lazy transforms

namespace detail {
template <class S>
void checkSource(const S& source) {
    if constexpr (IsSharedPtr<std::remove_cvref_t<S>>::value) {
        if (!source) {
            reportAbsentSource();
            throw ArgumentNullException("source");
        }
    }
}
}  // namespace detail

// The elements for which the predicate holds.
template <class S, class P>
Seq<ElemOf<S>> filter(S&& source, P predicate) {
    detail::checkSource(source);
    using T = ElemOf<S>;
    Seq<T> src = asSeq(std::forward<S>(source));
    return Seq<T>([src, predicate](const typename Seq<T>::Visitor& v) {
        src.walk([&](const T& e) { return predicate(e) ? v(e) : true; });
    });
}
// mapper(e) for each element.
template <class S, class F>
auto map(S&& source, F mapper) {
    detail::checkSource(source);
    using T = ElemOf<S>;
    using U = std::remove_cvref_t<std::invoke_result_t<F, const T&>>;
    Seq<T> src = asSeq(std::forward<S>(source));
    return Seq<U>([src, mapper](const typename Seq<U>::Visitor& v) {
        src.walk([&](const T& e) { return v(mapper(e)); });
    });
}
// The sequences mapper(e) one after another.
template <class S, class F>
auto flatMap(S&& source, F mapper) {
    detail::checkSource(source);
    using T = ElemOf<S>;
    using Inner = std::remove_cvref_t<std::invoke_result_t<F, const T&>>;
    using U = ElemOf<Inner>;
    Seq<T> src = asSeq(std::forward<S>(source));
    return Seq<U>([src, mapper](const typename Seq<U>::Visitor& v) {
        src.walk([&](const T& e) {
            bool go = true;
            asSeq(mapper(e)).walk([&](const U& u) { return go = v(u); });
            return go;
        });
    });
}
template <class S>
auto flatten(S&& source) {
    return flatMap(std::forward<S>(source), [](const auto& inner) { return inner; });
}
// The elements that are not absent.
template <class S>
Seq<ElemOf<S>> notNulls(S&& source) {
    using T = ElemOf<S>;
    return filter(std::forward<S>(source), [](const T& e) { return !detail::absent(e); });
}
// (element, position) pairs, positions from 0.
template <class S>
auto withIndex(S&& source) {
    using T = ElemOf<S>;
    Seq<T> src = asSeq(std::forward<S>(source));
    return Seq<std::pair<T, int>>([src](const typename Seq<std::pair<T, int>>::Visitor& v) {
        int i = 0;
        src.walk([&](const T& e) { return v({e, i++}); });
    });
}
// f(position, element) for each element.
template <class S, class F>
auto mapIndexed(S&& source, F f) {
    using T = ElemOf<S>;
    using U = std::remove_cvref_t<std::invoke_result_t<F, int, const T&>>;
    Seq<T> src = asSeq(std::forward<S>(source));
    return Seq<U>([src, f](const typename Seq<U>::Visitor& v) {
        int i = 0;
        src.walk([&](const T& e) { return v(f(i++, e)); });
    });
}
// The elements in an order drawn anew, uniformly, on every walk.
template <class S>
Seq<ElemOf<S>> shuffled(S&& source);
// The same elements, unchanged and not copied.
template <class S>
Seq<ElemOf<S>> clone(S&& source) {
    return map(std::forward<S>(source), [](const ElemOf<S>& e) { return e; });
}

// ---------------------------------------------------------------- iteration

template <class S, class A>
void forEach(S&& source, A action) {
    asSeq(std::forward<S>(source)).walk([&](const ElemOf<S>& e) {
        action(e);
        return true;
    });
}
template <class S, class A>
void forEachIndexed(S&& source, A action) {
    int i = 0;
    asSeq(std::forward<S>(source)).walk([&](const ElemOf<S>& e) {
        action(i++, e);
        return true;
    });
}
// Runs the action for every element on worker threads and returns when all
// are done; an exception of any action is thrown after all have finished.
template <class S, class A>
void parallelForEach(S&& source, A action) {
    auto items = toList(std::forward<S>(source));
    unsigned workers = std::max(
        1u, std::min<unsigned>(std::thread::hardware_concurrency(), static_cast<unsigned>(items.size())));
    std::atomic<size_t> next{0};
    std::exception_ptr error;
    std::mutex errorMutex;
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w)
        threads.emplace_back([&] {
            for (size_t i; (i = next++) < items.size();) {
                try {
                    action(items[i]);
                } catch (...) {
                    std::lock_guard lock(errorMutex);
                    if (!error) error = std::current_exception();
                }
            }
        });
    for (auto& t : threads) t.join();
    if (error) std::rethrow_exception(error);
}

// ---------------------------------------------------------------- changes in place

template <class T>
std::vector<T>& add(std::vector<T>& list, T element) {
    list.push_back(std::move(element));
    return list;
}
template <class T>
ConcurrentStack<T>& add(ConcurrentStack<T>& stack, T element) {
    stack.push(std::move(element));
    return stack;
}
template <class T, class S>
std::vector<T>& addAll(std::vector<T>& list, S&& source) {
    forEach(std::forward<S>(source), [&](const auto& e) { list.push_back(e); });
    return list;
}
template <class T, class S>
std::unordered_set<T>& addAll(std::unordered_set<T>& set, S&& source) {
    forEach(std::forward<S>(source), [&](const auto& e) { set.insert(e); });
    return set;
}
template <class T, class S>
std::set<T>& addAll(std::set<T>& set, S&& source) {
    forEach(std::forward<S>(source), [&](const auto& e) { set.insert(e); });
    return set;
}
// Pushes in order, so the last element ends on top.
template <class T, class S>
ConcurrentStack<T>& addAll(ConcurrentStack<T>& stack, S&& source) {
    forEach(std::forward<S>(source), [&](const auto& e) { stack.push(e); });
    return stack;
}
// Appends unless the element is absent.
template <class T>
void addTo(const T& element, std::vector<T>& list) {
    if (!detail::absent(element)) list.push_back(element);
}
// Appends unless absent or already held (equality).
template <class T>
void addIfNotExistsTo(const T& element, std::vector<T>& list) {
    if (detail::absent(element)) return;
    if (std::find(list.begin(), list.end(), element) == list.end()) list.push_back(element);
}
// Puts the element in front; the list stays the same object.
template <class T>
std::vector<T>& addPrevious(std::vector<T>& list, T element) {
    list.insert(list.begin(), std::move(element));
    return list;
}
// Removes the first equal element, unless the element is absent.
template <class T>
void removeFrom(const T& element, std::vector<T>& list) {
    if (detail::absent(element)) return;
    if (auto it = std::find(list.begin(), list.end(), element); it != list.end()) list.erase(it);
}
// Removes every element for which the predicate holds, each at its own
// position (an earlier equal element is not taken instead); the predicate
// runs once per element.
template <class T, class P>
void removeIf(std::vector<T>& list, P predicate) {
    size_t i = 0;
    while (i < list.size()) {
        if (predicate(list[i]))
            list.erase(list.begin() + static_cast<long>(i));
        else
            ++i;
    }
}
// Removes every element the sequence contains (equality).
template <class T, class S>
void removeAll(std::vector<T>& list, S&& source) {
    auto gone = toList(std::forward<S>(source));
    std::erase_if(list, [&](const T& e) { return std::find(gone.begin(), gone.end(), e) != gone.end(); });
}
// Empties the list, then adds the source's elements when there is a source.
template <class T, class S>
void reflesh(std::vector<T>& list, const S* source) {
    list.clear();
    if (source) addAll(list, *source);
}
template <class T, class S>
void reflesh(std::vector<T>& list, const S& source) {
    list.clear();
    addAll(list, source);
}

namespace detail {
template <class K, class V>
void store(Map<K, V>& m, const K& k, V v) {
    m.set(k, std::move(v));
}
template <class K, class V, class H>
void store(std::unordered_map<K, V, H>& m, const K& k, V v) {
    m[k] = std::move(v);
}
}  // namespace detail

// Stores the value under the key and gives it back.
template <class D, class K, class V>
V put(D& dict, const K& key, V value) {
    detail::store(dict, key, value);
    return value;
}
// Stores each entry in order; for a repeated key the later entry wins.
template <class D, class S>
void putAll(D& dict, S&& entries) {
    forEach(std::forward<S>(entries), [&](const auto& e) { detail::store(dict, e.first, e.second); });
}
template <class K, class V, class S>
Map<K, V>& putAllRet(Map<K, V>& map, S&& entries) {
    putAll(map, std::forward<S>(entries));
    return map;
}
// The key's value when present; otherwise stores the default and gives the
// value type's default (not the stored value).
template <class K, class V>
V getOrPut(Map<K, V>& map, const K& key, V fallback) {
    V out{};
    if (map.tryGetValue(key, out)) return out;
    map.set(key, std::move(fallback));
    return V{};
}
template <class K, class V, class H>
V getOrPut(std::unordered_map<K, V, H>& dict, const K& key, V fallback) {
    if (auto it = dict.find(key); it != dict.end()) return it->second;
    dict.emplace(key, std::move(fallback));
    return V{};
}
// Pops the top element; an empty stack gives the default. The position plays no part.
template <class T>
T RemoveAt(ConcurrentStack<T>& stack, int position) {
    (void)position;
    auto top = stack.tryPop();
    return top ? std::move(*top) : T{};
}

// ---------------------------------------------------------------- new collections from old

template <class T>
std::vector<T> concat(const std::vector<T>& a, const std::vector<T>& b) {
    std::vector<T> out(a);
    out.insert(out.end(), b.begin(), b.end());
    return out;
}
template <class T>
std::vector<T> clone(const std::vector<T>& array) {
    return array;
}
// The list itself when the sequence is empty; else a new list of the
// elements the sequence does not contain.
template <class T, class S>
std::shared_ptr<ConcurrentList<T>> removeThenReturn(const std::shared_ptr<ConcurrentList<T>>& list,
                                                    S&& source) {
    auto gone = toList(std::forward<S>(source));
    if (gone.empty()) return list;
    auto out = std::make_shared<ConcurrentList<T>>();
    for (const T& e : *list)
        if (std::find(gone.begin(), gone.end(), e) == gone.end()) out->push_back(e);
    return out;
}

}  // namespace framework::Tamvoks

#include "framework/TamvoksShuffled.hpp"
