// Remote properties: the reply's lines, every key's parser and default.

#include <gtest/gtest.h>

#include "actionkit/QodImageFP.hpp"
#include "framework/TreeLoaderExt.hpp"
#include "userdata/Identity.hpp"
#include "userdata/RemoteProperty.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/ServerRoots.hpp"

using namespace userdata;
using RP = RemoteProperty;

namespace {

// Feeds reply texts to SaveManager::applyRemoteProperties and reads the outcome from the static
// values of RemoteProperty. Each "KEY==>value" line is judged by its key's own parse rule, which
// decides whether a bad value resets the setting, keeps it or empties it. Those values are shared
// by the whole process, so the fixture resets them before and after each test. The tests at the
// end cover server addresses and the access pass, which do not need that reset.
class RemotePropertyTest : public ::testing::Test {
protected:
    void SetUp() override { RP::reset(); }
    void TearDown() override { RP::reset(); }
};

TEST_F(RemotePropertyTest, TheKeysInOrderWithTheirDefaults) {
    // Stops the test on a wrong count, since front() and back() need a list that is not empty.
    ASSERT_EQ(RP::values().size(), 29u);
    EXPECT_EQ(RP::values().front(), &RP::APP_SERVER_API_ROOT);
    EXPECT_EQ(RP::values().back(), &RP::TARGET_FRAME_RATE_INF);
    EXPECT_EQ(RP::LAUNCH_MODE.ordinal(), 21);
    EXPECT_EQ(RP::appServerApiRoot, ServerRoots::appRoot());
    EXPECT_EQ(RP::adSkipBunshi, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(RP::adRewardInterSwitchBunshiAndroid, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(RP::adWaitFrame, 150);
    EXPECT_EQ(RP::adRequireFlag, "0");
    EXPECT_EQ(RP::targetFrameRateInf, 120);
    EXPECT_EQ(RP::parallelMax(), 20) << "the Android form on this platform kind";
}

TEST_F(RemotePropertyTest, TheWorkedExample) {
    // 99 is neither the default nor a value from the reply, so reading 150 afterwards proves a
    // reset.
    RP::adWaitFrame = 99;
    SaveManager::applyRemoteProperties("FORCE_FPS==>120\nAD_SKIP_BUNSHI==> 1, x ,3\nAD_WAIT_FRAME==>soon");
    EXPECT_EQ(RP::forceFps, 120);
    EXPECT_EQ(RP::adSkipBunshi, (std::vector<int>{1, 3}));
    EXPECT_EQ(RP::adWaitFrame, 150) << "integer or default: an unreadable value resets";
}

TEST_F(RemotePropertyTest, EachParseRule) {
    // Both values differ from their defaults of 0 and 4, which lets the checks tell a kept value
    // from a reset one.
    RP::forceFps = 77;
    RP::adSkipBumbo = 9;
    // Keys are trimmed but case counts: "force_fps==>5" would turn 77 into 5 if it matched. An
    // unknown key or a line without a separator is passed over.
    SaveManager::applyRemoteProperties(
        "FORCE_FPS==>\r\nAD_SKIP_BUMBO==>\nAD_SKIP_BUNSHI==>\nLAUNCH_MODE==>\n"
        "  PARALLEL_MAX_ANDROID ==>  5  \nINCREMENTAL_GC_NANOSEC==>18446744073709551615\n"
        "SKILL_LEARN_RATE==>-3\nforce_fps==>5\nNO_SUCH_KEY==>1\nTHREAD_SLEEP_MIN==>a==>b\nno separator");
    EXPECT_EQ(RP::forceFps, 77) << "integer if valid keeps the current value";
    EXPECT_EQ(RP::adSkipBumbo, 4);
    EXPECT_TRUE(RP::adSkipBunshi.empty());
    EXPECT_EQ(RP::launchMode, "");
    EXPECT_EQ(RP::parallelMaxAndroid, 5);
    // The largest unsigned 64-bit number, which a signed parse could not hold.
    EXPECT_EQ(RP::incrementalGcNanosec, 18446744073709551615ull);
    EXPECT_EQ(RP::skillLearnRate, -3);
    EXPECT_EQ(RP::threadSleepMin, 0) << "a line with \"==>\" twice is dropped";
}

TEST_F(RemotePropertyTest, TheLaunchModeIsTheOneTheImageSheetsRead) {
    SaveManager::applyRemoteProperties("LAUNCH_MODE==>one_texture");
    EXPECT_EQ(actionkit::QodImageFP::launchMode, "one_texture");
    RP::reset();
    EXPECT_EQ(actionkit::QodImageFP::launchMode, "");
}

TEST_F(RemotePropertyTest, NotFoundOrEmptyChangesNothing) {
    // The second reply has a valid line after the code, yet the code at the start rejects the
    // reply as a whole.
    for (const char* reply : {"QZ0404", "QZ0404\nFORCE_FPS==>150", ""}) {
        SaveManager::applyRemoteProperties(reply);
        EXPECT_EQ(RP::forceFps, 0) << reply;
    }
}

TEST_F(RemotePropertyTest, AKeyNamedTwiceKeepsTheOthers) {
    SaveManager::applyRemoteProperties("FORCE_FPS==>100\nAD_WAIT_FRAME==>30\nFORCE_FPS==>110");
    EXPECT_EQ(RP::forceFps, 110) << "the later line wins";
    EXPECT_EQ(RP::adWaitFrame, 30);
}

TEST_F(RemotePropertyTest, ARemoteAppRootChangesOnlyTheSetting) {
    // One manager is made before the reply and one after it, so the comparison shows that
    // construction takes its addresses from ServerRoots and not from the changed setting.
    SaveManager before;
    SaveManager::applyRemoteProperties("APP_SERVER_API_ROOT==>http://elsewhere.invalid/wp/wp-json/cw/");
    EXPECT_EQ(RP::appServerApiRoot, "http://elsewhere.invalid/wp/wp-json/cw/");
    SaveManager after;
    EXPECT_EQ(after.getFileUrl, before.getFileUrl) << "no address moves to the host a reply names";
    EXPECT_EQ(after.getFileUrl, ServerRoots::appRoot() + "get_file");
    EXPECT_EQ(after.remotePropGetUrl, ServerRoots::webRoot() + "get_remote_prop");
}

TEST(ServerRoots, TheWebRootSitsBesideTheAppRoot) {
    EXPECT_EQ(ServerRoots::webRootFor("http://h:1/wp/wp-json/cw/"), "http://h:1/web/wp-json/cw/");
    // The closing slash may be missing from the input, but the result has it, so endpoint names
    // can be appended directly.
    EXPECT_EQ(ServerRoots::webRootFor("http://h:1/wp/wp-json/cw"), "http://h:1/web/wp-json/cw/");
}

TEST(AccessPass, TheFixedTransformOfTheBase) {
    Identity id;
    id.userId = "4455607";
    id.systemId = 7;
    // The base is the user id less the system id: 4455607 - 7 = 4455600. Its pass is 4455600 / 13
    // = 342738 in whole numbers, plus 8164993, which makes 8507731.
    EXPECT_EQ(id.accessPassBaseLong(), 4455600);
    EXPECT_EQ(SaveManagers::toAccessPassEncrypted(4455600), std::to_string(4455600 / 13 + 8164993));
    EXPECT_EQ(SaveManagers::toAccessPassEncrypted(-26), std::to_string(-2 + 8164993))
        << "truncates toward zero";
    Identity fresh;
    fresh.userId = "official";
    // An id that is no number falls back to kFallbackId. The call also draws systemId, so that
    // field is read only afterwards.
    int64_t base = fresh.accessPassBaseLong();
    EXPECT_GE(fresh.systemId, 0);
    EXPECT_EQ(base, Identity::kFallbackId - fresh.systemId);
    EXPECT_EQ(fresh.accessPassBaseLong(), base) << "drawn once, then kept";
}

}  // namespace
