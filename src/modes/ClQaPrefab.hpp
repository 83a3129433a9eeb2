#pragma once
// A question row of the arithmetic quiz.

#include <memory>

#include "platform/engine/Component.hpp"

#include "platform/engine/Math.hpp"

namespace platform {
class GameObject;
}
namespace shell {
class PrefabManager;
class VelmoraPage;
}  // namespace shell

namespace modes {

class ClManager;
class ClQa;

class ClQaPrefab : public platform::Component {
public:
    // Shows the question; switches the row off for none.
    virtual void bind(shell::VelmoraPage* page, ClManager* clm, std::shared_ptr<ClQa> clQa) {
        (void)page;
        (void)clm;
        (void)clQa;
    }
};

// The list-item factory's quiz row (its template held by shell::PrefabManager),
// scaled by the given vector. Bound before it is placed and unguarded: an
// exception of the bind reaches the caller, and the half-made copy is destroyed.
ClQaPrefab& instantiateClQa(shell::PrefabManager& factory, shell::VelmoraPage* page, ClManager* clm,
                            platform::GameObject& baseGo, std::shared_ptr<ClQa> clQa, platform::Vec3 position,
                            platform::Vec3 localScale);

}  // namespace modes
