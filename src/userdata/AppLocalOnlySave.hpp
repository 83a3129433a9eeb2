#pragma once
// The part of the user record kept on the device only: the cached catalogue
// (category lines, stage lines, pictures, word lists), the favourites and the
// stage editor's unfinished new-category form. Before every write its hook
// rebuilds the written fields from the catalogue, once that is complete.
// The pictures are written as the decimal text of their PNG bytes, made when
// the fields are written (which may be on a save's worker, from a copy).

#include <memory>
#include <optional>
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
    // A copy to write elsewhere once the hooks have run: it holds no picture
    // of the game, only what the hook took of them.
    virtual std::shared_ptr<AppLocalOnlySave> writableCopy() const;

    const std::vector<std::string>& writtenImageKeys() const { return keysForImageSave; }
    const std::vector<std::string>& writtenImageBytes() const { return imageBytes; }

protected:
    // The catalogue is there and every category has its stages.
    static bool catalogueComplete();

private:
    // A picture as the hook found it: its kept PNG bytes, or a copy of its
    // pixels to encode (the encoding is then kept on the picture itself).
    struct PictureToWrite {
        platform::Texture::Encoded png;
        std::shared_ptr<const platform::Texture> pixels;
        std::weak_ptr<platform::Texture> source;
        uint64_t version = 0;
    };
    std::vector<std::string> keysForImageSave;
    std::vector<std::string> imageBytes;
    // Set by the hook, turned into imageBytes by the next write.
    std::optional<std::vector<PictureToWrite>> picturesToWrite;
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
    std::shared_ptr<AppLocalOnlySave> writableCopy() const override;
    // Empties the form; the genre becomes "その他".
    void ncReset();
    // Forgets the cached data of one category.
    void resetOnVersionUpdated(const std::string& categoryKey);
};

}  // namespace userdata
