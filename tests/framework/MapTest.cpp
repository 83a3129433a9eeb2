// The system's dictionary (defaults for missing and null keys, entry order
// across removals, add and matches), the insertion-ordered dictionary and the
// set that keeps what it already holds.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/ConcurrentList.hpp"
#include "framework/LinkedHashMap.hpp"
#include "framework/Locale.hpp"
#include "framework/Map.hpp"

using framework::LinkedHashMap;
using framework::Locale;
using framework::Map;

namespace fwtest {
// Equal by id only, so a second insert of the same id can be told apart.
struct Tagged {
    int id;
    std::string note;
    bool operator==(const Tagged& o) const { return id == o.id; }
};
}  // namespace fwtest

template <>
struct std::hash<fwtest::Tagged> {
    // Hashes the same field that operator== compares. If note took part, two equal values could
    // hash differently and the set could miss that it already holds the id.
    size_t operator()(const fwtest::Tagged& t) const { return std::hash<int>{}(t.id); }
};

namespace {

// Collects the entries through the map's own iteration, so the result shows entry order as well as
// contents. It works for any M whose iteration yields string and int pairs, which lets Map and
// LinkedHashMap share it.
template <class M>
std::vector<std::pair<std::string, int>> entriesOf(const M& m) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& [k, v] : m) out.emplace_back(k, v);
    return out;
}

// Runs the same reads against four key types, where null means a null pointer for one and nullopt
// for another. The counts at the end of each block show that no read left an entry behind, as
// operator[] on a standard map would.
TEST(Map, MissingAndNullKeysReadAsTheDefaultWithoutBeingAdded) {
    Map<std::string, int> byName{{"a", 1}};
    EXPECT_EQ(byName.get("missing"), 0);
    EXPECT_FALSE(byName.containsKey("missing"));
    // Starts at a value that is neither the default nor stored, so the later 0 can come only from
    // tryGetValue writing the default on failure.
    int out = 99;
    EXPECT_FALSE(byName.tryGetValue("missing", out));
    EXPECT_EQ(out, 0);
    EXPECT_EQ(byName.count(), 1u);

    Map<const Locale*, std::string> byLocale{{&Locale::JA, "日本語"}};
    EXPECT_EQ(byLocale.get(nullptr), "");
    EXPECT_EQ(byLocale.get(&Locale::EN), "");
    EXPECT_FALSE(byLocale.containsKey(nullptr));
    // Removing a null key is an ordinary miss that returns false, unlike the writes of a null key,
    // which throw.
    EXPECT_FALSE(byLocale.remove(nullptr));
    EXPECT_EQ(byLocale.count(), 1u);

    Map<std::optional<std::string>, int> byOptional{{std::string("x"), 5}};
    EXPECT_EQ(byOptional.get(std::nullopt), 0);
    EXPECT_EQ(byOptional.get(std::string("x")), 5);
    EXPECT_FALSE(byOptional.containsKey(std::nullopt));
    EXPECT_EQ(byOptional.count(), 1u);

    Map<int, std::shared_ptr<int>> byNumber;
    EXPECT_EQ(byNumber.get(3), nullptr);
    EXPECT_TRUE(byNumber.empty());
}

// Null is decided by the key's type and not by its value being a default one: "" and 0 can be
// stored and found.
TEST(Map, TheEmptyTextAndZeroAreKeysLikeAnyOther) {
    Map<std::string, int> byName;
    byName.set("", 7);
    EXPECT_TRUE(byName.containsKey(""));
    EXPECT_EQ(byName.get(""), 7);

    Map<int, int> byNumber;
    byNumber.set(0, 3);
    EXPECT_EQ(byNumber.get(0), 3);

    Map<std::optional<std::string>, int> byOptional;
    // An optional that holds an empty string is not nullopt, so this write is accepted where
    // nullopt would throw.
    byOptional.set(std::string(""), 4);
    EXPECT_EQ(byOptional.get(std::string("")), 4);
}

