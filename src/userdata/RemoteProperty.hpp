#pragma once
// The remote configuration: settings the server can override at run time,
// each with a built-in default.

#include <string>

#include "framework/VelmoraEnum.hpp"

namespace userdata {

class RemoteProperty : public framework::VelmoraEnum<RemoteProperty> {
public:
    VELMORA_NO_VALUES(RemoteProperty)

    // "one_texture" makes every image sheet share the first sheet's texture.
    static inline std::string launchMode;
};

}  // namespace userdata
