// The administrator deep-link service: the test link opens only as an https
// address on the web root's host; otherwise the store's web page and then its
// app link open, and a missing or refused store address ends the call with
// one log line.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/Browser.hpp"
#include "userdata/AdminServiceManager.hpp"
#include "userdata/AppConfiguration.hpp"
#include "userdata/RemoteProperty.hpp"
#include "userdata/ServerRoots.hpp"

using userdata::AdminServiceManager;
using userdata::AppConfiguration;
using userdata::RemoteProperty;
using userdata::ServerRoots;
using userdata::ViewIntent;

namespace {

// The link and both store addresses share the host of this web root, so they pass the address
// check unless a test replaces them.
constexpr const char* kWebRoot = "https://quellara-crossword.example/web/wp-json/cw/";
constexpr const char* kLink = "https://quellara-crossword.example/open/stage?id=12";
constexpr const char* kStoreWeb = "https://quellara-crossword.example/store/web";
constexpr const char* kStoreApp = "https://quellara-crossword.example/store/app";

// Opens what is not on its refusal list, and keeps what it opened.
class TestBrowser final : public platform::Browser {
public:
    // Holds only the addresses that were really opened, in order; a refused one leaves no trace
    // here.
    std::vector<std::string> opened;
    std::set<std::string> refused;
    // Chooses how a refusal is reported, by an exception or by returning false. It has no effect
    // on addresses outside the refusal list.
    bool throws = false;
    bool open(const std::string& url) override {
        if (refused.contains(url)) {
            if (throws) throw std::runtime_error("no activity handles " + url);
            return false;
        }
        opened.push_back(url);
        return true;
    }
};

class AdminServiceTest : public ::testing::Test {
protected:
    // The web root, the remote properties and the store addresses are static and outlive a test,
    // so SetUp gives them known values and TearDown puts them back or empties them.
    void SetUp() override {
        ServerRoots::setWebRoot(kWebRoot);
        RemoteProperty::reset();
        scene.setService<platform::Browser>(&browser);
        admin = &scene.createObject("AdminServiceManager").addComponent<AdminServiceManager>();
        scene.finishBuild();
    }
    void TearDown() override {
        ServerRoots::setWebRoot(savedWebRoot);
        RemoteProperty::reset();
        stores("", "");
    }
    static void stores(const std::string& web, const std::string& app) {
        AppConfiguration::set(AdminServiceManager::kStoreWebUrlKey, web);
        AppConfiguration::set(AdminServiceManager::kStoreAppUrlKey, app);
    }

