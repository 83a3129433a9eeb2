// Scene build, lifecycle order, finding, cloning and deferred destroy.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"

using namespace platform;

namespace {

// Builds small scenes and checks what they do through a shared journal, to which Reader adds a
// line for each lifecycle call with its object's name. The usual path is to create objects, wire
// them, call finishBuild, and then step the driver or switch, clone and destroy objects. The
// fixture empties the journal before each test, and a test clears it again where lines from the
// build would get in the way. Other small components probe how handles are remapped in a copy and
// how failures are contained.
std::vector<std::string> journal;

struct Peer : Component {
    int value = 0;
};

// Reads its wired peer and a tagged singleton in its creation call.
struct Reader : Component {
    Ref<Peer> peer;
    int seenValue = -1;
    bool sawSingleton = false;
    void awake() override {
        // -1 marks a peer that was not wired when awake ran, which sets that apart from a wired
        // peer's default value of 0.
        seenValue = peer ? peer->value : -1;
        sawSingleton = scene().findWithTag("Singleton") != nullptr;
        journal.push_back("awake " + name());
    }
    void onEnable() override { journal.push_back("enable " + name()); }
    void start() override { journal.push_back("start " + name()); }
    void update() override { journal.push_back("update " + name()); }
    void onDisable() override { journal.push_back("disable " + name()); }
    void onDestroy() override { journal.push_back("destroy " + name()); }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    // The scene and the driver take the clock's address, and the driver refers to the scene.
    // Members are built in the order declared and destroyed in reverse, so this order keeps each
    // one alive for as long as another points to it.
    FakeClock clock;
    Scene scene{&clock};
    HeadlessDriver driver{scene, &clock};
};

TEST_F(SceneTest, CreationCallsSeeWiredReferencesAndLaterTags) {
    // The reader is made first; its peer and the singleton come later in the build.
    auto& r = scene.createObject("reader").addComponent<Reader>();
    auto& peer = scene.createObject("peer").addComponent<Peer>();
    scene.createObject("single").setTag("Singleton");
    // Wiring can wait until both objects exist, because awake is held back until finishBuild. If
    // awake ran inside addComponent here, it would see an empty peer and record -1.
    r.peer = peer;
    peer.value = 42;
    EXPECT_TRUE(journal.empty()) << "no creation call may run during the build";

    scene.finishBuild();
    EXPECT_EQ(r.seenValue, 42);
    EXPECT_TRUE(r.sawSingleton);
    EXPECT_EQ(journal, (std::vector<std::string>{"awake reader", "enable reader"}));
}

TEST_F(SceneTest, CreationOrderAndStartBeforeFirstUpdate) {
    scene.createObject("a").addComponent<Reader>();
    scene.createObject("b").addComponent<Reader>();
    scene.finishBuild();
    // Drops the awake and enable lines of the build, so the journal holds just what the first step
    // adds.
    journal.clear();
    driver.step();
    // The starts of both objects come before either update. The calls are not grouped by object,
    // which would give start a, update a, start b, update b.
    EXPECT_EQ(journal, (std::vector<std::string>{"start a", "start b", "update a", "update b"}));
}

TEST_F(SceneTest, SwitchedOffObjectWakesOnFirstActivation) {
    auto& g = scene.createObject("late");
    g.addComponent<Reader>();
    g.setActive(false);
    scene.finishBuild();
    EXPECT_TRUE(journal.empty());
    // The creation calls run inside setActive: the journal is checked straight after, with no step
    // of the driver between.
    g.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"awake late", "enable late"}));
    g.setActive(false);
    EXPECT_EQ(journal.back(), "disable late");
}

TEST_F(SceneTest, AddComponentAfterBuildRunsCreationCallsBeforeReturning) {
    scene.finishBuild();
    auto& g = scene.createObject("added");
    // With the build finished, awake no longer waits. A reference assigned after addComponent
    // returns therefore comes too late for awake to see it.
    g.addComponent<Reader>();
    EXPECT_EQ(journal, (std::vector<std::string>{"awake added", "enable added"}));
}

TEST_F(SceneTest, FindByTagAndNameSeeOnlyActiveObjects) {
    auto& parent = scene.createObject("parent");
    auto& child = scene.createObject("child", &parent);
    child.setTag("T");
    scene.finishBuild();
    EXPECT_EQ(scene.findWithTag("T"), &child);
    EXPECT_EQ(scene.findByName("child"), &child);
    // Just the parent is switched off here. The child's own switch is untouched, yet both scene
    // searches stop finding it, because they go by the state of the whole chain.
    parent.setActive(false);
    EXPECT_EQ(scene.findWithTag("T"), nullptr);
    EXPECT_EQ(scene.findByName("child"), nullptr);
    EXPECT_EQ(parent.findInChildren("child"), &child) << "a wired search still reaches it";
}

