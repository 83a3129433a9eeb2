// Cost of one frame of the crossword play page on the largest built-in stage
// (the most cells), in the app's shell scene stepped headless:
//   BM_PlayFrame_TypeCheckRedraw  a letter entered (lay-over, word check,
//                                 backup into the record), a redraw asked for,
//                                 and the frame that rebuilds the play and its
//                                 96 cell widgets
//   BM_PlayFrame_TypeCheck        the entry and the frame, without the redraw
//   BM_PlayFrame_Idle             a frame with nothing changed
//   BM_WordCheck                  the word check of the grid alone
// The device save that the backup asks for is not run (the record is not
// marked loaded); its cost is that of save_bench.

#include <benchmark/benchmark.h>

#include "BuiltAppScene.hpp"

#include <memory>
#include <string>

#include "catalogue/AppSettings.hpp"
#include "catalogue/TamvoksStages.hpp"
#include "catalogue/crossword/CwField.hpp"
#include "catalogue/crossword/CwStage.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/ui/InputField.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "stages/crossword/CwEditButtonPrefab.hpp"
#include "stages/crossword/CwFieldPrefab.hpp"
#include "stages/crossword/CwGamePage.hpp"

namespace {

namespace T = framework::Tamvoks;

struct PlayPage : bench::BuiltAppScene {
    stages::CwGamePage* page = nullptr;
    std::shared_ptr<catalogue::CwStage> stage;
    // An editable cell of the stage and the two wrong letters typed into it in turn.
    int x = 0, y = 0;
    int typed = 0;

    PlayPage() {
        page = built.viewManager->hitAndBlow->getComponent<stages::CwGamePage>();
        finishWithPlayer();

        auto category = std::dynamic_pointer_cast<catalogue::CwStageCategory>(
            catalogue::Tamvoks::toCategory(catalogue::AppSettings::builtInCategoryMaster()[0]));
        category->words = T::joining(catalogue::AppSettings::builtInWords().get("official_country"), ";");
        *category->stages = catalogue::Tamvoks::toStages(
            catalogue::AppSettings::builtInStages().get("official_country"), category);
        catalogue::AppStageCategory::stageCategories =
            std::make_shared<catalogue::AppStageCategoryList>(catalogue::AppStageCategoryList{category});
        for (const auto& s : *category->stages) {
            auto cw = std::dynamic_pointer_cast<catalogue::CwStage>(s);
            if (!stage || cw->createWordFrames()->size() > stage->createWordFrames()->size()) stage = cw;
        }

        built.viewParam->selectedAppStageCategory = category;
        built.viewParam->setSelectedAppStage(stage);
        built.viewManager->pageChangeAction(&shell::VPT::APP_GAME);
        driver.step();
        for (const auto& c : *page->cwm->cwField->wordFrames)
            if (!c->fix()) {
                x = c->x;
                y = c->y;
                break;
            }
        page->cwFieldPrefab->selectCell(x, y);
        driver.step();
    }
    ~PlayPage() { catalogue::AppStageCategory::stageCategories.reset(); }

    void type() {
        auto& panel = *page->cwEditButtonPrefab;
        panel.HVOinputFields[2]->setText(++typed % 2 ? "か" : "き");
        panel.onEndEdit();
    }
};

void BM_PlayFrame_TypeCheckRedraw(benchmark::State& state) {
    PlayPage p;
    for (auto _ : state) {
        p.type();
        p.built.viewManager->pageUpdateCount += 1;
        p.driver.step();
        // A redraw selects the grid's first cell again; the next entry goes to the chosen one.
        p.page->cwFieldPrefab->selectCell(p.x, p.y);
    }
    state.counters["cells"] = static_cast<double>(p.page->cwm->cwField->wordFrames->size());
}
BENCHMARK(BM_PlayFrame_TypeCheckRedraw);

void BM_PlayFrame_TypeCheck(benchmark::State& state) {
    PlayPage p;
    for (auto _ : state) {
        p.type();
        p.driver.step();
    }
    state.counters["cells"] = static_cast<double>(p.page->cwm->cwField->wordFrames->size());
}
BENCHMARK(BM_PlayFrame_TypeCheck);

void BM_PlayFrame_Idle(benchmark::State& state) {
    PlayPage p;
    for (auto _ : state) p.driver.step();
}
BENCHMARK(BM_PlayFrame_Idle);

void BM_WordCheck(benchmark::State& state) {
    PlayPage p;
    auto& field = *p.page->cwm->cwField;
    for (auto _ : state) field.onWordChanged();
    state.counters["words"] = static_cast<double>(p.stage->crossWordGroupCount);
}
BENCHMARK(BM_WordCheck);

}  // namespace

BENCHMARK_MAIN();
