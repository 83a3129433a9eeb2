// The friend orders: their cycle, their captions in both languages and the
// order each gives a list.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Const.hpp"
#include "framework/Locale.hpp"
#include "userdata/Friend.hpp"
#include "userdata/FriendSortType.hpp"

namespace {

using userdata::Friend;
using userdata::FriendSortType;
using Ids = std::vector<std::string>;

// The last login may be missing (nullopt) or present but empty. The two are different values here,
// and the orders must treat both as no login.
std::shared_ptr<Friend> record(const std::string& id, int rank, framework::OptText lastLogin) {
    auto f = std::make_shared<Friend>();
    f->identity.userId = id;
    f->growth.rank = rank;
    f->lastLogin = std::move(lastLogin);
    return f;
}

Ids idsOf(const FriendSortType::Friends& list) {
    Ids ids;
    for (const auto& f : list) ids.push_back(f->identity.userId);
    return ids;
}

TEST(FriendOrderTest, EachOrderSortsANewListAndLeavesTheBaseAsItWas) {
    // The records are chosen for their ties: "c" and "d" share rank 7, and "b" and "d" have no
    // usable login, one missing and one empty.
    const FriendSortType::Friends base = {record("a", 5, "20240301120000"), record("b", 9, std::nullopt),
                                          record("c", 7, "20240302080000"), record("d", 7, "")};
    struct Case {
        const FriendSortType* type;
        Ids order;
    };
    // The date order is the order of the base list itself. By rank, "c" stays ahead of "d" as in
    // the base. By login, "b" with rank 9 comes before "d" with rank 7.
    const Case cases[] = {
        {&FriendSortType::DATE, {"a", "b", "c", "d"}},
        {&FriendSortType::RANK, {"b", "c", "d", "a"}},
        // The latest login first; an empty or missing one last, ties in rank order.
        {&FriendSortType::LAST_LOGIN, {"c", "a", "b", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type->name()));
        EXPECT_EQ(idsOf(c.type->sortAndGetNewList(base)), c.order);
        // Checked after each sort, so an order that sorted the list in place would be caught at
        // once.
        EXPECT_EQ(idsOf(base), (Ids{"a", "b", "c", "d"}));
    }
}

// Each order is a single object, so the steps compare pointers.
TEST(FriendOrderTest, ThreePressesBringBackTheFirstOrderWithItsCaption) {
    struct Step {
        const FriendSortType* type;
        const char *ja, *en;
    };
    const Step steps[] = {{&FriendSortType::DATE, "日付順", "Date"},
                          {&FriendSortType::RANK, "ランク順", "Rank"},
                          {&FriendSortType::LAST_LOGIN, "ログイン", "Login"}};
    const FriendSortType* type = &FriendSortType::DATE;
    // Four rounds for three orders: round 3 takes step 0 again and so proves that the third press
    // leads back to the date order.
    for (int press = 0; press < 4; ++press) {
        const Step& s = steps[press % 3];
        EXPECT_EQ(type, s.type) << press;
        // The caption is read again after each change of locale, on the same order object, so its
        // text must follow the locale in force when it is read.
        framework::Const::setLocale(&framework::Locale::JA);
        EXPECT_EQ(type->sortName().toString(), s.ja);
        framework::Const::setLocale(&framework::Locale::EN);
        EXPECT_EQ(type->sortName().toString(), s.en);
        type = type->nextType();
    }
    // The locale is global to the test program, so Japanese is put back for the tests that follow.
    framework::Const::setLocale(&framework::Locale::JA);
}

}  // namespace
