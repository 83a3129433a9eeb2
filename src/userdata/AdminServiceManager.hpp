#pragma once
// The administrator deep-link service.

#include "platform/engine/Component.hpp"

namespace userdata {

class AdminServiceManager : public platform::Component {};

}  // namespace userdata
