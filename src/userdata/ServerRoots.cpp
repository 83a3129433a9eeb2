#include "userdata/ServerRoots.hpp"

namespace userdata {

std::string ServerRoots::webRootFor(const std::string& appRoot) {
    std::string root = withSlash(appRoot);
    const std::string app = "/wp/wp-json/";
    if (auto at = root.rfind(app); at != std::string::npos)
        return root.substr(0, at) + "/web/wp-json/" + root.substr(at + app.size());
    // A root of another shape: the web endpoints sit beside it.
    return root;
}

}  // namespace userdata
