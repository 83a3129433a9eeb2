#pragma once
// Helpers of the stage tests: crossword categories and stages made from
// lines, grids drawn as rows of text, and a guard that restores the
// catalogue, the point rule and the locale after each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/AppSettings.hpp"
#include "catalogue/AppStageCategory.hpp"
#include "catalogue/crossword/CwField.hpp"
#include "catalogue/crossword/CwStage.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "catalogue/crossword/CwWordFrame.hpp"
#include "framework/Const.hpp"
#include "framework/Locale.hpp"
#include "platform/ui/Utf8.hpp"

namespace stagetest {

// Everything a test may change of the stage model's static state.
class StageModelTest : public ::testing::Test {
protected:
    void TearDown() override {
        catalogue::AppStageCategory::stageCategories = nullptr;
        catalogue::AppStageCategory::stageGenres.clear();
        catalogue::AppSettings::pointCalculation = savedRule_;
        framework::Const::setLocale(nullptr);
    }

private:
    catalogue::AppSettings::PointRule savedRule_ = catalogue::AppSettings::pointCalculation;
};

inline std::shared_ptr<catalogue::CwStageCategory> cwCategory(const std::string& key,
                                                              const std::string& words = "",
                                                              const std::string& creator = "official") {
    auto c = std::make_shared<catalogue::CwStageCategory>(key, "name " + key, "genre", 1, creator,
                                                          &catalogue::AppStageCategoryPublishState::LOCAL);
    c->words = words;
    return c;
}

// The stage of the line, appended to the category.
inline std::shared_ptr<catalogue::CwStage> addStage(
    const std::shared_ptr<catalogue::AppStageCategory>& category, const std::string& line) {
    auto s = std::make_shared<catalogue::CwStage>(category, line);
    category->stages->push_back(s);
    return s;
}

inline void setCatalogue(const std::vector<std::shared_ptr<catalogue::AppStageCategory>>& categories) {
    catalogue::AppStageCategory::stageCategories =
        std::make_shared<catalogue::AppStageCategoryList>(categories.begin(), categories.end());
}

// A grid drawn as rows, one character per column; "." is no cell. Every
// cell is opened and holds its letter.
inline catalogue::CwGrid gridOf(const std::vector<std::u32string>& rows) {
    auto cells = std::make_shared<catalogue::CwWordFrameList>();
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] != U'.')
                catalogue::CwWordFrame::make(platform::u32ToUtf8(std::u32string(1, rows[y][x])), cells,
                                             static_cast<int>(x), static_cast<int>(y));
    return cells;
}

// The run's answer letters.
inline std::string letters(const catalogue::CwWordFrameList& run) {
    std::string out;
    for (const auto& c : run) out += c->goalWord;
    return out;
}

// A row word of two cells at the top left, and a column word of three
// through its first cell: the answers ココ and コアラ, both editable.
inline catalogue::CwGrid kokoKoalaGrid() {
    auto cells = std::make_shared<catalogue::CwWordFrameList>();
    catalogue::CwWordFrame::make("コ", "", cells, 0, 0);
    catalogue::CwWordFrame::make("コ", "", cells, 1, 0);
    catalogue::CwWordFrame::make("ア", "", cells, 0, 1);
    catalogue::CwWordFrame::make("ラ", "", cells, 0, 2);
    return cells;
}

// Types the cells' letters in list order, then runs the word check.
inline void type(catalogue::CwField& field, const std::vector<std::string>& now) {
    for (size_t i = 0; i < now.size(); ++i) field.wordFrames->at(i)->nowWord = now[i];
    field.onWordChanged();
}

}  // namespace stagetest
