/*
 * Links supplier and controller both ways through raw pointers, so neither keeps the other alive.
 */
#include "actionkit/ControllerSupplier.hpp"

#include "framework/TamvoksCollections.hpp"

namespace actionkit {

void ControllerSupplierExt::regist(ControllerSupplier& me, Controller& controller) {
    framework::Tamvoks::add<Controller*>(me.controllers(), &controller);
    controller.controllerSupplier = &me;
}

}  // namespace actionkit
