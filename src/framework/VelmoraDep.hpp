#pragma once

namespace framework {

// A class that refers to one of its own kind; the reference is never set.
class VelmoraDep {
public:
    VelmoraDep* velmoraDep = nullptr;
};

}  // namespace framework
