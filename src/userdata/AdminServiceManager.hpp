#pragma once
// The administrator deep-link service: opens the remotely set test link, so
// that an operator can see how the app takes a deep link, and the store page
// when the link cannot be opened. Nothing in this edition calls it.

#include <string>
#include <string_view>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"

namespace shell {
class ViewManager;
}

namespace userdata {

// A view intent as the phone starts one, over the scene's browser. It starts
// only for an https address on the web root's host; any other address, no
// browser, or a browser that refuses makes it fail.
class ViewIntent {
public:
    // Whether the address is https on the host of the web root (any port, no
    // user part).
    [[nodiscard]] static bool acceptable(std::string_view url);
    // False when the intent failed; then nothing was opened.
    static bool start(platform::Scene& scene, const std::string& url);
};

class AdminServiceManager : public platform::Component {
public:
    // Configuration keys of the store page the fallback opens: the store's
    // web page and the store app's link of this app; empty by default.
    static constexpr const char* kStoreWebUrlKey = "StoreWebUrl";
    static constexpr const char* kStoreAppUrlKey = "StoreAppUrl";

    // The scene's view manager; not read by the operations below.
    platform::Ref<shell::ViewManager> viewManager;

    // Runs androidCall() on an Android platform kind; elsewhere nothing.
    void deepLinkCall();
    // Opens the test link; when that fails, the store's web page, then the
    // store app's link. Never throws.
    void androidCall();
    void backupAllUserJson() {}
    // Ends at once.
    platform::Task backupAllUserJsonTask();

protected:
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace userdata
