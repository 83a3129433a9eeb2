/*
 * Looks up the scene's singletons by tag in awake, then compares the view manager's redraw counter
 * with the last value seen, late in each frame, and calls the subclass's pageUpdate when they
 * differ. The shared view parameters are refreshed just before that call. No user record is kept
 * here: user, coin and element fetch it on each call and fall back to null or 0.
 */
#include "shell/VelmoraPage.hpp"

#include "framework/QodSystem.hpp"
#include "framework/SpriteLib.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "shell/AudioManager.hpp"
#include "shell/MaterialManager.hpp"
#include "shell/PrefabManager.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "userdata/NewsManager.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

namespace shell {

namespace {
template <class T>
void findInto(platform::Scene& scene, const char* tag, platform::Ref<T>& field) {
    // A failed lookup leaves the field as it was, so users of these links test them first.
    if (T* found = scene.findComponentWithTag<T>(tag)) field = found;
}
}  // namespace

void VelmoraPage::awake() {
    platform::Scene& s = scene();
    findInto(s, "ViewManager", viewManager);
    findInto(s, "PrefabManager", prefabManager);
    findInto(s, "QodSystem", QOD);
    findInto(s, "ViewParam", viewParam);
    findInto(s, "SpriteLib", spriteLib);
    findInto(s, "AudioManager", audioManager);
    findInto(s, "SaveManager", saveManager);
    findInto(s, "MaterialManager", materialManager);
    findInto(s, "NewsManager", newsManager);
}

void VelmoraPage::lateUpdate() {
    if (!viewManager) return;
    if (viewManager->pageUpdateCount == nowUpdateCount) return;
    // Stored before drawing, so a pageUpdate that moves the counter itself gets another redraw
    // next frame.
    nowUpdateCount = viewManager->pageUpdateCount;
    if (viewParam) viewParam->commonUpdates();
    pageUpdate();
}

std::shared_ptr<userdata::User> VelmoraPage::user() const {
    return viewParam && viewParam->QOD ? viewParam->QOD->usr() : nullptr;
}

int VelmoraPage::coin() const {
    auto u = user();
    return u ? u->asset.money : 0;
}

int VelmoraPage::element() const {
    auto u = user();
    return u ? u->asset.element() : 0;
}

void VelmoraPage::visitRefs(platform::RefVisitor& v) {
    v(audioManager);
    v(materialManager);
    v(newsManager);
    v(prefabManager);
    v(QOD);
    v(saveManager);
    v(spriteLib);
    v(viewManager);
    v(viewParam);
}

}  // namespace shell
