/*
 * Opens links through the scene's browser and falls back from a test link to the store addresses.
 * deepLinkCall lets only Android through to androidCall, which hands each address to
 * ViewIntent::start. That method checks the address before it looks up the browser, so remote and
 * configured addresses pass the same host test, and it reports failure as false.
 */
#include "userdata/AdminServiceManager.hpp"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>

#include "framework/Const.hpp"
#include "framework/OsType.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/Browser.hpp"
#include "userdata/AppConfiguration.hpp"
#include "userdata/RemoteProperty.hpp"
#include "userdata/ServerRoots.hpp"

namespace userdata {

namespace {

// An empty string is not a number here. The unsigned char parameter matters because std::isdigit
// is undefined for negative values.
bool isDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The host of "scheme://host[:port][/...]" in lower case; none for an address
// with a user part or a host of other characters than a name's or an IP's.
std::optional<std::string> hostOf(std::string_view url) {
    auto scheme = url.find("://");
    if (scheme == std::string_view::npos) return std::nullopt;
    std::string_view authority = url.substr(scheme + 3);
    // Cutting at the path, query or fragment comes before the '@' test, so "host/a@b" is not
    // mistaken for an address with a user part.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return std::nullopt;

    std::string_view host, rest;
    // A bracketed IPv6 host contains colons itself, so the port is looked for after the bracket:
    // "[::1]:80" splits into "[::1]" and ":80".
    if (authority.starts_with('[')) {
        auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(0, close + 1);
        rest = authority.substr(close + 1);
        if (!std::all_of(host.begin() + 1, host.end() - 1,
                         [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; }))
            return std::nullopt;
    } else {
        auto colon = authority.find(':');
        host = authority.substr(0, colon);
        // Without a colon the rest must be set separately, since substr(npos) would throw.
        rest = colon == std::string_view::npos ? std::string_view{} : authority.substr(colon);
        if (!std::all_of(host.begin(), host.end(),
                         [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; }))
            return std::nullopt;
    }
    // all_of accepts an empty range, so empty hosts get this far and are refused here.
    if (host.empty() || host == "[]") return std::nullopt;
    // Only a colon with at least one digit may follow the host: ":443" passes, ":" and ":44x" do
    // not. The port's range is not checked.
    if (!rest.empty() && !(rest.starts_with(':') && isDigits(rest.substr(1)))) return std::nullopt;

    std::string lower(host);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

bool ViewIntent::acceptable(std::string_view url) {
    if (!platform::Browser::acceptable(url)) return false;
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; }))
        return false;
    auto host = hostOf(url);
    // Both hosts are in lower case, so case does not matter. If the web root yields no host,
    // nothing is acceptable.
    return host && host == hostOf(ServerRoots::webRoot());
}

bool ViewIntent::start(platform::Scene& scene, const std::string& url) {
    if (!acceptable(url)) return false;
    auto* browser = scene.service<platform::Browser>();
    if (!browser) return false;
    try {
        return browser->open(url);
    } catch (const std::exception&) {
        return false;
    }
}

void AdminServiceManager::deepLinkCall() {
    if (framework::Const::osType() == &framework::OsType::ANDROID) androidCall();
}

void AdminServiceManager::androidCall() {
    // The test link's failure is expected (no app may take it) and quiet.
    if (ViewIntent::start(scene(), RemoteProperty::deeplinkTestUrl)) return;
    // The store's web page, then its app; a store address that fails ends the call.
    for (const char* key : {kStoreWebUrlKey, kStoreAppUrlKey}) {
        const std::string url = AppConfiguration::get(key, "");
        // An empty web address also ends the call before the app address is read.
        if (url.empty()) {
            platform::Log::warning(std::string("AdminServiceManager: no store address (") + key +
                                   ") to open");
            return;
        }
        if (!ViewIntent::start(scene(), url)) {
            platform::Log::warning(std::string("AdminServiceManager: the store address (") + key +
                                   ") could not be opened: " + url);
            return;
        }
    }
}

platform::Task AdminServiceManager::backupAllUserJsonTask() {
    co_return;
}

void AdminServiceManager::visitRefs(platform::RefVisitor& v) {
    v(viewManager);
}

}  // namespace userdata
