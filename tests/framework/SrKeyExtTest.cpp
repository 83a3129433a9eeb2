// Key texts joined with "|".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Exceptions.hpp"
#include "framework/SrKeyExt.hpp"

using framework::ArgumentNullException;
using framework::OptText;
using framework::SrKeyExt;

namespace {

// Checks how key texts are put together: keyGen joins its parts with a bar, chainNew appends them
// with nothing between, and clone returns an equal text. The bar goes in before a part whenever
// the result so far is not empty, even if that part is. So "a", "", "b" grows from "a" to "a|" to
// "a||b", while leading empty parts leave no trace.
TEST(SrKeyExt, KeyGenAddsTheBarOnlyAfterANonEmptyResult) {
    EXPECT_EQ(SrKeyExt::keyGen({"a", "", "b"}), "a||b");
    EXPECT_EQ(SrKeyExt::keyGen({"", "a"}), "a");
    EXPECT_EQ(SrKeyExt::keyGen({"", "", "a", ""}), "a|");
    EXPECT_EQ(SrKeyExt::keyGen({}), "");
    EXPECT_EQ(SrKeyExt::keyGen(std::vector<std::string>{"stage", "12"}), "stage|12");
    EXPECT_THROW((void)SrKeyExt::keyGen({"a", OptText()}), ArgumentNullException);
}

// Empty parts add nothing, and an empty list returns the first text as it is. An absent text is an
// error, not an empty text.
TEST(SrKeyExt, ChainNewAndClone) {
    EXPECT_EQ(SrKeyExt::chainNew("k", {"a", "", "b"}), "kab");
    EXPECT_EQ(SrKeyExt::chainNew("k", std::vector<std::string>{}), "k");
    EXPECT_EQ(SrKeyExt::clone("key|1"), "key|1");
    EXPECT_THROW((void)SrKeyExt::chainNew(OptText(), {"a"}), ArgumentNullException);
    EXPECT_THROW((void)SrKeyExt::clone(OptText()), ArgumentNullException);
}

}  // namespace
