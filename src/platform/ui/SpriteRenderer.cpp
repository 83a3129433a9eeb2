/*
 * Draws the scene's world sprites as textured quads, back to front. drawSprites gathers the
 * renderers that are switched on, sorts them and has each one append its command to the draw list.
 * A renderer gets its texture from drawnTexture, which holds on to one recoloured copy for as long
 * as its key matches.
 */
#include "platform/ui/SpriteRenderer.hpp"

#include <algorithm>
#include <atomic>
#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Shapes.hpp"

namespace platform {

namespace {

// Numbers are handed out once each, so two renderers at the same z keep their order from frame to
// frame.
uint64_t nextCreationOrder() {
    static uint64_t next = 0;
    return next++;
}

void collect(GameObject& g, std::vector<SpriteRenderer*>& out) {
    // Returning here leaves out the children too, so an inactive object hides its whole subtree.
    if (!g.activeSelf() || g.destroyRequested()) return;
    for (auto& c : g.components())
        if (auto* s = dynamic_cast<SpriteRenderer*>(c.get()); s && s->enabled() && !c->destroyRequested())
            out.push_back(s);
    for (size_t i = 0; i < g.childCount(); ++i) collect(g.child(i), out);
}

std::atomic<int> live{0};

}  // namespace

SpriteRenderer::SpriteRenderer() : creationOrder_(nextCreationOrder()) {
    ++live;
}

SpriteRenderer::~SpriteRenderer() {
    --live;
}

int SpriteRenderer::liveCount() {
    return live.load();
}

// The copy shares the sprite but has its own material. It takes a new creation number, so it sorts
// after the original at equal z, and it starts without a cached texture. It must be counted here
// because the destructor counts it off.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Component(other),
      sprite(other.sprite),
      material_(other.material_),
      creationOrder_(nextCreationOrder()) {
    ++live;
}

void SpriteRenderer::setMaterial(const Material* material) {
    if (material)
        material_.emplace(*material);
    else
        material_.reset();
}

std::shared_ptr<const Texture> SpriteRenderer::drawnTexture() {
    if (!sprite || !sprite->texture) return nullptr;
    const Texture& tex = *sprite->texture;
    if (!material_ || material_->keepsTexels()) return sprite->texture;
    // material() hands out a mutable pointer, so edits arrive unannounced; comparing the whole key
    // on each call is what notices them.
    CacheKey key{tex.id(), tex.version(), material_->kind, material_->tint, material_->color};
    if (!cached_ || cacheKey_ != key) {
        cached_ = material_->recolour(tex);
        cacheKey_ = key;
        ++recolourCount_;
    }
    return cached_;
}

void SpriteRenderer::draw(DrawList& out, const ScreenMapping& mapping) {
    auto tex = drawnTexture();
    if (!tex || tex->width() <= 0 || tex->height() <= 0) return;
    const float alpha = std::clamp(material_ ? material_->alpha() : 1.f, 0.f, 1.f);
    if (alpha <= 0) return;
    const Rect r = sprite->rect;
    // Texel positions become fractions of the texture: at 64 high, a rect with y 16 and height 16
    // starts at v = 1 - 32/64 = 0.5 and spans 0.25.
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    const Affine m = mapping.worldToPixels() * transform().localToWorld();
    // The pivot is a fraction of the size and lands on the object's origin: 0.5 on a width of 32
    // starts the quad at -16.
    const float x0 = -sprite->pivot.x * r.w, y0 = -sprite->pivot.y * r.h;
    const Color c = Color::white.withAlpha(alpha);
    DrawCommand cmd;
    cmd.texture = tex;
    // The sprite's rectangle has y up from the texture's bottom row; uv runs down from its top.
    shapes::texturedQuad(cmd, {x0, y0, r.w, r.h}, {r.x / tw, 1 - (r.y + r.h) / th, r.w / tw, r.h / th}, m, c);
    out.add(std::move(cmd));
}

void drawSprites(const Scene& scene, DrawList& out, const ScreenMapping& mapping) {
    if (SpriteRenderer::liveCount() == 0) return;
    std::vector<SpriteRenderer*> sprites;
    for (auto& r : scene.roots()) collect(*r, sprites);
    std::sort(sprites.begin(), sprites.end(), [](SpriteRenderer* a, SpriteRenderer* b) {
        const float za = a->transform().z, zb = b->transform().z;
        if (za != zb) return za > zb;
        return a->creationOrder() < b->creationOrder();
    });
    for (SpriteRenderer* s : sprites) s->draw(out, mapping);
}

}  // namespace platform
