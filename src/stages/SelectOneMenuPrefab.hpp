#pragma once
// A pick-one menu: one row per entry, each running its action and closing
// the menu.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"

namespace shell {
class VelmoraPage;
}

namespace stages {

class SelectOneMenuUnitPrefab;

class SelectOneMenuPrefab : public platform::Component {
public:
    using Entry = std::pair<std::string, std::function<void()>>;

    static constexpr platform::Vec3 ITEM_LT{230, -147, 0};
    static constexpr int ITEM_INTERVAL = 100;

    platform::Ref<platform::GameObject> itemListGo, itemListScalerGo;
    std::vector<platform::Ref<SelectOneMenuUnitPrefab>> itemPrefabs;

    // Rebuilds the rows from the entries and switches the menu on.
    void bindAndOpen(shell::VelmoraPage* page, const std::vector<Entry>& entries);
    // Switches the menu off.
    void onClose();

protected:
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace stages
