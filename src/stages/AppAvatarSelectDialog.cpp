/*
 * Runs the avatar chooser as a list rebuilt on each opening. open keeps the page, drops the old
 * rows and makes one row per roster entry through the page's prefab factory; a row's choice calls
 * open again, which is how the tick moves. close hides the dialog, redraws the page and raises the
 * save counter.
 */
#include "stages/AppAvatarSelectDialog.hpp"

#include "framework/Lstring.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/PrefabManager.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VelmoraPage.hpp"
#include "shell/ViewManager.hpp"
#include "stages/AppAvatarUnitPrefab.hpp"
#include "stages/StageRows.hpp"
#include "userdata/AppAvatar.hpp"

namespace stages {

using platform::GameObject;
using platform::UiBuilder;

namespace {
// Where the rows hang in the list content: the first row's top a little
// below the content's top, the rows centred across it.
constexpr float kFirstRowTopGap = 7;
// Works out to (54, -52.6). With ITEM_LT added, the first row's centre lands at (270, -75): the
// middle of the 540 wide list, with the row's top 7 below the content's top.
constexpr platform::Vec2 kScalerAt{
    AppAvatarSelectDialog::kListSize.x / 2 - AppAvatarSelectDialog::ITEM_LT.x,
    -(kFirstRowTopGap + AppAvatarUnitPrefab::kSize.y / 2) - AppAvatarSelectDialog::ITEM_LT.y};
}  // namespace

void AppAvatarSelectDialog::open(shell::VelmoraPage* opener) {
    // Set before the rows are made, because a row's reload reads its user through the dialog's
    // page.
    page = opener;
    gameObject().setActive(true);
    shell::PrefabManager::destroyRows(scene(), itemPrefabs);
    const auto& roster = userdata::AppAvatar::values();
    shell::PrefabManager* factory = opener ? opener->prefabManager.get() : nullptr;
    if (factory && itemListScalerGo) {
        for (size_t i = 0; i < roster.size(); ++i) {
            // Row 0 sits at -22.4, row 2 at -322.4; the pitch of 150 leaves 14 between rows 136
            // high.
            const platform::Vec3 at{ITEM_LT.x, ITEM_LT.y - static_cast<float>(ITEM_INTERVAL * i), 0};
            itemPrefabs.emplace_back(
                &instantiateAvatarPrefab(*factory, this, *itemListScalerGo, roster[i], at));
        }
    }
    if (itemListGo) {
        platform::Transform& t = itemListGo->transform();
        // The rows end at 150 * n - 7, so this leaves 107 free under the last one: four avatars
        // give a height of 700 with rows down to 593.
        t.setSize({t.size().x, static_cast<float>(ITEM_INTERVAL * roster.size() + 100)});
    }
}

void AppAvatarSelectDialog::close() {
    gameObject().setActive(false);
    shell::VelmoraPage* p = page.get();
    // Without a page there is nothing to redraw and no save to ask for; the dialog is already off
    // by then.
    if (!p) return;
    p->pageUpdate();
    // The choice is saved on the device only now.
    if (p->viewManager) p->viewManager->localSaveCount += 1;
}

void AppAvatarSelectDialog::visitRefs(platform::RefVisitor& v) {
    v(itemListGo);
    v(itemListScalerGo);
    for (auto& r : itemPrefabs) v(r);
    v(page);
}

AppAvatarSelectDialog& AppAvatarSelectDialog::install(platform::Scene& scene, GameObject& dialog,
                                                      GameObject& panel, framework::QodSystem* qod) {
    auto& self = dialog.addComponent<AppAvatarSelectDialog>();
    platform::ScrollParts list = UiBuilder::scrollView(scene, &panel, "ItemList", kListCentre, kListSize);
    self.itemListGo = &list.content;
    GameObject& scaler = UiBuilder::node(scene, &list.content, "itemListScalerGo", {0, 0}, {0, 0});
    // Pinned to the content's top left, so the rows keep their place when open changes the
    // content's height.
    scaler.transform().anchorMin = scaler.transform().anchorMax = {0, 1};
    scaler.transform().anchoredPosition = kScalerAt;
    self.itemListScalerGo = &scaler;
    shell::shellButton(scene, &panel, "CloseButton", framework::Lstrings::en("閉じる", "Close"),
                       {0, -kPanelSize.y / 2 + 46}, {180, 52}, qod)
        .button.onClick.addListener([self = platform::Ref<AppAvatarSelectDialog>(&self)] {
            if (self) self->close();
        });
    return self;
}

}  // namespace stages
