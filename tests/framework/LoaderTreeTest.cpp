// Loaders, serial and parallel starts, and the shared parallel-start limit.

#include <gtest/gtest.h>

#include "framework/QodSystem.hpp"
#include "framework/TreeLoaderExt.hpp"
#include "framework/UserLibrary.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Label.hpp"

using namespace framework;
using namespace platform;

namespace {

// Shared by all loaders and routines of a test. Each entry ends in "@" and the scene's frame
// number, which lets the tests check order and timing together.
std::vector<std::string> journal;

// A loader whose own load takes `frames` frames.
struct TestLoader : SingleLibrary<TestLoader> {
    int frames = 0;
    std::vector<TreeLoaderIF*> children;
    bool hasChildren = false;
    Task load() override {
        journal.push_back("load " + name() + " @" + std::to_string(scene().frameCount()));
        for (int i = 0; i < frames; ++i) co_await nextFrame();
    }
    // A loader without hasChildren gives null here, not an empty list.
    const std::vector<TreeLoaderIF*>* ggetChildren() override { return hasChildren ? &children : nullptr; }
};

class LoaderTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        // The limit is static and outlives the test, so the old value is kept here and put back in
        // TearDown.
        saved = TreeLoaderExt::PARALLEL_MAX_COUNT;
        auto& root = scene.createObject("root");
        qod = &root.addComponent<QodSystem>();
        log = &scene.createObject("log").addComponent<Label>();
        qod->text = log;
        owner = &scene.createObject("owner").addComponent<Component>();
        other = &scene.createObject("other").addComponent<Component>();
        scene.finishBuild();
    }
    void TearDown() override {
        TreeLoaderExt::PARALLEL_MAX_COUNT = saved;
        // The scene still exists at this point, so a routine left running would still hold its
        // slot and fail this check. Tests that start long routines have to stop them first.
        EXPECT_EQ(TreeLoaderExt::nowExecCount, 0) << "every slot is given back";
        EXPECT_EQ(TreeLoaderExt::waitingCount, 0);
    }
    TestLoader& loader(const std::string& name, int frames = 0) {
        auto& l = TreeLoaderExt::AddComponentWithQOD<TestLoader>(
            scene.createObject(name).addComponent<Component>(), qod);
        l.frames = frames;
        return l;
    }
    // A routine that notes its start and end frames.
    Task routine(std::string name, int frames) {
        journal.push_back("start " + name + " @" + std::to_string(scene.frameCount()));
        for (int i = 0; i < frames; ++i) co_await nextFrame();
        // The name is a by-value parameter because the coroutine goes on after the call that made
        // it has returned; a reference to a temporary would dangle by this line.
        journal.push_back("end " + name + " @" + std::to_string(scene.frameCount()));
    }
    // The tasks made here do not run until something starts them, which is why the journal can
    // show b starting only after a has ended.
    std::vector<Task> three(int frames) {
        std::vector<Task> v;
        for (auto n : {"a", "b", "c"}) v.push_back(routine(n, frames));
        return v;
    }

    // The order of these members matters: the scene takes the clock's address and the driver
    // refers to both, so each is built after what it uses and destroyed before it.
    FakeClock clock;
    Scene scene{&clock};
    HeadlessDriver driver{scene, &clock};
    QodSystem* qod = nullptr;
    Label* log = nullptr;
    Component* owner = nullptr;
    Component* other = nullptr;
    int saved = 0;
};

TEST_F(LoaderTreeTest, FreshLoaderLogsWaitsAFrameLoadsThenItsChildren) {
    auto& parent = loader("parent", 1);
    auto& kid1 = loader("kid1");
    auto& kid2 = loader("kid2");
    parent.children = {&kid1, &kid2};
    parent.hasChildren = true;
    // The task runs up to its first wait inside startTask, so the log line is there before any
    // frame has passed.
    TaskHandle h = owner->startTask(parent.loadAndLoadChildren());
    EXPECT_NE(log->text().find("parent (TestLoader) is to be Loaded"), std::string::npos);
    EXPECT_TRUE(journal.empty()) << "the load itself waits one frame";
    driver.run(6);
    EXPECT_TRUE(h.finished());
    // The parent loads at frame 1 and takes one frame, until 2. Then kid1 waits its own frame and
    // loads at 3, and kid2 does the same after it and loads at 4. Children load one after another,
    // not side by side.
    EXPECT_EQ(journal, (std::vector<std::string>{"load parent @1", "load kid1 @3", "load kid2 @4"}));
    EXPECT_TRUE(parent.iisLoaded() && kid1.iisLoaded() && kid2.iisLoaded());
    // The newest line is on top: the parent's own " is Loaded" comes after its children's.
    EXPECT_EQ(log->text().find("parent (TestLoader) is Loaded"), 0u);
}

TEST_F(LoaderTreeTest, LoadedLoaderEndsAtOnceWithoutALogLine) {
    auto& l = loader("done");
    l.loaded = true;
    // No frame is run before the check, so the task has to finish within startTask itself.
    EXPECT_TRUE(owner->startTask(l.loadAndLoadChildren()).finished());
    EXPECT_EQ(log->text(), "");
}