TEST(Map, AWriteOfANullKeyThrowsAndAddsNothing) {
    Map<const Locale*, std::string> byLocale;
    EXPECT_THROW(byLocale.set(nullptr, "x"), std::invalid_argument);
    EXPECT_THROW(byLocale.add(nullptr, "x"), std::invalid_argument);
    // Still empty after both throws, so the key is refused before any entry is made for it.
    EXPECT_TRUE(byLocale.empty());

    Map<std::optional<std::string>, int> byOptional;
    EXPECT_THROW(byOptional.set(std::nullopt, 1), std::invalid_argument);
    EXPECT_THROW(byOptional.add(std::nullopt, 1), std::invalid_argument);
    EXPECT_TRUE(byOptional.empty());
}

// A rewrite changes the value and leaves the position alone, so a and b stay ahead of c although
// they were written after it.
TEST(Map, WritingAKeyAgainKeepsOneEntryInItsFirstPlaceWithTheLaterValue) {
    Map<std::string, int> m;
    m.set("a", 1);
    m.set("b", 2);
    m.set("c", 3);
    m.set("a", 10);
    m.set("b", 20);
    EXPECT_EQ(entriesOf(m), (std::vector<std::pair<std::string, int>>{{"a", 10}, {"b", 20}, {"c", 3}}));
    EXPECT_EQ(m.keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(m.values(), (std::vector<int>{10, 20, 3}));

    // A list with a repeated key acts like a series of set calls and not of add calls: the second
    // x does not throw, it replaces 1 with 3 and stays in front of y.
    Map<std::string, int> listed{{"x", 1}, {"y", 2}, {"x", 3}};
    EXPECT_EQ(entriesOf(listed), (std::vector<std::pair<std::string, int>>{{"x", 3}, {"y", 2}}));
}

// Removal leaves a free place, and new keys fill the free places starting with the latest one.
// From a, b, c, removing a and then c frees the first place and then the third; x takes the third
// and y the first, giving y, b, x. With no free place left, z goes to the end.
TEST(Map, AKeyAddedAfterRemovalsTakesThePlaceOfTheKeyRemovedLast) {
    // Each step: "-k" removes k, "+k" writes k with the step's position as its value.
    struct Case {
        std::vector<std::string> start;
        std::vector<std::string> steps;
        std::vector<std::string> order;
    };
    // Two kinds of step must leave the free places as they are: rewriting a key that is present,
    // as "+b" does while a's place is free, and removing a key that is absent, as "-missing" does.
    const std::vector<Case> cases = {
        {{"a", "b", "c"}, {}, {"a", "b", "c"}},
        {{"a", "b", "c"}, {"-b", "+d"}, {"a", "d", "c"}},
        {{"a", "b", "c"}, {"-a", "-c", "+x", "+y"}, {"y", "b", "x"}},
        {{"a", "b", "c"}, {"-a", "-c", "+x", "+y", "+z"}, {"y", "b", "x", "z"}},
        {{"a", "b"}, {"-a", "+b", "+c"}, {"c", "b"}},
        {{"a", "b"}, {"-a", "-b", "+b", "+a"}, {"a", "b"}},
        {{"a"}, {"-missing", "+b"}, {"a", "b"}},
        {{"a", "b", "c"}, {"-b", "+a", "+d"}, {"a", "d", "c"}},
    };
    for (const auto& c : cases) {
        Map<std::string, int> m;
        for (const auto& k : c.start) m.set(k, 0);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            // Drops the leading sign, so "-b" becomes the key b.
            const std::string key = c.steps[i].substr(1);
            if (c.steps[i][0] == '-')
                m.remove(key);
            else
                m.set(key, static_cast<int>(i));
        }
        std::string label;
        for (const auto& s : c.steps) label += s + " ";
        EXPECT_EQ(m.keys(), c.order) << label;
        EXPECT_EQ(m.count(), c.order.size()) << label;
        // Checks lookup as well as order, since a key put into a reused place has to be reachable
        // by its hash and not just by iteration.
        for (const auto& k : c.order) EXPECT_TRUE(m.containsKey(k)) << label << k;
    }
}

TEST(Map, AddingAnExistingKeyThrowsAndChangesNothing) {
    Map<std::string, int> m{{"a", 1}, {"b", 2}};
    m.add("c", 3);
    // Here add differs from set: a present key is an error, and a keeps the value 1 and its first
    // place.
    EXPECT_THROW(m.add("a", 100), std::invalid_argument);
    EXPECT_EQ(entriesOf(m), (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}, {"c", 3}}));
}

