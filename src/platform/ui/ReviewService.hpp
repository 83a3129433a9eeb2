#pragma once
// The desktop's stand-in for a store's in-app review flow. A request for a
// flow completes on the next frame with the flow's information, or with an
// error when the setting says so; launching the flow shows a small rating
// dialog and completes when the player closes it. Each launch is recorded.
//
// Put the component on a root object: it registers itself as the scene's
// ReviewService and draws its dialog as its children, above the pages.

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace platform {

class GameObject;

struct ReviewInfo {
    int flowId = 0;
};

class ReviewService : public Component {
public:
    struct Settings {
        bool failRequests = false;
    };
    static constexpr int kSortingOrder = 40;

    Settings settings;

    static ReviewService* of(const class Scene& scene);

    // Calls back on a later frame: the information, or none for an error.
    void requestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done);
    // Shows the dialog; calls back when it has been closed. A second launch
    // while one is open completes at once.
    void launchReviewFlow(const ReviewInfo& info, std::function<void()> done);
    int requests() const { return requests_; }
    int launches() const { return launches_; }
    bool dialogShown() const;
    // Closes the dialog as its buttons do.
    void closeDialog();

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void buildDialog();

    std::function<void(std::optional<ReviewInfo>)> pendingRequest_;
    std::function<void()> pendingLaunch_;
    int requests_ = 0;
    int launches_ = 0;
    Ref<GameObject> dialog_;
};

}  // namespace platform
