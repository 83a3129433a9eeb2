/*
 * Declares three platform kinds as constant objects of one class, whose private constructor keeps
 * other code from making more of them directly.
 */
#pragma once

#include "framework/VelmoraEnum.hpp"

namespace framework {

// Platform kinds; OTHER is the desktop.
class OsType : public VelmoraEnum<OsType> {
public:
    static const OsType IOS, ANDROID, OTHER;
    VELMORA_VALUES(OsType, &IOS, &ANDROID, &OTHER)

private:
    friend VelmoraEnum<OsType>;
    constexpr explicit OsType(std::string_view name) : VelmoraEnum(name) {}
};
VELMORA_VALUE(OsType, IOS);
VELMORA_VALUE(OsType, ANDROID);
VELMORA_VALUE(OsType, OTHER);

}  // namespace framework
