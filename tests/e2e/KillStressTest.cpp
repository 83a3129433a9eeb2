// The app killed with SIGKILL at seeded random moments of scripted plays, on
// one data directory and one server: after every kill the device record still
// reads, no unreadable copy of it was kept, and no clear that had reached the
// device or the server is gone again. Outside CTest; scripts/stress-kill runs
// it (CROSSWORD_KILLS kills, CROSSWORD_KILL_SEED repeats a run's moments).

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <iostream>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "AppProcess.hpp"
#include "AppWithServer.hpp"
#include "DeviceRecord.hpp"
#include "PlayScripts.hpp"
#include "framework/Json.hpp"
#include "platform/crypto/TextCipher.hpp"
#include "platform/services/SqliteSettings.hpp"
#include "userdata/AppConfiguration.hpp"
#include "userdata/Identity.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using Clears = std::set<std::string>;
using userdata::SaveManager;

// ---- the plays

// A word typed into the grid: one of its cells, and whether it is that cell's column word.
struct Word {
    int x, y;
    bool column;
    const char* romaji;
};

// Words that fill every open cell of the official stages 02 to 10 (01 is PlayScripts' own).
const std::vector<std::vector<Word>> kStageWords = {
    {{4, 2, true, "o-sutoraria"},
     {1, 8, true, "irann"},
     {6, 1, true, "supeinn"},
     {6, 6, true, "amerika"},
     {2, 4, false, "pakisutann"}},
    {{2, 7, false, "kenia"},
     {0, 4, false, "aruzennchinn"},
     {2, 9, false, "inndo"},
     {0, 2, false, "betonamu"},
     {0, 4, true, "arujeria"}},
    {{1, 1, true, "igirisu"},
     {1, 9, false, "arujeria"},
     {3, 6, false, "ejiputo"},
     {2, 8, true, "peru-"},
     {1, 4, false, "supeinn"},
     {6, 3, true, "o-sutoraria"}},
    {{2, 7, false, "firipinn"},
     {2, 3, false, "betonamu"},
     {1, 1, false, "burajiru"},
     {1, 9, false, "konngo"},
     {3, 0, true, "ejiputo"}},
    {{2, 5, false, "orannda"}, {1, 7, true, "betonamu"}, {1, 7, false, "berugi-"}},
    {{4, 3, true, "porutogaru"},
     {2, 0, true, "pakisutann"},
     {6, 5, true, "konngo"},
     {0, 2, false, "suisu"},
     {1, 4, false, "monngoru"}},
    {{2, 5, false, "chuugoku"}, {6, 2, true, "kannkoku"}},
    {{3, 4, false, "mekishiko"},
     {0, 7, true, "furannsu"},
     {0, 7, false, "firipinn"},
     {4, 6, false, "tai"},
     {0, 10, false, "suisu"},
     {6, 2, true, "toruko"}},
    {{2, 6, false, "irann"},
     {0, 3, false, "kannbojia"},
     {4, 7, false, "chiri"},
     {0, 1, false, "mekishiko"},
     {0, 7, false, "nihonn"}},
};
constexpr int kStages = 10;

std::string stageId(int n) {
    return std::string("official_country.") + (n < 10 ? "0" : "") + std::to_string(n);
}

std::string tap(double x, double y) {
    return "tap " + std::to_string(std::lround(x)) + " " + std::to_string(std::lround(y)) + "\n";
}

// From the stage select, stage n played to its clear menu, ending the moment it shows.
std::string solveStage(int n) {
    // The icons stand five to a row, 120 px apart.
    std::string s = tap(90 + 120 * ((n - 1) % 5), 161 + 120 * ((n - 1) / 5)) + "wait 2\n";
    if (n == 1) return s + e2e::solveStage01();
    s += "tap goButton\n"
         "waitfor MenuButton 120\n"
         "wait 30\n";
    for (const Word& w : kStageWords.at(n - 2)) {
        // On screen the cells are 40.96 px apart, cell (0, 0) centred at (56.64, 44.72); the row
        // and column word fields follow the selected cell.
        s += tap(56.64 + 40.96 * w.x, 44.72 + 40.96 * w.y) + "wait 3\n" + tap(745, w.column ? 300 : 235) +
             "type " + w.romaji + "\nkey return\n";
    }
    return s + "waitfor ShareButton 300\n";
}

// ---- the records

using e2e::readRecord;

Clears clearsOf(const userdata::User& user) {
    return {user.appHistory.clearedStageIds.begin(), user.appHistory.clearedStageIds.end()};
}

