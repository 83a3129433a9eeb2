// The collection family of the kit: order, strictness of the map builders,
// identity, laziness, and the changes in place.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "framework/TamvoksCollections.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/engine/Log.hpp"

using namespace framework;
namespace T = framework::Tamvoks;

namespace {

// Checks the collection helpers on small literal lists, from building maps and sets through lazy
// transforms to changes in place. The builders keep the order of their source and refuse a
// repeated or absent key, while putAll lets a later value win. Transforms such as filter and map
// do nothing until toList or isEmpty walks them, so several tests count calls or change the source
// between walks. The helpers that change a list work on the caller's own object.
TEST(TamvoksCollections, BuildersAndConversionsKeepTheSourceOrder) {
    EXPECT_TRUE(T::listOf<int>().empty());
    EXPECT_EQ(T::listOf(3, 1, 2), (std::vector<int>{3, 1, 2}));
    auto m = T::mapOf<std::string, int>({{"b", 1}, {"a", 2}, {"c", 3}});
    EXPECT_EQ(m.keys(), (std::vector<std::string>{"b", "a", "c"}));
    std::vector<std::pair<std::string, int>> pairs{{"z", 1}, {"y", 2}};
    EXPECT_EQ(T::toMap(pairs).keys(), (std::vector<std::string>{"z", "y"}));
    // The first function gives the key and the second the value, so "bb" is stored with its length
    // 2.
    auto byLength = T::toMap(
        std::vector<std::string>{"ccc", "a", "bb"}, [](const std::string& s) { return s; },
        [](const std::string& s) { return static_cast<int>(s.size()); });
    EXPECT_EQ(byLength.keys(), (std::vector<std::string>{"ccc", "a", "bb"}));
    EXPECT_EQ(byLength.get("bb"), 2);
    auto saved = T::toSaveMap(std::vector<std::pair<std::string, std::string>>{{"k2", "v2"}, {"k1", "v1"}});
    // The qualified call reaches the method of the base map, since a saved map has a member of its
    // own named keys.
    EXPECT_EQ(saved.Map::keys(), (std::vector<std::string>{"k2", "k1"}));
    EXPECT_EQ(T::toList(T::toSortedSet(std::vector<std::string>{"b", "a", "b"})),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(T::toSet(std::vector<int>{1, 1, 2}).size(), 2u);
}

TEST(TamvoksCollections, TheTextFamilysToMapIsReachedBesideTheCollectionOnes) {
    // Both families declare a three-argument toMap; a text and two separators
    // must reach the text one.
    auto m = T::toMap(std::string("A==>1\nB==>2"), "\n", "==>");
    // The text is cut at "\n" into lines and each line at "==>" into key and value, so "A==>1"
    // gives the key "A".
    EXPECT_EQ(m.keys(), (std::vector<std::string>{"A", "B"}));
}

TEST(TamvoksCollections, MapBuildersRejectRepeatedAndAbsentKeys) {
    EXPECT_THROW((T::mapOf<std::string, int>({{"a", 1}, {"a", 2}})), ArgumentException);
    // The key type is optional here so that an absent key can be written down at all. It raises a
    // different error than a repeated key.
    EXPECT_THROW((T::mapOf<std::optional<std::string>, int>({{std::nullopt, 1}})), ArgumentNullException);
    // The repeated "x" is not next to the first one, so the clash has to be found against all
    // earlier entries.
    std::vector<std::pair<std::string, int>> dup{{"x", 1}, {"y", 2}, {"x", 3}};
    EXPECT_THROW(T::toMap(dup), ArgumentException);
    EXPECT_THROW(T::toSaveMap(std::vector<std::pair<std::string, std::string>>{{"k", "1"}, {"k", "2"}}),
                 ArgumentException);
    EXPECT_THROW(T::toMap(
                     std::vector<int>{1, 2, 1}, [](int v) { return v; }, [](int v) { return v; }),
                 ArgumentException);
    // For pointer keys, null is what counts as absent.
    std::vector<const int*> keys{nullptr};
    EXPECT_THROW(T::toMap(
                     keys, [](const int* k) { return k; }, [](const int*) { return 0; }),
                 ArgumentNullException);
}

// Both strings have equal content, so a search by value would stop at index 0 when asked for b.
// The result 1 shows that addresses are compared; a third string with the same content is not
// found and gives -1. The plain pointer of an element works as well.
TEST(TamvoksCollections, GetIndexOfComparesIdentityNotEquality) {
    auto a = std::make_shared<std::string>("same");
    auto b = std::make_shared<std::string>("same");
    std::vector<std::shared_ptr<std::string>> list{a, b};
    EXPECT_EQ(T::getIndexOf(list, b), 1);
    EXPECT_EQ(T::getIndexOf(list, std::make_shared<std::string>("same")), -1);
    EXPECT_EQ(T::getIndexOf(list, a.get()), 0);
}

TEST(TamvoksCollections, LazyTransformsRunAgainOnEveryWalk) {
    std::vector<int> source{1, 2, 3, 4};
    int predicateCalls = 0, mapperCalls = 0;
    // The chain refers to source and takes no copy, as the later push_back shows, so source has to
    // outlive the chain.
    auto chain = T::map(T::filter(source,
                                  [&](int v) {
                                      ++predicateCalls;
                                      return v % 2 == 0;
                                  }),
                        [&](int v) {
                            ++mapperCalls;
                            return v * 10;
                        });
    EXPECT_EQ(predicateCalls, 0) << "nothing runs until the result is walked";
    EXPECT_EQ(T::toList(chain), (std::vector<int>{20, 40}));
    EXPECT_EQ(predicateCalls, 4);
    // The mapper sees only what the filter lets through, 2 and 4.
    EXPECT_EQ(mapperCalls, 2);
    source.push_back(6);  // a later change to the source shows on the next walk
    EXPECT_EQ(T::toList(chain), (std::vector<int>{20, 40, 60}));
    // The second walk starts from the beginning and tests all five elements again: 4 + 5 = 9.
    EXPECT_EQ(predicateCalls, 9);

    predicateCalls = 0;
    // The 1 fails and the 2 passes, so the walk ends after two calls and 3, 4 and 6 are not looked
    // at.
    EXPECT_FALSE(T::isEmpty(T::filter(source, [&](int v) {
        ++predicateCalls;
        return v == 2;
    })));
    EXPECT_EQ(predicateCalls, 2) << "isEmpty draws only up to the first element that passes";
}

TEST(TamvoksCollections, OtherTransforms) {
    std::vector<std::string> ab{"a", "b"};
    std::vector<std::pair<int, std::string>> calls;
    // toList is called only to make the lazy transform run; the zeros it returns are dropped.
    T::toList(T::mapIndexed(ab, [&](int i, const std::string& s) {
        calls.push_back({i, s});
        return 0;
    }));
    EXPECT_EQ(calls, (std::vector<std::pair<int, std::string>>{{0, "a"}, {1, "b"}}));
    // The order inside the pair is the reverse of the callback above: element first, index second.
    EXPECT_EQ(T::toList(T::withIndex(ab)), (std::vector<std::pair<std::string, int>>{{"a", 0}, {"b", 1}}));
    std::vector<std::vector<int>> nested{{1, 2}, {}, {3}};
    EXPECT_EQ(T::toList(T::flatten(nested)), (std::vector<int>{1, 2, 3}));
    std::vector<std::optional<int>> holes{1, std::nullopt, 3};
    // The absent element is dropped, but the element type stays optional, so callers still have to
    // unwrap the values.
    EXPECT_EQ(T::toList(T::notNulls(holes)), (std::vector<std::optional<int>>{1, 3}));
    EXPECT_TRUE(T::toList(T::shuffled(std::vector<int>{})).empty());
    EXPECT_EQ(T::toList(T::shuffled(std::vector<int>{7})), (std::vector<int>{7}));
    auto perm = T::toList(T::shuffled(std::vector<int>{1, 2, 3, 4, 5}));
    // The order after shuffling is not predictable, so the test sorts and checks only that no
    // element was lost or doubled.
    std::sort(perm.begin(), perm.end());
    EXPECT_EQ(perm, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(TamvoksCollections, AnAbsentSourceIsReportedThenFails) {
    platform::LogCapture log;
    std::shared_ptr<std::vector<int>> none;
    // The error comes from the call itself. The result is not walked here, so the check of the
    // source does not wait for the first element as the predicate does.
    EXPECT_THROW(T::filter(none, [](int) { return true; }), ArgumentNullException);
    // Counted right after the first failure, so the single line belongs to filter and not to the
    // calls below.
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "ArgumentNull でるぞ〜"), 1);
    EXPECT_THROW(T::map(none, [](int v) { return v; }), ArgumentNullException);
    EXPECT_THROW(T::toCollection(none), ArgumentNullException);
}

// Equal by key only: the predicate looks at what equality does not.
struct Tagged {
    int key;
    bool drop;
    // Makes {1, false} and {1, true} equal, which lets the test tell removal by position from
    // removal by value.
    bool operator==(const Tagged& o) const { return key == o.key; }
};

TEST(TamvoksCollections, RemoveIfRemovesEachElementAtItsOwnPosition) {
    std::vector<int> numbers{1, 2, 3, 4};
    T::removeIf(numbers, [](int v) { return v % 2 == 0; });
    EXPECT_EQ(numbers, (std::vector<int>{1, 3}));

    // An earlier element equal to the one chosen must not be taken instead.
    std::vector<Tagged> list{{1, false}, {1, true}, {2, false}};
    int calls = 0;
    // The element at index 1 is the one to drop. Removal by value would take the equal element at
    // index 0 and leave the flagged one in the list, which the check of list[0] would catch.
    T::removeIf(list, [&](const Tagged& t) {
        ++calls;
        return t.drop;
    });
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(list[0].drop);
    EXPECT_EQ(list[1].key, 2);
    EXPECT_EQ(calls, 3) << "once per element";
}

TEST(TamvoksCollections, ChangesInPlace) {
    std::vector<std::string> list{"b", "c"};
    // The new element goes to the front, and the returned reference is the list itself, so calls
    // can be chained.
    std::vector<std::string>& same = T::addPrevious(list, std::string("a"));
    EXPECT_EQ(&same, &list);
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c"}));
    // "b" is already there, so the list keeps its three elements.
    T::addIfNotExistsTo(std::string("b"), list);
    EXPECT_EQ(list.size(), 3u);
    std::vector<const int*> ptrs;
    // A null pointer is left out without an error.
    T::addTo(static_cast<const int*>(nullptr), ptrs);
    EXPECT_TRUE(ptrs.empty());
    T::removeFrom(std::string("b"), list);
    EXPECT_EQ(list, (std::vector<std::string>{"a", "c"}));
    // A value that is not in the list, here "zz", is ignored.
    T::removeAll(list, std::vector<std::string>{"c", "zz"});
    EXPECT_EQ(list, (std::vector<std::string>{"a"}));
    EXPECT_EQ(T::toDuplList(std::string("x"), 3).size(), 3u);
    // A negative count is treated like zero and does not fail.
    EXPECT_TRUE(T::toDuplList(std::string("x"), -1).empty());

    Map<std::string, std::shared_ptr<int>> m;
    auto seven = std::make_shared<int>(7);
    // The first call stores seven but returns the type's default, here null. Only the second call
    // finds the stored value, and its own new pointer to 8 is not stored. A caller that wants the
    // value after a first put has to read it from the map.
    EXPECT_EQ(T::getOrPut(m, std::string("k"), seven), nullptr) << "gives the default, not the stored value";
    EXPECT_EQ(T::getOrPut(m, std::string("k"), std::make_shared<int>(8)), seven);
    Map<std::string, int> counts;
    // The second "a" overwrites the first, so the result is 3, where toMap would throw for the
    // same pairs.
    T::putAll(counts, std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}, {"a", 3}});
    EXPECT_EQ(counts.get("a"), 3);

