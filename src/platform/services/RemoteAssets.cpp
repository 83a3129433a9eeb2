/*
 * Hands out downloads that report 1, complete, from the start, whatever the label; standIn()
 * returns one instance shared by the whole process.
 */
#include "platform/services/RemoteAssets.hpp"

namespace platform {

namespace {
class CompleteDownload final : public AssetDownload {
public:
    float percentComplete() const override { return 1; }
};
}  // namespace

std::shared_ptr<AssetDownload> RemoteAssets::downloadDependencies(const std::string&) {
    return std::make_shared<CompleteDownload>();
}

RemoteAssets& RemoteAssets::standIn() {
    static RemoteAssets assets;
    return assets;
}

}  // namespace platform
