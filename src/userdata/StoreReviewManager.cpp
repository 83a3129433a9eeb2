#include "userdata/StoreReviewManager.hpp"

#include <memory>
#include <optional>

#include "platform/engine/Scene.hpp"
#include "platform/ui/ReviewService.hpp"

namespace userdata {

using platform::Task;

Task StoreReviewManager::reviewShowTask() {
    Task request = RequestReviewAndroid();
    co_await request;
    co_await platform::nextFrame();
}

Task StoreReviewManager::RequestReviewAndroid() {
    platform::ReviewService* service = platform::ReviewService::of(scene());
    if (!service) co_return;  // no store here: as a failed request

    // Shared with the callbacks, which may outlive a stopped task.
    struct State {
        bool requested = false;
        std::optional<platform::ReviewInfo> info;
        bool launched = false;
    };
    auto state = std::make_shared<State>();
    service->requestReviewFlow([state](std::optional<platform::ReviewInfo> info) {
        state->info = info;
        state->requested = true;
    });
    // Each wait built apart from its co_await (GCC 12 destroys a temporary awaiter twice).
    auto requested = platform::waitUntil([state] { return state->requested; });
    co_await requested;
    if (!state->info) co_return;
    service->launchReviewFlow(*state->info, [state] { state->launched = true; });
    auto launched = platform::waitUntil([state] { return state->launched; });
    co_await launched;
}

}  // namespace userdata
