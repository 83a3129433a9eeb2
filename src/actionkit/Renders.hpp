#pragma once
// The sprite layer: the shared state of every screen manager (the drawing
// area, the renderers by key with their pool, the materials), turning queued
// requests into draw inputs and applying them to the platform renderers.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "actionkit/CommonRenderer.hpp"
#include "actionkit/Dim3.hpp"
#include "actionkit/FightMaterialType.hpp"
#include "framework/Map.hpp"
#include "framework/TamvoksEngine.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class GameObject;
class SpriteRenderer;
}  // namespace platform

namespace actionkit {

class Scr;

// The ten materials the sprite layer draws with.
struct SpriteMaterials {
    MaterialPtr defMaterial, invRedMat, invBlueMat, invGreenMat, invYellowMat, invLightBlueMat,
        invLightGreenMat, invPurpleMat, invOrangeMat, invBlackMat;
};

// The scene's material holder, as the sprite layer reads it.
class MaterialSource {
public:
    virtual ~MaterialSource() = default;
    [[nodiscard]] virtual SpriteMaterials spriteMaterials() const = 0;
};

// A source of the current scene's image sheets; nothing in this edition provides one.
class AppData {
public:
    virtual ~AppData() = default;
    [[nodiscard]] virtual std::vector<std::shared_ptr<Scr>> scrLoad() = 0;
};

// A platform sprite renderer bound to a key, with its switch-off count.
class VelmoraSpriteRenderer : public std::enable_shared_from_this<VelmoraSpriteRenderer> {
public:
    bool disable = false;
    const FightMaterialType* fightMaterialType;
    // Publishes since the last draw.
    int noDrawFrame = 0;
    // On a scene object of its own, "Sprite"; empty once that object is gone.
    platform::Ref<platform::SpriteRenderer> spriteRenderer;
    std::string srkey;

    VelmoraSpriteRenderer(std::string srkey, platform::SpriteRenderer* renderer,
                          const FightMaterialType* fightMaterialType);
    // At the end of a publish: one more publish without a draw; past two the
    // renderer is switched off and pooled.
    void disableCheck();
    // Destroys the platform renderer, its material and its scene object.
    void destroy();
    // The scene object still exists.
    [[nodiscard]] bool alive() const { return spriteRenderer.alive(); }
};

class Renders {
public:
    // Everything every screen manager shares; Renders::reset() starts it anew.
    struct State {
        float ZOOM = 1;
        double WIDTH = -1, HEIGHT = -1;
        // The visible world rectangle the drawing area is made from: the main camera's.
        platform::Vec2 visibleMin = framework::Tamvoks::GetWorldMin(false);
        platform::Vec2 visibleMax = framework::Tamvoks::GetWorldMax(false);
        framework::Map<std::string, std::shared_ptr<VelmoraSpriteRenderer>> sprites;
        std::vector<std::shared_ptr<VelmoraSpriteRenderer>> deadSprites;
        MaterialPtr defMat, invRedMat, invBlueMat, invGreenMat, invYellowMat, invLightBlueMat,
            invLightGreenMat, invPurpleMat, invOrangeMat, invBlackMat;
        // An object of the scene new sprite objects are made in; once it is
        // gone (its scene ended) requests are not drawn.
        platform::Ref<platform::GameObject> sceneAnchor;
        // The sheets and keys already reported as naming no section.
        std::set<std::pair<std::string, std::string>> reportedMissing;
    };
    static State& state();
    static void reset();

    // The "up" direction of section space.
    static constexpr Dim3 vertical{0, -1, 0};

    // Takes the drawing area from this visible rectangle at its first read.
    static void setVisibleRect(platform::Vec2 min, platform::Vec2 max);
    // New sprite objects go into that object's scene.
    static void setSceneOf(platform::GameObject& anchor);

    static float ZOOM();
    static double WIDTH();
    static double HEIGHT();
    // The largest 16:9 rectangle centred in the visible one, and the zoom
    // that fits it; made once, on the first read.
    static void widheidec();

    static void gcopyTo(std::shared_ptr<CommonRenderer::F> from, std::shared_ptr<CommonRenderer::T> to,
                        std::string srkey, bool windowEffectTarget);
    // None for a request with zoom or alpha 0 or below.
    [[nodiscard]] static std::optional<OpenGLinput> genGLinputs(const CommonRenderer::F& from,
                                                                const CommonRenderer::T& to,
                                                                const std::string& srkey, int addedAt);
    static void renderSprite(const OpenGLinput& glin);
    // At the end of a publish, for every renderer.
    static void disableCheckAll();

    // Copies the holder's ten materials (not its grey one); without a holder
    // it logs a line and the materials stay null.
    static void prepare(framework::QodSystem& system, const MaterialSource* source);
};

}  // namespace actionkit
