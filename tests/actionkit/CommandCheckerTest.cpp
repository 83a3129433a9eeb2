// Key commands: held counts per frame and the timing rules of the last key.

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "actionkit/CommandChecker.hpp"
#include "actionkit/Key.hpp"
#include "platform/ui/InputState.hpp"

namespace {

using namespace actionkit;
using platform::InputState;

// Steps a CommandChecker through simulated frames and checks the held counts it keeps and the
// commands it reports. frame() writes the state of three keys into the shared InputState and then
// runs the checker once, so a charge() or commandCheck() that follows sees the counts of that
// frame. firesHoldingA() repeats this to list the frames at which a timing type passes. Counts
// carry over from frame to frame within a test, so a test with several cases runs an empty frame
// between them. The input state outlives a test and is reset on both sides of it.
class CommandCheckerTest : public ::testing::Test {
protected:
    CommandChecker checker;

    void SetUp() override { InputState::current().reset(); }
    void TearDown() override { InputState::current().reset(); }

    // Keys are told apart by address, not by name. The codes are those of the key rows in
    // InputsTest: DownArrow 274, A 97, B 98. Another key fails the test but does not stop it,
    // since ADD_FAILURE is not fatal, and 0 goes back as its code.
    static int code(const Key& k) {
        if (&k == &Key::DOWN) return 274;
        if (&k == &Key::A) return 97;
        if (&k == &Key::B) return 98;
        ADD_FAILURE() << "no code for " << k.name();
        return 0;
    }
    // One frame with exactly these keys held.
    void frame(const std::set<const Key*>& held) {
        // Writes the released keys too; otherwise a key of the previous frame would stay down. A
        // key outside these three has no effect, even if it is in the held set.
        for (const Key* k : {&Key::DOWN, &Key::A, &Key::B})
            InputState::current().setKey(code(*k), held.count(k) > 0);
        // Runs after the state is written: one run is one frame for the counts.
        checker.runAndRunChildren();
    }
    // Holds A for `frames` frames and gives the frames (from 1) at which the
    // command of A alone with `type` held.
    std::vector<int> firesHoldingA(const KeyCheckType& type, int frames) {
        std::vector<int> fired;
        const Key* keys[] = {&Key::A};
        // The frame number equals the count of A only when A was up before the call, so callers
        // run an empty frame first.
        for (int i = 1; i <= frames; ++i) {
            frame({&Key::A});
            if (checker.commandCheck("a", type, keys)) fired.push_back(i);
        }
        return fired;
    }
};

TEST_F(CommandCheckerTest, AHeldKeyCountsUpAndDropsToZeroOnRelease) {
    const std::vector<std::set<const Key*>> frames = {{&Key::A}, {&Key::A}, {&Key::A}, {}};
    const std::vector<int> counts = {1, 2, 3, 0};
    for (size_t i = 0; i < frames.size(); ++i) {
        frame(frames[i]);
        // The expected 2 and 3 rest on the earlier frames of the same checker; nothing resets it
        // inside the loop.
        EXPECT_EQ(checker.charge(Key::A), counts[i]) << "frame " << i + 1;
        EXPECT_EQ(checker.charge(Key::B), 0);
    }
}

TEST_F(CommandCheckerTest, PushHoldsOnlyInTheFrameTheLastKeyGoesDownWithTheOthersHeld) {
    // The order matters: the last key, A, is the one whose count the timing type judges, while
    // DOWN only has to be held. That is why the case in which DOWN arrives second fails: by then A
    // is in its second frame.
    const Key* downA[] = {&Key::DOWN, &Key::A};
    struct Step {
        std::set<const Key*> held;
        bool fires;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"A goes down with DOWN held, then stays",
         {{{&Key::DOWN}, false}, {{&Key::DOWN, &Key::A}, true}, {{&Key::DOWN, &Key::A}, false}}},
        {"DOWN and A go down together", {{{&Key::DOWN, &Key::A}, true}}},
        {"A goes down with DOWN up", {{{}, false}, {{&Key::A}, false}}},
        {"B is held as well", {{{&Key::DOWN, &Key::B}, false}, {{&Key::DOWN, &Key::A, &Key::B}, false}}},
        {"DOWN goes down last", {{{&Key::A}, false}, {{&Key::DOWN, &Key::A}, false}}},
    };
    for (const auto& c : cases) {
        // Releases all three keys so that the counts start again at 0. Without it the second case
        // would begin with A already at 2 from the first case, and its push would not be seen.
        frame({});
        for (size_t i = 0; i < c.steps.size(); ++i) {
            frame(c.steps[i].held);
            // Any further held key spoils the command: with B down as well, A going down in its
            // first frame does not fire.
            EXPECT_EQ(checker.commandCheck("squat", KeyCheckType::PUSH, downA), c.steps[i].fires)
                << c.what << ", step " << i + 1;
        }
    }
    // The line stays in the map although the latest check returned false. It is made of the type's
    // name, a rule of dashes and the key names joined by a plus sign.
    EXPECT_EQ(checker.commandMap().get("squat"), "[単押し] -------------- [DOWN + A]");
    EXPECT_EQ(checker.okCommand(), "squat");
    // The last hit was in the second case, and three cases of an empty frame and two steps have
    // followed, so this value is read nine runs after the hit.
    EXPECT_EQ(checker.okFrame(), 80);
}

