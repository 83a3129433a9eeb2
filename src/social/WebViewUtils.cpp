/*
 * Places an embedded web view over a rectangle of the interface. createFor makes the view and
 * hands it to fit, which asks ToMargins for the rectangle's distances from the four screen edges
 * and sets them on the view. The margins are plain numbers worked out at the moment of the call,
 * so a rectangle that moves or changes size later needs another fit.
 */
#include "social/WebViewUtils.hpp"

#include "framework/Lstring.hpp"
#include "platform/ui/WebView.hpp"

#include "platform/engine/Log.hpp"

#include "platform/engine/GameObject.hpp"

#include "platform/engine/Transform.hpp"

namespace social {

WebViewUtils::Margins WebViewUtils::ToMargins(const platform::Transform& rectTransform,
                                              const platform::ScreenMapping& screen) {
    const platform::Rect r = rectTransform.rect();
    const platform::Affine toWorld = rectTransform.localToWorld();
    // Screen points count from the bottom left; pixels run downward from the top.
    const platform::Vec2 topLeft = screen.toPixels(toWorld.apply({r.x, r.y + r.h}));
    const platform::Vec2 bottomRight = screen.toPixels(toWorld.apply({r.x + r.w, r.y}));
    const int left = static_cast<int>(topLeft.x);
    // Height of the top edge above the screen's bottom, turned back into a distance from the top
    // in the result. The detour decides the rounding: on a screen 1000 pixels high, a top edge at
    // 200.4 gives 799 here and a top margin of 201, while a bottom edge at 700.4 gives a bottom
    // margin of 299.
    const int topUp = static_cast<int>(screen.pixelHeight - topLeft.y);
    const int right = static_cast<int>(bottomRight.x);
    const int bottom = static_cast<int>(screen.pixelHeight - bottomRight.y);
    return {left, screen.pixelHeight - topUp, screen.pixelWidth - right, bottom};
}

WebViewUtils::Margins WebViewUtils::ToMargins(const platform::Transform& rectTransform) {
    return ToMargins(rectTransform, platform::ScreenMapping::letterbox(
                                        static_cast<int>(platform::Transform::kScreenWidth),
                                        static_cast<int>(platform::Transform::kScreenHeight)));
}

platform::WebView& WebViewUtils::createFor(platform::Scene& scene, platform::GameObject& owner,
                                           const platform::Ref<platform::GameObject>& rect) {
    platform::GameObject* parent = rect ? rect.get() : &owner;
    platform::WebView& view = platform::WebView::create(scene, parent);
    view.setOpenCaption(framework::Lstrings::en("ブラウザで開く", "Open in browser").toString());
    view.onPageLoaded.addListener(
        [](const std::string& page) { platform::Log::write("CallOnLoaded[" + page + "]"); });
    fit(scene, view, rect);
    return view;
}

void WebViewUtils::fit(platform::Scene& scene, platform::WebView& view,
                       const platform::Ref<platform::GameObject>& rect) {
    if (!rect) return;
    const Margins m = ToMargins(rect->transform(), platform::WebView::mappingOf(scene));
    view.setMargins(m.Left, m.Top, m.Right, m.Bottom);
}

}  // namespace social
