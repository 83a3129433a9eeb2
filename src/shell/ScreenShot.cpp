/*
 * Holds the component's empty per-frame step, which leaves its counter untouched.
 */
#include "shell/ScreenShot.hpp"

#include "shell/ObjC.hpp"

namespace shell {

void ScreenShot::update() {}

}  // namespace shell
