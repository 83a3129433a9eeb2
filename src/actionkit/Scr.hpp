#pragma once
// The render layer's handle of one image sheet: its asset path, how it is
// cut, and once loaded the sheet itself and its size.

#include <memory>
#include <string>

#include "actionkit/SectionProp.hpp"
#include "framework/InOutManagerFP.hpp"
#include "platform/engine/Task.hpp"

namespace platform {
struct Sprite;
}

namespace actionkit {

class QodImageFP;
struct SpriteWithOption;

class Scr {
public:
    int height = 0;
    // The loaded sheet; null until load has ended.
    std::shared_ptr<QodImageFP> img;
    bool middleCenteredMode = false;
    std::string pathFromAsset;
    // The factor applied to every section value of the sheet.
    double secRate = 1.0;
    // Kept for the renderer; nothing reads it.
    int textureId = 0;
    int width = 0;

    // A bare size with no image, such as the screen's.
    Scr(int width, int height);
    Scr(std::string pathFromAsset, bool middleCenteredMode, double secRate);

    // Loads the sheet through the reader (a cached one when searchSec is null
    // or matches), then takes its size. The task started on io delivers into
    // storage of its own, so stopping this task early leaves nothing
    // dangling. Throws InvalidOperationException when no sheet came back.
    [[nodiscard]] platform::Task load(framework::InOutManagerFP& io, std::shared_ptr<SectionMap> searchSec);
    void bindTexture(int id) { textureId = id; }

    // The sheet's main sprite; InvalidOperationException before the load.
    [[nodiscard]] std::shared_ptr<platform::Sprite> sprite() const;
    // The sheet's main sprite with its option; InvalidOperationException before the load.
    [[nodiscard]] std::shared_ptr<SpriteWithOption> spriteWithOption() const;

    // The size in world units: times 8, truncated toward zero.
    [[nodiscard]] double azieleMaximizedWidth() const;
    [[nodiscard]] double azieleMaximizedHeight() const;

private:
    const QodImageFP& loaded() const;
};

}  // namespace actionkit
