/*
 * Loads an image sheet through the reader, keeps it with its whole-pixel size and hands out its
 * default sprite. Both sprite getters go through loaded(), so they throw until load() has stored a
 * sheet, also on a handle made from a bare size. The world-unit sizes read only width and height
 * and need no sheet.
 */
#include "actionkit/Scr.hpp"

#include <cmath>
#include <utility>

#include "actionkit/QodImageFP.hpp"
#include "framework/Const.hpp"
#include "framework/Exceptions.hpp"

namespace actionkit {

namespace {

int sizeOf(double value) {
    const double t = std::trunc(value);
    // The test is negated so that not-a-number fails it too; a fraction is dropped, so 64.9 gives
    // 64.
    if (!(t >= 0 && t <= 2147483647.0))
        throw framework::InvalidOperationException("An image sheet reported an impossible size.");
    return static_cast<int>(t);
}

}  // namespace

Scr::Scr(int width, int height) : height(height), width(width) {}

Scr::Scr(std::string pathFromAsset, bool middleCenteredMode, double secRate)
    : middleCenteredMode(middleCenteredMode), pathFromAsset(std::move(pathFromAsset)), secRate(secRate) {}

platform::Task Scr::load(framework::InOutManagerFP& io, std::shared_ptr<SectionMap> searchSec) {
    auto delivered = std::make_shared<std::shared_ptr<QodImageFP>>();
    auto reading = io.startTask(QodImageFP::imageIO(
        io, [delivered](std::shared_ptr<QodImageFP> image) { *delivered = std::move(image); }, pathFromAsset,
        std::move(searchSec), middleCenteredMode, secRate));
    co_await reading;
    // The box stays empty when the reading task ends without a delivery or delivers null.
    if (!*delivered)
        throw framework::InvalidOperationException("The image sheet \"" + pathFromAsset + "\" did not load.");
    img = std::move(*delivered);
    width = sizeOf(img->wid());
    height = sizeOf(img->hei());
    img->recycle();
}

const QodImageFP& Scr::loaded() const {
    if (!img)
        throw framework::InvalidOperationException("The image sheet \"" + pathFromAsset +
                                                   "\" is not loaded yet.");
    return *img;
}

std::shared_ptr<platform::Sprite> Scr::sprite() const {
    return loaded().defaultSprite();
}

std::shared_ptr<SpriteWithOption> Scr::spriteWithOption() const {
    return loaded().defaultSpriteWithOption();
}

// On a handle made from a path this is 0 until load() has set the width.
double Scr::azieleMaximizedWidth() const {
    return framework::Const::azieleMaximize(width);
}

double Scr::azieleMaximizedHeight() const {
    return framework::Const::azieleMaximize(height);
}

}  // namespace actionkit
