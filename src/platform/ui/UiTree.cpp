/*
 * Walks a scene's object trees to draw them or to find what lies under a point. Both walks start
 * from orderedRoots and take an object before its children, so whatever comes last is on top.
 * Drawing passes its context down by value, which confines a group's alpha and a mask's clip to
 * their own subtree. World sprites are added first and so lie beneath the UI.
 */
#include "platform/ui/UiTree.hpp"

#include <algorithm>

#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Drawable.hpp"
#include "platform/ui/SpriteRenderer.hpp"

namespace platform::uitree {

std::vector<GameObject*> orderedRoots(const Scene& scene) {
    std::vector<GameObject*> roots;
    for (auto& r : scene.roots()) roots.push_back(r.get());
    // The sort must be stable to keep roots of equal order in scene order. A root without a Canvas
    // counts as 0, so it comes after -1 and before 1.
    std::stable_sort(roots.begin(), roots.end(), [](GameObject* a, GameObject* b) {
        auto order = [](GameObject* g) {
            auto* c = g->getComponent<Canvas>();
            return c ? c->sortingOrder : 0;
        };
        return order(a) < order(b);
    });
    return roots;
}

namespace {

// Pixel bounds of a local rectangle.
Rect pixelBounds(const Affine& m, Rect r) {
    // All four corners are needed, since the transform may flip or rotate the rectangle. A rotated
    // one yields the upright box around it.
    Vec2 p[4] = {m.apply({r.x, r.y}), m.apply({r.xMax(), r.y}), m.apply({r.xMax(), r.yMax()}),
                 m.apply({r.x, r.yMax()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet get size zero, not a negative one: 0..10 and 20..30 give x0 =
    // 20, x1 = 10 and a width of 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void drawTree(GameObject& g, DrawContext ctx) {
    if (!g.activeSelf() || g.destroyRequested()) return;
    Affine m = ctx.mapping.worldToPixels() * g.transform().localToWorld();
    // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
    if (auto* group = g.getComponent<CanvasGroup>()) ctx.alpha *= std::clamp(group->alpha, 0.f, 1.f);
    // Handled before the drawables, so a mask also clips those on its own object. Inside another
    // mask the clip can only shrink.
    if (g.getComponent<RectMask>()) {
        Rect b = pixelBounds(m, g.transform().rect());
        ctx.clip = ctx.clip ? intersect(*ctx.clip, b) : b;
    }
    for (auto* d : g.getComponents<Drawable>())
        if (d->isActiveAndEnabled()) d->draw(ctx, m);
    for (size_t i = 0; i < g.childCount(); ++i) drawTree(g.child(i), ctx);
}

// Calls hit for every raycast target under world, in drawing order (bottom first).
template <class Hit>
void hitTree(GameObject& g, Vec2 world, Hit&& hit) {
    if (!g.activeSelf() || g.destroyRequested()) return;
    // Leaves the whole subtree out, so a group further down cannot turn hits back on.
    if (auto* group = g.getComponent<CanvasGroup>(); group && !group->blocksRaycasts) return;
    Vec2 local = g.transform().worldToLocal(world);
    if (g.getComponent<RectMask>() && !g.transform().rect().contains(local)) return;
    for (auto* d : g.getComponents<Drawable>())
        if (d->raycastTarget && d->isActiveAndEnabled() && d->hits(local)) hit(d);
    // hit is passed on without std::forward because the same callable serves all the siblings.
    for (size_t i = 0; i < g.childCount(); ++i) hitTree(g.child(i), world, hit);
}

}  // namespace

void draw(const Scene& scene, DrawList& out, const ScreenMapping& mapping, FontService& fonts) {
    drawSprites(scene, out, mapping);
    // The walk starts at full alpha with the screen as its clip.
    DrawContext ctx{out, mapping, fonts, 1, mapping.screenPixels()};
    for (GameObject* r : orderedRoots(scene)) drawTree(*r, ctx);
}

Drawable* hitTest(const Scene& scene, Vec2 world) {
    Drawable* top = nullptr;
    // Each hit overwrites the one before, which leaves the topmost.
    for (GameObject* r : orderedRoots(scene)) hitTree(*r, world, [&](Drawable* d) { top = d; });
    return top;
}

std::vector<GameObject*> hitTestAll(const Scene& scene, Vec2 world) {
    std::vector<GameObject*> bottomFirst;
    for (GameObject* r : orderedRoots(scene))
        hitTree(*r, world, [&](Drawable* d) {
            GameObject* g = &d->gameObject();
            // An object with two targets is listed once, at its upper one.
            std::erase(bottomFirst, g);
            bottomFirst.push_back(g);
        });
    // The hits were gathered bottom first; copying them in reverse puts the topmost in front.
    return {bottomFirst.rbegin(), bottomFirst.rend()};
}

}  // namespace platform::uitree
