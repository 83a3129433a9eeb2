#pragma once
// The store's in-app review flow.

#include "platform/engine/Component.hpp"

namespace userdata {

class StoreReviewManager : public platform::Component {};

}  // namespace userdata
