#pragma once

namespace framework {

// An empty static class; nothing uses it.
class Caches {
public:
    Caches() = delete;
};

}  // namespace framework