// When the record's best play of stage n was cleared, "yyyyMMddHHmmss"; "" for none.
std::string clearedAt(const userdata::User& user, int n) {
    const auto& best = user.appHistory.resumeBestTimeDatas;
    const auto play = best.containsKey(stageId(n)) ? best.get(stageId(n)) : nullptr;
    return play ? play->clearedYmd : "";
}

Clears minus(const Clears& a, const Clears& b) {
    Clears out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
    return out;
}

std::string listed(const Clears& clears) {
    std::string s;
    for (const auto& c : clears) s += (s.empty() ? "" : " ") + c;
    return s.empty() ? "none" : s;
}

// ---- a run that may be killed

// One start of the app, read to its end on a thread of its own so this thread can kill it.
class AppStart {
public:
    explicit AppStart(const std::vector<std::string>& args) {
        const e2e::Running app = e2e::startApp(args);
        if (app.pid < 0) throw std::runtime_error("the app could not be started");
        // Opened before anything can reap the child, so a kill never reaches a later process with its id.
        pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, app.pid, 0));
        if (pidfd_ < 0) {
            ::kill(app.pid, SIGKILL);
            e2e::finishApp(app);
            throw std::runtime_error("killing the app needs pidfd_open (Linux 5.3)");
        }
        started = Clock::now();
        outcome_ = std::async(std::launch::async, [app] { return e2e::finishApp(app); });
    }
    ~AppStart() {
        kill();
        if (outcome_.valid()) outcome_.wait();
        close(pidfd_);
    }
    // True once the app has ended by itself, waiting at most until `by`.
    bool endedBy(Clock::time_point by) { return outcome_.wait_until(by) == std::future_status::ready; }
    void kill() { syscall(SYS_pidfd_send_signal, pidfd_, SIGKILL, nullptr, 0); }
    e2e::Outcome outcome() { return outcome_.get(); }

    Clock::time_point started;

private:
    std::future<e2e::Outcome> outcome_;
    int pidfd_ = -1;
};

// ---- the test

// Where a kill falls: anywhere in the play up to the end of the clear's save,
// or within kSaveSpan of the run's first save (the title's) or the clear's save
// reaching the server, a span that holds the rest of that save: its other
// requests, then the device save.
enum class Moment { Anywhere, AfterFirstSave, AfterClearSave };
constexpr milliseconds kSaveSpan{600};

const char* nameOf(Moment m) {
    switch (m) {
        case Moment::Anywhere:
            return "anywhere";
        case Moment::AfterFirstSave:
            return "after the first save";
        case Moment::AfterClearSave:
            return "after the clear's save";
    }
    return "";
}

class KillStressTest : public e2e::AppWithServer {
protected:
    std::vector<std::string> appArgs(const fs::path& script) const {
        return {"--headless", "--lang", "ja",       "--server",     serverUrl(),
                "--data-dir", data(),   "--script", script.string()};
    }
    std::string data() const { return (dir / "data").string(); }

    struct Device {
        std::shared_ptr<userdata::User> user;
        bool unreadableCopy = false;
    };
    // The device record as the app's own store gives it; the app is not running.
    Device readDevice() const {
        platform::SqliteSettings settings{fs::path(data())};
        // The first kept copy takes suffix 1.
        return {readRecord(settings.getString(SaveManager::USER_DATA_SAVE_KEY)),
                settings.has(std::string(SaveManager::USER_DATA_BACKUP_KEY_PREFIX) + "1")};
    }
    // The server's copy of the record, loaded as the app loads it.
    std::shared_ptr<userdata::User> readServer(const std::string& id, const std::string& pw) const {
        httplib::Client client("127.0.0.1", port);
        auto reply = client.Post("/wp/wp-json/cw/load_user_data", httplib::Params{{"id", id}, {"pw", pw}});
        return reply && reply->status == 200 ? readRecord(reply->body) : nullptr;
    }