// A row template whose button refers to its own label, and to something outside.
struct Label : Component {
    std::string text;
};
struct Button : Component {
    Ref<Label> label;
    Ref<GameObject> outside;
    std::vector<Ref<Label>> extras;
    bool awokeWithOwnLabel = false;
    // True if the label sits below this same button's object. A copy whose handle still pointed at
    // the template's label would get false, so this catches references that are remapped after
    // awake.
    void awake() override { awokeWithOwnLabel = label && label->gameObject().isChildOf(gameObject()); }
    // Hands each handle to the visitor by reference, so the visitor can replace its target. A
    // handle added to this struct must be listed here as well, or the visitor will not see it. The
    // vector is passed whole and its elements are visited too.
    void visitRefs(RefVisitor& v) override {
        v(label);
        v(outside);
        v(extras);
    }
};

TEST_F(SceneTest, CloneRemapsReferencesIntoTheCopy) {
    auto& outside = scene.createObject("outside");
    auto& row = scene.createObject("row");
    auto& labelObj = scene.createObject("label", &row);
    auto& label = labelObj.addComponent<Label>();
    label.text = "template";
    auto& button = row.addComponent<Button>();
    button.label = label;
    button.outside = outside;
    button.extras = {label};
    row.setActive(false);  // templates are usually switched off
    auto& list = scene.createObject("list");
    scene.finishBuild();

    // The template was switched off before finishBuild, so neither it nor the fresh copy has run
    // awake yet. The copy's awake runs at setActive(true) below.
    GameObject& copy = scene.instantiate(row, &list);
    EXPECT_FALSE(copy.activeSelf()) << "the copy keeps the template's switch";
    copy.setActive(true);
    auto* b = copy.getComponent<Button>();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->label);
    EXPECT_NE(b->label.get(), &label);
    EXPECT_EQ(&b->label->gameObject(), copy.findChild("label"));
    EXPECT_EQ(b->label->text, "template");
    // Two handles to the same template label must end up on the same copied label, not on two
    // separate copies.
    EXPECT_EQ(b->extras.at(0), b->label);
    EXPECT_EQ(b->outside.get(), &outside) << "references outside the copied tree stay";
    EXPECT_TRUE(b->awokeWithOwnLabel) << "awake of the copy already sees remapped references";
    EXPECT_EQ(copy.parent(), &list);
}

// An interface a component implements, held through InterfaceRef.
struct Speaker {
    virtual ~Speaker() = default;
    virtual std::string say() const = 0;
};
struct Parrot : Component, Speaker {
    std::string word;
    std::string say() const override { return word; }
};
struct Listener : Component {
    // `own` will point inside the copied tree and `outside` beyond it, so one copy shows both the
    // remapped and the kept case.
    InterfaceRef<Speaker> own, outside;
    void visitRefs(RefVisitor& v) override {
        v(own);
        v(outside);
    }
};

TEST_F(SceneTest, AnInterfaceHandleFollowsItsObjectIntoACopyAndEmptiesWhenItIsGone) {
    auto& far = scene.createObject("far").addComponent<Parrot>();
    far.word = "far";
    auto& row = scene.createObject("row");
    auto& near = scene.createObject("near", &row).addComponent<Parrot>();
    near.word = "near";
    auto& listener = row.addComponent<Listener>();
    // An interface handle can be set from a component reference, as here, or from a pointer, as on
    // the next line.
    listener.own = near;
    listener.outside = &far;
    scene.finishBuild();

    GameObject& copy = scene.instantiate(row);
    auto* l = copy.getComponent<Listener>();
    ASSERT_TRUE(l && l->own && l->outside);
    EXPECT_NE(l->own.get(), static_cast<Speaker*>(&near)) << "the copy hears its own parrot";
    // get() gives the Speaker side and object() the component side. Parrot has two bases, so these
    // can be different addresses of one object, and each is compared with a pointer of its own
    // kind.
    EXPECT_EQ(l->own.object(), copy.findChild("near")->getComponent<Parrot>());
    EXPECT_EQ(l->own->say(), "near");
    EXPECT_EQ(l->outside.get(), static_cast<Speaker*>(&far)) << "a handle out of the copied tree stays";

    scene.destroy(far.gameObject());
    // Destruction is carried out at the end of a frame, so the handles are checked after a step.
    // The copy's `outside` and the original's both point at `far`, and both must become empty.
    driver.step();
    EXPECT_FALSE(l->outside);
    EXPECT_FALSE(listener.outside);
    EXPECT_EQ(listener.outside.object(), nullptr);
    EXPECT_TRUE(listener.own) << "the original's own handle is untouched";
}

TEST_F(SceneTest, CloneOfActiveObjectWakesBeforeReturning) {
    auto& t = scene.createObject("t");
    t.addComponent<Reader>();
    scene.finishBuild();
    journal.clear();
    scene.instantiate(t);
    EXPECT_EQ(journal, (std::vector<std::string>{"awake t", "enable t"}));
    driver.step();
    // Indexes 0 and 1 are the awake and enable of the copy. The template shares the name "t" and
    // has not started either, so this entry is the first start of the two.
    EXPECT_EQ(journal[2], "start t") << "start comes with the first update";
}

struct NoCopy : Component {
    // Declaring the copy constructor below suppresses the implicit default one, and addComponent
    // needs that to create the component.
    NoCopy() = default;
    NoCopy(const NoCopy&) = delete;
};

