#pragma once
// The public file area of the server: the folder "files" inside the data
// folder. Clients name files by paths relative to it; a path that could
// reach anything outside (an absolute path, "..", ".", an empty part, a
// backslash, a NUL or another control character, or a symbolic link that
// leads out) resolves to nothing. What the server writes is its own:
// folders it makes are 0700 and files it writes 0600.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class FileArea {
public:
    // Creates the folder when it is missing.
    explicit FileArea(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // The file inside the area that a client path names, or nothing.
    std::optional<std::filesystem::path> resolve(std::string_view clientPath) const;

    // A path ending in ".png", ".jpg" or ".jpeg" (any case) names a picture.
    static bool isPicture(std::string_view clientPath);

    // The bytes of a regular file; nothing when it is missing or unreadable.
    static std::optional<std::string> read(const std::filesystem::path& file);
    // Lines that hold anything besides a trailing "\r"; 0 for a missing file.
    static int countLines(const std::filesystem::path& file);
    // Whether a line of the file (without its "\r\n" or "\n") equals the text.
    static bool containsLine(const std::filesystem::path& file, std::string_view line);
    // Appends the text and a "\n", first ending an unfinished last line;
    // makes the file when it is missing.
    static void appendLine(const std::filesystem::path& file, std::string_view line);
    // Writes beside the file and renames, so readers see the old or the new
    // text whole. Makes the missing folders.
    static void writeAtomically(const std::filesystem::path& file, std::string_view content);
    // Makes each missing folder of the path, 0700; folders already there
    // keep their mode.
    static void makeDirectories(const std::filesystem::path& dir);

private:
    std::filesystem::path root_;
};

}  // namespace server
