#pragma once
// The app's command-line flags.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/DateTime.hpp"

namespace app {

struct Options {
    bool headless = false;
    std::optional<long> frames;  // quit after this many frames
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> script;
    std::optional<std::string> lang;  // "ja" or "en"
    std::filesystem::path dataDir;
    std::optional<std::string> link;     // the link that opened the app
    std::optional<std::string> server;   // the web API's app root
    std::optional<std::string> webRoot;  // the web root (else derived from the app root)
    // Every log line on stderr; by default only errors.
    bool verbose = false;
    // The date and time the app's clock starts from, instead of the device's.
    std::optional<framework::DateTime> clock;
    bool help = false;
};

struct UsageError {
    std::string message;
};

// Parses argv (without the program name). dataDir defaults to
// $XDG_DATA_HOME/crossword, else ~/.local/share/crossword.
std::variant<Options, UsageError> parseOptions(const std::vector<std::string>& args);

// The usage text printed by --help and after a usage error.
std::string usage();

}  // namespace app
