#pragma once
// The server's time: the local wall clock of the machine, or a fixed moment
// that tests set. Readers get the date as "yyyyMMddHHmmss" and the weekday
// as 0 (Sunday) to 6 (Saturday).

#include <mutex>
#include <optional>
#include <string>

namespace server {

class ServerClock {
public:
    // A fixed moment "yyyyMMddHHmmss" that stays until changed; empty goes
    // back to the real clock. Throws std::invalid_argument for any other
    // text or for a date that does not exist.
    void set(const std::string& yyyyMMddHHmmss);

    std::string dateTime() const;
    // The first eight digits of dateTime().
    std::string date() const { return dateTime().substr(0, 8); }
    int weekday() const;

    // True for 14 digits that name a real moment.
    static bool isValid(const std::string& yyyyMMddHHmmss);
    // Weekday of a calendar date, 0 (Sunday) to 6.
    static int weekdayOf(int year, int month, int day);

private:
    mutable std::mutex mutex_;
    std::optional<std::string> fixed_;
};

}  // namespace server
