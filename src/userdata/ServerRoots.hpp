#pragma once
// Where the web API lives: the app server's API root (every endpoint but the
// remote properties) and the web root. Settings of the app, scheme and host
// included; they must be set before the save manager is made.

#include <string>

namespace userdata {

class ServerRoots {
public:
    // The edition's server folder name in both roots.
    static constexpr const char* kFolder = "cw";
    static constexpr const char* kDefaultHost = "http://127.0.0.1:8931";

    static const std::string& appRoot() { return app(); }
    static const std::string& webRoot() { return web(); }
    // Roots end with "/"; one is added when missing.
    static void setAppRoot(std::string root) { app() = withSlash(std::move(root)); }
    static void setWebRoot(std::string root) { web() = withSlash(std::move(root)); }
    // The web root that goes with an app root ".../wp/wp-json/cw/": ".../web/wp-json/cw/".
    static std::string webRootFor(const std::string& appRoot);

private:
    static std::string withSlash(std::string s) {
        if (s.empty() || s.back() != '/') s += '/';
        return s;
    }
    static std::string& app() {
        static std::string root = std::string(kDefaultHost) + "/wp/wp-json/" + kFolder + "/";
        return root;
    }
    static std::string& web() {
        static std::string root = std::string(kDefaultHost) + "/web/wp-json/" + kFolder + "/";
        return root;
    }
};

}  // namespace userdata
