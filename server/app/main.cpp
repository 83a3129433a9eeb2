// crossword-server: the game's web API on one address until SIGINT or SIGTERM.

#include <signal.h>

#include <charconv>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "server/ApiServer.hpp"
#include "server/OfficialCatalogue.hpp"

namespace {

constexpr int kDefaultPort = 8931;

const char* kUsage =
    "usage: crossword-server --data DIR [--host HOST] [--port N] [--clock yyyyMMddHHmmss]\n"
    "  --data DIR   the data folder (state, file area and settings); made when missing\n"
    "  --host HOST  the address to listen on (default 127.0.0.1)\n"
    "  --port N     the port (default 8931); 0 picks a free one\n"
    "  --clock yyyyMMddHHmmss\n"
    "               for tests: the server's time stays at this moment for the whole run\n"
    "  --help       this text\n"
    "Prints \"listening on HOST:PORT\" once it serves.\n";

int usageError(const std::string& problem) {
    std::cerr << "crossword-server: " << problem << "\n" << kUsage;
    return 2;
}

std::optional<int> parsePort(std::string_view text) {
    int port = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (ec != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535)
        return std::nullopt;
    return port;
}

}  // namespace

int main(int argc, char** argv) {
    server::ServerOptions options;
    options.port = kDefaultPort;
    bool haveData = false;
    std::string clock;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        std::string name = arg, value;
        bool inlineValue = false;
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        if (name != "--data" && name != "--host" && name != "--port" && name != "--clock")
            return usageError("unknown flag " + arg);
        if (!inlineValue) {
            if (i + 1 >= argc) return usageError(name + " needs a value");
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
        } else {
            auto port = parsePort(value);
            if (!port) return usageError("--port takes 0 to 65535");
            options.port = *port;
        }
    }
    if (!haveData) return usageError("--data is required");

    // The serving threads inherit this mask, so only sigwait below sees the signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        server::OfficialCatalogue::seed(server::DataFolder(options.dataDir));
        server::ApiServer api(options);
        if (!clock.empty()) api.setClock(clock);
        int port = api.start();
        std::cout << "listening on " << options.host << ":" << port << std::endl;
        int received = 0;
        sigwait(&stopSignals, &received);
        api.stop();
    } catch (const std::exception& e) {
        std::cerr << "crossword-server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
