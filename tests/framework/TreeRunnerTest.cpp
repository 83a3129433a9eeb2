// Runner trees: the order runners and their children run in, frame counting
// through a proceeder, list and map containers, and the dropping policies.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/TreeRunner.hpp"
#include "framework/TreeRunnerList.hpp"
#include "framework/TreeRunnerMap.hpp"

using namespace framework;

namespace {

// A runner that notes its runs in a shared journal and can die after a
// number of runs (0: dead from the start; -1: never).
struct Worker : DeadableTreeRunnerWithFrame, DeadableTreeRunner {
    // The journal is borrowed, not owned. Each test declares it before its workers, so it outlives
    // them.
    Worker(std::string n, std::string* j, int life = -1) : name(std::move(n)), journal(j), life(life) {}

    std::string name;
    std::string* journal;
    int life;
    int runs = 0;
    int frameCount = 0;
    // While this is null, a run is not entered in any set and the frame stays where it is.
    FrameProceeder* proceeder = nullptr;
    std::vector<TreeRunner*> children;
    // Tells a runner without a child list from one whose list is empty. While it is false,
    // ggetChildren returns null even if children is filled, so a test has to set both.
    bool hasChildren = false;
    // Called in the middle of a run, after the journal entry, which lets a test change a container
    // while that container is being walked.
    std::function<void()> onRun;

    void run() override {
        // Counted before anything else, so a deadCheck made after the run already includes it:
        // with life 1 the worker is dead right after its first run.
        ++runs;
        if (!journal->empty()) *journal += ' ';
        *journal += name;
        if (onRun) onRun();
    }
    const std::vector<TreeRunner*>* ggetChildren() override { return hasChildren ? &children : nullptr; }
    // The shared walk runs this worker and then its children, and enters the worker in the set of
    // its proceeder if it has one.
    void runAndRunChildren() override { TreeRunnerEx::runAndRunChildrenCommon(*this); }
    int frame() const override { return frameCount; }
    void setFrame(int f) override { frameCount = f; }
    FrameProceeder* ggetFrameProceeder() override { return proceeder; }
    void frameIncrement() override { TreeRunnerWithFrameEx::frameIncrementCommon(*this); }
    // Compares with >= so that a worker run again past its life stays dead.
    bool deadCheck() override { return life >= 0 && runs >= life; }
};

// A proceeder that is itself a frame runner, as the screen manager is: its
// run is the proceeder's turn, and it advances through itself.
struct Proceeder : FrameProceeder, TreeRunnerWithFrame {
    // The runners that ran since the last turn. Being a set, it holds a runner once however often
    // it ran, which is why three runs advance the frame by one.
    ConcurrentHashSet<TreeRunnerWithFrame*> set;
    std::vector<TreeRunner*> children;
    int frameCount = 0;

