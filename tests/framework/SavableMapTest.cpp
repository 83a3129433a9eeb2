// Saved records in JSON: the save gate, the two-list form of a text map, nested
// records, and the errors of malformed or mistyped text.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/Json.hpp"
#include "framework/QodSystem.hpp"
#include "framework/SavableMap.hpp"
#include "framework/Savables.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"

using framework::JsonError;
using framework::JsonIO;
using framework::SavableMap;
using framework::Savables;

namespace {

// A saved record with a text map among its fields.
struct Profile : framework::JsonRecord {
    // The defaults matter to the read tests: a field that the text does not name keeps what it
    // held before.
    int level = 0;
    std::string title;
    SavableMap flags;
    bool tutorialDone = false;
    double volume = 1.0;
    // One list of fields serves both directions: toJson and fromJsonOverwrite name the same fields
    // through it, and the order of the calls is the order of the names in the written text. A new
    // field must be added here, or it is neither written nor read.
    void fields(JsonIO& io) override {
        io("level", level);
        io("title", title);
        io("flags", flags);
        io("tutorialDone", tutorialDone);
        io("volume", volume);
    }
};

using Entries = std::vector<std::pair<std::string, std::string>>;

// Returns the live entries in entry order, so a comparison with Entries checks order as well as
// content.
Entries entriesOf(const SavableMap& m) {
    Entries out;
    // The cast walks the entries of the base map. They can differ from the lists keys and vals,
    // which change only with a read or an open write.
    for (const auto& [k, v] : static_cast<const framework::Map<std::string, std::string>&>(m))
        out.emplace_back(k, v);
    return out;
}

// Fills the map through set alone, which leaves keys and vals untouched: a fresh map written with
// the gate closed still gives two empty lists.
SavableMap mapOf(const Entries& entries) {
    SavableMap m;
    for (const auto& [k, v] : entries) m.set(k, v);
    return m;
}

// The save gate is closed unless a test opens it; every test leaves it closed.
class SavableMapTest : public ::testing::Test {
protected:
    // The gate is static and outlives the fixture, while the scene it points into goes with the
    // fixture. TearDown runs before the members are destroyed, so the next test starts with a
    // closed gate.
    void TearDown() override { Savables::QOD = nullptr; }

    // A live system root in its own scene, set as the gate.
    void openGate() {
        // A second call in one test replaces the former scene, and root and qod then point into
        // the new one.
        scene = std::make_unique<platform::Scene>();
        root = &scene->createObject("QodSystem");
        qod = &root->addComponent<framework::QodSystem>();
        scene->finishBuild();
        Savables::QOD = qod;
    }

