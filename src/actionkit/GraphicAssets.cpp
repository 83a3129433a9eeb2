/*
 * Makes a shared Graphic from a path, waits for its load, then hands it to the callback.
 */
#include "actionkit/GraphicAssets.hpp"

namespace actionkit {

platform::Task GraphicAssets::CreateInstance(std::string fileFullPath, ElementCallback callback) {
    auto graphic = std::make_shared<Graphic>(std::move(fileFullPath));
    co_await graphic->load(reader());
    if (callback) callback(graphic);
}

}  // namespace actionkit
