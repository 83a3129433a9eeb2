/*
 * Ties each configuration key to a parser function and holds the settings those parsers fill. A
 * received value goes to the receiveAction of its key, which points to a remoteparse function, and
 * that function writes one static field of RemoteProperty. The rest of the program reads the
 * fields directly, except that parallelMax() picks between two of them by platform. reset() has to
 * run before the app root and the official pages are read, as they start out empty.
 */
#pragma once
// The remote configuration: settings the server can override at run time,
// each with a built-in default. The values are the keys as the server's
// lines spell them; each value's receiveAction parses its line's value into
// its setting. The settings live in memory only: every run starts from the
// defaults.

#include <cstdint>
#include <string>
#include <vector>

#include "actionkit/QodImageFP.hpp"
#include "framework/VelmoraEnum.hpp"

namespace userdata {

class RemoteProperty : public framework::VelmoraEnum<RemoteProperty> {
public:
    // A new key needs an entry in four places: this declaration, the list below, a parser in
    // remoteparse and a definition at the end of the file.
    static const RemoteProperty APP_SERVER_API_ROOT, SNS_SHARE_URL_IOS, SNS_SHARE_URL_ANDROID,
        AD_REWARD_INTER_SWITCH_BUMBO, AD_REWARD_INTER_SWITCH_BUNSHI, AD_REWARD_INTER_SWITCH_BUNSHI_ANDROID,
        AD_SKIP_BUMBO, AD_SKIP_BUNSHI, AD_WAIT_FRAME, AD_UNIT_ID_INTERSTITIAL_IOS,
        AD_UNIT_ID_INTERSTITIAL_ANDROID, AD_UNIT_ID_REWARD_ITEM_IOS, AD_UNIT_ID_REWARD_ITEM_ANDROID,
        AD_REQUIRE_FLAG, INCREMENTAL_GC_NANOSEC, SKILL_PROPAGATE_RATE, SKILL_LEARN_RATE,
        TARGET_FRAME_RATE_IOS, TARGET_FRAME_RATE_ANDROID, PARALLEL_MAX_IOS, PARALLEL_MAX_ANDROID, LAUNCH_MODE,
        DEEPLINK_TEST_URL, OFFICIAL_WEB_URL, OFFICIAL_TWITTER_URL, OFFICIAL_YOUTUBE_URL, FORCE_FPS,
        THREAD_SLEEP_MIN, TARGET_FRAME_RATE_INF;
    // The list behind values(); a key declared above but left out here would not be visited by a
    // loop over the keys.
    VELMORA_VALUES(RemoteProperty, &APP_SERVER_API_ROOT, &SNS_SHARE_URL_IOS, &SNS_SHARE_URL_ANDROID,
                   &AD_REWARD_INTER_SWITCH_BUMBO, &AD_REWARD_INTER_SWITCH_BUNSHI,
                   &AD_REWARD_INTER_SWITCH_BUNSHI_ANDROID, &AD_SKIP_BUMBO, &AD_SKIP_BUNSHI, &AD_WAIT_FRAME,
                   &AD_UNIT_ID_INTERSTITIAL_IOS, &AD_UNIT_ID_INTERSTITIAL_ANDROID,
                   &AD_UNIT_ID_REWARD_ITEM_IOS, &AD_UNIT_ID_REWARD_ITEM_ANDROID, &AD_REQUIRE_FLAG,
                   &INCREMENTAL_GC_NANOSEC, &SKILL_PROPAGATE_RATE, &SKILL_LEARN_RATE, &TARGET_FRAME_RATE_IOS,
                   &TARGET_FRAME_RATE_ANDROID, &PARALLEL_MAX_IOS, &PARALLEL_MAX_ANDROID, &LAUNCH_MODE,
                   &DEEPLINK_TEST_URL, &OFFICIAL_WEB_URL, &OFFICIAL_TWITTER_URL, &OFFICIAL_YOUTUBE_URL,
                   &FORCE_FPS, &THREAD_SLEEP_MIN, &TARGET_FRAME_RATE_INF)

    // Parses the value text of this key into its setting.
    void (*receiveAction)(const std::string& value);

