/*
 * Queues asset requests by path and finishes them in poll(), where each file is resolved, read
 * whole and handed to its callback, textures after decoding. One queue serves both kinds: a
 * request carries a single callback, and which one is set tells poll() how to finish. A request
 * touches no file before poll(), so the file is read as it stands then.
 */
#include "platform/services/AssetStore.hpp"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/services/ImageCodec.hpp"

namespace platform {

AssetStore::AssetStore(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path AssetStore::executableDirectory() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::optional<std::filesystem::path> AssetStore::resolve(const std::string& path) const {
    std::filesystem::path rel(path);
    // Joining an absolute path to root_ would discard the root, so it is refused. A ".." part is
    // refused too, even in a/../b, which would end up inside.
    if (path.empty() || rel.is_absolute()) return std::nullopt;
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    return root_ / rel;
}

// An error while walking ends the list early instead of throwing; a missing root gives an empty
// one.
std::vector<std::string> AssetStore::listFiles() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec))
            out.push_back(std::filesystem::relative(it->path(), root_, ec).generic_string());
    return out;
}

void AssetStore::requestText(const std::string& path, TextCallback callback) {
    pending_.push_back({path, std::move(callback), nullptr});
}

void AssetStore::requestTexture(const std::string& path, TextureCallback callback) {
    pending_.push_back({path, nullptr, std::move(callback)});
}

namespace {
std::optional<std::string> readWhole(const std::filesystem::path& p) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

void AssetStore::poll() {
    // Taken out first, so a request made by a callback lands in pending_ for the next poll() and
    // leaves this loop's list alone.
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& p : due) {
        auto file = resolve(p.path);
        auto bytes = file ? readWhole(*file) : std::nullopt;
        if (p.text) {
            p.text(bytes);
        } else if (p.texture) {
            p.texture(bytes ? ImageCodec::decode(*bytes) : nullptr);
        }
    }
}

}  // namespace platform
