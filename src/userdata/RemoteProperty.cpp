/*
 * Holds the default values of the remote settings and the parsers that overwrite them from
 * received text. reset() writes every setting, while each remoteparse function writes exactly one
 * and is reached through the receiveAction of its key. Texts are stored as received; numbers
 * follow one of two rules for bad input, either returning to a default (orDefault) or keeping the
 * current value (ifValid). Lists are replaced as a whole.
 */
#include "userdata/RemoteProperty.hpp"

#include <charconv>

#include "framework/Const.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "framework/TamvoksText.hpp"
#include "userdata/ServerRoots.hpp"

namespace userdata {

namespace T = framework::Tamvoks;

namespace {
// "integer or default": the value when it is an integer, else the default.
int orDefault(const std::string& v, int fallback) {
    return T::isInteger(v) ? T::toInt(v) : fallback;
}
// "integer if valid": the value when it is an integer, else the current one.
void ifValid(const std::string& v, int& field) {
    if (T::isInteger(v)) field = T::toInt(v);
}
// Pieces are trimmed and those that are not integers are dropped: "0, 2,x" gives {0, 2}. A text
// without any integer gives an empty list, not the default one.
std::vector<int> intList(const std::string& v) {
    std::vector<int> out;
    for (auto& part : T::split(v, ","))
        if (T::isInteger(T::trim(part))) out.push_back(T::toInt(T::trim(part)));
    return out;
}
// No separator is put between the two, so the web root has to end in a slash.
std::string officialPage(const char* page) {
    std::string root = ServerRoots::webRoot();
    return root + "official/" + page;
}
}  // namespace

// These values repeat the initialisers in the class, so a changed default has to be changed in
// both places. The app root and the three official pages have no initial text there and get their
// first value here or from a received line.
void RemoteProperty::reset() {
    appServerApiRoot = ServerRoots::appRoot();
    snsShareUrlIos.clear();
    snsShareUrlAndroid.clear();
    adRewardInterSwitchBumbo = 4;
    adRewardInterSwitchBunshi = {0, 2};
    adRewardInterSwitchBunshiAndroid = {0, 1, 2, 3};
    adSkipBumbo = 4;
    adSkipBunshi = {0, 2, 3};
    adWaitFrame = 150;
    adUnitIdInterStitialIos = "crossword-interstitial-ios";
    adUnitIdInterStitialAndroid = "crossword-interstitial-android";
    adUnitIdRewardItemIos = "crossword-reward-ios";
    adUnitIdRewardItemAndroid = "crossword-reward-android";
    adRequireFlag = "0";
    incrementalGcNanosec = 0;
    skillPropagateRate = 150;
    skillLearnRate = 150;
    targetFrameRateIos = 40;
    targetFrameRateAndroid = 32;
    parallelMaxIos = 20;
    parallelMaxAndroid = 20;
    // launchMode is a reference, so this empties the string that the image sheets read.
    launchMode.clear();
    deeplinkTestUrl.clear();
    officialWeb = officialPage("contact");
    officialTwitter = officialPage("social");
    officialYouTube = officialPage("videos");
    forceFps = 0;
    threadSleepMin = 0;
    targetFrameRateInf = 120;
}

// Any platform other than IOS gets the Android limit.
int RemoteProperty::parallelMax() {
    return framework::Const::osType() == &framework::OsType::IOS ? parallelMaxIos : parallelMaxAndroid;
}

namespace remoteparse {
void appRoot(const std::string& v) {
    RemoteProperty::appServerApiRoot = v;
}
void snsIos(const std::string& v) {
    RemoteProperty::snsShareUrlIos = v;
}
void snsAndroid(const std::string& v) {
    RemoteProperty::snsShareUrlAndroid = v;
}
// The fallback 4 is the same default as in reset(): after a valid "7", a later "x" brings back 4
// and does not keep 7.
void rewardBumbo(const std::string& v) {
    RemoteProperty::adRewardInterSwitchBumbo = orDefault(v, 4);
}
// The received list replaces the old one and is not merged with it.
void rewardBunshi(const std::string& v) {
    RemoteProperty::adRewardInterSwitchBunshi = intList(v);
}
void rewardBunshiAndroid(const std::string& v) {
    RemoteProperty::adRewardInterSwitchBunshiAndroid = intList(v);
}
void skipBumbo(const std::string& v) {
    RemoteProperty::adSkipBumbo = orDefault(v, 4);
}
void skipBunshi(const std::string& v) {
    RemoteProperty::adSkipBunshi = intList(v);
}
// The fallback has to stay equal to the 150 in reset(), or a bad value would lead to a different
// default.
void waitFrame(const std::string& v) {
    RemoteProperty::adWaitFrame = orDefault(v, 150);
}
void unitInterIos(const std::string& v) {
    RemoteProperty::adUnitIdInterStitialIos = v;
}
void unitInterAndroid(const std::string& v) {
    RemoteProperty::adUnitIdInterStitialAndroid = v;
}
void unitRewardIos(const std::string& v) {
    RemoteProperty::adUnitIdRewardItemIos = v;
}
void unitRewardAndroid(const std::string& v) {
    RemoteProperty::adUnitIdRewardItemAndroid = v;
}
void requireFlag(const std::string& v) {
    RemoteProperty::adRequireFlag = v;
}
// Text that is empty, signed or too large leaves the setting as it was.
void gcNanosec(const std::string& v) {
    // Stored only when it is a decimal unsigned 64-bit integer.
    uint64_t n = 0;
    std::string t = T::trim(v);
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    // from_chars reports an overflow through ec: "18446744073709551615" is stored, while
    // "18446744073709551616" is one too large and is ignored.
    if (ec == std::errc() && end == t.data() + t.size()) RemoteProperty::incrementalGcNanosec = n;
}
// Bad text keeps the current value here: after "200", a later "x" leaves 200 and does not return
// to 150.
void skillPropagate(const std::string& v) {
    ifValid(v, RemoteProperty::skillPropagateRate);
}
void skillLearn(const std::string& v) {
    ifValid(v, RemoteProperty::skillLearnRate);
}
void frameRateIos(const std::string& v) {
    ifValid(v, RemoteProperty::targetFrameRateIos);
}
void frameRateAndroid(const std::string& v) {
    ifValid(v, RemoteProperty::targetFrameRateAndroid);
}
void parallelIos(const std::string& v) {
    ifValid(v, RemoteProperty::parallelMaxIos);
}
void parallelAndroid(const std::string& v) {
    ifValid(v, RemoteProperty::parallelMaxAndroid);
}
// Writes through the reference in RemoteProperty, so the image sheets see the new mode without a
// further step.
void launchMode(const std::string& v) {
    RemoteProperty::launchMode = v;
}
void deeplinkTest(const std::string& v) {
    RemoteProperty::deeplinkTestUrl = v;
}
void officialWeb(const std::string& v) {
    RemoteProperty::officialWeb = v;
}
void officialTwitter(const std::string& v) {
    RemoteProperty::officialTwitter = v;
}
void officialYouTube(const std::string& v) {
    RemoteProperty::officialYouTube = v;
}
void forceFps(const std::string& v) {
    ifValid(v, RemoteProperty::forceFps);
}
void threadSleepMin(const std::string& v) {
    ifValid(v, RemoteProperty::threadSleepMin);
}
void frameRateInf(const std::string& v) {
    ifValid(v, RemoteProperty::targetFrameRateInf);
}
}  // namespace remoteparse

}  // namespace userdata
