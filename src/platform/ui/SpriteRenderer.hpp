#pragma once
// A world sprite on a scene object: the sprite, drawn through a material of
// the renderer's own, at the object's position (z the distance from the
// camera), scale and rotation about z. World sprites are drawn before the UI,
// farthest z first, ties in creation order. One texture pixel is one logical
// unit, and the world is the logical screen: origin at its centre, y up.

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/Component.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Texture.hpp"
#include "platform/ui/DrawList.hpp"
#include "platform/ui/ScreenMapping.hpp"

namespace platform {

class SpriteRenderer : public Component {
public:
    SpriteRenderer();
    SpriteRenderer(const SpriteRenderer& other);
    ~SpriteRenderer() override;

    // Renderers alive in the process: while there are none, a frame skips the
    // walk through the scene that looks for them.
    static int liveCount();

    std::shared_ptr<Sprite> sprite;

    // Takes a copy of the material (none for null), so changes made through
    // material() stay with this renderer.
    void setMaterial(const Material* material);
    Material* material() { return material_ ? &*material_ : nullptr; }
    const Material* material() const { return material_ ? &*material_ : nullptr; }

    // The texture drawn: the sprite's own while the material keeps texels,
    // else its recoloured copy, made again only when the texture, the kind,
    // the tint or the flash changed.
    std::shared_ptr<const Texture> drawnTexture();
    // How often a recoloured copy was made.
    int recolourCount() const { return recolourCount_; }
    uint64_t creationOrder() const { return creationOrder_; }

    // Appends the sprite's quad.
    void draw(DrawList& out, const ScreenMapping& mapping);

private:
    struct CacheKey {
        uint64_t texture = 0;
        uint64_t version = 0;
        MaterialKind kind = MaterialKind::Default;
        Color tint;
        Color flash;
        bool operator==(const CacheKey&) const = default;
    };
    std::optional<Material> material_;
    std::optional<CacheKey> cacheKey_;
    std::shared_ptr<const Texture> cached_;
    int recolourCount_ = 0;
    uint64_t creationOrder_;
};

// Draws the scene's active sprite renderers, farthest z first.
void drawSprites(const Scene& scene, DrawList& out, const ScreenMapping& mapping);

}  // namespace platform
