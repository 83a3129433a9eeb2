#pragma once
// The advertising component.

#include "platform/engine/Component.hpp"

namespace userdata {

class GoogleAds : public platform::Component {};

}  // namespace userdata
