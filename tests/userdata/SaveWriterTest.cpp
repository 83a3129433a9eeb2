// The saves' thread: the order of its jobs, a waiting device save replaced by
// a newer one, failures reported on the ticket, and nothing lost at the end.

#include <gtest/gtest.h>

#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "platform/crypto/TextCipher.hpp"
#include "platform/services/StoredSettings.hpp"
#include "userdata/Friend.hpp"
#include "userdata/SaveWriter.hpp"
#include "userdata/User.hpp"

using userdata::SaveWriter;
using userdata::User;

namespace {

// Tests the single thread on which SaveWriter runs its jobs, with a store that logs each written
// key and a Gate that parks the thread while more jobs queue up. A typical test blocks the writer,
// asks for saves, opens the gate, waits for the writer to go idle or end, and then checks the
// tickets, the log and the deciphered record. Record and summary texts are enciphered and read
// back with the one password below.
constexpr const char* kPassword = "test-password";

// Records every write in order; refuses writes on request.
class LoggingSettings : public platform::StoredSettings {
public:
    // Returns a copy made under the lock, because the writer's thread may be adding to the log.
    std::vector<std::string> writes() const {
        std::lock_guard lock(mutex_);
        return log_;
    }
    // Not covered by the mutex, so tests change it only before the first job or after waitIdle.
    bool refuse = false;

protected:
    std::optional<std::string> load(const std::string& key) const override {
        std::lock_guard lock(mutex_);
        auto it = values_.find(key);
        return it == values_.end() ? std::nullopt : std::optional(it->second);
    }
    void store(const std::string& key, const std::string& value) override {
        std::lock_guard lock(mutex_);
        // Thrown before the map and the log are touched, so a refused write leaves no trace in
        // either.
        if (refuse) throw platform::SettingsError("disk full");
        values_[key] = value;
        log_.push_back(key);
    }
    // Logged like a write, leaving an empty text under the key. It must not take the lock itself,
    // since store does and the mutex is not recursive.
    void erase(const std::string& key) override { store(key, ""); }
    void eraseAll() override {}

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> values_;
    std::vector<std::string> log_;
};

std::shared_ptr<User> record(const std::string& id) {
    auto u = std::make_shared<User>();
    u->identity.userId = id;
    // The write hooks run before the copy is taken, so the copy given to the writer already holds
    // what they set.
    framework::JsonIO::runWriteHooks(*u);
    return u->writableCopy();
}

// Reads a save back the whole way, from cipher to JSON to User; the id tells which of several
// saves was written last.
std::string storedId(const platform::StoredSettings& s, const std::string& key) {
    User read;
    framework::fromJsonOverwrite(platform::TextCipher::decrypt(s.getString(key), kPassword), read);
    return read.identity.userId;
}

// Holds the writer's thread in a job of its own until released.
struct Gate {
    std::promise<void> open;
    // Built from open, which therefore has to be declared before it.
    std::shared_future<void> opened = open.get_future().share();
    SaveWriter::TicketPtr block(SaveWriter& w) {
        std::promise<void> entered;
        auto inside = entered.get_future();
        auto t = w.run([this, &entered] {
            entered.set_value();
            opened.wait();
        });
        // Returns only once the thread is inside the job, so anything queued afterwards is sure to
        // be waiting.
        inside.wait();
        return t;
    }
};

TEST(SaveWriter, AWaitingDeviceSaveIsReplacedByANewerOneInItsPlace) {
    LoggingSettings settings;
    SaveWriter writer;
    Gate gate;
    gate.block(writer);
    auto first = writer.storeRecord(record("first"), &settings, "USER_DATA", kPassword);
    auto other = writer.run([&settings] { settings.setString("TIPS_INDEX", "Tips02"); });
    // Takes over the place of the first save, ahead of the TIPS_INDEX job. The first ticket then
    // succeeds along with this one, although its own record is never written.
    auto second = writer.storeRecord(record("second"), &settings, "USER_DATA", kPassword);
    EXPECT_FALSE(first->done());
    gate.open.set_value();
    writer.waitIdle();

    for (const auto& t : {first, other, second}) {
        ASSERT_TRUE(t->done());
        EXPECT_TRUE(t->result().ok) << t->result().error;
    }
    EXPECT_EQ(settings.writes(), (std::vector<std::string>{"USER_DATA", "TIPS_INDEX"}))
        << "one device write, where the first was asked for";
    EXPECT_EQ(storedId(settings, "USER_DATA"), "second");

    // A device save asked for while one runs waits for it: both are written.
    Gate again;
    // A new gate is needed because a promise can be fulfilled only once.
    again.block(writer);
    auto third = writer.storeRecord(record("third"), &settings, "USER_DATA", kPassword);
    again.open.set_value();
    writer.waitIdle();
    EXPECT_EQ(storedId(settings, "USER_DATA"), "third");
}

TEST(SaveWriter, AFailureIsReportedOnItsTicketAndTheNextJobStillRuns) {
    LoggingSettings settings;
    SaveWriter writer;
    settings.refuse = true;
    // The store's exception is caught on the writer's thread and its text ends up in the ticket,
    // so the thread lives on for the next job.
    auto refused = writer.storeRecord(record("a"), &settings, "USER_DATA", kPassword);
    writer.waitIdle();
    ASSERT_TRUE(refused->done());
    EXPECT_FALSE(refused->result().ok);
    EXPECT_NE(refused->result().error.find("disk full"), std::string::npos);

    settings.refuse = false;
    auto stored = writer.storeRecord(record("b"), &settings, "USER_DATA", kPassword);
    writer.waitIdle();
    EXPECT_TRUE(stored->result().ok);
    EXPECT_EQ(storedId(settings, "USER_DATA"), "b");
}

TEST(SaveWriter, TheServerTextsAreTheRecordAndTheSummaryEnciphered) {
    SaveWriter writer;
    auto summary = std::make_shared<userdata::Friend>();
    summary->comment = "hello";
    framework::JsonIO::runWriteHooks(*summary);
    // No store is involved: both enciphered texts come back in the ticket's result.
    auto texts = writer.encipherForServer(record("42"), summary, kPassword);
    writer.waitIdle();
    ASSERT_TRUE(texts->result().ok);
    User read;
    framework::fromJsonOverwrite(platform::TextCipher::decrypt(texts->result().recordCipher, kPassword),
                                 read);
    EXPECT_EQ(read.identity.userId, "42");
    EXPECT_EQ(platform::TextCipher::decrypt(texts->result().friendCipher, kPassword),
              framework::toJson(*summary));
}

TEST(SaveWriter, EndingFinishesEverySaveAskedForAndADroppedOneWritesNothing) {
    LoggingSettings settings;
    SaveWriter::TicketPtr kept, dropped;
    {
        Gate gate;  // outlives the writer, whose thread waits on it
        SaveWriter writer;
        gate.block(writer);
        dropped = writer.storeRecord(record("dropped"), &settings, "USER_DATA", kPassword);
        // The gate keeps the first save waiting, so there is something to drop. Its ticket is
        // finished as failed, unlike that of a replaced save, which reports success.
        writer.dropWaitingDeviceSave();
        kept = writer.storeRecord(record("kept"), &settings, "USER_DATA", kPassword);
        // Must come before the end of the block: the writer's destructor finishes the queued jobs
        // and would otherwise wait on the closed gate for ever.
        gate.open.set_value();
    }
    // There is no waitIdle here, so finished tickets prove that ending the writer is enough.
    ASSERT_TRUE(dropped->done());
    EXPECT_FALSE(dropped->result().ok);
    ASSERT_TRUE(kept->done());
    EXPECT_TRUE(kept->result().ok);
    EXPECT_EQ(settings.writes(), (std::vector<std::string>{"USER_DATA"}));
    EXPECT_EQ(storedId(settings, "USER_DATA"), "kept");
}

}  // namespace
