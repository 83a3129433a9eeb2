// crossword-server: the game's web API on one address until SIGINT or SIGTERM.

#include <signal.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "server/ApiServer.hpp"
#include "server/OfficialCatalogue.hpp"
#include "server/OpenFileLimit.hpp"

namespace {

// The usage text below states this number too, so the two must change together.
constexpr int kDefaultPort = 8931;

const char* kUsage =
    "usage: crossword-server --data DIR [--host HOST] [--port N] [--per-address N] [--connections N]\n"
    "                        [--idle-timeout SECONDS] [--clock yyyyMMddHHmmss]\n"
    "  --data DIR   the data folder (state, file area and settings); made when missing\n"
    "  --host HOST  the address to listen on (default 127.0.0.1)\n"
    "  --port N     the port (default 8931); 0 picks a free one\n"
    "  --per-address N\n"
    "               open connections from one client address (default 32); every player\n"
    "               on this machine shares the address 127.0.0.1\n"
    "  --connections N\n"
    "               open connections in all (default 4096)\n"
    "  --idle-timeout SECONDS\n"
    "               a connection that moves no byte for this long is closed (default 15)\n"
    "  --clock yyyyMMddHHmmss\n"
    "               for tests: the server's time stays at this moment for the whole run\n"
    "  --help       this text\n"
    "Prints \"listening on HOST:PORT\" once it serves.\n";

// The returned 2 becomes the exit status, which sets a bad command line apart from the 1 given
// when running fails.
int usageError(const std::string& problem) {
    std::cerr << "crossword-server: " << problem << "\n" << kUsage;
    return 2;
}

// A whole decimal number from lowest to highest.
std::optional<long> parseNumber(std::string_view text, long lowest, long highest) {
    long value = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "80x" parses as 80 but leaves
    // end short of the text's end and is refused. Empty text, a leading space or "+", and overflow
    // are reported through ec.
    if (ec != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    server::ServerOptions options;
    options.port = kDefaultPort;
    bool haveData = false;
    std::string clock;
    // Arguments are handled from left to right, so a repeated flag keeps its last value, and
    // --help works only if no earlier argument was refused.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        std::string name = arg, value;
        bool inlineValue = false;
        // Accepts "--port=80" as well as "--port 80". The split is at the first "=", so
        // "--data=a=b" names the folder "a=b".
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        // Refusing unknown names here means that the last else of the chain below can only be
        // --port. A new flag needs both an entry here and a branch of its own there.
        if (name != "--data" && name != "--host" && name != "--port" && name != "--clock" &&
            name != "--per-address" && name != "--connections" && name != "--idle-timeout")
            return usageError("unknown flag " + arg);
        if (!inlineValue) {
            if (i + 1 >= argc) return usageError(name + " needs a value");
            // Advancing i keeps the value from being read as a flag in the next round. Whatever
            // follows is taken, even text that starts with "--".
            value = argv[++i];
        }
        if (name == "--data") {
            if (value.empty()) return usageError("--data needs a folder");
            options.dataDir = value;
            haveData = true;
        } else if (name == "--host") {
            if (value.empty()) return usageError("--host needs an address");
            options.host = value;
        } else if (name == "--clock") {
            // Checked here so a bad moment is a usage error, not a failed start.
            if (!server::ServerClock::isValid(value))
                return usageError("--clock takes a real moment as yyyyMMddHHmmss");
            clock = value;
        } else if (name == "--per-address") {
            auto n = parseNumber(value, 1, 1000000);
            if (!n) return usageError("--per-address takes 1 to 1000000");
            // The range checked above fits an unsigned, so the cast loses nothing.
            options.connectionsPerAddress = static_cast<unsigned>(*n);
        } else if (name == "--connections") {
            auto n = parseNumber(value, 1, 1000000);
            if (!n) return usageError("--connections takes 1 to 1000000");
            options.connections = static_cast<unsigned>(*n);
        } else if (name == "--idle-timeout") {
            auto n = parseNumber(value, 1, 86400);
            if (!n) return usageError("--idle-timeout takes 1 to 86400 seconds");
            options.idleTimeout = std::chrono::seconds(*n);
        } else {
            auto port = parseNumber(value, 0, 65535);
            if (!port) return usageError("--port takes 0 to 65535");
            options.port = static_cast<int>(*port);
        }
    }
    if (!haveData) return usageError("--data is required");

    // The serving threads inherit this mask, so only sigwait below sees the signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before any thread is started, because a thread takes its mask from the one that
    // creates it. A signal that arrives during start-up stays pending until sigwait takes it, so
    // an early request to stop is not lost.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const unsigned long openFiles = server::raiseOpenFileLimit();

    try {
        server::OfficialCatalogue::seed(server::DataFolder(options.dataDir));
        server::ApiServer api(options);
        // Set before start(), so that serving does not begin on the real time.
        if (!clock.empty()) api.setClock(clock);
        int port = api.start();
        // Shows the port start() returned, which differs from the one asked for when that was 0.
        // std::endl flushes, so a program reading this through a pipe gets the line at once.
        std::cout << "listening on " << options.host << ":" << port << std::endl;
        std::cerr << "crossword-server: up to " << openFiles << " open files";
        // A count of 0 gives no warning. The 64 is room for files other than client connections:
        // with 4096 connections the warning appears below 4160. The server runs on either way.
        if (openFiles != 0 && openFiles < options.connections + 64)
            std::cerr << ", fewer than the " << options.connections << " connections allowed need";
        std::cerr << std::endl;
        int received = 0;
        // Holds the main thread here while the server works; either signal leads to the same
        // orderly stop and exit status 0.
        sigwait(&stopSignals, &received);
        api.stop();
    } catch (const std::exception& e) {
        std::cerr << "crossword-server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