TEST_F(CommandCheckerTest, TimingRulesPassAtTheirCountsOnly) {
    struct Case {
        const KeyCheckType* type;
        std::vector<int> fires;
    } cases[] = {
        {&KeyCheckType::PUSH, {1}},
        {&KeyCheckType::PUSH_FIRE,
         {1, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60, 64, 68, 72, 76, 80, 84, 88, 92, 96, 100, 104}},
        {&KeyCheckType::CHARGE10, {10}},
        {&KeyCheckType::CHARGE50, {50}},
        {&KeyCheckType::CHARGE100, {100}},
    };
    for (const auto& c : cases) {
        // Drops the count of A, which the previous case left at 105, back to 0.
        frame({});
        // The repeating type passes at 1 and then at the multiples of 4 from 16 to 104, the last
        // one within 105 frames. The run goes on well past 10 and 50, so a charge type that passed
        // a second time at 20 or 100 would show up as an extra entry.
        EXPECT_EQ(firesHoldingA(*c.type, 105), c.fires) << c.type->name();
    }
}

TEST_F(CommandCheckerTest, TheEmptyCommandHoldsWithNothingHeldAndANewCheckerCountsEveryKeyUp) {
    const std::span<const Key* const> none;
    // Before the first run no key counts as held: no command of keys holds.
    const Key* a[] = {&Key::A};
    // This check fails but still enters a line for "a", which the key list at the end of the test
    // expects.
    EXPECT_FALSE(checker.commandCheck("a", KeyCheckType::PUSH, a));
    EXPECT_TRUE(checker.commandCheck("idle", KeyCheckType::PUSH, none));
    EXPECT_EQ(checker.commandMap().get("idle"), "[単押し] -------------- []");
    frame({&Key::B});
    // An empty key list does not match just anything: a held B is a key outside the command.
    EXPECT_FALSE(checker.commandCheck("idle", KeyCheckType::PUSH, none));
    frame({});
    // There is no last key to time, so the type has no influence: CHARGE10 holds in the very first
    // frame after B is released.
    EXPECT_TRUE(checker.commandCheck("idle", KeyCheckType::CHARGE10, none));
    // A line of the same name is replaced in its place.
    EXPECT_EQ(checker.commandMap().get("idle"), "[長押し10] -------------- []");
    EXPECT_EQ(checker.commandMap().keys(), (std::vector<std::string>{"a", "idle"}));
}

TEST_F(CommandCheckerTest, KeysTypeTheirCharacters) {
    // The held set decides the case of a letter: T types "T" with SHIFT in the set and "t" without
    // it. The digit keys type the same character either way.
    const Key::KeySet shift = {&Key::SHIFT, &Key::T};
    const Key::KeySet plain = {&Key::T};
    struct Case {
        const Key* key;
        const Key::KeySet* held;
        const char* typed;
    } cases[] = {
        {&Key::T, &shift, "abT"},    {&Key::T, &plain, "abt"},    {&Key::KEY5, &shift, "ab5"},
        {&Key::KEY5, &plain, "ab5"}, {&Key::NUM0, &shift, "ab0"}, {&Key::UP, &shift, "ab"},
        {&Key::SHIFT, &shift, "ab"}, {&Key::CTRL, &plain, "ab"},
    };
    // input() returns the given text with the key's character appended, and unchanged for a key
    // without one, such as UP or CTRL. The typed key need not be in the held set: KEY5 is in
    // neither of them.
    for (const auto& c : cases) EXPECT_EQ(c.key->input("ab", *c.held), c.typed) << c.key->name();
    EXPECT_EQ(Key::values().size(), 52u);
}

TEST_F(CommandCheckerTest, EitherControlKeyHoldsCtrlAndGgetAsIntReadsTheGivenKey) {
    InputState::current().setKey(305, true);  // the right control key
    EXPECT_TRUE(Key::CTRL.check());
    EXPECT_FALSE(Key::SHIFT.check());
    // The argument is read, not the object the method is called on: A is up here and the result is
    // still 1.
    EXPECT_EQ(Key::A.ggetAsInt(Key::CTRL), 1);
    EXPECT_EQ(Key::CTRL.ggetAsInt(Key::A), 0);
    // Released first, because the last check expects CTRL to be up while SHIFT is down.
    InputState::current().setKey(305, false);
    InputState::current().setKey(303, true);  // the right shift key
    EXPECT_TRUE(Key::SHIFT.check());
    EXPECT_FALSE(Key::CTRL.check());
}

}  // namespace