// matches ignores entry order while == requires it, so the case with a and b swapped is the one
// where the two answers differ.
TEST(Map, MatchesComparesEntriesWhateverTheirOrder) {
    using M = Map<std::string, int>;
    struct Case {
        M left, right;
        bool matches, equal;
        const char* what;
    };
    // The last case needs a real presence test. Reading the missing b gives 0, which equals the 0
    // stored under a, so comparing values through get alone would call the two maps equal.
    const std::vector<Case> cases = {
        {M{}, M{}, true, true, "both empty"},
        {M{{"a", 1}}, M{}, false, false, "different sizes"},
        {M{{"a", 1}, {"b", 2}}, M{{"a", 1}}, false, false, "a subset"},
        {M{{"a", 1}, {"b", 2}}, M{{"a", 1}, {"b", 3}}, false, false, "one different value"},
        {M{{"a", 1}}, M{{"b", 1}}, false, false, "one different key"},
        {M{{"a", 1}, {"b", 2}}, M{{"b", 2}, {"a", 1}}, true, false, "same entries, other order"},
        {M{{"a", 1}, {"b", 2}}, M{{"a", 1}, {"b", 2}}, true, true, "same entries, same order"},
        {M{{"a", 0}}, M{{"b", 0}}, false, false, "default values under different keys"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.left.matches(c.right), c.matches) << c.what;
        // The reversed call catches a check that walks one side only: every entry of the one-entry
        // map is also in the two-entry map.
        EXPECT_EQ(c.right.matches(c.left), c.matches) << c.what << " (reversed)";
        EXPECT_EQ(c.left == c.right, c.equal) << c.what;
    }
}

TEST(Map, PairAndTupleKeysCompareEveryElement) {
    Map<std::pair<int, std::string>, int> byPair;
    byPair.set({1, "a"}, 10);
    byPair.set({1, "b"}, 20);
    byPair.set({2, "a"}, 30);
    // Equal in both elements to the first key, so it replaces 10 with 11 and the count stays at
    // three.
    byPair.set({1, "a"}, 11);
    EXPECT_EQ(byPair.count(), 3u);
    EXPECT_EQ(byPair.get({1, "a"}), 11);
    EXPECT_EQ(byPair.get({1, "b"}), 20);
    EXPECT_EQ(byPair.get({2, "a"}), 30);
    // Both 2 and "b" occur in stored keys, but not together, so this reads as missing.
    EXPECT_EQ(byPair.get({2, "b"}), 0);

    using Key = std::tuple<int, std::string, const Locale*>;
    Map<Key, std::string> byTuple;
    byTuple.set({1, "x", &Locale::JA}, "ja");
    byTuple.set({1, "x", &Locale::EN}, "en");
    byTuple.set({1, "x", nullptr}, "none");  // a null element does not make the key null
    EXPECT_EQ(byTuple.count(), 3u);
    EXPECT_EQ(byTuple.get({1, "x", &Locale::JA}), "ja");
    EXPECT_EQ(byTuple.get({1, "x", &Locale::EN}), "en");
    EXPECT_EQ(byTuple.get({1, "x", nullptr}), "none");
    EXPECT_EQ(byTuple.get({2, "x", &Locale::JA}), "");
    EXPECT_TRUE(byTuple.remove({1, "x", &Locale::EN}));
    // Removing the middle key leaves the other two in their order, and the remaining key with a
    // null element is still a normal entry.
    EXPECT_EQ(byTuple.keys(), (std::vector<Key>{{1, "x", &Locale::JA}, {1, "x", nullptr}}));
}

TEST(Map, ACopyIsIndependentOfItsSource) {
    Map<std::string, int> source{{"a", 1}, {"b", 2}, {"c", 3}};
    // The removal comes before the copy so that the free place is part of what gets copied. In the
    // copy d fills it and gives a, d, c; the source keeps its own gap and iterates as a, c.
    source.remove("b");
    Map<std::string, int> copy = source;
    copy.set("d", 4);  // takes b's place in the copy only
    // Written after the copy was made: the copy still shows 1 for a, so the values are not shared.
    source.set("a", 100);
    EXPECT_EQ(entriesOf(copy), (std::vector<std::pair<std::string, int>>{{"a", 1}, {"d", 4}, {"c", 3}}));
    EXPECT_EQ(entriesOf(source), (std::vector<std::pair<std::string, int>>{{"a", 100}, {"c", 3}}));
}