    // Saves of the record received since the last clearHooks().
    long savesReceived() const {
        const auto endpoints = api->receivedEndpoints();
        return std::count(endpoints.begin(), endpoints.end(), "save_user_data");
    }
    // Waits while the run goes on until a save has reached the server; false when none did.
    bool waitForFirstSave(AppStart& run) const {
        while (savesReceived() == 0 && !run.endedBy(Clock::now() + milliseconds(1))) {
        }
        return savesReceived() > 0;
    }
    // Waits while the run goes on until a record holding a clear of stage n
    // stamped later than `before` has reached the server; false when none did.
    bool waitForClearSave(AppStart& run, int n, const std::string& before) const {
        auto arrived = [&] {
            for (const auto& r : api->received())
                if (auto cipher = r.field("savedata"); r.endpoint == "save_user_data" && cipher)
                    if (auto record = readRecord(*cipher); record && clearedAt(*record, n) > before)
                        return true;
            return false;
        };
        for (long seen = 0;;) {
            // Only a new save can hold it.
            if (const long saves = savesReceived(); saves != seen) {
                seen = saves;
                if (arrived()) return true;
            }
            if (run.endedBy(Clock::now() + milliseconds(1))) return arrived();
        }
    }
};

TEST_F(KillStressTest, EveryKillLeavesARecordThatReadsAndKeepsEverySavedClear) {
    const char* killsText = std::getenv("CROSSWORD_KILLS");
    const long kills = killsText && *killsText ? std::max(1L, std::strtol(killsText, nullptr, 10)) : 200;
    const char* seedText = std::getenv("CROSSWORD_KILL_SEED");
    const uint64_t seed =
        seedText && *seedText ? std::strtoull(seedText, nullptr, 10) : uint64_t{std::random_device{}()};
    std::cout << "kill stress: " << kills << " kills, seed " << seed << std::endl;
    RecordProperty("seed", std::to_string(seed));
    std::mt19937_64 random(seed);

    auto first = e2e::runApp(appArgs(writeScript("first.txt", e2e::newPlayerToMainMenu())));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    auto start = readDevice();
    ASSERT_TRUE(start.user) << "the record is on the device past the tutorial";
    const std::string id = start.user->identity.userId;
    const std::string pw =
        userdata::SaveManagers::toAccessPassEncrypted(start.user->identity.accessPassBaseLong());

    // From the start to the main menu, closing the suspended game that a kill
    // in the middle of a play leaves behind.
    auto toMainMenu = [](const userdata::User& device) {
        return std::string(device.appHistory.backupResume ? "waitfor backupResumeDialog 1200\n"
                                                            "wait 10\n"
                                                            "tap CloseButton\n"
                                                          : "") +
               e2e::returningPlayerToMainMenu();
    };
    auto playScript = [&](const userdata::User& device, int stage) {
        return writeScript("play.txt", toMainMenu(device) + e2e::mainMenuToCategoryList() +
                                           e2e::categoryListToStageSelect() + solveStage(stage));
    };

    // A play of stage 01, unkilled, measures the span the kills fall in.
    milliseconds span{};
    {
        api->clearHooks();
        AppStart run(appArgs(playScript(*start.user, 1)));
        ASSERT_TRUE(waitForClearSave(run, 1, ""));
        span = std::chrono::duration_cast<milliseconds>(Clock::now() - run.started) + kSaveSpan;
        auto o = run.outcome();
        ASSERT_EQ(o.exitCode, 0) << o.err;
    }
    std::shared_ptr<userdata::User> device = readDevice().user, server = readServer(id, pw);
    ASSERT_TRUE(device && server);
    Clears onDevice = clearsOf(*device), onServer = clearsOf(*server);
    ASSERT_TRUE(onDevice.count(stageId(1)) && onServer.count(stageId(1))) << "stage 01 is cleared everywhere";
    Clears saved = onDevice;
    saved.insert(onServer.begin(), onServer.end());
    std::cout << "kills fall within " << span.count() << " ms of the start" << std::endl;

    long killed = 0, endedByThemselves = 0, readTheRecord = 0, serverAhead = 0, losses = 0;
    for (long attempt = 0; killed < kills && attempt < 2 * kills; ++attempt) {
        int stage = 1;
        while (stage <= kStages && onDevice.count(stageId(stage))) ++stage;
        if (stage > kStages) stage = 1;  // all cleared: the shortest stage again
        const fs::path script = playScript(*device, stage);

        const uint64_t draw = random();
        // Kills after the clear's save cost a whole play each, so they are the fewest.
        const Moment moment = draw % 8 < 3    ? Moment::AfterFirstSave
                              : draw % 8 == 3 ? Moment::AfterClearSave
                                              : Moment::Anywhere;
        const auto after = milliseconds(static_cast<long>(
            random() % static_cast<uint64_t>((moment == Moment::Anywhere ? span : kSaveSpan).count())));
        bool anchorSeen = true;
        milliseconds at{};
        e2e::Outcome o;
        {
            // The record of requests holds this run's only.
            api->clearHooks();
            // Plays are seconds apart, so this run's clear is stamped later than any before it.
            const std::string clearedBefore = clearedAt(*device, stage);
            AppStart run(appArgs(script));
            if (moment == Moment::AfterFirstSave) anchorSeen = waitForFirstSave(run);
            if (moment == Moment::AfterClearSave) anchorSeen = waitForClearSave(run, stage, clearedBefore);
            const auto from = moment == Moment::Anywhere ? run.started : Clock::now();
            if (!run.endedBy(from + after)) run.kill();
            at = std::chrono::duration_cast<milliseconds>(from + after - run.started);
            o = run.outcome();
        }
        const bool wasKilled = o.exitCode == 128 + SIGKILL;
        killed += wasKilled;
        endedByThemselves += !wasKilled;
        // The record each save of this run carried: the app sends the record it read.
        std::vector<std::shared_ptr<userdata::User>> sent;
        for (const auto& r : api->received())
            if (auto cipher = r.field("savedata"); r.endpoint == "save_user_data" && cipher)
                sent.push_back(readRecord(*cipher));

        std::ostringstream where;
        where << "kill " << killed << " (seed " << seed << ", attempt " << attempt + 1 << ", stage " << stage
              << ", " << nameOf(moment) << ", " << at.count() << " ms after the start)";
        EXPECT_TRUE(anchorSeen) << where.str() << ": the save to kill after never reached the server";
        if (!wasKilled) {
            EXPECT_EQ(o.exitCode, 0) << where.str() << ": the play failed: " << o.err;
        }
        for (const auto& record : sent) {
            if (!record) {
                ADD_FAILURE() << where.str() << ": a record sent to the server does not read";
                continue;
            }
            const Clears missing = minus(onDevice, clearsOf(*record));
            EXPECT_TRUE(missing.empty()) << where.str() << ": the app started without " << listed(missing);
        }
        readTheRecord += !sent.empty();

        auto onDisk = readDevice();
        EXPECT_FALSE(onDisk.unreadableCopy) << where.str() << ": an unreadable record was kept aside";
        if (!onDisk.user) {
            ADD_FAILURE() << where.str() << ": the device record does not read";
            break;
        }
        device = onDisk.user;
        server = readServer(id, pw);
        if (!server) {
            ADD_FAILURE() << where.str() << ": the server's copy does not read";
            break;
        }
        const Clears d = clearsOf(*device), s = clearsOf(*server);
        Clears both = d;
        both.insert(s.begin(), s.end());
        const Clears lostOnDevice = minus(onDevice, d), lostOnServer = minus(onServer, s),
                     lostEverywhere = minus(saved, both);
        if (!lostOnDevice.empty())
            ADD_FAILURE() << where.str() << ": the device lost " << listed(lostOnDevice);
        if (!lostOnServer.empty())
            ADD_FAILURE() << where.str() << ": the server lost " << listed(lostOnServer);
        if (!lostEverywhere.empty())
            ADD_FAILURE() << where.str()
                          << ": gone from the device and the server: " << listed(lostEverywhere);
        losses += !lostOnDevice.empty() || !lostOnServer.empty() || !lostEverywhere.empty();
        serverAhead += !minus(s, d).empty();

        std::cout << where.str() << ": " << (wasKilled ? "killed" : "ended by itself")
                  << (sent.empty() ? "" : ", the record read and saved") << "; clears on the device "
                  << d.size() << ", on the server " << s.size()
                  << (device->appHistory.backupResume ? ", a suspended game" : "") << std::endl;
        // A loss is reported once; later checks start from what is there now.
        onDevice = d;
        onServer = s;
        saved = both;
    }

    // The app itself shows the device's clears in the stage select.
    const std::string shown = "expect clearCount <size=70%>クリア</size><br>" +
                              std::to_string(onDevice.size()) + "/" + std::to_string(kStages) + "\n";
    auto last =
        e2e::runApp(appArgs(writeScript("last.txt", toMainMenu(*device) + e2e::mainMenuToCategoryList() +
                                                        e2e::categoryListToStageSelect() + shown)));
    EXPECT_EQ(last.exitCode, 0) << "the app reads the record it left: " << last.err;

    std::cout << "kill stress (seed " << seed << "): " << killed << " kills, " << endedByThemselves
              << " plays ended by themselves, " << readTheRecord << " restarts read the record and saved it, "
              << saved.size() << " clears saved (" << listed(saved) << "), " << serverAhead
              << " checks with the server ahead of the device, " << losses << " checks with a loss"
              << std::endl;
    EXPECT_EQ(killed, kills);
}

}  // namespace
