// The length note of the row and column inputs.

#include <gtest/gtest.h>

#include "stages/crossword/CwEditButtonPrefab.hpp"

namespace {

TEST(CwLengthHint, SaysTheRunsLengthOrHowManyLettersAreMissing) {
    struct Case {
        int run, typed;
        const char *ja, *en;
    };
    const Case cases[] = {
        {5, 0, "5文字", "5 letters"},           // nothing typed yet: the length
        {5, 3, "あと2文字", "2 more letters"},  // short: what is missing
        {5, 4, "あと1文字", "1 more letter"},
        {5, 5, "5文字", "5 letters"},  // full
        {2, 1, "あと1文字", "1 more letter"},
        {12, 1, "あと11文字", "11 more letters"},
        {0, 0, "", ""},  // a locked input says nothing
        {0, 3, "", ""},
    };
    for (const Case& c : cases) {
        const framework::Lstring hint = stages::CwEditButtonPrefab::lengthHint(c.run, c.typed);
        EXPECT_EQ(hint.ja().value_or("?"), c.ja) << c.run << "/" << c.typed;
        EXPECT_EQ(hint.en().value_or("?"), c.en) << c.run << "/" << c.typed;
    }
}

}  // namespace
