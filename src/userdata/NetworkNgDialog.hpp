#pragma once
// The network-error dialog: shows the message the view parameters hold,
// refreshed every frame while it is open; its button closes it.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace platform {
class Label;
}
namespace shell {
class ViewParam;
}

namespace userdata {

class NetworkNgDialog : public platform::Component {
public:
    platform::Ref<platform::Label> message;
    platform::Ref<shell::ViewParam> viewParam;

    // The close button: switches the dialog's own object off.
    void close();

protected:
    void onEnable() override { refresh(); }
    void update() override { refresh(); }
    void visitRefs(platform::RefVisitor& v) override {
        v(message);
        v(viewParam);
    }

private:
    void refresh();
};

}  // namespace userdata
