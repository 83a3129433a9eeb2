/*
 * Checks which host names count as the machine itself, and that SystemReachability can be forced
 * to report a target as unreachable and be released again.
 */
#include <gtest/gtest.h>

#include "platform/services/SystemReachability.hpp"

using platform::isLoopbackHost;
using platform::SystemReachability;

namespace {

TEST(IsLoopbackHost, KnowsLoopbackNamesAndAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"localhost", true},
        {"LocalHost", true},
        {"localhost.", true},
        {"api.localhost", true},
        {"127.0.0.1", true},
        {"127.255.0.9", true},
        {"::1", true},
        {"[::1]", true},
        {"::ffff:127.0.0.1", true},
        {"128.0.0.1", false},
        {"10.0.0.1", false},
        {"::2", false},
        {"localhost.com", false},
        {"notlocalhost", false},
        {"example.org", false},
        {"", false},
        {"[", false},
        {"127.0.0.1:8080", false},
    };
    for (auto [host, loopback] : cases) EXPECT_EQ(isLoopbackHost(host), loopback) << "'" << host << "'";
}

// Every machine that runs the tests has a working loopback interface.
TEST(SystemReachability, ALoopbackTargetIsReachableUnlessForcedOff) {
    for (const char* host : {"127.0.0.1", "localhost", "::1"}) {
        SCOPED_TRACE(host);
        SystemReachability r(host);
        EXPECT_TRUE(r.reachable());
        r.setForcedUnreachable(true);
        EXPECT_FALSE(r.reachable());
        r.setForcedUnreachable(false);
        EXPECT_TRUE(r.reachable());
    }
}

// The forced state decides the answer, so the test does not depend on a network or on the name
// being resolved.
TEST(SystemReachability, ForcedOffHoldsForAnyTarget) {
    SystemReachability r("puzzles.example.org");
    r.setForcedUnreachable(true);
    EXPECT_FALSE(r.reachable());
}

}  // namespace
