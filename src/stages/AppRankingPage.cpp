/*
 * Fills the ranking page through a chain of awaited tasks that pageUpdate starts under the loading
 * overlay: the players' data first, then the check for a newer ranking date, then one search for
 * each panel. Results come back through a callback into rankingUpdateAction, which shows the
 * shared container rankingMain and binds the panel. The container is hidden when a load starts, so
 * old figures stay out of sight until the first new result arrives. The manager and the view
 * parameters belong to the shell and may be absent, in which case the steps that need them are
 * skipped.
 */
#include "stages/AppRankingPage.hpp"

#include "framework/Lstring.hpp"
#include "framework/QodSystem.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/RankingResultPrefab.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "userdata/RankingTypeForUser.hpp"
#include "userdata/User.hpp"

namespace stages {

using framework::Lstrings;
using platform::GameObject;
using platform::Task;
using platform::UiBuilder;
namespace T = framework::Tamvoks;

const shell::VPT* AppRankingPage::pageType() const {
    return &shell::VPT::APP_RANKING;
}

userdata::RankingManager* AppRankingPage::rankingManager() const {
    return viewManager ? viewManager->rankingManager.get() : nullptr;
}

void AppRankingPage::pageUpdate() {
    if (!QOD || !QOD->menuDataLoadComplete() || !viewManager) return;
    // load_ is the handle of the one load in progress. Without this test a second redraw would
    // replace the handle and run two loads over the same panels.
    if (load_.running()) return;
    load_ = viewManager->loadingCoroutine(rankingAllTask());
}

// The order matters: the date check and the searches both work on what loadAllUserData brought in,
// so each task is awaited before the next begins.
Task AppRankingPage::rankingAllTask() {
    shell::ViewManagers::setActive(rankingMain, false);
    if (userdata::RankingManager* manager = rankingManager()) {
        Task aggregate = manager->loadAllUserData();
        co_await aggregate;
    }
    Task winning = winningCheckTask();
    co_await winning;
    Task load = rankingLoadTask();
    co_await load;
}

Task AppRankingPage::winningCheckTask() {
    userdata::RankingManager* manager = rankingManager();
    if (!manager) co_return;
    auto u = user();
    const std::string skipDate = u ? u->history.lastRankingConfirmDate.value_or("") : "";
    std::string date;
    // The callback writes to date by reference. That holds because date lives in this coroutine's
    // frame, which stays suspended until the check has ended.
    Task check = manager->myRankCheckOfAllRankingType(
        QOD.get(), [&date](std::string d) { date = std::move(d); }, {}, skipDate);
    co_await check;
    // Still empty when the check reported no date; the label and the user's confirmed date then
    // stay as they were.
    if (date.empty()) co_return;
    if (lastUpdatedDate) lastUpdatedDate->setText("");
    // Saved with the record's next save.
    if (u) u->history.lastRankingConfirmDate = date;
}

Task AppRankingPage::rankingLoadTask() {
    shell::ViewManagers::setActive(rankingMain, false);
    userdata::RankingManager* manager = rankingManager();
    if (!viewParam || !manager) co_return;
    const int max = viewParam->rankingPageIndexCount();
    // The stored index can lie beyond the kinds now offered: with 5 kinds, a stored 7 becomes 4.
    // The corrected value is written back so that later readers of the index agree with the
    // panels.
    const int index = T::coerceIn(viewParam->rankingPageIndex.get(kMode), 0, max - 1);
    viewParam->rankingPageIndex.set(kMode, index);
    // The callback holds a Ref and tests it, so a result that arrives after the page is gone is
    // dropped.
    platform::Ref<AppRankingPage> self(this);
    for (size_t i = 0; i < rankingResultPrefabs.size(); ++i) {
        platform::Ref<shell::RankingResultPrefab> panel = rankingResultPrefabs[i];
        // Panel i shows the kind i places after the page index. With 5 kinds and index 4, panel 0
        // takes kind 4, while a second panel would ask for kind 5 and be hidden.
        const int k = index + static_cast<int>(i);
        const userdata::RankingTypeForUser* kind = k < max ? viewParam->rankingTypeIf(k) : nullptr;
        if (!kind) {
            if (panel) panel->gameObject().setActive(false);
            continue;
        }
        Task search = manager->searchUserRankingDataBest30andMe(
            QOD.get(), kind, platform::Ref<platform::Component>(panel.get()),
            [self](platform::Ref<platform::Component> p, const userdata::RankingTypeForUser* t,
                   const userdata::RankingManager::Records& top,
                   const userdata::RankingManager::Friends& friends,
                   std::shared_ptr<userdata::RankingDataForUser> own) {
                if (self) self->rankingUpdateAction(std::move(p), t, top, friends, std::move(own));
            });
        // Panels are searched one after another; the next search starts when this one has ended.
        co_await search;
    }
}

void AppRankingPage::rankingUpdateAction(platform::Ref<platform::Component> panel,
                                         const userdata::RankingTypeForUser* kind,
                                         const userdata::RankingManager::Records& top,
                                         const userdata::RankingManager::Friends& friends,
                                         std::shared_ptr<userdata::RankingDataForUser> own) {
    // Undoes the hiding done by rankingLoadTask. The panel is switched on separately below, as an
    // earlier load may have hidden it for want of a kind.
    shell::ViewManagers::setActive(rankingMain, true);
    // A null panel or a component of another class gives null here, and nothing is bound.
    auto* p = dynamic_cast<shell::RankingResultPrefab*>(panel.get());
    if (!p) return;
    p->gameObject().setActive(true);
    p->bindRankingData(this, kind, top, friends, std::move(own));
}

void AppRankingPage::onSkipButton() {
    if (viewManager) viewManager->goMainMenu();
}

void AppRankingPage::visitRefs(platform::RefVisitor& v) {
    VelmoraPage::visitRefs(v);
    v(rankingMain);
    for (auto& panel : rankingResultPrefabs) v(panel);
    v(lastUpdatedDate);
    v(rankingTypeText);
}

AppRankingPage& AppRankingPage::install(platform::Scene& scene, GameObject& page, framework::QodSystem* qod) {
    if (GameObject* p = page.findChild("Placeholder")) scene.destroy(*p);
    auto& self = page.addComponent<AppRankingPage>();
    GameObject& main =
        UiBuilder::node(scene, &page, "rankingMain", {0, 0},
                        {platform::Transform::kScreenWidth, platform::Transform::kScreenHeight});
    self.rankingMain = &main;
    // A single panel, so the page shows just the kind at the page index; the loops over the vector
    // would also serve more.
    self.rankingResultPrefabs = {&shell::RankingResultPrefab::build(scene, &main)};
    // Emptied when a new ranking date comes; the kind's text is left to the panels.
    self.lastUpdatedDate = &UiBuilder::label(scene, &main, "lastUpdatedDate", "", {-370, 189}, {140, 30}, 18,
                                             shell::ShellStyle::mutedText);
    self.rankingTypeText = &UiBuilder::label(scene, &main, "rankingTypeText", "", {-370, 150}, {140, 30}, 18,
                                             shell::ShellStyle::mutedText);
    shell::shellButton(scene, &page, "SkipButton", Lstrings::en("メインメニューへ", "To Main Menu"),
                       {352, 189}, {200, 44}, qod)
        .button.onClick.addListener([&self] { self.onSkipButton(); });
    return self;
}

}  // namespace stages
