/*
 * Measures a tree of UI objects and returns its faults as readable lines, so an empty list means
 * that none was found. One recursive descent tests the labels, the buttons and the pairs of
 * sibling parts, and carries down the nearest drawn ancestor as the panel for the button test.
 * Areas are compared in world coordinates, after masks have cut them. No state is kept between
 * calls.
 */
#pragma once
// Layout faults of a shown part of the UI: sibling parts whose drawn areas
// overlap without one framing the other, labels outside their parent's
// rectangle or too narrow for their text, and buttons closer than 8 units to
// the edge of the panel they sit on. Only active objects count; what a mask
// (a scroll list's viewport) hides is not drawn.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace builtapp {

class LayoutChecks {
public:
    static constexpr float kMargin = 8;

    static std::vector<std::string> faults(platform::GameObject& root) {
        std::vector<std::string> out;
        walk(root, nullptr, out);
        return out;
    }

    // The world rectangle of an object (the UI is never rotated).
    static platform::Rect worldRect(const platform::GameObject& g) {
        const platform::Rect r = g.transform().rect();
        const platform::Affine m = g.transform().localToWorld();
        // Two opposite corners are enough without rotation. The min and abs keep the size positive
        // when a negative scale swaps the corners.
        const platform::Vec2 a = m.apply({r.x, r.y}), b = m.apply({r.xMax(), r.yMax()});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }

private:
    // While any is false the box is empty and r must not be read.
    struct Box {
        bool any = false;
        platform::Rect r;
    };

    static bool shown(const platform::GameObject& g) { return g.activeSelf() && !g.destroyRequested(); }

    static bool drawn(const platform::Image& i) {
        return i.enabled() && (i.color.a > 0 || i.outlineWidth > 0);
    }

    // Grows the box to the smallest rectangle around both, so gaps between parts count as covered:
    // {0,0,10,10} with {20,5,10,10} gives {0,0,30,15}. A rectangle without area is dropped, since
    // its position alone would stretch the box.
    static void add(Box& box, platform::Rect r) {
        if (r.w <= 0 || r.h <= 0) return;
        if (!box.any) {
            box = {true, r};
            return;
        }
        const float x0 = std::min(box.r.x, r.x), y0 = std::min(box.r.y, r.y);
        const float x1 = std::max(box.r.xMax(), r.xMax()), y1 = std::max(box.r.yMax(), r.yMax());
        box.r = {x0, y0, x1 - x0, y1 - y0};
    }

    // A frame drawn over what it marks (a cursor): an outline on a clear fill.
    static bool marker(const platform::GameObject& g) {
        const auto* i = g.getComponent<platform::Image>();
        return i && i->outlineWidth > 0 && i->color.a < 0.1f;
    }

    // The area the panels of a subtree cover, markers left out.
    static Box drawnBox(const platform::GameObject& g) {
        Box box;
        // A marker is left out with its whole subtree; a cursor reaching over neighbouring icons
        // would otherwise count as an overlap.
        if (!shown(g) || marker(g)) return box;
        if (const auto* i = g.getComponent<platform::Image>(); i && drawn(*i)) add(box, worldRect(g));
        for (size_t k = 0; k < g.childCount(); ++k)
            if (Box c = drawnBox(g.child(k)); c.any) add(box, c.r);
        // Clipped after the children are joined, so rows scrolled out of a viewport do not reach
        // the list's siblings.
        if (box.any && g.getComponent<platform::RectMask>()) box = clipped(box, worldRect(g));
        return box;
    }

    static Box clipped(Box box, platform::Rect mask) {
        const float x0 = std::max(box.r.x, mask.x), y0 = std::max(box.r.y, mask.y);
        const float x1 = std::min(box.r.xMax(), mask.xMax()), y1 = std::min(box.r.yMax(), mask.yMax());
        if (x1 <= x0 || y1 <= y0) return {};
        return {true, {x0, y0, x1 - x0, y1 - y0}};
    }

    // The inner edges may lie up to slack outside, so rounding is no fault. Equal rectangles
    // contain each other.
    static bool contains(platform::Rect outer, platform::Rect inner, float slack = 0.5f) {
        return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
               inner.xMax() <= outer.xMax() + slack && inner.yMax() <= outer.yMax() + slack;
    }

    static float overlapArea(platform::Rect a, platform::Rect b) {
        const float w = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
        const float h = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
        // Both sides must be positive: for parts that lie apart in x and in y, two negative sides
        // would multiply to a positive area. {0,0,10,10} and {8,6,10,10} share 2 x 4 = 8.
        return w > 0 && h > 0 ? w * h : 0;
    }

    static std::string path(const platform::GameObject& g) {
        std::string p = g.name();
        for (const platform::GameObject* a = g.parent(); a; a = a->parent()) p = a->name() + "/" + p;
        return p;
    }

    // Tests g itself, then its children against one another, then descends. panelAbove is null
    // until a drawn image is met, and the button test is skipped so long.
    static void walk(platform::GameObject& g, const platform::GameObject* panelAbove,
                     std::vector<std::string>& out) {
        if (!shown(g)) return;
        const platform::Rect mine = worldRect(g);
        if (const auto* label = g.getComponent<platform::Label>(); label && !label->text().empty()) {
            if (const platform::GameObject* p = g.parent()) {
                const platform::Rect pr = worldRect(*p);
                // A parent without area cannot frame its label, so it is passed over.
                if (pr.w > 0 && pr.h > 0 && !contains(pr, mine))
                    out.push_back(path(g) + ": label outside its parent");
            }
            // A text does not fit when lines are cut off or when it is over 1 unit wider than the
            // label's own unscaled rectangle.
            const platform::TextLayout& t = label->layout();
            if (t.visibleLines < t.lines.size() || t.contentWidth > g.transform().rect().w + 1)
                out.push_back(path(g) + ": text \"" + label->text() + "\" does not fit");
        }
        const auto* face = g.getComponent<platform::Image>();
        if (g.getComponent<platform::Button>() && face && face->color.a > 0 && panelAbove) {
            const platform::Rect pr = worldRect(*panelAbove);
            // For a panel from x 0 to 200 the inset runs from 8 to 192: a button starting at 4 is
            // reported, one at 7.5 passes by the slack. A button reaching past the panel is not
            // judged here.
            const platform::Rect inset{pr.x + kMargin, pr.y + kMargin, pr.w - 2 * kMargin,
                                       pr.h - 2 * kMargin};
            if (contains(pr, mine) && !contains(inset, mine))
                out.push_back(path(g) + ": closer than 8 to the edge of " + panelAbove->name());
        }
        const auto* image = g.getComponent<platform::Image>();
        // Chosen after the button test, so a button is measured against the panel behind it and
        // not against its own face.
        const platform::GameObject* below = image && drawn(*image) && mine.w > 0 ? &g : panelAbove;
        std::vector<std::pair<platform::GameObject*, platform::Rect>> parts;
        for (size_t k = 0; k < g.childCount(); ++k) {
            platform::GameObject& c = g.child(k);
            if (Box b = drawnBox(c); b.any) parts.emplace_back(&c, b.r);
        }
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j) {
                // Up to 1 square unit of overlap passes as rounding, and a part that contains the
                // other counts as its frame.
                const platform::Rect a = parts[i].second, b = parts[j].second;
                if (overlapArea(a, b) > 1 && !contains(a, b) && !contains(b, a))
                    out.push_back(path(*parts[i].first) + " overlaps " + parts[j].first->name());
            }
        for (size_t k = 0; k < g.childCount(); ++k) walk(g.child(k), below, out);
    }
};

}  // namespace builtapp
