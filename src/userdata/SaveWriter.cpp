#include "userdata/SaveWriter.hpp"

#include "framework/Json.hpp"
#include "platform/crypto/TextCipher.hpp"
#include "platform/services/StoredSettings.hpp"
#include "userdata/Friend.hpp"
#include "userdata/User.hpp"

namespace userdata {

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

SaveWriter::TicketPtr SaveWriter::storeRecord(std::shared_ptr<User> copy, platform::StoredSettings* settings,
                                              std::string key, std::string password) {
    return add(true, [copy = std::move(copy), settings, key = std::move(key),
                      password = std::move(password)](Result& r) {
        const std::string cipher = platform::TextCipher::encrypt(framework::toJson(*copy, false), password);
        if (settings) settings->setString(key, cipher);
        r.ok = true;
    });
}

SaveWriter::TicketPtr SaveWriter::encipherForServer(std::shared_ptr<User> copy,
                                                    std::shared_ptr<Friend> summary, std::string password) {
    return add(false, [copy = std::move(copy), summary = std::move(summary),
                       password = std::move(password)](Result& r) {
        r.recordCipher = platform::TextCipher::encrypt(framework::toJson(*copy, false), password);
        r.friendCipher = platform::TextCipher::encrypt(framework::toJson(*summary, false), password);
        r.ok = true;
    });
}

SaveWriter::TicketPtr SaveWriter::run(std::function<void()> work) {
    return add(false, [work = std::move(work)](Result& r) {
        work();
        r.ok = true;
    });
}

SaveWriter::TicketPtr SaveWriter::add(bool deviceSave, std::function<void(Result&)> work) {
    auto ticket = std::make_shared<Ticket>();
    {
        std::lock_guard lock(mutex_);
        Job* waiting = nullptr;
        if (deviceSave)
            for (Job& job : queue_)
                if (job.deviceSave) waiting = &job;
        if (waiting) {
            waiting->work = std::move(work);
            waiting->tickets.push_back(ticket);
        } else {
            queue_.push_back(Job{deviceSave, std::move(work), {ticket}});
        }
        if (!thread_.joinable()) thread_ = std::thread([this] { loop(); });
    }
    wake_.notify_one();
    return ticket;
}

void SaveWriter::dropWaitingDeviceSave() {
    std::vector<Job> dropped;
    {
        std::lock_guard lock(mutex_);
        for (auto it = queue_.begin(); it != queue_.end();) {
            if (it->deviceSave) {
                dropped.push_back(std::move(*it));
                it = queue_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (Job& job : dropped) finish(job, Result{false, "dropped", {}, {}});
    idle_.notify_all();
}

void SaveWriter::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void SaveWriter::finish(Job& job, const Result& result) {
    for (auto& ticket : job.tickets) {
        ticket->result_ = result;
        ticket->done_.store(true, std::memory_order_release);
    }
}

void SaveWriter::loop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, with nothing left to write
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        Result result;
        try {
            job.work(result);
        } catch (const std::exception& e) {
            result = Result{false, e.what(), {}, {}};
        } catch (...) {
            result = Result{false, "unknown failure", {}, {}};
        }
        finish(job, result);
        job = Job{};  // the copy goes before the writer counts as idle
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

}  // namespace userdata
