#pragma once

#include "platform/ui/Image.hpp"

namespace framework {

// A list element that shows one image.
class ImageAvailable {
public:
    virtual ~ImageAvailable() = default;
    // The one image that the element shows.
    virtual platform::Image* image() const = 0;
};

}  // namespace framework
