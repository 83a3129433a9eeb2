#pragma once
// A lazy sequence: a recipe over a source that runs again on every walk.
// Nothing runs when one is made; each walk walks the source again and calls
// the given functions again for each element, so a chain such as filter, map,
// toList walks its source once and builds one list, and a sequence walked
// twice runs its functions twice. A walk can stop early.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace framework {

template <class T>
class Seq {
public:
    using value_type = T;
    // Called with each element; returning false stops the walk.
    using Visitor = std::function<bool(const T&)>;

    explicit Seq(std::function<void(const Visitor&)> walk) : walk_(std::move(walk)) {}

    void walk(const Visitor& visit) const { walk_(visit); }

private:
    std::function<void(const Visitor&)> walk_;
};

template <class T>
struct IsSeq : std::false_type {};
template <class T>
struct IsSeq<Seq<T>> : std::true_type {};

}  // namespace framework