    // Owns the objects behind the two plain pointers below, which are of use only as long as this
    // scene lives.
    std::unique_ptr<platform::Scene> scene;
    platform::GameObject* root = nullptr;
    framework::QodSystem* qod = nullptr;
};

// Walks the gate through its states: never set, open, marked for destruction, destroyed, open
// again, scene gone. QOD itself is not reset between these steps, so prepared() has to find out
// the state of the root by itself.
TEST_F(SavableMapTest, TheGateIsOpenOnlyWhileASystemRootIsAliveAndNotBeingDestroyed) {
    EXPECT_FALSE(Savables::prepared()) << "never set";
    openGate();
    EXPECT_TRUE(Savables::prepared());

    scene->destroy(*root);
    EXPECT_FALSE(Savables::prepared()) << "asked to be destroyed, still there until the frame ends";
    // A step with no elapsed time is enough to end the frame and carry out the pending
    // destruction.
    scene->step(0.0);
    EXPECT_FALSE(Savables::prepared()) << "destroyed";

    openGate();
    EXPECT_TRUE(Savables::prepared());
    // Here the root goes with its scene, without a destroy call on it first.
    scene.reset();
    EXPECT_FALSE(Savables::prepared()) << "its scene is gone";
}

TEST_F(SavableMapTest, WritesItsEntriesAsTwoListsWhileTheGateIsOpen) {
    openGate();
    SavableMap m = mapOf({{"a", "1"}, {"b", "2"}});
    // Writing also refreshes the map's own lists from its entries, which the next two checks rely
    // on.
    EXPECT_EQ(framework::toJson(m), R"({"keys":["a","b"],"vals":["1","2"]})");
    EXPECT_EQ(m.keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(m.vals, (std::vector<std::string>{"1", "2"}));

    // Removal and reuse of a place show in the lists in entry order.
    m.remove("a");
    // "c" takes the place that "a" left, so it comes before "b", while setting "b" again changes
    // its value where it stands.
    m.set("c", "3");
    m.set("b", "22");
    EXPECT_EQ(framework::toJson(m), R"({"keys":["c","b"],"vals":["3","22"]})");

    SavableMap empty;
    EXPECT_EQ(framework::toJson(empty), R"({"keys":[],"vals":[]})");
}

// With the gate closed toJson writes keys and vals as they are and does not look at the entries.
// The fresh map has never filled them, so its two entries do not show in the text.
TEST_F(SavableMapTest, WithTheGateClosedAWriteCarriesOnlyTheListsOfTheLastOpenWrite) {
    SavableMap fresh = mapOf({{"a", "1"}, {"b", "2"}});
    EXPECT_EQ(framework::toJson(fresh), R"({"keys":[],"vals":[]})");

    openGate();
    SavableMap written = mapOf({{"a", "1"}});
    // The text is not needed; the call is made because it fills the lists while the gate is open.
    framework::toJson(written);
    Savables::QOD = nullptr;
    // This entry reaches the live map only, so the text below still shows "a" alone.
    written.set("z", "9");
    EXPECT_EQ(framework::toJson(written), R"({"keys":["a"],"vals":["1"]})");
}

TEST_F(SavableMapTest, ReadsEntriesBackFromTheListsWhileTheGateIsOpen) {
    openGate();
    struct Case {
        std::string text;
        Entries expected;
    };
    // Keys and values are paired by position up to the end of the shorter list. A repeated key
    // keeps its first place and takes the last value: keys b, a, b with values 1, 2, 3 give b=3,
    // then a=2.
    const std::vector<Case> cases = {
        {R"({"keys":["a","b"],"vals":["1","2"]})", {{"a", "1"}, {"b", "2"}}},
        {R"({"keys":["a","b","c"],"vals":["1","2"]})", {{"a", "1"}, {"b", "2"}}},
        {R"({"keys":["a"],"vals":["1","2"]})", {{"a", "1"}}},
        {R"({"keys":["a","a"],"vals":["1","2"]})", {{"a", "2"}}},
        {R"({"keys":["b","a","b"],"vals":["1","2","3"]})", {{"b", "3"}, {"a", "2"}}},
        {R"({"keys":["日本","k"],"vals":["語",""]})", {{"日本", "語"}, {"k", ""}}},
        {R"({"keys":[],"vals":[]})", {}},
    };
    for (const auto& c : cases) {
        SavableMap m = mapOf({{"old", "0"}});  // what was there before the read is replaced
        framework::fromJsonOverwrite(c.text, m);
        EXPECT_EQ(entriesOf(m), c.expected) << c.text;
    }
}

// The counterpart of the closed write: the text is accepted without an error, but the entries are
// not rebuilt from it.
TEST_F(SavableMapTest, WithTheGateClosedAReadKeepsTheEntries) {
    SavableMap m = mapOf({{"old", "0"}, {"kept", "1"}});
    framework::fromJsonOverwrite(R"({"keys":["a"],"vals":["1"]})", m);
    EXPECT_EQ(entriesOf(m), (Entries{{"old", "0"}, {"kept", "1"}}));
}

TEST_F(SavableMapTest, ANestedRecordWritesAndReadsItsMapAsTheTwoListObject) {
    openGate();
    Profile p;
    p.level = 3;
    p.title = "見習い";
    p.flags = mapOf({{"intro", "seen"}, {"hint", "2"}});
    p.tutorialDone = true;
    // One half is exact in binary, so both the written text and the equality check after reading
    // are exact.
    p.volume = 0.5;
    const std::string text = framework::toJson(p);
    EXPECT_EQ(text, R"({"level":3,"title":"見習い","flags":{"keys":["intro","hint"],"vals":["seen","2"]},)"
                    R"("tutorialDone":true,"volume":0.5})");

    Profile back;
    framework::fromJsonOverwrite(text, back);
    EXPECT_EQ(back.level, 3);
    EXPECT_EQ(back.title, "見習い");
    EXPECT_EQ(entriesOf(back.flags), (Entries{{"intro", "seen"}, {"hint", "2"}}));
    EXPECT_TRUE(back.tutorialDone);
    EXPECT_EQ(back.volume, 0.5);
}

TEST_F(SavableMapTest, FieldsMissingFromTheTextKeepTheirValues) {
    openGate();
    Profile p;
    p.level = 7;
    p.title = "kept";
    p.flags = mapOf({{"a", "1"}});
    p.volume = 0.25;
    // The text names no "flags", so the map keeps its entry even with the gate open. The unknown
    // name is skipped together with its array value.
    framework::fromJsonOverwrite(R"({"title":"new","unknown":[1,2]})", p);
    EXPECT_EQ(p.level, 7);
    EXPECT_EQ(p.title, "new");
    EXPECT_EQ(entriesOf(p.flags), (Entries{{"a", "1"}}));
    EXPECT_EQ(p.volume, 0.25);

    framework::fromJsonOverwrite("{}", p);
    EXPECT_EQ(p.level, 7);
    EXPECT_EQ(p.title, "new");
}

// The texts fail in three ways: they are not well-formed JSON, their outermost value is not an
// object, or a value has the wrong type for its field. Nothing is converted: "3", 1.5 and true are
// all refused for the integer level. The check also reaches into the map, down to the single
// elements of its lists.
TEST_F(SavableMapTest, MalformedTextAndMistypedFieldsThrowJsonError) {
    openGate();
    const std::vector<std::string> texts = {
        "",
        "{",
        "not json",
        R"({"level":1}})",
        "[1,2]",
        "5",
        R"({"level":"3"})",
        R"({"level":1.5})",
        R"({"level":true})",
        R"({"title":5})",
        R"({"title":["x"]})",
        R"({"tutorialDone":1})",
        R"({"volume":"loud"})",
        R"({"flags":[]})",
        R"({"flags":"a"})",
        R"({"flags":{"keys":"a"}})",
        R"({"flags":{"keys":[1]}})",
        R"({"flags":{"keys":["a"],"vals":[{}]}})",
    };
    for (const auto& t : texts) {
        // A new record for each text, so that whatever a failed read leaves behind cannot affect
        // the next case.
        Profile p;
        EXPECT_THROW(framework::fromJsonOverwrite(t, p), JsonError) << t;
    }
}

}  // namespace
