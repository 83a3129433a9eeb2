#include "actionkit/AngleExt.hpp"

#include "framework/Radians.hpp"

namespace actionkit {

double AngleExt::fixRad(double angle) {
    return framework::Radians::fixRad(angle);
}

}  // namespace actionkit
