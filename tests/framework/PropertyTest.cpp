// A property: its entries, the ring of next and previous keys, and its tips.

#include <gtest/gtest.h>

#include "framework/Exceptions.hpp"
#include "framework/Property.hpp"
#include "framework/SystemRootScene.hpp"

using namespace framework;

namespace {

// Builds an in-memory property whose values are the keys with "v" in front, keeping the given key
// order. The tests use such properties to check the ring that createChain derives from the entry
// order, and properties made from a map or a path to check reading, tips and loading. Writing an
// entry does not update the ring; createChain has to be called again, which load does itself.
Property withKeys(const std::vector<std::string>& keys) {
    TextMap m;
    for (const auto& k : keys) m.set(k, "v" + k);
    return Property(std::move(m));
}

TEST(PropertyTest, TheRingRunsInKeyOrderAndClosesOnItself) {
    struct Case {
        std::vector<std::string> keys;
        TextMap next;
        TextMap previous;
    };
    // For x, y, z the next keys run x to y, y to z and z back to x, and the previous keys are the
    // reverse. One key points at itself both ways, and no keys give two empty maps.
    std::vector<Case> cases = {
        {{"x", "y", "z"}, {{"x", "y"}, {"y", "z"}, {"z", "x"}}, {{"y", "x"}, {"z", "y"}, {"x", "z"}}},
        {{"x", "y"}, {{"x", "y"}, {"y", "x"}}, {{"y", "x"}, {"x", "y"}}},
        {{"x"}, {{"x", "x"}}, {{"x", "x"}}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        Property p = withKeys(c.keys);
        Property& chained = p.createChain();
        EXPECT_EQ(&chained, &p) << "the call chains";
        EXPECT_TRUE(p.nextKeyOf.matches(c.next));
        EXPECT_TRUE(p.previousKeyOf.matches(c.previous));
        EXPECT_EQ(p.props.keys(), c.keys) << "the entries are untouched";
    }
}

TEST(PropertyTest, ChainingAgainAfterNewKeysReplacesRingEntriesAndRemovesNone) {
    Property p = withKeys({"x", "y"});
    p.createChain();
    p.set("z", "vz");
    p.createChain();
    EXPECT_TRUE(p.nextKeyOf.matches(TextMap{{"x", "y"}, {"y", "z"}, {"z", "x"}}));
    EXPECT_TRUE(p.previousKeyOf.matches(TextMap{{"y", "x"}, {"z", "y"}, {"x", "z"}}));

    // Removed from the entries only. Chaining again links x straight to z, but y's old link to z
    // stays, so a key found in the ring may no longer have an entry.
    p.props.remove("y");
    p.createChain();
    EXPECT_EQ(p.nextKeyOf.get("x"), "z");
    EXPECT_EQ(p.nextKeyOf.get("y"), "z") << "a removed key keeps its old ring entry";
}

TEST(PropertyTest, EntriesReadAsAbsentWhenMissingAndWritesReplaceInPlace) {
    Property p(TextMap{{"a", "1"}, {"empty", ""}});
    EXPECT_FALSE(p.fileFullPath.has_value()) << "a property made from a map has no file";
    EXPECT_EQ(p["a"], "1");
    // Reading gives an optional: a stored empty text has a value, while a missing key gives
    // nullopt.
    EXPECT_EQ(p["empty"], "") << "an empty value is not an absent one";
    EXPECT_EQ(p["missing"], std::nullopt);
    p.set("a", "2");
    p.set("b", "3");
    EXPECT_EQ(p["a"], "2");
    EXPECT_EQ(p.props.keys(), (std::vector<std::string>{"a", "empty", "b"}));
}

TEST(PropertyTest, TheTipsMapKeepsOnlyTheEntriesThatMakeATip) {
    // A tip takes exactly four fields split at "#": both first-language texts, then both
    // second-language ones, so "t#c#T#C" pairs t with T and c with C. "###" counts as four empty
    // fields and is kept; three or five fields are dropped.
    Property p(TextMap{{"one", "t#c#T#C"}, {"three", "a#b#c"}, {"blank", "###"}, {"five", "a#b#c#d#e"}});
    TipsMap tips = p.toTipsMap();
    EXPECT_EQ(tips.keys(), (std::vector<std::string>{"one", "blank"}));
    EXPECT_EQ(tips.get("one"), Tips(Lstrings::en("t", "T"), Lstrings::en("c", "C")));
    EXPECT_EQ(tips.get("three"), std::nullopt);
}

TEST(PropertyTest, LoadReplacesTheEntriesWithTheFileAndChainsThem) {
    testscene::SystemRootScene s;
    Property p(std::string("property/loadingTips.txt"));
    // An entry that is not in the file, so its absence after the load shows that the old entries
    // were cleared and not merged.
    p.set("stale", "entry");
    ASSERT_TRUE(s.run(*s.qod->io, p.load(*s.qod->io)));
    EXPECT_EQ(p.props.keys(), (std::vector<std::string>{"TipsA", "TipsB", "TipsC"}));
    EXPECT_EQ(p["TipsB"], "only#three#fields");
    EXPECT_EQ(p.nextKeyOf.get("TipsB"), "TipsC");
    EXPECT_EQ(p.previousKeyOf.get("TipsA"), "TipsC");
}

TEST(PropertyTest, LoadingAPropertyWithoutAFileIsAnError) {
    testscene::SystemRootScene s;
    Property p(TextMap{{"a", "1"}});
    // The call only creates the task. The error must surface when the task is awaited, as a throw
    // at this line would escape the try block below.
    platform::Task t = p.load(*s.qod->io);
    bool threw = false;
    // The coroutine reaches t and threw through the lambda's captures, so the lambda is a named
    // local that outlives the run; a temporary one could leave them dangling after a suspension.
    auto outer = [&]() -> platform::Task {
        try {
            co_await t;
        } catch (const IllegalStateException&) {
            threw = true;
        }
    };
    ASSERT_TRUE(s.run(*s.qod->io, outer()));
    EXPECT_TRUE(threw);
    // The failed load leaves the existing entries in place.
    EXPECT_EQ(p["a"], "1");
}

}  // namespace
