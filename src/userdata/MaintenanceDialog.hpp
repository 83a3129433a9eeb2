#pragma once
// The maintenance dialog: shows the maintenance message of the view
// parameters in the current locale, or a default notice when none is set.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace platform {
class Label;
}
namespace shell {
class ViewParam;
}

namespace userdata {

class MaintenanceDialog : public platform::Component {
public:
    static constexpr const char* DEFAULT_MESSAGE = "メンテナンス中です。";

    platform::Ref<platform::Label> message;
    platform::Ref<shell::ViewParam> viewParam;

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
