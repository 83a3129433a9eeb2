#pragma once
// Notices.

#include "platform/engine/Component.hpp"

namespace userdata {

class NewsManager : public platform::Component {};

}  // namespace userdata
