/*
 * Answers in-app review requests and shows a small rating dialog in their place. Waking registers
 * the component with the scene and builds the dialog hidden. Each of the two steps, request and
 * launch, holds at most one callback: update answers the request, closeDialog the launch.
 */
#include "platform/ui/ReviewService.hpp"

#include <utility>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/UiBuilder.hpp"

namespace platform {

ReviewService* ReviewService::of(const Scene& scene) {
    return scene.service<ReviewService>();
}

void ReviewService::awake() {
    scene().setService<ReviewService>(this);
    // A canvas already on the object is kept with its own sorting order.
    if (!gameObject().getComponent<Canvas>())
        gameObject().addComponent<Canvas>().sortingOrder = kSortingOrder;
    buildDialog();
}

void ReviewService::onDestroy() {
    // Clears the entry only while it still points here, so another service registered since then
    // stays in place.
    if (scene().service<ReviewService>() == this) scene().setService<ReviewService>(nullptr);
}

void ReviewService::buildDialog() {
    const float w = Transform::kScreenWidth, h = Transform::kScreenHeight;
    GameObject& dialog =
        UiBuilder::panel(scene(), &gameObject(), "ReviewDialog", {0, 0}, {w, h}, Color::rgb8(0, 0, 0, 120))
            .gameObject();
    UiBuilder::panel(scene(), &dialog, "ReviewCard", {0, 0}, {460, 250}, Color::rgb8(248, 248, 250), 20);
    UiBuilder::label(scene(), &dialog, "ReviewTitle", "Rate this app", {0, 80}, {420, 40}, 28,
                     Color::rgb8(30, 30, 36));
    UiBuilder::label(scene(), &dialog, "ReviewStars", "★★★★★", {0, 20}, {420, 50}, 40,
                     Color::rgb8(250, 180, 40));
    UiBuilder::button(scene(), &dialog, "ReviewSubmitButton", "Submit", {-90, -70}, {150, 48},
                      Color::rgb8(40, 110, 220))
        .button.onClick.addListener([this] { closeDialog(); });
    UiBuilder::button(scene(), &dialog, "ReviewLaterButton", "Not now", {90, -70}, {150, 48},
                      Color::rgb8(120, 126, 140))
        .button.onClick.addListener([this] { closeDialog(); });
    dialog.setActive(false);
    dialog_ = &dialog;
}

void ReviewService::requestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) {
    // Two requests before one update: the first gets nullopt here, the second gets flowId 2, as
    // update reads the count.
    ++requests_;
    // A request still waiting gets its answer first, so none is lost.
    if (pendingRequest_) {
        auto earlier = std::move(pendingRequest_);
        pendingRequest_ = nullptr;
        earlier(std::nullopt);
    }
    pendingRequest_ = std::move(done);
}

void ReviewService::update() {
    if (!pendingRequest_) return;
    auto done = std::move(pendingRequest_);
    // A moved-from std::function has no promised state, so it is emptied by hand. This comes
    // before the call, so a request made inside the callback is kept for the next update.
    pendingRequest_ = nullptr;
    if (settings.failRequests)
        done(std::nullopt);
    else
        done(ReviewInfo{requests_});
}

void ReviewService::launchReviewFlow(const ReviewInfo&, std::function<void()> done) {
    ++launches_;
    // Without a dialog no button could finish the launch, so it completes at once.
    if (pendingLaunch_ || !dialog_) {
        if (done) done();
        return;
    }
    pendingLaunch_ = std::move(done);
    dialog_->setActive(true);
}

bool ReviewService::dialogShown() const {
    return dialog_ && dialog_->activeSelf();
}

void ReviewService::closeDialog() {
    if (dialog_) dialog_->setActive(false);
    if (auto done = std::move(pendingLaunch_)) {
        // Emptied before the call, so the callback may launch again.
        pendingLaunch_ = nullptr;
        done();
    }
}

}  // namespace platform
