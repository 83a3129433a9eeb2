#pragma once
// The desktop's stand-in for an embedded web view: a panel over a rectangle
// of the screen that shows the page's address as plain text (never as markup)
// and a button that opens the address in the system browser (the scene's
// Browser service; nothing opens when there is none, and only https
// addresses are handed on). A load reports the page as loaded on the next
// frame. The view starts hidden.

#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Event.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ScreenMapping.hpp"

namespace platform {

class GameObject;
class Scene;

class WebView : public Component {
public:
    static constexpr const char* kOpenCaption = "Open in browser";

    // Makes a hidden web view under the parent (its own object, named "WebView").
    static WebView& create(Scene& scene, GameObject* parent);
    // The mapping from the logical screen to the output's pixels that margins
    // are read in: the scene's ScreenMapping service, else the logical screen itself.
    static ScreenMapping mappingOf(const Scene& scene);

    // Shows the address; onPageLoaded follows on the next frame.
    void load(const std::string& url);
    const std::string& url() const { return url_; }
    // Distances in output pixels from the left, top, right and bottom screen edges.
    void setMargins(int left, int top, int right, int bottom);
    // The rectangle in the logical screen (y up, origin at the centre).
    void setRect(Vec2 centre, Vec2 size);
    void setVisible(bool on);
    bool visible() const;
    // Removes the view and its object at the end of the frame.
    void destroy();
    // The button: hands the address to the system browser; false when nothing opened.
    bool openInBrowser();
    // The button's caption, in the language its owner shows.
    void setOpenCaption(std::string caption);

    // The address of each finished load.
    Event<const std::string&> onPageLoaded;

protected:
    void visitRefs(RefVisitor& v) override {
        v(address_);
        v(button_);
    }

private:
    // The address label and the button, once.
    void build();
    void layout();
    std::string url_;
    std::string openCaption_ = kOpenCaption;
    // Loads not reported yet; only the latest is.
    int loadSerial_ = 0;
    Ref<Label> address_;
    Ref<GameObject> button_;
};

}  // namespace platform
