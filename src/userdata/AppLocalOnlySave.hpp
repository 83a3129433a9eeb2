#pragma once
// The part of the user record kept on the device only: the cached catalogue
// (category lines, stage lines, pictures, word lists), the favourites and the
// stage editor's unfinished new-category form. Before every write its hook
// rebuilds the written fields from the catalogue, once that is complete.

#include <memory>
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "framework/Map.hpp"
#include "framework/SavableMap.hpp"
#include "framework/Text.hpp"
#include "platform/engine/Texture.hpp"

namespace userdata {

class AppLocalOnlySave : public framework::JsonRecord {
public:
    framework::SavableMap category2categoryLines;
    framework::SavableMap category2stages;
    framework::SavableMap category2clearedStagesCount;
    // Category pictures in memory; written through keysForImageSave and imageBytes.
    framework::Map<std::string, std::shared_ptr<platform::Texture>> textureMap;
    std::vector<std::string> favorKeys;

    void fields(framework::JsonIO& io) override;
    // Rebuilds the written fields from the catalogue and the pictures.
    void onBeforeSerialize() override;
    // Restores the pictures from their written bytes; always.
    void onAfterDeserialize() override;

    static std::shared_ptr<AppLocalOnlySave> jsonCreate(const std::string& typeName);

    const std::vector<std::string>& writtenImageKeys() const { return keysForImageSave; }
    const std::vector<std::string>& writtenImageBytes() const { return imageBytes; }

protected:
    // The catalogue is there and every category has its stages.
    static bool catalogueComplete();

private:
    std::vector<std::string> keysForImageSave;
    std::vector<std::string> imageBytes;
};

class CwLocalOnlySave : public AppLocalOnlySave {
public:
    framework::SavableMap category2words;
    framework::SavableMap category2addWords;
    framework::OptText ncWords;
    framework::OptText ncAddWords;
    framework::OptText ncCategoryKey;
    framework::OptText ncCategoryName;
    framework::OptText ncCategoryGenre;
    framework::OptText ncCategoryQnum;

    const char* jsonTypeName() const override { return "CwLocalOnlySave"; }
    void fields(framework::JsonIO& io) override;
    void onBeforeSerialize() override;
    // Empties the form; the genre becomes "その他".
    void ncReset();
    // Forgets the cached data of one category.
    void resetOnVersionUpdated(const std::string& categoryKey);
};

}  // namespace userdata
