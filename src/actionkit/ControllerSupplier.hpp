#pragma once
// What owns controllers: the list of them and whether it is ready.

#include "actionkit/Controller.hpp"
#include "framework/ConcurrentList.hpp"

namespace actionkit {

class ControllerSupplier {
public:
    virtual framework::ConcurrentList<Controller*>& controllers() = 0;
    // True once the supplier is ready.
    virtual bool prepared() = 0;

protected:
    ~ControllerSupplier() = default;
};

// The shared behaviour of every ControllerSupplier.
class ControllerSupplierExt {
public:
    // Appends controller to me's list (twice when registered twice) and makes
    // me its supplier.
    static void regist(ControllerSupplier& me, Controller& controller);
};

}  // namespace actionkit
