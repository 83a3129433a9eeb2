#pragma once
// A question row of the arithmetic quiz, and the list that owns the rows.

#include <memory>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"

namespace platform {
class GameObject;
class Image;
class Label;
class Scene;
}  // namespace platform
namespace shell {
class PrefabManager;
class VelmoraPage;
}  // namespace shell

namespace modes {

class ClManager;
class ClQa;
class ClResumeData;

class ClQaPrefab : public platform::Component {
public:
    // The question number, the question, the typed answer, the answer time.
    platform::Ref<platform::Label> tryCountText, qText, aText, clearTimeText;
    platform::Ref<platform::GameObject> answeringCursor, clearMaru;
    // The row's frame: the grade's, or the not-cleared one.
    platform::Ref<platform::Image> effectedFrame;

    // Shows the question; switches the row off for none.
    virtual void bind(shell::VelmoraPage* page, ClManager* clm, std::shared_ptr<ClQa> clQa);
    // The typed answer, every frame.
    void update() override;
    const std::shared_ptr<ClQa>& qa() const { return clqa; }

    // The row template, switched on, under parent.
    static ClQaPrefab& buildTemplate(platform::Scene& scene, platform::GameObject* parent);

protected:
    void visitRefs(platform::RefVisitor& v) override;

private:
    std::shared_ptr<ClQa> clqa;
};

// The list of question rows.
class ClQaHistoryPrefab : public platform::Component {
public:
    static constexpr platform::Vec3 ITEM_LT{321, -10, 0};
    static constexpr float ITEM_INTERVAL_X = 485;
    static constexpr float ITEM_INTERVAL_Y = 112;

    platform::Ref<platform::GameObject> itemListGo, itemListScalerGo;

    // Destroys the rows it made and empties the list; it makes none.
    void bind(shell::VelmoraPage* page, std::shared_ptr<ClResumeData> resumeData, ClManager* clm);
    // Takes a row to destroy at the next bind.
    void adopt(ClQaPrefab& row) { resultPrefabs.emplace_back(&row); }
    size_t rowCount() const { return resultPrefabs.size(); }

protected:
    void visitRefs(platform::RefVisitor& v) override;

private:
    std::vector<platform::Ref<ClQaPrefab>> resultPrefabs;
};

// The list-item factory's quiz row (its template held by shell::PrefabManager),
// scaled by the given vector. Bound before it is placed and unguarded: an
// exception of the bind reaches the caller, and the half-made copy is destroyed.
ClQaPrefab& instantiateClQa(shell::PrefabManager& factory, shell::VelmoraPage* page, ClManager* clm,
                            platform::GameObject& baseGo, std::shared_ptr<ClQa> clQa, platform::Vec3 position,
                            platform::Vec3 localScale);

}  // namespace modes
