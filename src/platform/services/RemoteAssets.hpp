#pragma once
// The download of the remote assets of a label. A desktop build ships every
// asset, so the stand-in has nothing to fetch: its download is complete at
// once. The handle releases itself once its last holder lets it go.

#include <memory>
#include <string>

namespace platform {

class AssetDownload {
public:
    virtual ~AssetDownload() = default;
    // The part done, 0 to 1; throws when the status cannot be read.
    virtual float percentComplete() const = 0;
};

class RemoteAssets {
public:
    virtual ~RemoteAssets() = default;
    // Starts the download of the assets of a label.
    virtual std::shared_ptr<AssetDownload> downloadDependencies(const std::string& label);
    // The stand-in every scene without a service of its own uses.
    static RemoteAssets& standIn();
};

}  // namespace platform
