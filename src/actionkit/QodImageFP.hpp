#pragma once
// One packaged picture cut into named sections, each a sprite, with an
// animation sequence over the section keys. Made and cached only by imageIO,
// in the asset reader's image cache.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actionkit/ScrAnimationSequence.hpp"
#include "actionkit/SectionProp.hpp"
#include "actionkit/SpriteWithOption.hpp"
#include "framework/InOutManagerFP.hpp"
#include "framework/Map.hpp"
#include "framework/Text.hpp"
#include "platform/engine/Task.hpp"
#include "platform/engine/Texture.hpp"

namespace actionkit {

class Scr;

class QodImageFP {
public:
    // Shared-texture mode: the first sheet has started loading the one texture.
    static inline bool firstLoaded = false;
    static inline std::shared_ptr<platform::Texture> testTexture;
    // Frames a sheet waits for its texture before it gives up.
    static constexpr int kTextureChecks = 1001;
    // The remote property LAUNCH_MODE: "one_texture" makes every sheet share
    // the first sheet's texture.
    static inline std::string launchMode;

    std::string filename;
    framework::InOutManagerFP* io = nullptr;
    std::string mainSecKey;
    bool middleCenteredMode = false;
    std::string pathFromAsset;
    std::shared_ptr<SectionMap> sepaPropMap = std::make_shared<SectionMap>();
    ScrAnimationSequence sequence;
    framework::Map<std::string, std::shared_ptr<SpriteWithOption>> sprites;
    std::shared_ptr<platform::Texture> texture;

    QodImageFP(framework::InOutManagerFP* io, std::string pathFromAsset, bool middleCenteredMode);

    // A cached or newly loaded image sheet of an asset path, from the reader's
    // image cache; with searchSec, one whose sections match it (a new sheet
    // gets that map as its own).
    static platform::Task imageIO(framework::InOutManagerFP& io,
                                  std::function<void(std::shared_ptr<QodImageFP>)> callback,
                                  std::string filePath, std::shared_ptr<SectionMap> searchSec,
                                  bool middleCentered, double secRate);

    // Texture, then sections, then sequence, then sprites.
    platform::Task load(double secRate);
    double wid() const { return texture ? texture->width() : 0; }
    double hei() const { return texture ? texture->height() : 0; }
    // Makes that map the sheet's own sections and rebuilds the sprites.
    void resetSection(std::shared_ptr<SectionMap> sectionProps);
    void createSprites();
    // The section key shown at an animation frame; absent for an empty sequence.
    framework::OptText decideSectionKey(int frame) const;
    std::shared_ptr<SpriteWithOption> defaultSpriteWithOption() const;
    std::shared_ptr<platform::Sprite> defaultSprite() const;
    void recycle() {}
    void bindTexture() {}
    // The whole file at a storage path; empty when it cannot be read.
    static std::vector<uint8_t> ReadPngFile(const std::string& path);

    // The side files of a picture: ".png" and ".jpg" replaced by "_sec.txt" / "_seq.txt".
    static std::string sectionFileOf(const std::string& pathFromAsset);
    static std::string sequenceFileOf(const std::string& pathFromAsset);

private:
    platform::Task readTexture();
    platform::Task readSections(double secRate);
    platform::Task readSequence();
};

// A named picture whose holder is loaded through the reader.
class Graphic {
public:
    std::string name;
    std::shared_ptr<Scr> scr;

    explicit Graphic(std::string name);
    platform::Task load(framework::InOutManagerFP& io);
};

}  // namespace actionkit
