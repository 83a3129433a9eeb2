#pragma once
// Runs the built app as a child process, without a display, and captures
// what it prints.

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

// The app's binary as a user may run it: as root for another user, a copy in
// a folder everyone may enter when a folder on the build's path is closed.
inline std::string appBinaryFor(std::optional<uid_t> asUser) {
    namespace fs = std::filesystem;
    const fs::path built = CROSSWORD_BIN;
    if (!asUser || geteuid() != 0) return built;
    bool open = true;
    for (fs::path p = built.parent_path(); !p.empty(); p = p.parent_path()) {
        if ((fs::status(p).permissions() & fs::perms::others_exec) == fs::perms::none) open = false;
        if (p == p.root_path()) break;
    }
    if (open && (fs::status(built).permissions() & fs::perms::others_exec) != fs::perms::none) return built;
    static const fs::path copy = [&built] {
        const fs::path dir = fs::temp_directory_path() / ("crossword-e2e-bin-" + std::to_string(getpid()));
        fs::create_directories(dir);
        fs::copy_file(built, dir / built.filename(), fs::copy_options::overwrite_existing);
        fs::copy(built.parent_path() / "assets", dir / "assets",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
        return dir / built.filename();
    }();
    return copy;
}

// A started app: its process and the read ends of its output.
struct Running {
    pid_t pid = -1;
    int out = -1, err = -1;
};

// Starts the app with args; DISPLAY and WAYLAND_DISPLAY are removed unless
// kept. With asUser, the app runs as that user and group, without others
// (exit code 126 when it cannot).
inline Running startApp(const std::vector<std::string>& args, bool keepDisplay = false,
                        std::optional<uid_t> asUser = std::nullopt) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    std::string bin = appBinaryFor(asUser);
    pid_t pid = fork();
    if (pid == 0) {
        if (asUser && (setgroups(0, nullptr) != 0 || setresgid(*asUser, *asUser, *asUser) != 0 ||
                       setresuid(*asUser, *asUser, *asUser) != 0))
            _exit(126);
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        if (!keepDisplay) {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
        }
        unsetenv("SDL_VIDEODRIVER");
        std::vector<char*> argv;
        argv.push_back(bin.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(bin.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    return {pid, out[0], err[0]};
}

// Reads what the app prints until it ends, and its exit code.
inline Outcome finishApp(Running r) {
    Outcome o;
    if (r.pid < 0) return o;
    // Both pipes are read as they fill, so a chatty run never blocks on one.
    pollfd fds[2] = {{r.out, POLLIN, 0}, {r.err, POLLIN, 0}};
    std::string* sinks[2] = {&o.out, &o.err};
    int open = 2;
    while (open > 0 && poll(fds, 2, -1) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buf[4096];
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(r.pid, &status, 0);
    o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return o;
}

inline Outcome runApp(const std::vector<std::string>& args, bool keepDisplay = false,
                      std::optional<uid_t> asUser = std::nullopt) {
    return finishApp(startApp(args, keepDisplay, asUser));
}

// A fresh directory for one test's files.
inline std::filesystem::path scratch(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("crossword-e2e-" + std::to_string(getpid())) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace e2e
