/*
 * Builds a sequence that sorts copies of the source's elements by random text keys on each walk
 * and passes them on.
 */
#pragma once
// Tamvoks::shuffled: each walk orders the elements by fresh random v4 UUIDs.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "framework/TamvoksCollections.hpp"
#include "platform/services/Uuid.hpp"

namespace framework::Tamvoks {

template <class S>
Seq<ElemOf<S>> shuffled(S&& source) {
    using T = ElemOf<S>;
    Seq<T> src = asSeq(std::forward<S>(source));
    return Seq<T>([src](const typename Seq<T>::Visitor& v) {
        std::vector<std::pair<std::string, T>> keyed;
        // Returning true takes the source to its end: no element can be placed before every key
        // exists.
        src.walk([&](const T& e) {
            keyed.emplace_back(platform::newUuidV4(), e);
            return true;
        });
        std::sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (auto& [k, e] : keyed)
            if (!v(e)) return;
    });
}

}  // namespace framework::Tamvoks