TEST(LinkedHashMap, KeepsFirstPlacesAcrossRewritesAndRemovals) {
    LinkedHashMap<std::string, int> m;
    m.set("a", 1);
    m.set("b", 2);
    m.set("c", 3);
    m.set("a", 4);
    EXPECT_EQ(entriesOf(m), (std::vector<std::pair<std::string, int>>{{"a", 4}, {"b", 2}, {"c", 3}}));
    EXPECT_EQ(m.count(), 3u);

    EXPECT_TRUE(m.remove("b"));
    // Unlike Map, the place of the removed b is not reused: d goes to the end, giving a, c, d.
    m.set("d", 5);
    EXPECT_EQ(m.keys(), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(m.values(), (std::vector<int>{4, 3, 5}));
    EXPECT_EQ(m.at("a"), 4);
    EXPECT_EQ(m.at("d"), 5);

    LinkedHashMap<std::string, int> listed{{"x", 1}, {"y", 2}, {"x", 3}};
    EXPECT_EQ(entriesOf(listed), (std::vector<std::pair<std::string, int>>{{"x", 3}, {"y", 2}}));
}

// at throws for a missing key where Map's get returns a default, while tryGetValue still reports
// false and resets its output to 0.
TEST(LinkedHashMap, ReadingAMissingKeyThrowsAndAddingAPresentOneToo) {
    LinkedHashMap<std::string, int> m{{"a", 1}};
    EXPECT_THROW(m.at("b"), std::out_of_range);
    EXPECT_THROW(m.at("b"), std::out_of_range);  // the failed read added nothing
    EXPECT_FALSE(m.containsKey("b"));
    int out = 9;
    EXPECT_FALSE(m.tryGetValue("b", out));
    EXPECT_EQ(out, 0);
    EXPECT_THROW(m.add("a", 2), std::invalid_argument);
    EXPECT_EQ(m.at("a"), 1);
    m.remove("a");
    EXPECT_THROW(m.at("a"), std::out_of_range);
}

TEST(LinkedHashMap, CopiesAndMovesAreWholeIndependentMaps) {
    // Held by pointer so that the source can be destroyed halfway through the test. The list type
    // is spelled out because make_unique cannot deduce it from braces.
    auto source = std::make_unique<LinkedHashMap<std::string, int>>(
        std::initializer_list<std::pair<std::string, int>>{{"a", 1}, {"b", 2}});
    LinkedHashMap<std::string, int> copy = *source;
    LinkedHashMap<std::string, int> assigned;
    // Gives the target an entry of its own, so the assignment has to replace the contents and not
    // merge into them.
    assigned.set("old", 0);
    assigned = *source;
    source->set("a", 10);
    source->remove("b");
    source.reset();  // a copy must not reach into the source's entries

    // These writes and the removal run after the source is gone. If the copy had kept links into
    // the source's storage, the rewrite of a or the removal of b would touch freed memory.
    copy.set("a", 100);
    copy.set("c", 3);
    EXPECT_EQ(entriesOf(copy), (std::vector<std::pair<std::string, int>>{{"a", 100}, {"b", 2}, {"c", 3}}));
    EXPECT_TRUE(copy.remove("b"));
    EXPECT_EQ(copy.keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(entriesOf(assigned), (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}}));
    EXPECT_FALSE(assigned.containsKey("old"));

    // The moved map has to work for lookup, rewrite and removal, not just iteration. It starts
    // with a = 100 and c = 3 and ends with a = 7. The moved-from copy is not read again.
    LinkedHashMap<std::string, int> moved = std::move(copy);
    moved.set("a", 7);
    moved.remove("c");
    EXPECT_EQ(entriesOf(moved), (std::vector<std::pair<std::string, int>>{{"a", 7}}));
}

TEST(ConcurrentHashSet, SettingAPresentKeyLeavesTheHeldOneAsItIs) {
    framework::ConcurrentHashSet<fwtest::Tagged> set;
    set.set({1, "first"});
    set.set({2, "other"});
    set.set({1, "second"});
    ASSERT_EQ(set.size(), 2u);
    // The probe has an empty note and still finds the entry, since hash and equality look at id
    // alone. The note read back is therefore that of the held element.
    auto it = set.find({1, ""});
    ASSERT_NE(it, set.end());
    EXPECT_EQ(it->note, "first");
}

}  // namespace