    ConcurrentHashSet<TreeRunnerWithFrame*>& ggetProceedSet() override { return set; }
    // With the proceeder at the root, its turn comes first in the walk: the runners of the walk
    // before are advanced and the set is emptied, then this walk fills it again.
    void run() override { FrameProceederEx::proceed(*this); }
    const std::vector<TreeRunner*>* ggetChildren() override { return &children; }
    void runAndRunChildren() override { TreeRunnerEx::runAndRunChildrenCommon(*this); }
    int frame() const override { return frameCount; }
    void setFrame(int f) override { frameCount = f; }
    // Returning itself enters the proceeder in its own set, so its frame is advanced by its own
    // next turn.
    FrameProceeder* ggetFrameProceeder() override { return this; }
    void frameIncrement() override { TreeRunnerWithFrameEx::frameIncrementCommon(*this); }
};

// Names of the elements in a list, in order.
template <class L>
std::string names(const L& list) {
    std::string out;
    // A null element is written as "null", so one that should have been dropped shows up in the
    // comparison.
    for (auto* w : list.list()) out += (out.empty() ? "" : " ") + (w ? w->name : std::string("null"));
    return out;
}

// ---------------------------------------------------------------- trees

TEST(TreeRunnerTree, RunnerRunsItselfThenEachChildDepthFirstSkippingNulls) {
    std::string journal;
    Worker root("root", &journal), a("a", &journal), b("b", &journal), c("c", &journal);
    root.hasChildren = a.hasChildren = true;
    // Child "c" of "a" has to run before "b", and the null between them is passed over without
    // ending the walk.
    root.children = {&a, nullptr, &b};
    a.children = {&c};
    root.runAndRunChildren();
    EXPECT_EQ(journal, "root a c b");
}

TEST(TreeRunnerTree, ChildrenListChangedByARunningChildShowsAtTheNextCall) {
    std::string journal;
    Worker root("root", &journal), a("a", &journal), b("b", &journal);
    root.hasChildren = true;
    root.children = {&a};
    a.onRun = [&] { root.children.assign(50, &b); };  // would move the storage under a live walk
    root.runAndRunChildren();
    // None of the fifty new entries runs in this call, so the walk must not read the list that the
    // child has just replaced.
    EXPECT_EQ(journal, "root a");
    a.onRun = nullptr;
    root.children = {&b};
    journal.clear();
    root.runAndRunChildren();
    EXPECT_EQ(journal, "root b");
}

TEST(TreeRunnerTree, RunnerWithoutProceederRunsAndKeepsItsFrame) {
    std::string journal;
    Worker w("w", &journal);
    w.runAndRunChildren();
    EXPECT_EQ(w.runs, 1);
    EXPECT_EQ(w.frame(), 0);
    EXPECT_TRUE(TreeRunnerEx::activated(&w));
    // True for a null runner as well, so the answer alone does not prove that there is a runner to
    // call.
    EXPECT_TRUE(TreeRunnerEx::activated(nullptr));
}

// ---------------------------------------------------------------- frames

struct FrameCase {
    const char* name;
    std::vector<int> runsBeforeEachTurn;  // runs of the worker before each proceeder turn
    // Needs the same length as the vector above, since the test takes its number of turns from
    // that one and reads this one at the same index.
    std::vector<int> frameAfterEachTurn;
};

class TreeRunnerFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(TreeRunnerFrames, AdvancesOncePerTurnIfItRanSinceTheLastTurn) {
    const FrameCase& c = GetParam();
    std::string journal;
    Proceeder p;
    Worker w("w", &journal);
    w.proceeder = &p;
    for (size_t turn = 0; turn < c.runsBeforeEachTurn.size(); ++turn) {
        for (int i = 0; i < c.runsBeforeEachTurn[turn]; ++i) w.runAndRunChildren();
        // The turn is called directly, not through the tree walk, so the proceeder does not enter
        // itself and its set must be empty afterwards.
        FrameProceederEx::proceed(p);
        EXPECT_EQ(w.frame(), c.frameAfterEachTurn[turn]) << "after turn " << turn;
        EXPECT_TRUE(p.set.empty());
    }
}

// In GapTurnKeepsFrame two runs before the first turn give frame 1, no run before the second
// leaves it at 1, and one run before the third makes it 2.
INSTANTIATE_TEST_SUITE_P(TreeRunner, TreeRunnerFrames,
                         ::testing::Values(FrameCase{"NotRun", {0, 0}, {0, 0}},
                                           FrameCase{"RunOnceEachTurn", {1, 1, 1}, {1, 2, 3}},
                                           FrameCase{"RunThriceCountsOnce", {3}, {1}},
                                           FrameCase{"GapTurnKeepsFrame", {2, 0, 1}, {1, 1, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TreeRunnerFrameTree, ProceederAtTheRootAdvancesEveryoneThatRanInTheTurnBefore) {
    std::string journal;
    Proceeder p;
    Worker a("a", &journal), b("b", &journal);
    a.proceeder = b.proceeder = &p;
    p.children = {&a, &b};
    p.runAndRunChildren();  // registers all three; nothing advanced yet
    EXPECT_EQ(p.frame(), 0);
    EXPECT_EQ(a.frame(), 0);
    // "b" leaves the children but is still in the set from the first walk, so the next turn
    // advances it once more, to 1.
    p.children = {&a};
    p.runAndRunChildren();  // advances all three, then registers p and a
    // This turn finds only the proceeder and "a" in the set and brings both to 2.
    p.runAndRunChildren();
    EXPECT_EQ(p.frame(), 2);
    EXPECT_EQ(a.frame(), 2);
    EXPECT_EQ(b.frame(), 1) << "b did not run after the first turn";
}

TEST(TreeRunnerFrameTree, RunnerTakenOutOfTheSetDuringATurnIsNotAdvanced) {
    // Each one's increment takes the other out of the set: whichever the turn
    // reaches first advances, the other does not.
    struct Remover : Worker {
        using Worker::Worker;
        TreeRunnerWithFrame* other = nullptr;
        void frameIncrement() override {
            Worker::frameIncrement();
            // The other runner is erased while the proceeder is working through the set, so the
            // turn has to look at the set as it is now, not at a copy taken when it began.
            proceeder->ggetProceedSet().erase(other);
        }
    };
    std::string journal;
    Proceeder p;
    Remover a("a", &journal), b("b", &journal);
    a.proceeder = b.proceeder = &p;
    a.other = &b;
    b.other = &a;
    a.runAndRunChildren();
    b.runAndRunChildren();
    FrameProceederEx::proceed(p);
    // The sum is checked because the order of the set is not fixed: the frames may be 1 and 0 or 0
    // and 1.
    EXPECT_EQ(a.frame() + b.frame(), 1);
    EXPECT_TRUE(p.set.empty());
}

TEST(TreeRunnerFrameTree, FrameWrapsPastTheLargestInt) {
    std::string journal;
    Worker w("w", &journal);
    w.setFrame(std::numeric_limits<int>::max());
    // Signed overflow is undefined behaviour in C++, so the increment cannot be a plain ++ on an
    // int. The step tested goes from 2147483647 to -2147483648.
    w.frameIncrement();
    EXPECT_EQ(w.frame(), std::numeric_limits<int>::min());
}

// ---------------------------------------------------------------- plain lists

struct LimitCase {
    const char* name;
    int elements;  // a, b, c... ; the second one null when nullSecond
    bool nullSecond;
    int limit;  // below -100: run without a limit
    const char* journal;
};

class TreeRunnerListLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(TreeRunnerListLimit, RunsTheFirstElementsNullsCounted) {
    const LimitCase& c = GetParam();
    std::string journal;
    // Owns the workers, while the list holds plain pointers. Growth of this vector moves the
    // unique_ptrs but not the workers, so pointers already in the list stay valid.
    std::vector<std::unique_ptr<Worker>> owned;
    TreeRunnerList<Worker*> list;
    for (int i = 0; i < c.elements; ++i) {
        owned.push_back(std::make_unique<Worker>(std::string(1, char('a' + i)), &journal));
        // The second worker is made even when its place is null, so the third is still called "c".
        list.list().push_back(i == 1 && c.nullSecond ? nullptr : owned.back().get());
    }
    // The case with limit -5 has to reach the overload with a limit, so the mark for "no limit"
    // lies far below it.
    if (c.limit < -100)
        list.runAndRunChildren();
    else
        list.runAndRunChildren(c.limit);
    EXPECT_EQ(journal, c.journal);
}

// A limit below 1 acts as 1, so 0 and -5 still run "a". The limit counts places, not runs: with a
// null in the second place, a limit of 2 covers "a" and the null, and only "a" runs. An empty list
// runs nothing even then.
INSTANTIATE_TEST_SUITE_P(
    TreeRunner, TreeRunnerListLimit,
    ::testing::Values(LimitCase{"All", 3, false, -1000, "a b c"},
                      LimitCase{"AllSkipsNull", 3, true, -1000, "a c"}, LimitCase{"Zero", 3, false, 0, "a"},
                      LimitCase{"Negative", 3, false, -5, "a"}, LimitCase{"One", 3, false, 1, "a"},
                      LimitCase{"Two", 3, false, 2, "a b"}, LimitCase{"TwoCountsNull", 3, true, 2, "a"},
                      LimitCase{"BeyondSize", 3, false, 9, "a b c"}, LimitCase{"EmptyList", 0, false, 1, ""},
                      LimitCase{"EmptyListZero", 0, false, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TreeRunnerListSharing, ListMadeFromAnotherSharesItsElements) {
    std::string journal;
    Worker a("a", &journal), b("b", &journal), c("c", &journal);
    TreeRunnerList<Worker*> first{&a};
    // The new list uses the same element storage as the first, unlike a copied vector, so a change
    // made through either one shows in both.
    TreeRunnerList<Worker*> second(first);
    second.reflesh(std::vector<Worker*>{&b, &c});
    EXPECT_EQ(names(first), "b c");
    first.list().push_back(&a);
    EXPECT_EQ(names(second), "b c a");
    first.runAndRunChildren();
    EXPECT_EQ(journal, "b c a");

    // A null sequence empties the shared storage, which the first list sees too.
    second.reflesh(nullptr);
    EXPECT_TRUE(first.list().empty());
}

TEST(TreeRunnerListSharing, ContainersTakeSequencesAndSharedElements) {
    std::string journal;
    auto a = std::make_shared<Worker>("a", &journal);
    auto b = std::make_shared<Worker>("b", &journal);
    std::vector<std::shared_ptr<Worker>> source{a, b};
    TreeRunnerList<std::shared_ptr<Worker>> list(source);
    source.clear();
    EXPECT_EQ(list.list().size(), 2u) << "a new list, not the source";
    TreeRunnerList<std::shared_ptr<Worker>> fromSeq(
        Seq<std::shared_ptr<Worker>>([&](const Seq<std::shared_ptr<Worker>>::Visitor& visit) {
            visit(b);
            visit(a);
        }));
    fromSeq.runAndRunChildren();
    EXPECT_EQ(journal, "b a");
    // No children are reported although there are two elements: the container runs them itself
    // instead of leaving them to the common child walk.
    EXPECT_EQ(list.ggetChildren(), nullptr);
}

// ---------------------------------------------------------------- dropping

struct DeadCase {
    const char* name;
    DeadTiming timing;
    std::vector<int> lives;  // per element a, b, c...: runs until dead, 0 dead at once, -1 never
    // Its length sets the number of calls; remainingPerCall needs one entry for each of them.
    std::vector<const char*> journalPerCall;
    std::vector<const char*> remainingPerCall;
};

class TreeRunnerDeadTiming : public ::testing::TestWithParam<DeadCase> {};

TEST_P(TreeRunnerDeadTiming, RunsAndDropsUnderThePolicy) {
    const DeadCase& c = GetParam();
    std::string journal;
    std::vector<std::unique_ptr<Worker>> owned;
    DTreeRunnerWithFrameList<Worker*> list(c.timing);
    for (size_t i = 0; i < c.lives.size(); ++i) {
        owned.push_back(std::make_unique<Worker>(std::string(1, char('a' + i)), &journal, c.lives[i]));
        list.list().push_back(owned.back().get());
    }
    for (size_t call = 0; call < c.journalPerCall.size(); ++call) {
        journal.clear();
        list.runAndRunChildren();
        EXPECT_EQ(journal, c.journalPerCall[call]) << "ran in call " << call;
        EXPECT_EQ(names(list), c.remainingPerCall[call]) << "left after call " << call;
    }
}

// DEAD_TO_RUN checks before it runs, so an element that dies in its run stays until the next call.
// RUN_TO_DEAD checks afterwards, so even one dead from the start runs once. FIRST_ELEM_RUN_TO_DEAD
// runs only the head and drops it once dead, one per call. The NO_INTERVAL form goes on to the
// next head in the same call until one survives: lives {1, 2, -1} run a and b, and b, still alive,
// ends the call.
INSTANTIATE_TEST_SUITE_P(
    TreeRunner, TreeRunnerDeadTiming,
    ::testing::Values(
        DeadCase{"DeadToRunDyingElementRunsNoMore",
                 DeadTiming::DEAD_TO_RUN,
                 {1, -1},
                 {"a b", "b", "b"},
                 {"a b", "b", "b"}},
        DeadCase{"DeadToRunDeadAtStartNeverRuns", DeadTiming::DEAD_TO_RUN, {0, -1}, {"b"}, {"b"}},
        DeadCase{
            "RunToDeadDeadAtStartRunsOnceMore", DeadTiming::RUN_TO_DEAD, {0, -1}, {"a b", "b"}, {"b", "b"}},
        DeadCase{"RunToDeadDiesInTheSameCall",
                 DeadTiming::RUN_TO_DEAD,
                 {1, 2, -1},
                 {"a b c", "b c"},
                 {"b c", "c"}},
        DeadCase{"FirstElemNeedsACallPerHead",
                 DeadTiming::FIRST_ELEM_RUN_TO_DEAD,
                 {1, 1, 1},
                 {"a", "b", "c", ""},
                 {"b c", "c", "", ""}},
        DeadCase{"FirstElemHeadWorksUntilDone",
                 DeadTiming::FIRST_ELEM_RUN_TO_DEAD,
                 {2, -1},
                 {"a", "a", "b"},
                 {"a b", "b", "b"}},
        DeadCase{"NoIntervalEmptiesInOneCall",
                 DeadTiming::FIRST_ELEM_RUN_TO_DEAD_NO_INTERVAL,
                 {1, 1, 1},
                 {"a b c", ""},
                 {"", ""}},
        DeadCase{"NoIntervalStopsAtALiveHead",
                 DeadTiming::FIRST_ELEM_RUN_TO_DEAD_NO_INTERVAL,
                 {1, 2, -1},
                 {"a b", "b c"},
                 {"b c", "c"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PolicySwitchCase {
    const char* name;
    DeadTiming from, to;
    const char* journal;  // of the call in which the head switches the policy
};

class TreeRunnerPolicySwitch : public ::testing::TestWithParam<PolicySwitchCase> {};

TEST_P(TreeRunnerPolicySwitch, LaterPolicyTakesEffectInTheSameCallEarlierOneNextCall) {
    const PolicySwitchCase& c = GetParam();
    std::string journal;
    Worker a("a", &journal), b("b", &journal);
    DTreeRunnerWithFrameList<Worker*> list(c.from, {&a});
    bool switched = false;
    a.onRun = [&] {
        // Lets the switch happen once. In some cases "a" runs a second time within the same call
        // and would otherwise replace the list again.
        if (switched) return;
        switched = true;
        list.reflesh(c.to, {&a, &b});
    };
    list.runAndRunChildren();
    EXPECT_EQ(journal, c.journal);
    EXPECT_EQ(list.deadTiming, c.to);
    EXPECT_EQ(names(list), "a b");
}

// From DEAD_TO_RUN to RUN_TO_DEAD, "a" runs and switches, then the new policy still gets its turn
// in this call and runs both elements: "a a b". Going on to FIRST_ELEM_RUN_TO_DEAD adds only the
// head, "a a". A switch back to an earlier policy waits for the next call and leaves "a".
INSTANTIATE_TEST_SUITE_P(
    TreeRunner, TreeRunnerPolicySwitch,
    ::testing::Values(
        PolicySwitchCase{"DeadToRunThenRunToDead", DeadTiming::DEAD_TO_RUN, DeadTiming::RUN_TO_DEAD, "a a b"},
        PolicySwitchCase{"RunToDeadThenFirstElem", DeadTiming::RUN_TO_DEAD,
                         DeadTiming::FIRST_ELEM_RUN_TO_DEAD, "a a"},
        PolicySwitchCase{"RunToDeadBackToDeadToRun", DeadTiming::RUN_TO_DEAD, DeadTiming::DEAD_TO_RUN, "a"},
        PolicySwitchCase{"NoIntervalBackToFirstElem", DeadTiming::FIRST_ELEM_RUN_TO_DEAD_NO_INTERVAL,
                         DeadTiming::FIRST_ELEM_RUN_TO_DEAD, "a"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TreeRunnerDropping, NullElementsAreDroppedAtTheDeadCheck) {
    std::string journal;
    Worker a("a", &journal);
    for (DeadTiming t : {DeadTiming::DEAD_TO_RUN, DeadTiming::RUN_TO_DEAD, DeadTiming::FIRST_ELEM_RUN_TO_DEAD,
                         DeadTiming::FIRST_ELEM_RUN_TO_DEAD_NO_INTERVAL}) {
        journal.clear();
        DTreeRunnerWithFrameList<Worker*> list(t, {nullptr, &a});
        list.runAndRunChildren();
        // A second call, because a policy that works on the head alone may spend the first one on
        // the null before "a" gets its turn.
        list.runAndRunChildren();
        EXPECT_EQ(names(list), "a") << static_cast<int>(t);
        EXPECT_NE(journal, "") << static_cast<int>(t);
    }
    DTreeRunnerList<Worker*> plain{nullptr, &a};
    plain.runAndRunChildren();
    EXPECT_EQ(names(plain), "a");
}

TEST(TreeRunnerDropping, DeadListRunsThenDropsEveryDeadElement) {
    std::string journal;
    Worker a("a", &journal, 0), b("b", &journal, 1), c("c", &journal);
    // "a" stands in two places and runs in both, although it is dead from the start, because the
    // check comes after the runs. "b" dies through its first run.
    DTreeRunnerList<Worker*> list{&a, &b, &c, &a};
    // Shares the storage of the list, so the dead have to be taken out in place; swapping in a new
    // vector would leave this one unchanged.
    TreeRunnerList<Worker*> view(list);
    list.runAndRunChildren();
    EXPECT_EQ(journal, "a b c a");
    EXPECT_EQ(names(view), "c") << "every place of a dead element goes, seen through the shared list too";
}

TEST(TreeRunnerDropping, DeadMapRunsInMapOrderThenRemovesDeadEntries) {
    std::string journal;
    Worker a("a", &journal, 1), b("b", &journal), c("c", &journal, 2);
    DTreeRunnerMap<int, Worker*> map;
    // The keys go in as 3, 1, 2 and the journal below reads "a b c", so the map runs in the order
    // of insertion, not in the order of the keys.
    map.set(3, &a);
    map.set(1, &b);
    map.set(2, &c);
    map.set(9, nullptr);
    map.runAndRunChildren();
    EXPECT_EQ(journal, "a b c");
    // Key 3 goes because "a" died in its only run, and key 9 because its value is null.
    EXPECT_EQ(map.map.keys(), (std::vector<int>{1, 2}));
    EXPECT_EQ(map.get(3), nullptr);
    journal.clear();
    map.runAndRunChildren();
    EXPECT_EQ(journal, "b c");
    // "c" has a life of 2, so the second call runs it once more and then removes it.
    EXPECT_EQ(map.map.keys(), (std::vector<int>{1}));
}

TEST(TreeRunnerDropping, PlainMapRunsEveryValueAndDropsNothing) {
    std::string journal;
    Worker a("a", &journal, 0), b("b", &journal);
    TreeRunnerMap<std::string, Worker*> map;
    map.set("x", &a);
    map.set("y", nullptr);
    map.set("z", &b);
    map.runAndRunChildren();
    map.runAndRunChildren();
    EXPECT_EQ(journal, "a b a b");
    // The dead worker and the null value both keep their entries. The null is skipped in each run,
    // so only "a" and "b" reach the journal.
    EXPECT_EQ(map.map.count(), 3u);
    // A missing key gives null, the same as a key stored with a null value, so get alone cannot
    // tell the two apart.
    EXPECT_EQ(map.get("missing"), nullptr);
}

}  // namespace
