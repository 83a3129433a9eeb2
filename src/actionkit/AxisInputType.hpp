#pragma once
// The directions of the analogue axes as bindable inputs: each reads one
// platform axis (a value in -1..1) and is on beyond 0.5 on its side.

#include <functional>
#include <span>
#include <string_view>

#include "actionkit/InputIF.hpp"
#include "framework/VelmoraEnum.hpp"

namespace actionkit {

class AxisInputType : public framework::VelmoraEnum<AxisInputType>, public InputIF {
public:
#define AXIS_INPUT(NAME, DISPLAY, AXIS, SIDE) static const AxisInputType NAME;
#include "actionkit/AxisInputRows.inc"
#undef AXIS_INPUT

    static std::span<const AxisInputType* const> declared() {
        static const AxisInputType* const list[] = {
#define AXIS_INPUT(NAME, DISPLAY, AXIS, SIDE) &NAME,
#include "actionkit/AxisInputRows.inc"
#undef AXIS_INPUT
        };
        return list;
    }

    std::function<bool()> inputPred() const override;
    std::string_view inputName() const override {
        return inputName_;
    }
    std::string_view name() const override {
        return VelmoraEnum::name();
    }
    // The platform axis read, such as "Vertical" or "axis_3".
    std::string_view axisName() const {
        return axis_;
    }
    // Whether the input is on above 0.5 (else below -0.5).
    bool positive() const {
        return side_ > 0;
    }

private:
    friend framework::VelmoraEnum<AxisInputType>;
    constexpr AxisInputType(std::string_view name, std::string_view inputName, std::string_view axis,
                            int side)
        : VelmoraEnum(name), inputName_(inputName), axis_(axis), side_(side) {}

    std::string_view inputName_;
    std::string_view axis_;
    int side_;
};

#define AXIS_INPUT(NAME, DISPLAY, AXIS, SIDE) VELMORA_VALUE(AxisInputType, NAME, DISPLAY, AXIS, SIDE);
#include "actionkit/AxisInputRows.inc"
#undef AXIS_INPUT

}  // namespace actionkit
