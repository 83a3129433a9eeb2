#pragma once

namespace framework {

// An empty class; nothing uses it.
class VelmoraRoot {};

}  // namespace framework
