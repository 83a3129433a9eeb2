#pragma once
// The heavy half of the saves, on one thread of its own, so a save never
// stalls a frame: a prepared copy of the record (User::writableCopy) is
// written as JSON, enciphered and, for the device, stored. Jobs run one at a
// time in the order they were asked for. A device save that is still waiting
// when a newer one comes is replaced by it and keeps its place: the newer
// copy holds everything the older one did, and the editor saves on every
// keystroke.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {
class StoredSettings;
}

namespace userdata {

class Friend;
class User;

class SaveWriter {
public:
    struct Result {
        bool ok = false;
        // Why a job failed; never holds the record.
        std::string error;
        // A server save's cipher texts.
        std::string recordCipher, friendCipher;
    };
    // How one asked-for job went; read result() once done() holds.
    class Ticket {
    public:
        bool done() const { return done_.load(std::memory_order_acquire); }
        const Result& result() const { return result_; }

    private:
        friend class SaveWriter;
        std::atomic<bool> done_{false};
        Result result_;
    };
    using TicketPtr = std::shared_ptr<const Ticket>;

    SaveWriter() = default;
    // Finishes every job asked for, so a quitting app loses no save.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // The device save: the copy's JSON enciphered with the password and
    // stored under the key.
    TicketPtr storeRecord(std::shared_ptr<User> copy, platform::StoredSettings* settings, std::string key,
                          std::string password);
    // A server save's texts: the copy's and the summary's JSON, enciphered.
    TicketPtr encipherForServer(std::shared_ptr<User> copy, std::shared_ptr<Friend> summary,
                                std::string password);
    // Any other work on the stored settings, in turn with the saves.
    TicketPtr run(std::function<void()> work);
    // Forgets a device save that has not begun (its ticket ends as not done
    // by it: ok false, error "dropped").
    void dropWaitingDeviceSave();
    // Blocks until every job asked for so far has ended.
    void waitIdle();

private:
    struct Job {
        bool deviceSave = false;
        std::function<void(Result&)> work;
        std::vector<std::shared_ptr<Ticket>> tickets;
    };
    TicketPtr add(bool deviceSave, std::function<void(Result&)> work);
    static void finish(Job& job, const Result& result);
    void loop();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace userdata
