/*
 * Puts an address label and a button on a panel and fits them to a rectangle of the screen.
 * create() builds both children before it switches the object off. Placement runs from
 * setMargins(), which turns pixel distances into logical coordinates, through setRect() to
 * layout(), which refits the children. load() keeps the address in url_, which the deferred report
 * and openInBrowser() read later.
 */
#include "platform/ui/WebView.hpp"

#include <algorithm>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/Browser.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/UiBuilder.hpp"

namespace platform {

namespace {
constexpr float kInset = 16;
constexpr float kButtonHeight = 48;
constexpr float kButtonWidth = 320;
constexpr Color kPage = Color::rgb8(242, 245, 250);
constexpr Color kAddress = Color::rgb8(60, 70, 90);
constexpr Color kButton = Color::rgb8(52, 120, 210);
}  // namespace

WebView& WebView::create(Scene& scene, GameObject* parent) {
    Image& page = UiBuilder::panel(scene, parent, "WebView", {0, 0}, {400, 300}, kPage, 6);
    WebView& view = page.gameObject().addComponent<WebView>();
    view.build();
    page.gameObject().setActive(false);
    return view;
}

ScreenMapping WebView::mappingOf(const Scene& scene) {
    if (const ScreenMapping* m = scene.service<ScreenMapping>()) return *m;
    return ScreenMapping::letterbox(static_cast<int>(Transform::kScreenWidth),
                                    static_cast<int>(Transform::kScreenHeight));
}

// Each child is guarded by its own reference, so a repeated call adds nothing twice. The sizes
// given here are provisional; layout() replaces them before the method returns.
void WebView::build() {
    if (!address_) {
        Label& address = UiBuilder::label(scene(), &gameObject(), "Address", "", {0, 0}, {100, 100}, 18,
                                          kAddress, TextAnchor::MiddleCenter);
        // An address is shown as it stands: markup in it must not style the panel.
        address.richText = false;
        address.setText(url_);
        markAsData(address);
        address_ = address;
    }
    if (!button_) {
        auto parts = UiBuilder::button(scene(), &gameObject(), "OpenButton", openCaption_, {0, 0},
                                       {kButtonWidth, kButtonHeight}, kButton, Color::white, 20);
        parts.button.onClick.addListener([this] { openInBrowser(); });
        button_ = parts.object;
    }
    layout();
}

// On the 400 by 300 panel of create() the label is 368 by 204 centred at y 32 and the button 320
// by 48 at y -110, which leaves 16 above, between and below them.
void WebView::layout() {
    const Vec2 size = transform().size();
    if (Label* a = address_.get()) {
        // The three insets and the button take 96 units; a lower panel gives the label height 0,
        // not a negative one.
        const float h = std::max(0.f, size.y - 3 * kInset - kButtonHeight);
        a->transform().setSize({std::max(0.f, size.x - 2 * kInset), h});
        a->transform().setLocalPosition({0, size.y / 2 - kInset - h / 2, 0});
    }
    if (GameObject* b = button_.get()) {
        b->transform().setSize({std::min(kButtonWidth, std::max(0.f, size.x - 2 * kInset)), kButtonHeight});
        b->transform().setLocalPosition({0, -size.y / 2 + kInset + kButtonHeight / 2, 0});
    }
}

void WebView::setOpenCaption(std::string caption) {
    // Kept even while there is no button, since build() captions the button from it.
    openCaption_ = std::move(caption);
    if (GameObject* b = button_.get())
        if (auto* label = b->getComponentInChildren<Label>(true)) label->setText(openCaption_);
}

void WebView::load(const std::string& url) {
    url_ = url;
    if (Label* a = address_.get()) a->setText(url);
    // Two loads in one frame take serials 1 and 2; the first callback then finds 2 in loadSerial_
    // and stays silent.
    const int serial = ++loadSerial_;
    // A real view finishes later; a newer load supersedes the report.
    invoke(
        [this, serial] {
            if (serial == loadSerial_) onPageLoaded.invoke(url_);
        },
        0);
}

// Right and bottom count from the far edges, hence the subtractions. Logical y points up, so the
// top corner has the larger y; margins that cross give size 0.
void WebView::setMargins(int left, int top, int right, int bottom) {
    const ScreenMapping m = mappingOf(scene());
    const Vec2 topLeft = m.toWorld({static_cast<float>(left), static_cast<float>(top)});
    const Vec2 bottomRight =
        m.toWorld({static_cast<float>(m.pixelWidth - right), static_cast<float>(m.pixelHeight - bottom)});
    setRect((topLeft + bottomRight) * 0.5f,
            {std::max(0.f, bottomRight.x - topLeft.x), std::max(0.f, topLeft.y - bottomRight.y)});
}

void WebView::setRect(Vec2 centre, Vec2 size) {
    Transform& t = transform();
    const Vec3 parentScale =
        t.gameObject().parent() ? t.gameObject().parent()->transform().lossyScale() : Vec3{1, 1, 1};
    // The parent's scale multiplies this size on screen, so it is divided out: a width of 400
    // under scale 2 is stored as 200. A scale of 0 is left out to avoid dividing by it.
    t.setSize({parentScale.x != 0 ? size.x / parentScale.x : size.x,
               parentScale.y != 0 ? size.y / parentScale.y : size.y});
    t.setWorldPosition(centre);
    layout();
}

void WebView::setVisible(bool on) {
    gameObject().setActive(on);
}

bool WebView::visible() const {
    return gameObject().activeSelf();
}

void WebView::destroy() {
    // The object goes at the end of the frame; a load still to report is dropped now.
    ++loadSerial_;
    scene().destroy(gameObject());
}

bool WebView::openInBrowser() {
    if (!Browser::acceptable(url_)) {
        Log::warning("WebView: not opened, the address is not https: " + url_);
        return false;
    }
    Browser* browser = scene().service<Browser>();
    if (!browser) {
        Log::write("WebView: no system browser to open " + url_);
        return false;
    }
    return browser->open(url_);
}

}  // namespace platform
