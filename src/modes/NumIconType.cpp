/*
 * Looks up icon sprites and draws random icons through the caller's random source, with randomGets
 * built on randomGet.
 */
#include "modes/NumIconType.hpp"

#include <string>

#include "framework/Exceptions.hpp"
#include "framework/QodSystem.hpp"

namespace modes {

std::shared_ptr<platform::Sprite> NumIconType::imageSprite(const framework::QodSystem& qod) const {
    framework::SpriteLib* lib = qod.spriteLib.get();
    // spriteSupplier is a pointer to a SpriteLib member, so each icon reads its own field of
    // whichever library is given.
    return lib ? lib->*spriteSupplier : nullptr;
}

const NumIconType* NumIconType::randomGet(int range, const RandomRange& random) {
    const int icons = static_cast<int>(values().size());
    if (range < 1 || range > icons)
        throw framework::InvalidOperationException("NumIconType.randomGet: the range " +
                                                   std::to_string(range) + " is outside 1.." +
                                                   std::to_string(icons));
    // The upper bound has to be exclusive: with range 10, an index of 10 would lie past the last
    // icon.
    return values()[static_cast<size_t>(random(0, range))];
}

std::vector<const NumIconType*> NumIconType::randomGets(int range, int count, const RandomRange& random) {
    std::vector<const NumIconType*> out;
    for (int i = 0; i < count; ++i) out.push_back(randomGet(range, random));
    return out;
}

}  // namespace modes
