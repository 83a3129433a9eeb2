/*
 * Checks that the write hooks of JSON records run once each, a record before the records it holds,
 * both during a write and in a separate pass that produces no text. Each hook adds its record's
 * name to one shared list and stamps the record with the list's new length, so the written text
 * depends on the hook order. The fixture points the global list pointer at its own list for the
 * length of one test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Json.hpp"

using framework::JsonIO;
using framework::JsonRecord;

namespace {

// Each hook writes its own order of call into a field, so a missing, doubled
// or reordered hook shows in the text.
std::vector<std::string>* calls = nullptr;

struct Leaf : JsonRecord {
    std::string name, stamp;
    explicit Leaf(std::string n = "") : name(std::move(n)) {}
    void fields(framework::JsonIO& io) override {
        io("name", name);
        io("stamp", stamp);
    }
    void onBeforeSerialize() override {
        calls->push_back(name);
        // The stamp is a position counted from 1: "held" runs right after "root" and gets "2".
        stamp = std::to_string(calls->size());
    }
    const char* jsonTypeName() const override { return "Leaf"; }
    static std::shared_ptr<Leaf> jsonCreate(const std::string&) { return std::make_shared<Leaf>(); }
};

struct Root : JsonRecord {
    Leaf held{"held"};
    std::shared_ptr<Leaf> shared = std::make_shared<Leaf>("shared");
    std::shared_ptr<Leaf> none;
    std::vector<Leaf> list{Leaf("list0"), Leaf("list1")};
    // The null entry here and the null `none` add no name to the expected order.
    std::vector<std::shared_ptr<Leaf>> sharedList{std::make_shared<Leaf>("sharedList0"), nullptr};
    std::string stamp;
    void fields(framework::JsonIO& io) override {
        io("stamp", stamp);
        io("held", held);
        io("shared", shared);
        io("none", none);
        io("list", list);
        io("sharedList", sharedList);
    }
    void onBeforeSerialize() override {
        calls->push_back("root");
        stamp = std::to_string(calls->size());
    }
};

class JsonHooksTest : public ::testing::Test {
protected:
    void SetUp() override { calls = &seen; }
    void TearDown() override { calls = nullptr; }
    std::vector<std::string> seen;
};

TEST_F(JsonHooksTest, RunningTheHooksAloneThenWritingWithoutThemGivesTheTextOfAWrite) {
    Root written;
    const std::string usual = framework::toJson(written);
    const std::vector<std::string> order = seen;
    EXPECT_EQ(order, (std::vector<std::string>{"root", "held", "shared", "list0", "list1", "sharedList0"}));

    // Without this clear the second root would be stamped "7" instead of "1", and the texts would
    // differ.
    seen.clear();
    Root prepared;
    JsonIO::runWriteHooks(prepared);
    EXPECT_EQ(seen, order) << "every hook once, in the order of a write";
    seen.clear();
    EXPECT_EQ(framework::toJson(prepared, false), usual);
    EXPECT_TRUE(seen.empty()) << "a write without hooks runs none";
}

TEST_F(JsonHooksTest, TheHooksPassNeitherReadsNorWrites) {
    struct Probe : JsonRecord {
        // sawMember starts true, so finding it false also proves that fields() was called.
        bool sawWriting = false, sawReading = false, sawMember = true;
        void fields(framework::JsonIO& io) override {
            sawWriting = sawWriting || io.writing();
            sawReading = sawReading || io.reading();
            sawMember = io.has("x");
        }
    } probe;
    JsonIO::runWriteHooks(probe);
    EXPECT_FALSE(probe.sawWriting);
    EXPECT_FALSE(probe.sawReading);
    EXPECT_FALSE(probe.sawMember);
}

}  // namespace
