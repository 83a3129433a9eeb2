#include "modes/ClQaPrefab.hpp"

#include <utility>

#include "shell/PrefabManager.hpp"

namespace modes {

ClQaPrefab& instantiateClQa(shell::PrefabManager& factory, shell::VelmoraPage* page, ClManager* clm,
                            platform::GameObject& baseGo, std::shared_ptr<ClQa> clQa, platform::Vec3 position,
                            platform::Vec3 localScale) {
    return factory.copyRow(factory.clQaPrefab, "clQaPrefab", baseGo, position, localScale,
                           shell::PrefabManager::BindOrder::First,
                           [&](ClQaPrefab& row) { row.bind(page, clm, std::move(clQa)); });
}

}  // namespace modes
