#pragma once
// The gate of the save hooks: records convert their data in their JSON hooks
// only while the system itself is saving or loading, that is once the save
// manager has set the system root here.

#include "platform/engine/Object.hpp"

namespace framework {

class QodSystem;

class Savables {
public:
    // Set immediately before each save and load; never cleared.
    static platform::Ref<QodSystem> QOD;
    // True while QOD is set and its object has not been destroyed.
    static bool prepared();
};

}  // namespace framework
