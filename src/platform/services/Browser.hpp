#pragma once
// The system web browser, for pages the app cannot show itself. Only https
// addresses may reach it: anything else (file:, javascript:, plain http, a
// text that is no address) could make the desktop run or show what the page
// author did not mean, so it is refused.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Browser {
public:
    virtual ~Browser() = default;
    // Opens the address in the system browser; false when it was refused or
    // could not be started.
    virtual bool open(const std::string& url) = 0;

    // Whether an address may be handed to a system browser at all.
    [[nodiscard]] static bool acceptable(std::string_view url) { return url.starts_with("https://"); }
};

// Keeps the addresses it was asked to open and opens nothing; for tests.
class RecordingBrowser final : public Browser {
public:
    std::vector<std::string> opened;
    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace platform
