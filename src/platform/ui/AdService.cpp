/*
 * Plays sample ads on an overlay, one at a time for the whole service. An ad is loaded by a frame
 * countdown that update runs down; show then hands it to startShow, and either update, when the
 * time is up, or the close button ends it through endShow. Results reach the game through the ad's
 * events, so listeners run inside these calls and may start new loads or shows.
 */
#include "platform/ui/AdService.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UiBuilder.hpp"

namespace platform {

// Calling it again restarts the countdown and drops an ad that was ready; a negative loadFrames
// counts as 0.
void Ad::load() {
    loaded_ = false;
    framesToLoad_ = std::max(0, service_->settings.loadFrames);
    ++service_->loadsStarted_;
}

void Ad::show() {
    // A refused show leaves loaded_ as it is, so an ad turned away because another is playing can
    // be shown later.
    if (!loaded_ || showing_ || service_->settings.failShows || service_->showing_) {
        onFailedToShow.invoke();
        return;
    }
    // shared_from_this needs an ad owned by a shared_ptr, as create makes it.
    service_->startShow(shared_from_this());
}

AdService* AdService::of(const Scene& scene) {
    return scene.service<AdService>();
}

std::shared_ptr<Ad> AdService::create(AdFormat format, std::string unitId) {
    auto ad = std::make_shared<Ad>(*this, format, std::move(unitId));
    // Held weakly: the caller must keep the returned pointer, or the ad goes away and update drops
    // its entry.
    ads_.push_back(ad);
    return ad;
}

void AdService::awake() {
    scene().setService<AdService>(this);
    if (!gameObject().getComponent<Canvas>())
        gameObject().addComponent<Canvas>().sortingOrder = kSortingOrder;
    buildOverlay();
}

void AdService::onDestroy() {
    // Clears the registration only if it is still this one, so a service registered later stays.
    if (scene().service<AdService>() == this) scene().setService<AdService>(nullptr);
}

void AdService::buildOverlay() {
    const float w = Transform::kScreenWidth, h = Transform::kScreenHeight;
    GameObject& overlay =
        UiBuilder::panel(scene(), &gameObject(), "AdOverlay", {0, 0}, {w, h}, Color::rgb8(12, 14, 20))
            .gameObject();
    UiBuilder::panel(scene(), &overlay, "AdCard", {0, 10}, {620, 330}, Color::rgb8(250, 204, 72), 24);
    UiBuilder::label(scene(), &overlay, "AdBadge", "AD", {-270, 150}, {70, 34}, 22, Color::rgb8(12, 14, 20));
    caption_ = &UiBuilder::label(scene(), &overlay, "AdCaption", "", {0, 40}, {560, 140}, 34,
                                 Color::rgb8(12, 14, 20));
    countdown_ = &UiBuilder::label(scene(), &overlay, "AdCountdown", "", {0, -90}, {560, 50}, 24,
                                   Color::rgb8(60, 60, 70));
    UiBuilder::button(scene(), &overlay, "AdCloseButton", "×", {w / 2 - 40, h / 2 - 40}, {56, 56},
                      Color::rgb8(60, 64, 76), Color::white, 30)
        .button.onClick.addListener([this] { closeShowing(); });
    // Built once and hidden; startShow and endShow only switch it on and off.
    overlay.setActive(false);
    overlay_ = &overlay;
}

void AdService::update() {
    // Loads first, over a snapshot: a listener may create or load ads.
    std::vector<std::shared_ptr<Ad>> live;
    std::erase_if(ads_, [](const std::weak_ptr<Ad>& w) { return w.expired(); });
    for (auto& w : ads_)
        if (auto ad = w.lock()) live.push_back(std::move(ad));
    for (auto& ad : live) {
        if (ad->framesToLoad_ < 0) continue;
        // Compares before it decrements: loadFrames 2 passes two updates and finishes in the
        // third, while 0 finishes in the next.
        if (ad->framesToLoad_-- > 0) continue;
        // Set before the event, so a load() called from a failure listener keeps its new
        // countdown.
        ad->framesToLoad_ = -1;
        if (settings.failLoads) {
            ad->onFailedToLoad.invoke();
        } else {
            ad->loaded_ = true;
        }
    }

    if (!showing_) return;
    shownFor_ += scene().deltaTime();
    // With adSeconds at 0 or below, the first update after the show ends it as played through.
    const double left = settings.adSeconds - shownFor_;
    if (left <= 0) {
        endShow(true);
        return;
    }
    // Rounded up, so 2.3 seconds left shows 3 and the text does not reach 0 while the ad runs.
    if (countdown_) countdown_->setText(std::to_string(static_cast<int>(std::ceil(left))));
}

void AdService::startShow(const std::shared_ptr<Ad>& ad) {
    showing_ = ad;
    ad->showing_ = true;
    ad->loaded_ = false;  // an ad plays once; the next show needs a new load
    shownFor_ = 0;
    ++adsShown_;
    if (caption_)
        caption_->setText(ad->format() == AdFormat::Rewarded
                              ? "Sample rewarded ad<br>Watch to the end for your reward"
                              : "Sample advertisement");
    if (countdown_)
        countdown_->setText(std::to_string(static_cast<int>(std::ceil(std::max(0.0, settings.adSeconds)))));
    if (overlay_) overlay_->setActive(true);
}

void AdService::closeShowing() {
    // A click with no ad playing must stop here, since endShow dereferences showing_.
    if (showing_) endShow(false);
}

void AdService::endShow(bool playedThrough) {
    // The local pointer keeps the ad alive through its events, and showing_ is cleared before them
    // so that a listener can show the next ad at once.
    std::shared_ptr<Ad> ad = std::move(showing_);
    showing_.reset();
    ad->showing_ = false;
    if (overlay_) overlay_->setActive(false);
    // The reward comes before onClosed, which fires for an early close too, so a listener there
    // already knows whether it was earned.
    if (playedThrough && ad->format() == AdFormat::Rewarded) ad->onUserEarnedReward.invoke();
    ad->onClosed.invoke();
}

}  // namespace platform
