#pragma once
// The packaged assets: files under a root directory (assets/ beside the
// executable in a build), loaded by relative path. Loads complete in a later
// frame, as a packaged-asset loader of a game engine does; a path that names
// no file completes with nothing. Paths that leave the root (absolute, or
// with a ".." part) name no file.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Texture.hpp"

namespace platform {

class AssetStore {
public:
    using TextCallback = std::function<void(std::optional<std::string>)>;
    using TextureCallback = std::function<void(std::shared_ptr<Texture>)>;

    explicit AssetStore(std::filesystem::path root);
    // The directory that holds the running executable.
    static std::filesystem::path executableDirectory();

    const std::filesystem::path& root() const { return root_; }

    // Starts a load; the callback runs in a later poll().
    void requestText(const std::string& path, TextCallback callback);
    void requestTexture(const std::string& path, TextureCallback callback);
    // Completes the loads asked for before this call; called once per frame.
    void poll();

    // The file of a relative path, or none when it would leave the root.
    std::optional<std::filesystem::path> resolve(const std::string& path) const;
    // Every file under the root, as relative paths with "/".
    std::vector<std::string> listFiles() const;

private:
    struct Pending {
        std::string path;
        TextCallback text;
        TextureCallback texture;
    };
    std::filesystem::path root_;
    std::vector<Pending> pending_;
};

}  // namespace platform
