// Controllers and their logical keys.

#include <gtest/gtest.h>

#include "actionkit/Controller.hpp"
#include "actionkit/ControllerSupplier.hpp"
#include "framework/Exceptions.hpp"

namespace {

using namespace actionkit;
using K = Controller::Key;

// Checks the lookup of logical keys by number, a controller that presses nothing, one that asks
// predicates, and the listing of controllers with a supplier. ListSupplier holds a plain list
// which the test can read after regist(). Controllers are built with a null supplier, and regist()
// is what sets it.
class ListSupplier : public ControllerSupplier {
public:
    framework::ConcurrentList<Controller*> list;
    framework::ConcurrentList<Controller*>& controllers() override { return list; }
    bool prepared() override { return true; }
};

TEST(Controller, KeyOfFindsTheKeyOfANumber) {
    EXPECT_EQ(&K::of(4), &K::RIGHT);
    EXPECT_EQ(&K::of(2), &K::C);
    EXPECT_EQ(&K::of(0), &K::A);
    // A number without a key throws, on both sides of the range, instead of falling back to some
    // key.
    for (int bad : {7, -1}) EXPECT_THROW(K::of(bad), framework::InvalidOperationException) << bad;
}

TEST(Controller, AbStreamIsANewListEachCall) {
    auto first = Controller::abStream();
    EXPECT_EQ(first, (std::vector<const K*>{&K::A, &K::B}));
    // Empties only the caller's copy; the next call still gives both keys.
    first.clear();
    EXPECT_EQ(Controller::abStream(), (std::vector<const K*>{&K::A, &K::B}));
}

TEST(Controller, NoMoveNeverPresses) {
    NoMoveController c(nullptr);
    for (const K* k : K::values()) {
        EXPECT_FALSE(c.push(*k));
        EXPECT_EQ(c.pushAsInt(*k), 0);
    }
}

TEST(Controller, ManualAsksItsPredicateEachTimeAndAnUnboundKeyIsFalse) {
    int asked = 0;
    // The predicate counts its calls through a reference, so the controller must not outlive the
    // counter.
    ManualController c(nullptr, {{&K::B, [&] { return ++asked > 0; }}});
    for (int frame = 0; frame < 3; ++frame) {
        c.routineUpdate();
        EXPECT_EQ(c.pushAsInt(K::B), 1);
        EXPECT_TRUE(c.push(K::B));
    }
    // Two questions in each of three frames make 6: no answer is cached within a frame, and
    // routineUpdate() does not ask by itself.
    EXPECT_EQ(asked, 6);
    EXPECT_FALSE(c.push(K::A));
    EXPECT_EQ(c.pushAsInt(K::C), 0);
}

TEST(Controller, RegistTwiceListsTwiceAndSetsTheSupplier) {
    ListSupplier supplier;
    NoMoveController c(nullptr);
    ControllerSupplierExt::regist(supplier, c);
    ControllerSupplierExt::regist(supplier, c);
    // There is no check for duplicates, so the same controller stands in the list twice.
    EXPECT_EQ(supplier.list, (framework::ConcurrentList<Controller*>{&c, &c}));
    EXPECT_EQ(c.controllerSupplier, &supplier);
}

}  // namespace