TEST_F(LoaderTreeTest, ParallelStartsHeldToTheLimit) {
    struct Case {
        int limit;
        std::vector<std::string> expected;
    };
    // Each routine lasts two frames. With a limit of 1 they form a chain, 0 to 2, 2 to 4 and 4 to
    // 6; with 3 they all run from 0 to 2.
    std::vector<Case> cases = {
        // A slot given back is taken in the same frame by the next routine that tests.
        {1, {"start a @0", "end a @2", "start b @2", "end b @4", "start c @4", "end c @6"}},
        {3, {"start a @0", "start b @0", "start c @0", "end a @2", "end b @2", "end c @2"}},
        {0, {"start a @0", "end a @2", "start b @2", "end b @4", "start c @4", "end c @6"}},  // below 1: as 1
        {-5, {"start a @0", "end a @2", "start b @2", "end b @4", "start c @4", "end c @6"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.limit);
        journal.clear();
        TreeLoaderExt::PARALLEL_MAX_COUNT = c.limit;
        // The cases share one scene whose frame count keeps growing, so each case measures from
        // its own start.
        uint64_t base = scene.frameCount();
        TaskHandle h = owner->startTask(TreeLoaderExt::ParallelStartCoroutine(*owner, three(2)));
        driver.run(12);
        EXPECT_TRUE(h.finished());
        // Frames counted from the start.
        std::vector<std::string> rel;
        for (auto& j : journal) {
            auto at = j.find('@');
            // With a base of 12, "start b @14" becomes "start b @2".
            rel.push_back(j.substr(0, at + 1) + std::to_string(std::stoull(j.substr(at + 1)) - base));
        }
        EXPECT_EQ(rel, c.expected);
    }
}

TEST_F(LoaderTreeTest, TwoOwnersShareTheSlots) {
    TreeLoaderExt::PARALLEL_MAX_COUNT = 2;
    std::vector<Task> first, second;
    first.push_back(routine("a", 3));
    first.push_back(routine("b", 3));
    second.push_back(routine("c", 1));
    TaskHandle h1 = owner->startTask(TreeLoaderExt::ParallelStartCoroutine(*owner, std::move(first)));
    TaskHandle h2 = other->startTask(TreeLoaderExt::ParallelStartCoroutine(*other, std::move(second)));
    EXPECT_EQ(TreeLoaderExt::nowExecCount, 2);
    EXPECT_EQ(TreeLoaderExt::waitingCount, 1) << "c waits for a slot held by the other owner";
    driver.run(8);
    EXPECT_TRUE(h1.finished() && h2.finished());
    // Entries 0 to 3 are the starts of a and b and their ends, both at frame 3, so c's start is
    // entry 4. It lasts one frame and ends at 4.
    EXPECT_EQ(journal[4], "start c @3") << "c takes the slot a gave back";
    EXPECT_EQ(journal.back(), "end c @4");
}

TEST_F(LoaderTreeTest, EmptyStartsEndAtOnce) {
    EXPECT_TRUE(owner->startTask(TreeLoaderExt::ParallelStartCoroutine(*owner, {})).finished());
    EXPECT_TRUE(owner->startTask(TreeLoaderExt::StartCoroutine(*owner, {})).finished());
}

TEST_F(LoaderTreeTest, SerialStartsIgnoreTheLimit) {
    TreeLoaderExt::PARALLEL_MAX_COUNT = 1;
    // The blocker takes the only slot for 100 frames, far longer than the test runs.
    TreeLoaderExt::StartCoroutineAndThen(*other, routine("blocker", 100), {});
    TaskHandle h = owner->startTask(TreeLoaderExt::StartCoroutine(*owner, three(1)));
    driver.run(4);
    EXPECT_TRUE(h.finished()) << "the held slot does not hold a serial start";
    // Stops the blocker so that its slot is free again when TearDown counts the slots.
    other->stopAllTasks();
}

TEST_F(LoaderTreeTest, AStoppedRoutineGivesItsSlotBack) {
    TreeLoaderExt::PARALLEL_MAX_COUNT = 1;
    auto& g = scene.createObject("doomed");
    auto& doomed = g.addComponent<Component>();
    TreeLoaderExt::StartCoroutineAndThen(doomed, routine("slow", 100), {});
    TreeLoaderExt::StartCoroutineAndThen(doomed, routine("waiting", 1), {});
    EXPECT_EQ(TreeLoaderExt::nowExecCount, 1);
    EXPECT_EQ(TreeLoaderExt::waitingCount, 1);
    // Deactivating the object stops both routines at once, the one holding the slot and the one
    // still waiting, so both counters must drop without a frame being run.
    g.setActive(false);
    EXPECT_EQ(TreeLoaderExt::nowExecCount, 0);
    EXPECT_EQ(TreeLoaderExt::waitingCount, 0);
    // Routines of zero frames give their slot back as they end, so all three pass through the
    // single slot within this one call.
    TaskHandle h = owner->startTask(TreeLoaderExt::ParallelStartCoroutine(*owner, three(0)));
    EXPECT_TRUE(h.finished()) << "later parallel starts are not held by the stopped routine";
}

TEST_F(LoaderTreeTest, MasterLibraryKeyedAccess) {
    auto& users = *qod->userLibrary;
    EXPECT_EQ(users.get(UserLibrary::Key::MAIN_USER), nullptr);
    EXPECT_FALSE(users.contains(UserLibrary::Key::MAIN_USER));
    EXPECT_EQ(qod->usr(), nullptr) << "no user before the library has loaded one";
}

}  // namespace
