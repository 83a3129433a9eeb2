#pragma once
// The app's configuration file: "key=value" lines in crossword.conf of the
// data directory. A key the file does not set takes its built-in default.

#include <filesystem>
#include <string>

#include "framework/Map.hpp"

namespace userdata {

class AppConfiguration {
public:
    static constexpr const char* kFileName = "crossword.conf";
    // The cipher password of the saved records: the same on every install,
    // since records kept on the server are shared between devices.
    static constexpr const char* kDefaultPasswordChars =
        "MBl7vjy01WVLIOPqUJrX3DSi56nQegRfF9wukoAcadsCmYGNEZ8h4TbHzx2tpK";

    // Reads the file of a data directory; a missing file leaves the defaults,
    // a line that is not "key=value" is skipped.
    static void load(const std::filesystem::path& dataDir);
    static std::string get(const std::string& key, const std::string& fallback);
    static void set(const std::string& key, std::string value);

    // The cipher password (key "PasswordChars").
    static std::string passwordChars() { return get("PasswordChars", kDefaultPasswordChars); }

private:
    static framework::Map<std::string, std::string>& values();
};

}  // namespace userdata
