#pragma once
// The page shell's touch button, which scales and tints its images while
// touched.

#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Image.hpp"

namespace shell {

class TouchableButton : public platform::Component {
public:
    // The button's own image.
    platform::Ref<platform::Image> image;
    // The images that take the touch effect together with the button's own.
    std::vector<platform::Ref<platform::Image>> relatedImages;

protected:
    void visitRefs(platform::RefVisitor& v) override {
        v(image);
        v(relatedImages);
    }
};

}  // namespace shell
