#pragma once
// One process per data directory: an advisory lock (flock) on a lock file in
// it, held for as long as the lock object lives. The lock goes with the
// process, so a crash or kill never leaves the directory locked.

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class DataDirLock {
public:
    enum class Outcome { Locked, HeldElsewhere, Failed };
    static constexpr const char* fileName = "crossword.lock";

    // Takes the lock without waiting, making the directory as needed. On
    // Failed, error names the path and the reason.
    static Outcome acquire(const std::filesystem::path& dataDirectory, std::optional<DataDirLock>& lock,
                           std::string& error);

    DataDirLock(DataDirLock&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    DataDirLock& operator=(DataDirLock&& o) noexcept;
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;
    ~DataDirLock();

private:
    explicit DataDirLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace platform