TEST_F(SceneTest, CloneOfUncopyableComponentFailsCleanly) {
    auto& t = scene.createObject("t");
    t.addComponent<NoCopy>();
    scene.finishBuild();
    // Counted before the attempt and compared after it, so a copy that was added and not taken
    // back would show as one root too many.
    size_t roots = scene.roots().size();
    EXPECT_THROW(scene.instantiate(t), std::logic_error);
    EXPECT_EQ(scene.roots().size(), roots) << "nothing half-made is left in the scene";
}

TEST_F(SceneTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto& g = scene.createObject("victim");
    auto& child = scene.createObject("kid", &g);
    auto& r = child.addComponent<Reader>();
    scene.finishBuild();
    // Handles can be asked about their target after it is gone, while the plain references g,
    // child and r must not be used after the step that destroys them.
    Ref<GameObject> handle = g;
    Ref<Reader> compHandle = r;

    scene.destroy(g);
    EXPECT_TRUE(handle.alive()) << "still there until the end of the frame";
    EXPECT_TRUE(handle->destroyRequested());
    EXPECT_TRUE(child.destroyRequested());
    // Clears the awake and enable lines of the build. An update in the last frame would then show
    // up next to the disable and destroy lines.
    journal.clear();
    driver.step();
    EXPECT_FALSE(handle.alive());
    EXPECT_TRUE(handle.destroyed());
    EXPECT_FALSE(compHandle);
    EXPECT_EQ(journal, (std::vector<std::string>{"disable kid", "destroy kid"}))
        << "no update after the destroy request";
    EXPECT_EQ(scene.findByName("victim"), nullptr);
}

TEST_F(SceneTest, DestroyOfOneComponentKeepsItsObject) {
    auto& g = scene.createObject("keep");
    auto& r = g.addComponent<Reader>();
    scene.finishBuild();
    scene.destroy(r);
    driver.step();
    EXPECT_EQ(g.getComponent<Reader>(), nullptr);
    // `g` may still be used here because the request named the component, not its object.
    EXPECT_EQ(scene.findByName("keep"), &g);
}

struct Thrower : Component {
    int updates = 0;
    void update() override {
        ++updates;
        // Throws on every call, so a count of 2 after two frames shows that a failed update does
        // not keep the component from being called again.
        throw std::runtime_error("boom");
    }
};

TEST_F(SceneTest, ExceptionInUpdateIsLoggedAndOthersStillRun) {
    LogCapture log;
    auto& t = scene.createObject("bad").addComponent<Thrower>();
    // Made after the thrower, so in creation order its update comes after the exception in the
    // same frame.
    scene.createObject("good").addComponent<Reader>();
    scene.finishBuild();
    journal.clear();
    driver.run(2);
    EXPECT_EQ(t.updates, 2);
    EXPECT_TRUE(log.contains("boom"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "update good"), 2);
}

TEST_F(SceneTest, ReparentUnderSwitchedOffParentDisables) {
    auto& off = scene.createObject("off");
    off.setActive(false);
    auto& g = scene.createObject("mover");
    g.addComponent<Reader>();
    scene.finishBuild();
    journal.clear();
    // The mover's own switch stays on. It is disabled because its new parent is off, and the call
    // takes effect at once, without a step.
    g.setParent(&off);
    EXPECT_EQ(journal, (std::vector<std::string>{"disable mover"}));
    EXPECT_FALSE(g.activeInHierarchy());
}

TEST(TransformTest, AnchorsPivotAndLocalPosition) {
    Scene scene;
    auto& parent = scene.createObject("p");
    parent.transform().setSize({200, 100});
    auto& child = scene.createObject("c", &parent);
    child.transform().anchorMin = child.transform().anchorMax = {0, 1};  // top left
    child.transform().pivot = {0, 1};
    child.transform().setSize({20, 10});
    child.transform().anchoredPosition = {5, -5};
    // The 200 x 100 parent spans -100 to 100 and -50 to 50 around its centre, so its top left is
    // (-100, 50). Adding the anchored (5, -5) gives (-95, 45). The pivot is the child's own top
    // left, so its size of 20 x 10 does not enter into it.
    EXPECT_EQ(child.transform().localPosition(), Vec3(-95, 45, 0));
    EXPECT_EQ(child.transform().worldPosition(), Vec2(-95, 45));
    child.transform().setLocalPosition({0, 0, 0});
    // The same sum backwards: local (0, 0) minus the anchor point (-100, 50) gives (100, -50).
    EXPECT_EQ(child.transform().anchoredPosition, Vec2(100, -50));

    auto& filler = scene.createObject("f", &parent);
    filler.transform().stretchToParent(10);
    // A margin of 10 on each side takes 20 off both lengths: 200 - 20 = 180 and 100 - 20 = 80.
    EXPECT_EQ(filler.transform().size(), Vec2(180, 80));
    parent.transform().localScale = {2, 2, 1};
    EXPECT_EQ(child.transform().lossyScale(), Vec3(2, 2, 1));
}

}  // namespace
