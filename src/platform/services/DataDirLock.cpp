/*
 * Claims a data directory by opening a lock file in it and taking an exclusive flock on the
 * descriptor. The DataDirLock owns that descriptor, and closing it is what releases the lock.
 */
#include "platform/services/DataDirLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {

DataDirLock::Outcome DataDirLock::acquire(const std::filesystem::path& dataDirectory,
                                          std::optional<DataDirLock>& lock, std::string& error) {
    std::error_code ec;
    // The error code is not looked at, since a directory that could not be made shows up when the
    // file is opened.
    std::filesystem::create_directories(dataDirectory, ec);
    const std::filesystem::path file = dataDirectory / fileName;
    // O_CLOEXEC keeps the descriptor out of programs the game starts, which would otherwise hold
    // the lock after the game has ended.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A directory the player cannot write still runs the game (its saves then
    // fail and say so); flock needs no write access to the file.
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return Outcome::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close() may change errno.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) return Outcome::HeldElsewhere;
        error = "cannot lock " + file.string() + ": " + std::strerror(why);
        return Outcome::Failed;
    }
    lock.emplace(DataDirLock(fd));
    return Outcome::Locked;
}

DataDirLock& DataDirLock::operator=(DataDirLock&& o) noexcept {
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = o.fd_;
        o.fd_ = -1;
    }
    return *this;
}

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
