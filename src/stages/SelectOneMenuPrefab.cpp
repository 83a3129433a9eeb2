/*
 * Fills a pick-one menu with one row per entry and carries a click from a row back to the menu.
 * bindAndOpen() destroys the earlier rows, has the factory copy and bind a new one for each entry,
 * fits the list's height and switches the menu on. A row hooks its button in awake(); a click then
 * runs the row's action and switches the parent menu off.
 */
#include "stages/SelectOneMenuPrefab.hpp"

#include "platform/engine/Scene.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/PrefabManager.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VelmoraPage.hpp"
#include "stages/SelectOneMenuUnitPrefab.hpp"
#include "stages/StageRows.hpp"

namespace stages {

void SelectOneMenuPrefab::bindAndOpen(shell::VelmoraPage* page, const std::vector<Entry>& entries) {
    shell::PrefabManager::destroyRows(scene(), itemPrefabs);
    shell::PrefabManager* factory = page ? page->prefabManager.get() : nullptr;
    // Without a page, its factory or the scaler no row is made, yet the list is still sized and
    // the menu still opens.
    if (factory && itemListScalerGo) {
        for (size_t i = 0; i < entries.size(); ++i) {
            // Rows run downwards from ITEM_LT: entry 0 stands at y -147, entry 1 at -247, entry 2
            // at -347.
            const platform::Vec3 at{ITEM_LT.x, ITEM_LT.y - static_cast<float>(ITEM_INTERVAL * i), 0};
            itemPrefabs.emplace_back(&instantiateSelectOneMenuUnitPrefab(
                *factory, this, entries[i].first, entries[i].second, *itemListScalerGo, at));
        }
    }
    if (itemListGo) {
        // Only the height follows the entries: three give 300, none gives 0.
        platform::Transform& t = itemListGo->transform();
        t.setSize({t.size().x, static_cast<float>(ITEM_INTERVAL * entries.size())});
    }
    gameObject().setActive(true);
}

void SelectOneMenuPrefab::onClose() {
    gameObject().setActive(false);
}

void SelectOneMenuPrefab::visitRefs(platform::RefVisitor& v) {
    v(itemListGo);
    v(itemListScalerGo);
    for (auto& r : itemPrefabs) v(r);
}

// ---------------------------------------------------------------- row

void SelectOneMenuUnitPrefab::bind(SelectOneMenuPrefab* menu, std::string text, std::function<void()> act) {
    parent = menu;
    action = std::move(act);
    if (textField) textField->setText(std::move(text));
}

void SelectOneMenuUnitPrefab::onClick() {
    // The action may rebuild the menu, and so destroy this row: keep what is needed first.
    auto run = action;
    platform::Ref<SelectOneMenuPrefab> menu = parent;
    // An empty action is skipped, and the menu closes all the same.
    if (run) run();
    if (menu) menu->onClose();
}

void SelectOneMenuUnitPrefab::awake() {
    platform::Ref<SelectOneMenuUnitPrefab> self(this);
    // The hook holds a Ref and not a bare this, and tests it before the call, so a click that
    // comes after the row is gone does nothing.
    button.hook([self] {
        if (self) self->onClick();
    });
}

void SelectOneMenuUnitPrefab::visitRefs(platform::RefVisitor& v) {
    v(parent);
    v(textField);
    v(button.button);
}

SelectOneMenuUnitPrefab& SelectOneMenuUnitPrefab::buildTemplate(platform::Scene& scene,
                                                                platform::GameObject* parent) {
    auto parts = platform::UiBuilder::button(scene, parent, "SelectOneMenuUnitPrefab", "", {0, 0}, kSize,
                                             shell::ShellStyle::button, platform::Color::white, 84);
    // Anchored at the parent's top-left corner, which is why the menu's row positions have a
    // negative y.
    parts.object.transform().anchorMin = parts.object.transform().anchorMax = {0, 1};
    parts.image.cornerRadius = 40;
    auto& row = parts.object.addComponent<SelectOneMenuUnitPrefab>();
    row.textField = &parts.label;
    row.button.button = &parts.button;
    return row;
}

}  // namespace stages