    // The settings, at their built-in defaults until a reply overrides them.
    static inline std::string appServerApiRoot;  // set from the configured app root on reset()
    // Text settings like this one take the received value unchanged, an empty one included.
    static inline std::string snsShareUrlIos;
    static inline std::string snsShareUrlAndroid;
    // A value that is not an integer sets this back to 4, whatever was stored before.
    static inline int adRewardInterSwitchBumbo = 4;
    // Replaced as a whole by a received value: "1,x,3" makes it {1, 3}.
    static inline std::vector<int> adRewardInterSwitchBunshi{0, 2};
    // Has its own key and parser, so a value for the list above leaves this one unchanged.
    static inline std::vector<int> adRewardInterSwitchBunshiAndroid{0, 1, 2, 3};
    static inline int adSkipBumbo = 4;
    // A value without any integer leaves this list empty, so readers cannot count on an element
    // being there.
    static inline std::vector<int> adSkipBunshi{0, 2, 3};
    // The default 150 stands here, in reset() and in the waitFrame parser; the three have to
    // agree.
    static inline int adWaitFrame = 150;
    // The four ad unit ids are separate settings with separate keys, so replacing one leaves the
    // other three as they are.
    static inline std::string adUnitIdInterStitialIos = "crossword-interstitial-ios";
    static inline std::string adUnitIdInterStitialAndroid = "crossword-interstitial-android";
    static inline std::string adUnitIdRewardItemIos = "crossword-reward-ios";
    static inline std::string adUnitIdRewardItemAndroid = "crossword-reward-android";
    // Kept as text and not parsed, so "0" and "00" are different values to a reader that compares
    // strings.
    static inline std::string adRequireFlag = "0";
    // Unsigned and 64 bits wide: 3000000000, which does not fit a 32-bit int, is kept in full. Bad
    // text leaves the current value.
    static inline uint64_t incrementalGcNanosec = 0;
    // From here on, a received value that is not an integer leaves the int settings unchanged,
    // unlike the ad settings above, which return to their default.
    static inline int skillPropagateRate = 150;
    static inline int skillLearnRate = 150;
    static inline int targetFrameRateIos = 40;
    static inline int targetFrameRateAndroid = 32;
    // Read the two limits through parallelMax(), which chooses the one for the running platform.
    static inline int parallelMaxIos = 20;
    static inline int parallelMaxAndroid = 20;
    // "one_texture" makes every image sheet share the first sheet's texture.
    // Kept by the image sheets, its only readers.
    static inline std::string& launchMode = actionkit::QodImageFP::launchMode;
    static inline std::string deeplinkTestUrl;
    // The three official pages are empty until reset() builds them from the web root or a received
    // line sets them.
    static inline std::string officialWeb;
    static inline std::string officialTwitter;
    static inline std::string officialYouTube;
    static inline int forceFps = 0;
    static inline int threadSleepMin = 0;
    // Not tied to a platform by its parser: it has one key, while the two target rates above have
    // one each.
    static inline int targetFrameRateInf = 120;

