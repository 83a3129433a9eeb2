/*
 * Runs a crossword stage generator on a fake clock, one frame at a time, and checks the stages it
 * leaves in a category. A test builds the category from a word list, lets generate start createQ
 * as a task on the tool and step the driver until that task ends, then passes the same category to
 * the soundness check. The category's stage list is the link between the two: the run fills it and
 * the check reads it. The texts and frame count of a run stay in the fixture for the test to
 * inspect.
 */
#pragma once
// A stage generator on its own scene object, with the runs of createQ driven
// frame by frame and every stage checked for a sound grid.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/AppCategoryLevelType.hpp"
#include "catalogue/StageFixtures.hpp"
#include "catalogue/TamvoksStages.hpp"
#include "catalogue/crossword/CwAdminTool.hpp"
#include "catalogue/crossword/CwExtentions.hpp"
#include "catalogue/crossword/CwStage.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Utf8.hpp"

namespace gentest {

using namespace catalogue;
namespace T = framework::Tamvoks;
using Strings = std::vector<std::string>;

class CwGeneratorTest : public stagetest::StageModelTest {
protected:
    void SetUp() override {
        tool = &scene.createObject("tool").addComponent<CwAdminTool>();
        tool->createdCountText = [this](const std::string& t) { texts.push_back(t); };
        scene.finishBuild();
    }

    std::shared_ptr<CwStageCategory> categoryOf(const Strings& words) {
        // The words become one semicolon-separated string, so ab and cd are passed on as ab;cd,
        // and a word must not contain a semicolon itself.
        auto c = stagetest::cwCategory("gen", T::joining(words, ";"));
        return c;
    }
    // Runs createQ to its end; false when it has not ended within the frames.
    bool generate(const std::shared_ptr<CwStageCategory>& category, int qnum,
                  const AppCategoryLevelType* level = &AppCategoryLevelType::NORMAL,
                  int frameLimit = 100000) {
        platform::Task task = tool->createQ(category, qnum, level);
        platform::TaskHandle h = tool->startTask(std::move(task));
        // Counts the frames driven. Reaching the limit ends the loop with the task still running,
        // which makes the result false.
        for (frames = 0; h.running() && frames < frameLimit; ++frames) driver.step();
        return !h.running();
    }
    // Every stage from `from` on is a sound grid of the category's words.
    void expectSoundStages(const std::shared_ptr<CwStageCategory>& category, size_t from = 0) {
        std::vector<float> rates;
        for (size_t i = from; i < category->stages->size(); ++i) {
            auto stage = std::dynamic_pointer_cast<CwStage>(category->stages->at(i));
            ASSERT_NE(stage, nullptr);
            SCOPED_TRACE(stage->toEscapedLineString());
            // Keys are one-based with at least two digits, so the stage at index 0 must be 01.
            EXPECT_EQ(stage->memberKey, T::format("{0:00}", static_cast<int>(i) + 1));
            auto again = Tamvoks::toStage(stage->toEscapedLineString(), category);
            ASSERT_NE(again, nullptr) << "the line reads back";
            const auto& cells = *stage->wordFrames();
            std::set<std::pair<int, int>> positions;
            for (const auto& c : cells) {
                EXPECT_TRUE(positions.insert({c->x, c->y}).second) << "one cell per position";
                // Counts code points and not bytes, since a single kana already takes three bytes
                // in UTF-8.
                EXPECT_EQ(platform::utf8ToU32(c->goalWord).size(), 1u);
            }
            EXPECT_GT(stage->crossWordGroupCount, 2);
            EXPECT_TRUE(CwExtentions::wordExistsCheck(cells, category.get())) << "every run is a word";
            EXPECT_EQ(stage->category.lock(), category);
            // Each stage must name its predecessor as the last one it becomes available from. The
            // first stage has none, and with a later start the predecessor may lie before the
            // checked range.
            if (i > 0) {
                EXPECT_EQ(stage->availableFrom.back(), category->stages->at(i - 1));
            }
            rates.push_back(CwExtentions::openRate(cells));
        }
        // Read from the back the rates must not fall, so from the front they must not rise: 0.5,
        // 0.4, 0.4 passes and 0.4, 0.5 does not.
        EXPECT_TRUE(std::is_sorted(rates.rbegin(), rates.rend())) << "the most open first";
    }

    // Declared before the scene and the driver, which take its address, so it is built first and
    // destroyed last.
    platform::FakeClock clock;
    platform::Scene scene{&clock};
    platform::HeadlessDriver driver{scene, &clock};
    CwAdminTool* tool = nullptr;
    Strings texts;
    int frames = 0;
};

}  // namespace gentest
