#pragma once
// The library of pictures: every ".png" file directly in "graphic/", each kept
// as a Graphic under its file name without the extension ("graphic/btn.png"
// is "btn"). Nothing creates it in this edition.

#include <memory>
#include <string>

#include "actionkit/QodImageFP.hpp"
#include "framework/LoadedAssets.hpp"

namespace actionkit {

class GraphicAssets : public framework::LoadedAssets<GraphicAssets, std::shared_ptr<Graphic>> {
public:
    // A Graphic of the file, its picture loaded through the system root's reader.
    platform::Task CreateInstance(std::string fileFullPath, ElementCallback callback) override;
    std::string ggetAssetPath() override { return "graphic/"; }
    framework::ExtenType ggetExtenType() override { return framework::ExtenType::PNG; }
};

}  // namespace actionkit
