#pragma once
// Turns a rectangle of the interface into the margins of an embedded web view.

#include "platform/engine/Object.hpp"
#include "platform/ui/ScreenMapping.hpp"

namespace platform {
class GameObject;
class Scene;
class Transform;
class WebView;
}  // namespace platform

namespace social {

class WebViewUtils {
public:
    // Distances in screen pixels from the left, top, right and bottom screen edges.
    struct Margins {
        const int Left;
        const int Top;
        const int Right;
        const int Bottom;
        constexpr Margins(int left, int top, int right, int bottom)
            : Left(left), Top(top), Right(right), Bottom(bottom) {}
        bool operator==(const Margins&) const = default;
    };

    // The margins that make a web view cover the rectangle on a screen of that mapping.
    static Margins ToMargins(const platform::Transform& rectTransform, const platform::ScreenMapping& screen);
    // The same on the logical screen drawn one pixel per unit.
    static Margins ToMargins(const platform::Transform& rectTransform);

    // A new web view of a dialog: under its rectangle (or the owner without
    // one), fitted to it, writing each finished page load to the engine log.
    static platform::WebView& createFor(platform::Scene& scene, platform::GameObject& owner,
                                        const platform::Ref<platform::GameObject>& rect);
    // Sets the view's margins to cover the rectangle; nothing without one.
    static void fit(platform::Scene& scene, platform::WebView& view,
                    const platform::Ref<platform::GameObject>& rect);
};

}  // namespace social
