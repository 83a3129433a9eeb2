/*
 * Builds the loading page and runs it along two paths. The per-frame step shows the asset download
 * and, once that phase has ended, the start-up progress; coroutines meanwhile wait for the data
 * and change the page. pageUpdate sets both going: it draws a tip, starts the coroutine that fits
 * the page type's additional text, finds the progress widgets and runs a step. The paths share
 * flags, above all assetPreloadCompleted, which moves the step to its second phase and ends the
 * network check.
 */
#include "shell/Loading_MainMenu.hpp"

#include <exception>
#include <stdexcept>

#include "framework/Const.hpp"
#include "framework/InOutManagerFP.hpp"
#include "framework/Lstring.hpp"
#include "framework/Property.hpp"
#include "framework/PropertyAssets.hpp"
#include "framework/QodSystem.hpp"
#include "framework/TamvoksText.hpp"
#include "framework/TreeLoaderExt.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/RemoteAssets.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "userdata/DayOfTheWeek.hpp"
#include "userdata/RemoteProperty.hpp"
#include "userdata/SaveManager.hpp"

namespace shell {

using framework::Lstrings;
using platform::Color;
using platform::Task;
using platform::UiBuilder;
namespace T = framework::Tamvoks;

namespace {
constexpr platform::Vec2 kTipsPanel{760, 230};
}  // namespace

Loading_MainMenu& Loading_MainMenu::install(platform::Scene& scene, platform::GameObject& page,
                                            framework::QodSystem* qod) {
    if (platform::GameObject* p = page.findChild("Placeholder")) scene.destroy(*p);
    auto& l = page.addComponent<Loading_MainMenu>();
    // The page shows without the shell's background.
    UiBuilder::panel(scene, &page, "LoadingBackground", {0, 0},
                     {platform::Transform::kScreenWidth, platform::Transform::kScreenHeight},
                     ShellStyle::background);
    shellLabel(scene, &page, "LoadingTitle", Lstrings::en("ロード中", "Loading"), {0, 200}, {600, 50}, 34,
               ShellStyle::bar);
    platform::GameObject& panel =
        UiBuilder::panel(scene, &page, "TipsPanel", {0, 40}, kTipsPanel, ShellStyle::pageNameStrip, 14)
            .gameObject();
    // The tip's key, title and content are the tip table's, shown as they stand.
    l.tipsTitle = &platform::markAsData(UiBuilder::label(scene, &panel, "TipsTitle", "", {0, 80},
                                                         {kTipsPanel.x - 50, 40}, 26, ShellStyle::bar,
                                                         platform::TextAnchor::MiddleLeft));
    l.tipsContents = &platform::markAsData(UiBuilder::label(scene, &panel, "TipsContents", "", {0, 0},
                                                            {kTipsPanel.x - 50, 110}, 20, ShellStyle::text,
                                                            platform::TextAnchor::UpperLeft));
    shellButton(scene, &panel, "PreviousTipsButton", Lstrings::en("前へ", "Previous"), {-260, -84}, {170, 44},
                qod)
        .button.onClick.addListener([&l] { l.goPreviousTips(); });
    shellButton(scene, &panel, "NextTipsButton", Lstrings::en("次へ", "Next"), {260, -84}, {170, 44}, qod)
        .button.onClick.addListener([&l] { l.goNextTips(); });
    // The status texts are the same in both languages.
    l.nowLoadingText = &platform::markAsData(
        UiBuilder::label(scene, &page, "NowLoadingText", "", {0, -128}, {600, 36}, 24, ShellStyle::text));
    auto& slider = UiBuilder::slider(scene, &page, "ProgressSlider", {-40, -176}, {600, 22});
    slider.minValue = 0;
    slider.maxValue = 100;
    slider.interactable = false;
    // A dark knob on a light track: the panel behind is white.
    slider.trackColor = platform::Color::rgb8(196, 206, 222);
    slider.knobColor = ShellStyle::bar;
    l.progressSliderGO = &slider.gameObject();
    auto& value = UiBuilder::label(scene, &page, "ProgressValueText", "", {320, -176}, {90, 32}, 22,
                                   ShellStyle::text, platform::TextAnchor::MiddleLeft);
    platform::markAsData(value);
    l.progressValueTextGO = &value.gameObject();
    return l;
}

const framework::Tips& Loading_MainMenu::DEFAULT_TIPS() {
    static const framework::Tips tips(Lstrings::en("Tips 読み込み中..", "Tips Loading.."),
                                      Lstrings::en("", ""));
    return tips;
}

std::shared_ptr<const framework::Property> Loading_MainMenu::tipsProperty() const {
    const framework::PropertyAssets* library = QOD ? QOD->propertyAssets : nullptr;
    if (auto loaded = library ? library->loadingTips() : nullptr) return loaded;
    return framework::PropertyAssets::DEFAULT_TIPS_PROPERTY();
}

// Fills the cached map on the first call that finds loaded tips. While the map is empty each call
// tries again; once filled it is not rebuilt.
const framework::TipsMap& Loading_MainMenu::tipsMap() {
    const framework::PropertyAssets* library = QOD ? QOD->propertyAssets : nullptr;
    if (_tipsMap.empty() && library)
        if (auto loaded = library->loadingTips()) _tipsMap = loaded->toTipsMap();
    return _tipsMap;
}

// Looks the key up in the loaded tips, then in the built-in ones, and falls back to DEFAULT_TIPS,
// so there is a result before loading and for an unknown key.
framework::Tips Loading_MainMenu::tips() {
    const std::string& key = latestTipsKey();
    if (auto tip = tipsMap().get(key)) return *tip;
    if (auto tip = framework::PropertyAssets::DEFAULT_TIPS_MAP().get(key)) return *tip;
    return DEFAULT_TIPS();
}

void Loading_MainMenu::tipsUpdate() {
    const framework::Tips tip = tips();
    if (tipsTitle) tipsTitle->setText(T::format("[{0}] {1}", latestTipsKey(), tip.title.toString()));
    if (tipsContents) tipsContents->setText(tip.content.toString());
}

void Loading_MainMenu::goNextTips() {
    latestTipsKey() = tipsProperty()->nextKeyOf.get(latestTipsKey());
    tipsUpdate();
}

void Loading_MainMenu::goPreviousTips() {
    latestTipsKey() = tipsProperty()->previousKeyOf.get(latestTipsKey());
    tipsUpdate();
}

const VPT* Loading_MainMenu::pageType() const {
    return &VPT::LOADING_TITLE;
}

// Without a manager or a current page the text is empty, which matches neither load: no page
// change starts and the progress stays at 0.
std::string Loading_MainMenu::additional() const {
    const VPT* page = viewManager ? viewManager->currentPage : nullptr;
    return page ? std::string(page->additional) : std::string();
}

// Returns a reference so that callers can assign through it. The key in viewParam is not tied to
// this page object; the member is the fallback when there is no viewParam.
std::string& Loading_MainMenu::latestTipsKey() {
    return viewParam ? viewParam->latestTipsKey : keyWithoutViewParam_;
}

// Runs at each redraw, so the two started flags keep a second redraw from starting the same page
// change again.
void Loading_MainMenu::pageUpdate() {
    if (latestTipsKey().empty()) latestTipsKey() = "Tips01";
    tipsUpdate();
    const std::string add = additional();
    if (add == LOADING_TITLE && !menuloadstarted) {
        menuloadstarted = true;
        startTask(pageToMainMenu());
    }
    if (add == LOADING_FIGHT && !fightloadstarted) {
        fightloadstarted = true;
        startTask(pageToFightWindow());
    }
    progressSlider = progressSliderGO ? progressSliderGO->getComponent<platform::Slider>() : nullptr;
    progressValueText = progressValueTextGO ? progressValueTextGO->getComponent<platform::Label>() : nullptr;
    // Set after the lookups: until then update's call of progressStep returns at once, so neither
    // the download nor the drawing begins before the first redraw.
    prepared = true;
    progressStep();
}

void Loading_MainMenu::showProgress(float p) {
    if (progressSlider) progressSlider->setValueWithoutNotify(p);
}

void Loading_MainMenu::progressStep() {
    if (!prepared) return;
    if (!preloadStarted) {
        platform::RemoteAssets* assets = scene().service<platform::RemoteAssets>();
        op = (assets ? *assets : platform::RemoteAssets::standIn()).downloadDependencies("default");
        preloadStarted = true;
    }
    if (!assetPreloadCompleted) {
        try {
            // A missing download is thrown into the catch below and so ends the phase like an
            // unreadable status, instead of leaving the page waiting.
            if (!op) throw std::runtime_error("no download");
            // The fraction becomes a percentage: 0.004 gives 0.4, which shows no number and the
            // check text, while 0.42 gives 42 and the text 42%.
            const float p = op->percentComplete() * 100;
            showProgress(p);
            if (progressValueText)
                progressValueText->setText(p < 1 ? std::string() : T::format("{0:F0}%", p));
            if (nowLoadingText)
                nowLoadingText->setText(p < 1 ? "Data Download Check" : "Data Downloading...");
            // From 99 on the download counts as done. The negated test also keeps a NaN waiting,
            // which p < 99 would let through.
            if (!(p >= 99)) {
                if (!networkCheckStarted) {
                    networkCheckStarted = true;
                    startTask(networkCheckTask());
                }
                return;
            }
        } catch (const std::exception&) {
            // A status that cannot be read ends the download phase.
        }
        // Reached at 99 percent or after an exception. Setting the flag also ends
        // networkCheckTask's loop and makes later steps skip the download part.
        assetPreloadCompleted = true;
        // Closed once, as the phase ends: a dialog the loading opens later stays.
        if (viewManager) viewManager->closeNetworkNgDialog();
    }
    float p = 0;
    const std::string add = additional();
    if (add == LOADING_TITLE && QOD) p = QOD->menuDataLoadProgressPercent();
    if (add == LOADING_FIGHT) {
        framework::TreeLoaderExt::PARALLEL_MAX_COUNT = userdata::RemoteProperty::parallelMax();
        p = QOD ? QOD->fightDataLoadProgressPercent() : 0;
    }
    showProgress(p);
    if (progressValueText) progressValueText->setText(T::format("{0:F0}%", p));
    if (nowLoadingText) nowLoadingText->setText("Now Loading...");
    // Only a change is logged: from 0, readings of 0, 12, 12, 40 write two lines, for 12 and 40.
    // former is static, so it carries over to another page object.
    if (p != former) {
        if (QOD && QOD->io) QOD->io->log(T::format("progress: {0}", p), true, "/log.txt");
        former = p;
    }
}

// Asks the server, opens the dialog if no day comes back, then waits and asks again until the
// download phase ends. Closing the dialog is left to progressStep. Without a saveManager each
// round counts as unanswered.
Task Loading_MainMenu::networkCheckTask() {
    while (!assetPreloadCompleted) {
        // The callback writes to this local by reference; it is still there because the coroutine
        // awaits the request before going on.
        bool answered = false;
        if (saveManager)
            co_await saveManager->getServerDayOfTheWeek(
                [&answered](const userdata::DayOfTheWeek* day) { answered = day != nullptr; });
        // The download may have ended while the server was asked; the dialog is closed for good then.
        if (assetPreloadCompleted) co_return;
        if (!answered && viewManager)
            viewManager->openNetworkNgDialog(
                Lstrings::en("データダウンロードのために、ネットワーク接続が必要です。<br>"
                             "ネットワーク状況をご確認ください。",
                             "Networking required for Data Downloading.<br>Please check the networking state")
                    .toString());
        co_await platform::waitSeconds(kNetworkCheckInterval);
    }
}

// The first wait lets the redraw that started the task finish. The saved tip key is read after the
// properties are loaded and replaces the one shown so far. Without QOD the conditions stay false
// and the page remains.
Task Loading_MainMenu::pageToMainMenu() {
    co_await platform::nextFrame();
    co_await platform::waitUntil([this] { return QOD && QOD->propertyLoadComplete(); });
    latestTipsKey() = saveManager ? saveManager->loadTipsIndex() : std::string("Tips01");
    tipsUpdate();
    co_await platform::waitUntil([this] { return QOD && QOD->menuDataLoadComplete(); });
    co_await platform::waitSeconds(1);
    if (viewManager) co_await viewManager->pageChangeStartCoroutine(&VPT::TITLE, kPageFade);
}

// Like pageToMainMenu, but it keeps the current tip key and redraws its tip once the properties
// are loaded, and it waits for the fight's common data as well as the menu data.
Task Loading_MainMenu::pageToFightWindow() {
    co_await platform::nextFrame();
    co_await platform::waitUntil([this] { return QOD && QOD->propertyLoadComplete(); });
    tipsUpdate();
    co_await platform::waitUntil([this] { return QOD && QOD->menuDataLoadComplete(); });
    co_await platform::waitUntil([this] { return QOD && QOD->fightCommonDataLoadComplete(); });
    co_await platform::waitSeconds(1);
    // The target page comes from the launch type's setting; a null result leaves the loading page
    // up.
    const VPT* to = VPT::valueOf(framework::Const::LAUNCH_TYPE->fightJumpPage);
    if (viewManager && to) co_await viewManager->pageChangeStartCoroutine(to, kPageFade);
}

void Loading_MainMenu::visitRefs(platform::RefVisitor& v) {
    VelmoraPage::visitRefs(v);
    v(nowLoadingText);
    v(tipsContents);
    v(tipsTitle);
    v(progressSliderGO);
    v(progressValueTextGO);
    v(progressSlider);
    v(progressValueText);
}

}  // namespace shell
