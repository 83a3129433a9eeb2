#pragma once
// The desktop's stand-in for a mobile advertising service. An ad object per
// unit id loads a few frames after its request and, shown, plays a short
// fake ad as a full-screen overlay: an interstitial closes when its time is
// up; a rewarded ad reports the reward when it has played to the end, then
// closes. The overlay's close button ends an ad early (a rewarded ad closed
// early earns nothing). Settings make every load or every show fail, so the
// failure paths can be seen without a network.
//
// Put the component on a root object: it registers itself as the scene's
// AdService and draws the overlay as its children, above everything else.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Event.hpp"

namespace platform {

class GameObject;
class Label;

enum class AdFormat { Interstitial, Rewarded };

class AdService;

class Ad : public std::enable_shared_from_this<Ad> {
public:
    Ad(AdService& service, AdFormat format, std::string unitId)
        : service_(&service), format_(format), unitId_(std::move(unitId)) {}

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    // Starts loading a new ad; a load already running starts over.
    void load();
    bool isLoaded() const { return loaded_; }
    // Shows the loaded ad; showing one that has not loaded fails to show.
    void show();
    bool showing() const { return showing_; }

    Event<> onFailedToLoad;
    Event<> onFailedToShow;
    Event<> onUserEarnedReward;
    Event<> onClosed;

private:
    friend class AdService;
    AdService* service_;
    AdFormat format_;
    std::string unitId_;
    int framesToLoad_ = -1;  // -1: no load running
    bool loaded_ = false;
    bool showing_ = false;
};

class AdService : public Component {
public:
    struct Settings {
        bool failLoads = false;
        bool failShows = false;
        int loadFrames = 3;
        double adSeconds = 3;
    };
    // Above the pages, dialogs and the page fade.
    static constexpr int kSortingOrder = 40;

    Settings settings;

    static AdService* of(const class Scene& scene);

    // A new ad object of the unit.
    std::shared_ptr<Ad> create(AdFormat format, std::string unitId);
    // Loads started, shows that played: what the service has been asked.
    int loadsStarted() const { return loadsStarted_; }
    int adsShown() const { return adsShown_; }
    // The ad now on screen; null for none.
    Ad* showingAd() const { return showing_.get(); }
    // Ends the ad on screen as its close button does.
    void closeShowing();

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    friend class Ad;
    void startShow(const std::shared_ptr<Ad>& ad);
    void endShow(bool playedThrough);
    void buildOverlay();

    std::vector<std::weak_ptr<Ad>> ads_;
    std::shared_ptr<Ad> showing_;
    double shownFor_ = 0;
    int loadsStarted_ = 0;
    int adsShown_ = 0;
    Ref<GameObject> overlay_;
    Ref<Label> caption_;
    Ref<Label> countdown_;
};

}  // namespace platform
