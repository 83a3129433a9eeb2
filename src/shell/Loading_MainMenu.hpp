#pragma once
// The loading page: it waits for the download of the remote assets, showing
// its percentage, then shows the start-up loading's progress and changes to
// the next page ("title": the title page; "fight": the launch type's battle
// page). Meanwhile it shows one loading tip that the player can page through.

#include <memory>
#include <string>

#include "framework/Tips.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "shell/VelmoraPage.hpp"

namespace framework {
class Property;
class QodSystem;
}  // namespace framework
namespace platform {
class AssetDownload;
class GameObject;
class Label;
class Scene;
class Slider;
}  // namespace platform

namespace shell {

class Loading_MainMenu : public VelmoraPage {
public:
    // The page type's additional texts the page reacts to.
    static inline const std::string LOADING_TITLE = "title";
    static inline const std::string LOADING_FIGHT = "fight";
    static constexpr double kNetworkCheckInterval = 10;
    static constexpr float kPageFade = 0.25f;

    // The last progress value passed to the log.
    static inline float former = 0;

    bool assetPreloadCompleted = false, fightloadstarted = false, menuloadstarted = false,
         networkCheckStarted = false, preloadStarted = false, prepared = false;
    std::shared_ptr<platform::AssetDownload> op;
    platform::Ref<platform::Label> nowLoadingText, tipsContents, tipsTitle;
    platform::Ref<platform::GameObject> progressSliderGO, progressValueTextGO;
    // Found on the two objects above at each redraw.
    platform::Ref<platform::Slider> progressSlider;
    platform::Ref<platform::Label> progressValueText;

    static Loading_MainMenu& install(platform::Scene& scene, platform::GameObject& page,
                                     framework::QodSystem* qod);

    // The tip shown when none is found for the key.
    static const framework::Tips& DEFAULT_TIPS();
    // The loaded "loadingTips" property, or the built-in one.
    std::shared_ptr<const framework::Property> tipsProperty() const;
    const framework::TipsMap& tipsMap();
    framework::Tips tips();
    void tipsUpdate();
    void goNextTips();
    void goPreviousTips();

    const VPT* pageType() const override;
    void pageUpdate() override;
    // The per-frame step, also run at the end of each redraw.
    void progressStep();

    platform::Task networkCheckTask();
    platform::Task pageToMainMenu();
    platform::Task pageToFightWindow();

protected:
    void update() override { progressStep(); }
    void visitRefs(platform::RefVisitor& v) override;

private:
    // The current page type's additional text.
    std::string additional() const;
    std::string& latestTipsKey();
    void showProgress(float p);

    framework::TipsMap _tipsMap;
    std::string keyWithoutViewParam_;
};

}  // namespace shell