    // Every setting back to its built-in default (the app root and the
    // official pages from the configured server roots).
    static void reset();
    // The parallel-start limit of the platform kind.
    static int parallelMax();

private:
    friend framework::VelmoraEnum<RemoteProperty>;
    // Private, so code outside cannot add keys of its own. Being constexpr, it lets a key be
    // initialised at compile time, since it only stores a name and a function address.
    constexpr RemoteProperty(std::string_view name, void (*receive)(const std::string&))
        : VelmoraEnum(name), receiveAction(receive) {}
};

namespace remoteparse {
// Declared ahead of the definitions below, which take their addresses. Every parser has the same
// signature as receiveAction and reports nothing back, so a caller cannot tell a rejected value
// from a stored one.
void appRoot(const std::string&);
void snsIos(const std::string&);
void snsAndroid(const std::string&);
void rewardBumbo(const std::string&);
void rewardBunshi(const std::string&);
void rewardBunshiAndroid(const std::string&);
void skipBumbo(const std::string&);
void skipBunshi(const std::string&);
void waitFrame(const std::string&);
void unitInterIos(const std::string&);
void unitInterAndroid(const std::string&);
void unitRewardIos(const std::string&);
void unitRewardAndroid(const std::string&);
void requireFlag(const std::string&);
// Has its own number parsing because the int helpers used by the other parsers hold only 32 bits.
void gcNanosec(const std::string&);
void skillPropagate(const std::string&);
void skillLearn(const std::string&);
void frameRateIos(const std::string&);
void frameRateAndroid(const std::string&);
void parallelIos(const std::string&);
void parallelAndroid(const std::string&);
void launchMode(const std::string&);
void deeplinkTest(const std::string&);
void officialWeb(const std::string&);
void officialTwitter(const std::string&);
void officialYouTube(const std::string&);
void forceFps(const std::string&);
void threadSleepMin(const std::string&);
void frameRateInf(const std::string&);
}  // namespace remoteparse

// The constant's name is the key in the server's lines, so renaming one would stop its line from
// being matched. The field and the parser can be renamed freely; OFFICIAL_WEB_URL, for example,
// fills officialWeb.
VELMORA_VALUE(RemoteProperty, APP_SERVER_API_ROOT, &remoteparse::appRoot);
VELMORA_VALUE(RemoteProperty, SNS_SHARE_URL_IOS, &remoteparse::snsIos);
VELMORA_VALUE(RemoteProperty, SNS_SHARE_URL_ANDROID, &remoteparse::snsAndroid);
VELMORA_VALUE(RemoteProperty, AD_REWARD_INTER_SWITCH_BUMBO, &remoteparse::rewardBumbo);
// All parsers share one signature, so the compiler accepts a key paired with the wrong one. Check
// the pairing by eye, above all between this key and its Android counterpart.
VELMORA_VALUE(RemoteProperty, AD_REWARD_INTER_SWITCH_BUNSHI, &remoteparse::rewardBunshi);
VELMORA_VALUE(RemoteProperty, AD_REWARD_INTER_SWITCH_BUNSHI_ANDROID, &remoteparse::rewardBunshiAndroid);
VELMORA_VALUE(RemoteProperty, AD_SKIP_BUMBO, &remoteparse::skipBumbo);
VELMORA_VALUE(RemoteProperty, AD_SKIP_BUNSHI, &remoteparse::skipBunshi);
VELMORA_VALUE(RemoteProperty, AD_WAIT_FRAME, &remoteparse::waitFrame);
VELMORA_VALUE(RemoteProperty, AD_UNIT_ID_INTERSTITIAL_IOS, &remoteparse::unitInterIos);
VELMORA_VALUE(RemoteProperty, AD_UNIT_ID_INTERSTITIAL_ANDROID, &remoteparse::unitInterAndroid);
VELMORA_VALUE(RemoteProperty, AD_UNIT_ID_REWARD_ITEM_IOS, &remoteparse::unitRewardIos);
VELMORA_VALUE(RemoteProperty, AD_UNIT_ID_REWARD_ITEM_ANDROID, &remoteparse::unitRewardAndroid);
VELMORA_VALUE(RemoteProperty, AD_REQUIRE_FLAG, &remoteparse::requireFlag);
VELMORA_VALUE(RemoteProperty, INCREMENTAL_GC_NANOSEC, &remoteparse::gcNanosec);
VELMORA_VALUE(RemoteProperty, SKILL_PROPAGATE_RATE, &remoteparse::skillPropagate);
VELMORA_VALUE(RemoteProperty, SKILL_LEARN_RATE, &remoteparse::skillLearn);
VELMORA_VALUE(RemoteProperty, TARGET_FRAME_RATE_IOS, &remoteparse::frameRateIos);
VELMORA_VALUE(RemoteProperty, TARGET_FRAME_RATE_ANDROID, &remoteparse::frameRateAndroid);
VELMORA_VALUE(RemoteProperty, PARALLEL_MAX_IOS, &remoteparse::parallelIos);
VELMORA_VALUE(RemoteProperty, PARALLEL_MAX_ANDROID, &remoteparse::parallelAndroid);
// The parser of this key changes a string owned by actionkit::QodImageFP, not one stored in this
// class.
VELMORA_VALUE(RemoteProperty, LAUNCH_MODE, &remoteparse::launchMode);
VELMORA_VALUE(RemoteProperty, DEEPLINK_TEST_URL, &remoteparse::deeplinkTest);
VELMORA_VALUE(RemoteProperty, OFFICIAL_WEB_URL, &remoteparse::officialWeb);
VELMORA_VALUE(RemoteProperty, OFFICIAL_TWITTER_URL, &remoteparse::officialTwitter);
VELMORA_VALUE(RemoteProperty, OFFICIAL_YOUTUBE_URL, &remoteparse::officialYouTube);
VELMORA_VALUE(RemoteProperty, FORCE_FPS, &remoteparse::forceFps);
VELMORA_VALUE(RemoteProperty, THREAD_SLEEP_MIN, &remoteparse::threadSleepMin);
VELMORA_VALUE(RemoteProperty, TARGET_FRAME_RATE_INF, &remoteparse::frameRateInf);

}  // namespace userdata
