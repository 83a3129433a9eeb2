/*
 * Turns queued draw requests into sprite renderers in the scene. gcopyTo queues a request on its
 * screen manager, genGLinputs flattens a source and target into plain drawing values, and
 * renderSprite applies those to the renderer bound to the request's key. disableCheckAll ages the
 * renderers: one left undrawn is hidden and pooled, and renderSprite takes from that pool before
 * it creates a new object. Everything shares the single State, which must have a scene anchor
 * before new renderers can be made.
 */
#include "actionkit/Renders.hpp"

#include <algorithm>

#include "actionkit/AngleExt.hpp"
#include "actionkit/Dim3Ext.hpp"
#include "actionkit/Scr.hpp"
#include "actionkit/ScrManagerFP.hpp"
#include "framework/QodSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/SpriteRenderer.hpp"

namespace actionkit {

namespace materialsuppliers {
MaterialPtr none() {
    return nullptr;
}
// Read from the state at each call, as in the suppliers below, so a later prepare() or reset()
// shows at the next call.
MaterialPtr def() {
    return Renders::state().defMat;
}
MaterialPtr invBlue() {
    return Renders::state().invBlueMat;
}
MaterialPtr invLightBlue() {
    return Renders::state().invLightBlueMat;
}
MaterialPtr invLightGreen() {
    return Renders::state().invLightGreenMat;
}
MaterialPtr invGreen() {
    return Renders::state().invGreenMat;
}
MaterialPtr invYellow() {
    return Renders::state().invYellowMat;
}
MaterialPtr invOrange() {
    return Renders::state().invOrangeMat;
}
MaterialPtr invRed() {
    return Renders::state().invRedMat;
}
MaterialPtr invPurple() {
    return Renders::state().invPurpleMat;
}
MaterialPtr invBlack() {
    return Renders::state().invBlackMat;
}
}  // namespace materialsuppliers

VelmoraSpriteRenderer::VelmoraSpriteRenderer(std::string key, platform::SpriteRenderer* renderer,
                                             const FightMaterialType* type)
    : fightMaterialType(type), spriteRenderer(renderer), srkey(std::move(key)) {}

void VelmoraSpriteRenderer::disableCheck() {
    if (disable) return;
    // renderSprite sets the count back to 0, so the third check in a row without a draw hides the
    // object. The key stays bound, and a later draw under it can still take the renderer back.
    if (++noDrawFrame > 2) {
        disable = true;
        if (auto* r = spriteRenderer.get()) r->gameObject().setActive(false);
        Renders::state().deadSprites.push_back(shared_from_this());
    }
}

void VelmoraSpriteRenderer::destroy() {
    platform::SpriteRenderer* r = spriteRenderer.get();
    if (!r) return;
    // Fetched first, because the object is reached through the renderer, which is destroyed before
    // it.
    platform::GameObject& object = r->gameObject();
    r->setMaterial(nullptr);
    object.scene().destroy(*r);
    object.scene().destroy(object);
}

Renders::State& Renders::state() {
    static State s;
    return s;
}

void Renders::reset() {
    state() = State{};
}

void Renders::setVisibleRect(platform::Vec2 min, platform::Vec2 max) {
    // Set this before WIDTH() or HEIGHT() is first called: they keep the size once it is worked
    // out.
    state().visibleMin = min;
    state().visibleMax = max;
}

void Renders::setSceneOf(platform::GameObject& anchor) {
    state().sceneAnchor = &anchor;
}

// Does not work out the size itself; the value is settled by the first WIDTH() or HEIGHT() call.
float Renders::ZOOM() {
    return state().ZOOM;
}

double Renders::WIDTH() {
    if (state().WIDTH < 0) widheidec();
    return state().WIDTH;
}

double Renders::HEIGHT() {
    if (state().HEIGHT < 0) widheidec();
    return state().HEIGHT;
}

void Renders::widheidec() {
    State& s = state();
    const float w = s.visibleMax.x - s.visibleMin.x;
    const float h = s.visibleMax.y - s.visibleMin.y;
    // Fits a 16:9 area into the view by comparing 9w with 16h. A 20 by 10 view gives 180 >= 160,
    // so ZOOM is 1 and the area 17.78 by 10. A 12 by 9 view gives 108 < 144, so ZOOM is 0.75 and
    // the area 12 by 6.75.
    const float a = 9 * w, b = 16 * h;
    if (a >= b) {
        s.ZOOM = 1;
        s.WIDTH = b / 9;
        s.HEIGHT = h;
    } else {
        s.ZOOM = a / b;
        s.WIDTH = w;
        s.HEIGHT = a * 0.0625;
    }
}

void Renders::gcopyTo(std::shared_ptr<CommonRenderer::F> from, std::shared_ptr<CommonRenderer::T> to,
                      std::string srkey, bool windowEffectTarget) {
    // Taken before to is moved from below. The target must have a manager.
    ScrManagerFP& sm = *to->toInfo->sm;
    auto info = CommonRenderer::RenderInfo::fromTo(std::move(from), std::move(to), std::move(srkey));
    // The index in renderInfos before the push: 0 for the first request, 1 for the next. The copy
    // for window effects carries the same number.
    info.addedAt = static_cast<int>(sm.renderInfos.size());
    if (windowEffectTarget) sm.windowEffectTargetInfos.push_back(info);
    sm.renderInfos.push_back(std::move(info));
}

std::optional<OpenGLinput> Renders::genGLinputs(const CommonRenderer::F& from, const CommonRenderer::T& to,
                                                const std::string& srkey, int addedAt) {
    const RenderToInfo& req = *to.toInfo;
    bool xrev = req.xrev;
    double rot = req.rot;
    const SpriteWithOption* swo = from.spriteWithOption.get();
    if (swo && swo->option.xrev()) std::tie(xrev, rot) = to.reversedXrevRot();
    // Nothing would be visible at zero or negative zoom or alpha, so no input is made.
    if (req.zoomX <= 0 || req.zoomY <= 0 || req.alpha->value() <= 0) return std::nullopt;

    OpenGLinput in;
    in.sprite = swo ? swo->sprite : nullptr;
    in.srkey = srkey;
    in.addedAt = addedAt;
    in.scale = 1;
    in.depth = req.depth;
    if (req.sm && req.sm->scr) {
        in.scrW = req.sm->scr->width;
        in.scrH = req.sm->scr->height;
    }
    in.posX = req.posX;
    in.posY = req.posY;
    in.xrev = xrev;
    const double a = swo ? Dim3Ext::angleWith(vertical, swo->option.topFixDim3()) : 0.0;
    // In degrees, with the sign turned for a mirrored section. With a quarter turn in a and
    // deg(rot) at 0, this is -90 unmirrored and 90 mirrored; renderSprite negates it again when it
    // sets the rotation.
    in.rot = (a * 180 / 3.141592653589793 + AngleExt::deg(rot)) * (xrev ? 1 : -1);
    const Color& flashColor = *req.flash->color();
    in.flashR = flashColor.saturateOneR();
    in.flashG = flashColor.saturateOneG();
    in.flashB = flashColor.saturateOneB();
    in.flashP = req.flash->saturatePower();
    // The cast gives null if the saturated value is not an Alpha; renderSprite then draws with
    // alpha 1.
    in.alpha = std::dynamic_pointer_cast<const Alpha>(req.alpha->saturate());
    in.zoomX = req.zoomX;
    in.zoomY = req.zoomY;
    in.matType = req.matType;
    in.message = req.message;
    return in;
}

namespace {

void setMaterialOf(VelmoraSpriteRenderer& v) {
    if (auto* r = v.spriteRenderer.get()) r->setMaterial(v.fightMaterialType->material().get());
}

// The renderer bound to the key; one whose scene object is gone leaves the map and the pool.
std::shared_ptr<VelmoraSpriteRenderer> boundTo(const std::string& srkey) {
    Renders::State& s = Renders::state();
    auto v = s.sprites.get(srkey);
    if (v && !v->alive()) {
        s.sprites.remove(srkey);
        std::erase(s.deadSprites, v);
        return nullptr;
    }
    return v;
}

// The last pooled renderer whose object still exists.
std::shared_ptr<VelmoraSpriteRenderer> takeFromPool() {
    Renders::State& s = Renders::state();
    while (!s.deadSprites.empty()) {
        auto v = s.deadSprites.back();
        s.deadSprites.pop_back();
        // Unbinds the old key only if it still leads to this renderer; otherwise another renderer
        // now bound to that key would be lost.
        if (s.sprites.get(v->srkey) == v) s.sprites.remove(v->srkey);
        if (v->alive()) return v;
    }
    return nullptr;
}

}  // namespace

void Renders::renderSprite(const OpenGLinput& glin) {
    // The count of undrawn checks is not reset here, so a renderer already bound to the key goes
    // on ageing until it is hidden.
    if (!glin.sprite) return;
    State& s = state();
    std::shared_ptr<VelmoraSpriteRenderer> v = boundTo(glin.srkey);
    if (!v) {
        v = takeFromPool();
        if (v) {
            v->srkey = glin.srkey;
            // Set before setMaterialOf, which reads it; the type check further down then finds no
            // difference.
            v->fightMaterialType = glin.matType;
        } else {
            platform::GameObject* anchor = s.sceneAnchor.get();
            // Only creation needs the anchor; bound and pooled renderers are still drawn without
            // it.
            if (!anchor) return;
            platform::GameObject& object = anchor->scene().createObject("Sprite");
            auto& renderer = object.addComponent<platform::SpriteRenderer>();
            v = std::make_shared<VelmoraSpriteRenderer>(glin.srkey, &renderer, glin.matType);
        }
        setMaterialOf(*v);
        s.sprites.set(glin.srkey, v);
    }
    if (v->fightMaterialType != glin.matType) {
        v->fightMaterialType = glin.matType;
        setMaterialOf(*v);
    }
    platform::SpriteRenderer& r = *v->spriteRenderer;
    if (v->disable) {
        v->disable = false;
        r.gameObject().setActive(true);
        // Needed when a hidden renderer is drawn again under its own key: left in the pool, it
        // could be handed to another key while in use. One that came from the pool has already
        // been removed.
        std::erase(s.deadSprites, v);
    }
    v->noDrawFrame = 0;

    r.sprite = glin.sprite;
    const double W = WIDTH(), H = HEIGHT();
    // Maps a 900 by 500 space with y down to one centred on 0 with y up. With W = 16, posX 0, 225
    // and 900 give -8, -4 and 8; posY 0 gives H / 2 and 500 gives -H / 2.
    const auto x = static_cast<float>(W * (glin.posX / 900) - W * 0.5);
    const auto y = static_cast<float>(H * 0.5 - H * (glin.posY / 500));
    // A greater depth gives a smaller z, and ten places in the queue weigh as much as one unit of
    // depth. Depth 0 at index 0 gives 400, depth 100 gives 399, and depth 0 at index 10 gives
    // 399.99.
    const float z = static_cast<float>(
                        (glin.depth + static_cast<double>(static_cast<float>(glin.addedAt) * 0.1f)) + 10000) *
                        -0.01f +
                    500.f;
    platform::Transform& t = r.transform();
    t.setLocalPosition({x, y, z});
    // Read after WIDTH() above, which works out ZOOM on first use.
    const float zoom = s.ZOOM;
    t.localScale = {(glin.xrev ? -1.f : 1.f) * static_cast<float>(glin.zoomX) * zoom,
                    zoom * static_cast<float>(glin.zoomY), 1.f};
    t.localRotation = static_cast<float>(-glin.rot);
    if (platform::Material* m = r.material()) {
        // The fourth colour channel carries the flash strength, not the opacity, which goes to
        // "_Alpha".
        m->color = {static_cast<float>(glin.flashR), static_cast<float>(glin.flashG),
                    static_cast<float>(glin.flashB), static_cast<float>(glin.flashP)};
        m->setFloat("_Alpha", static_cast<float>(glin.alpha ? glin.alpha->value() : 1.0));
    }
}

void Renders::disableCheckAll() {
    State& s = state();
    // Keys are collected first, so the map does not change while it is being walked.
    std::vector<std::string> gone;
    for (auto& [key, v] : s.sprites) {
        if (!v->alive())
            gone.push_back(key);
        else
            v->disableCheck();
    }
    for (const std::string& key : gone) {
        // Goes before the removal from the map, since the renderer is looked up there by its key.
        std::erase(s.deadSprites, s.sprites.get(key));
        s.sprites.remove(key);
    }
}

void Renders::prepare(framework::QodSystem&, const MaterialSource* source) {
    State& s = state();
    // Without a source the materials already in the state are left as they are.
    if (!source) {
        platform::Log::warning("sprite layer: no material holder; the sprite materials stay unset");
        return;
    }
    const SpriteMaterials m = source->spriteMaterials();
    s.defMat = m.defMaterial;
    s.invRedMat = m.invRedMat;
    s.invBlueMat = m.invBlueMat;
    s.invGreenMat = m.invGreenMat;
    s.invYellowMat = m.invYellowMat;
    s.invLightBlueMat = m.invLightBlueMat;
    s.invLightGreenMat = m.invLightGreenMat;
    s.invPurpleMat = m.invPurpleMat;
    s.invOrangeMat = m.invOrangeMat;
    s.invBlackMat = m.invBlackMat;
}

}  // namespace actionkit