    ConcurrentStack<int> stack;
    // An index outside the stack gives the element type's default and no error, so with integers
    // the result 0 can also be a stored zero.
    EXPECT_EQ(T::RemoveAt(stack, 5), 0);
    T::addAll(stack, std::vector<int>{1, 2, 3});
    EXPECT_EQ(T::RemoveAt(stack, 0), 3) << "the last pushed is on top";
}

TEST(TamvoksCollections, QueriesAndNewCollections) {
    EXPECT_EQ(T::firstOrNull(std::vector<int>{}), 0);
    EXPECT_THROW(T::last(std::vector<int>{}), IndexOutOfRangeException);
    EXPECT_TRUE(T::equals(std::vector<int>{}, std::vector<int>{}));
    EXPECT_FALSE(T::equals(std::vector<int>{1}, std::vector<int>{1, 2}));
    EXPECT_TRUE(T::notContains(std::vector<int>{1, 2}, 3));
    EXPECT_EQ(T::concat(std::vector<int>{1}, std::vector<int>{2}), (std::vector<int>{1, 2}));

    auto list = std::make_shared<ConcurrentList<int>>(ConcurrentList<int>{1, 2, 3});
    // The lists are held by shared pointers, so this compares which object came back and not the
    // content.
    EXPECT_EQ(T::removeThenReturn(list, std::vector<int>{}), list) << "the same list when nothing is given";
    auto other = T::removeThenReturn(list, std::vector<int>{9});
    EXPECT_NE(other, list) << "a new list even when nothing was removed";
    // Nothing matched 9, so the new list has the same content as the old one.
    EXPECT_EQ(*other, *list);
    EXPECT_EQ(*T::removeThenReturn(list, std::vector<int>{2}), (ConcurrentList<int>{1, 3}));
}

TEST(TamvoksCollections, ParallelForEachVisitsEveryElementAndPassesErrorsOn) {
    std::vector<int> items(100);
    std::iota(items.begin(), items.end(), 0);
    // Atomic because the callback may run on several threads at once; a plain int could lose
    // additions.
    std::atomic<int> sum{0};
    T::parallelForEach(items, [&](int v) { sum += v; });
    // The items are 0 to 99, and 99 * 100 / 2 = 4950, so a skipped or repeated element other than
    // 0 changes the sum.
    EXPECT_EQ(sum, 4950);
    // An exception thrown in the callback for one element has to reach the caller with its type.
    EXPECT_THROW(T::parallelForEach(items,
                                    [](int v) {
                                        if (v == 50) throw std::runtime_error("x");
                                    }),
                 std::runtime_error);
}

}  // namespace
