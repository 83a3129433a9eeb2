#pragma once
// Sharing a message with a picture, and what it needs of the platform: the
// app's data folder and a capture of the screen into a PNG file.

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class Clipboard;

// Where the app keeps its files.
struct DataPaths {
    std::filesystem::path persistentDataPath;
};

class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // Writes the next drawn frame to the file as a PNG.
    virtual void captureTo(const std::filesystem::path& file) = 0;
};

class SocialShare {
public:
    virtual ~SocialShare() = default;
    virtual void share(const std::string& message, const std::string& link,
                       const std::filesystem::path& image) = 0;
};

// The desktop has no social app: the share is written beside the picture as
// "share.txt" (the message, then the link) and the message goes on the clipboard.
class DesktopShare : public SocialShare {
public:
    explicit DesktopShare(Clipboard* clipboard) : clipboard_(clipboard) {}
    void share(const std::string& message, const std::string& link,
               const std::filesystem::path& image) override;
    // The file of the last share; none before the first.
    const std::optional<std::filesystem::path>& lastShareFile() const { return last_; }

private:
    Clipboard* clipboard_;
    std::optional<std::filesystem::path> last_;
};

}  // namespace platform
