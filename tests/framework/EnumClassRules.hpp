#pragma once
// The rules every enum class keeps, for the enum classes of any layer: the
// ordinals are list positions, the names are distinct and lead back to their
// value.

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace fwtest {

template <class E>
void expectEnumClassRules() {
    const auto& values = E::values();
    ASSERT_FALSE(values.empty());
    std::set<std::string> names;
    for (size_t i = 0; i < values.size(); ++i) {
        const E* v = values[i];
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->isValue());
        EXPECT_EQ(v->ordinal(), static_cast<int>(i));
        EXPECT_FALSE(v->name().empty());
        EXPECT_EQ(E::valueOf(v->name()), v);
        names.emplace(v->name());
    }
    EXPECT_EQ(names.size(), values.size()) << "names are distinct";
}

}  // namespace fwtest
