// The publishing rules' own pieces: reading UTF-8 and counting UTF-16
// units, and the names they share with the catalogue's types.

#include <gtest/gtest.h>

#include <string>

#include "catalogue/AppStageCategoryPublishState.hpp"
#include "catalogue/AppStageGenre.hpp"
#include "catalogue/CategoryRules.hpp"

namespace {

using catalogue::CategoryRules;

TEST(CategoryRulesTest, OnlyWellFormedUtf8IsReadAndUnitsAreUtf16s) {
    struct Case {
        // Printed when a row fails, since the malformed bytes would not be readable in the output.
        const char* what;
        std::string text;
        // No value means that the text is malformed, which is kept apart from 0, the length of a
        // valid empty text.
        std::optional<size_t> units;
    };
    // Units are neither bytes nor characters: the emoji is one character of four bytes and counts
    // 2, a surrogate pair, while each kana takes three bytes and counts 1. Overlong forms are
    // refused even though their bits would give a plain slash.
    const Case cases[] = {
        {"ASCII", "ab", 2},
        {"kana", "あー", 2},
        {"a character past the BMP", "😀", 2},
        {"empty", "", 0},
        {"a byte never in UTF-8", "\xFF", std::nullopt},
        {"a lone continuation byte", "\x80", std::nullopt},
        {"an overlong slash", "\xC0\xAF", std::nullopt},
        {"an overlong three-byte form", "\xE0\x80\xAF", std::nullopt},
        {"a surrogate", "\xED\xA0\x80", std::nullopt},
        {"past U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
        {"a cut sequence", "\xE3\x81", std::nullopt},
        {"a sequence broken by ASCII", "\xE3\x41\x81", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CategoryRules::utf16Length(c.text), c.units) << c.what;
}

TEST(CategoryRulesTest, TheRulesNameTheCatalogueOwnStatesAndFallbackGenre) {
    const auto& states = catalogue::AppStageCategoryPublishState::values();
    // The loop below only shows that every state has a name in the rules. The equal sizes also
    // catch a name left in the rules after its state is gone.
    EXPECT_EQ(states.size(), CategoryRules::kPublishStateNames.size());
    for (const auto* state : states)
        EXPECT_TRUE(CategoryRules::isPublishStateName(state->name())) << state->name();
    const auto& other = catalogue::AppStageGenre::otherGenre();
    EXPECT_EQ(other->genreNameJpn, CategoryRules::kOtherGenreJpn);
    EXPECT_EQ(other->genreNameEng, CategoryRules::kOtherGenreEng);
    EXPECT_TRUE(CategoryRules::isGenre(other->genreNameJpn, ""));
}

}  // namespace