    // Initialised when the fixture is constructed, which is before SetUp replaces the web root, so
    // it holds the value to restore.
    std::string savedWebRoot = ServerRoots::webRoot();
    platform::Scene scene;
    TestBrowser browser;
    AdminServiceManager* admin = nullptr;
};

TEST(ViewIntentAddress, OnlyHttpsOnTheWebRootsHost) {
    const std::string saved = ServerRoots::webRoot();
    // The root uses http, capitals and a port of its own, yet the addresses below are accepted.
    // Only the host name is compared, without regard to case; the root's scheme and port play no
    // part.
    ServerRoots::setWebRoot("http://Quellara-Crossword.example:8931/web/wp-json/cw/");
    for (const char* url :
         {"https://quellara-crossword.example/open", "https://QUELLARA-crossword.example:8443/a?b#c",
          "https://quellara-crossword.example", "https://quellara-crossword.example?x=1"})
        EXPECT_TRUE(ViewIntent::acceptable(url)) << url;
    // These fail for different reasons: another scheme, an empty host, the right name used merely
    // as a prefix, in the query or before an @, a port that is not a number, or a space or line
    // break in the address.
    for (const char* url :
         {"", "http://quellara-crossword.example/open", "https://other.example/open",
          "https://quellara-crossword.example.other.example/",
          "https://other.example/?https://quellara-crossword.example/",
          "https://quellara-crossword.example@other.example/", "https://user@quellara-crossword.example/",
          "https://quellara-crossword.example\\@other.example/", "https://quellara-crossword.example:x/",
          "https://quellara-crossword.example/a b", "https://quellara-crossword.example/\n", "https:///open",
          "market://details?id=example.crossword", "javascript:alert(1)"})
        EXPECT_FALSE(ViewIntent::acceptable(url)) << url;
    // The colons inside the brackets belong to the host and must not be read as the start of a
    // port. The whole bracketed part is compared, so ::2 does not match ::1.
    ServerRoots::setWebRoot("https://[::1]:8931/web/");
    EXPECT_TRUE(ViewIntent::acceptable("https://[::1]/open"));
    EXPECT_FALSE(ViewIntent::acceptable("https://[::2]/open"));
    // This test has no fixture to restore the static web root. The checks above are all EXPECTs,
    // which do not leave the function, so this line is reached even when one fails.
    ServerRoots::setWebRoot(saved);
}

TEST_F(AdminServiceTest, ALinkOnTheHostOpensOnceAndNothingElse) {
    RemoteProperty::deeplinkTestUrl = kLink;
    stores(kStoreWeb, kStoreApp);
    platform::LogCapture log;
    // The stores are configured as well, so an opened list with just the link shows that success
    // ends the call before the fallback.
    admin->deepLinkCall();
    EXPECT_EQ(browser.opened, std::vector<std::string>{kLink});
    EXPECT_TRUE(log.lines().empty());
}

struct RefusedLink {
    const char* name;
    std::string link;
    bool browserRefuses;
    bool browserThrows;
};

// Adding WithParamInterface to the existing fixture gives the parameterised tests the same set-up
// and restoring as the plain ones.
class RefusedLinkTest : public AdminServiceTest, public ::testing::WithParamInterface<RefusedLink> {};

TEST_P(RefusedLinkTest, OpensTheStoreWebPageThenTheAppLink) {
    const RefusedLink& c = GetParam();
    RemoteProperty::deeplinkTestUrl = c.link;
    // Only the cases with an acceptable link need this; the others are turned down by the address
    // check before the browser is asked.
    if (c.browserRefuses) browser.refused.insert(c.link);
    browser.throws = c.browserThrows;
    stores(kStoreWeb, kStoreApp);
    platform::LogCapture log;
    EXPECT_NO_THROW(admin->deepLinkCall());
    // All five cases must end the same way, with the web page before the app link. An exception
    // from the browser counts as a plain refusal, and a successful fallback logs nothing.
    EXPECT_EQ(browser.opened, (std::vector<std::string>{kStoreWeb, kStoreApp}));
    EXPECT_TRUE(log.lines().empty());
}

// The last argument turns each case's name into part of the test name, so the names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Links, RefusedLinkTest,
    ::testing::Values(RefusedLink{"Unset", "", false, false},
                      RefusedLink{"OtherHost", "https://other.example/open", false, false},
                      RefusedLink{"NotHttps", "crossword://open/stage?id=12", false, false},
                      RefusedLink{"BrowserRefuses", kLink, true, false},
                      RefusedLink{"BrowserThrows", kLink, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct StoreCase {
    const char* name;
    std::string web, app;
    // The addresses expected to open, in order. An empty list means the call ended at the store's
    // web page.
    std::vector<std::string> opened;
};

class StoreFallbackTest : public AdminServiceTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(StoreFallbackTest, AMissingOrRefusedStoreAddressOpensNothingAndLogsOneLine) {
    const StoreCase& c = GetParam();
    // A link on another host forces the fallback in every case, so only the store addresses differ
    // between them.
    RemoteProperty::deeplinkTestUrl = "https://other.example/open";
    stores(c.web, c.app);
    platform::LogCapture log;
    EXPECT_NO_THROW(admin->deepLinkCall());
    // The order decides the result. A bad web address stops the call before the app link, even
    // when that one is acceptable, while a bad app link is noticed only after the web page has
    // opened.
    EXPECT_EQ(browser.opened, c.opened);
    EXPECT_EQ(log.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, StoreFallbackTest,
    ::testing::Values(StoreCase{"BothEmpty", "", "", {}},
                      StoreCase{"WebOffTheHost", "https://store.example/app", kStoreApp, {}},
                      StoreCase{"WebNotHttps", "http://quellara-crossword.example/store", kStoreApp, {}},
                      StoreCase{"AppEmpty", kStoreWeb, "", {kStoreWeb}},
                      StoreCase{
                          "AppOffTheHost", kStoreWeb, "market://details?id=example.crossword", {kStoreWeb}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdminServiceTest, WithoutABrowserNothingOpensAndOneLineIsLogged) {
    // The link and both store addresses are acceptable here, so the missing browser is the only
    // reason nothing opens. A single line is logged for the whole call, not one per address.
    scene.setService<platform::Browser>(nullptr);
    RemoteProperty::deeplinkTestUrl = kLink;
    stores(kStoreWeb, kStoreApp);
    platform::LogCapture log;
    EXPECT_NO_THROW(admin->deepLinkCall());
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
