#pragma once
// The store's in-app review request: asks the review service for a flow and
// launches it; an error ends the request quietly.

#include "platform/engine/Component.hpp"
#include "platform/engine/Task.hpp"

namespace userdata {

class StoreReviewManager : public platform::Component {
public:
    // The whole request, then one more frame.
    platform::Task reviewShowTask();
    // The request and the launch of the flow.
    platform::Task RequestReviewAndroid();
};

}  // namespace userdata
