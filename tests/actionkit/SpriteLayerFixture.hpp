#pragma once
// A scene for the sprite layer with a small image sheet made in memory and a
// 900 x 500 screen manager; the layer's shared state starts anew each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actionkit/QodImageFP.hpp"
#include "actionkit/Renders.hpp"
#include "actionkit/Scr.hpp"
#include "actionkit/ScrAnimationSequence.hpp"
#include "actionkit/ScrManagerFP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/SpriteRenderer.hpp"

namespace spritelayer {

// A sheet 64 x 32: columns 0-15 red, 16-31 green, 32-63 blue.
// Sections: "two" (red | green, the main one), "mir" (the same, mirrored),
// "tilt" (its top pointing right), "blue"; the animation shows "two" for two
// frames, then "tilt" for three.
inline std::shared_ptr<actionkit::Scr> fixtureSheet(const std::string& path = "graphic/fixture.png",
                                                    bool withSequence = true) {
    using actionkit::SectionProp;
    auto tex = std::make_shared<platform::Texture>(64, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            tex->setPixel(x, y,
                          x < 16   ? platform::Color(1, 0, 0)
                          : x < 32 ? platform::Color(0, 1, 0)
                                   : platform::Color(0, 0, 1));
    auto sheet = std::make_shared<actionkit::QodImageFP>(nullptr, path, false);
    sheet->texture = tex;
    sheet->sepaPropMap->set("two", SectionProp(0, 0, 32, 32, 16, 16, 16, 15));
    sheet->sepaPropMap->set("mir", SectionProp(0, 0, -32, 32, 16, 16, 16, 15));
    sheet->sepaPropMap->set("tilt", SectionProp(0, 0, 32, 32, 16, 16, 26, 16));
    sheet->sepaPropMap->set("blue", SectionProp(32, 0, 32, 32, 16, 16, 16, 15));
    sheet->mainSecKey = "two";
    if (withSequence)
        sheet->sequence = actionkit::ScrAnimationSequence(
            {actionkit::ScrAnimationUnit("two", 2), actionkit::ScrAnimationUnit("tilt", 3)});
    sheet->createSprites();
    auto scr = std::make_shared<actionkit::Scr>(path, false, 1.0);
    scr->img = sheet;
    scr->width = 64;
    scr->height = 32;
    return scr;
}

class SpriteLayerTest : public ::testing::Test {
protected:
    SpriteLayerTest() {
        actionkit::Renders::reset();
        actionkit::Renders::setSceneOf(scene.createObject("anchor"));
        scene.finishBuild();
    }
    ~SpriteLayerTest() override { actionkit::Renders::reset(); }

    // The platform renderer bound to a key, or null.
    platform::SpriteRenderer* rendererOf(const std::string& key) {
        auto v = actionkit::Renders::state().sprites.get(key);
        return v ? v->spriteRenderer.get() : nullptr;
    }
    std::shared_ptr<actionkit::VelmoraSpriteRenderer> boundOf(const std::string& key) {
        return actionkit::Renders::state().sprites.get(key);
    }

    platform::Scene scene;
    std::shared_ptr<actionkit::Scr> sheet = fixtureSheet();
    actionkit::ScrManagerFP sm{actionkit::ScrManagerFP::SmArg{500, nullptr, 900}};
};

}  // namespace spritelayer
