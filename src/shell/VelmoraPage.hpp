#pragma once
// The base of every page and dialog: links to the scene's singletons, found by
// tag when the page is made, and the one redraw rule of the app: late in a
// frame, a shown page redraws when the view manager's redraw counter has moved
// since it last drew.

#include <cstdint>
#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace framework {
class QodSystem;
class SpriteLib;
}  // namespace framework
namespace userdata {
class NewsManager;
class SaveManager;
class User;
}  // namespace userdata

namespace shell {

class AudioManager;
class MaterialManager;
class PrefabManager;
class ViewManager;
class ViewParam;
class VPT;

class VelmoraPage : public platform::Component {
public:
    platform::Ref<AudioManager> audioManager;
    // For a subclass that prepares its parts on its first redraw.
    bool componentLoaded = false;
    platform::Ref<MaterialManager> materialManager;
    platform::Ref<userdata::NewsManager> newsManager;
    // The redraw counter's value this page last drew.
    int64_t nowUpdateCount = 0;
    platform::Ref<PrefabManager> prefabManager;
    platform::Ref<framework::QodSystem> QOD;
    platform::Ref<userdata::SaveManager> saveManager;
    platform::Ref<framework::SpriteLib> spriteLib;
    platform::Ref<ViewManager> viewManager;
    platform::Ref<ViewParam> viewParam;

    // The page type; null for pages and dialogs that answer none.
    virtual const VPT* pageType() const { return nullptr; }
    // The page's own redraw.
    virtual void pageUpdate() = 0;
    // Escape with no dialog up; true when the page used it.
    virtual bool onBackKey() { return false; }
    // Tab with no dialog up and no text field taking it; true when used.
    virtual bool onTabKey() { return false; }

    // The main user record, read anew each time through the view parameters.
    std::shared_ptr<userdata::User> user() const;
    int coin() const;
    int element() const;
    bool coinNG(int requiredCoinInt) const { return coin() < requiredCoinInt; }
    bool staminaNG(int) const { return false; }

protected:
    void awake() override;
    void lateUpdate() override;
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace shell
