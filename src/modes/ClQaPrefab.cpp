/*
 * Shows quiz questions as rows and builds the template those rows are copied from.
 * instantiateClQa() copies the template and binds the copy to a question; bind() fills in the
 * parts, and update() then keeps the typed answer current. The row shares ownership of its
 * question, so edits made through the number pad appear without another bind. The list destroys
 * the rows handed to it through adopt() when it is bound again.
 */
#include "modes/ClQaPrefab.hpp"

#include <utility>

#include "catalogue/OneAnswerRank.hpp"
#include "framework/Lstring.hpp"
#include "framework/SpriteLib.hpp"
#include "framework/TamvoksText.hpp"
#include "modes/ClManager.hpp"
#include "modes/ClQuiz.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/PrefabManager.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VelmoraPage.hpp"

namespace modes {

using platform::Color;
using platform::TextAnchor;
using platform::UiBuilder;

void ClQaPrefab::bind(shell::VelmoraPage* page, ClManager* clm, std::shared_ptr<ClQa> clQa) {
    if (!clQa) {
        gameObject().setActive(false);
        return;
    }
    gameObject().setActive(true);
    if (tryCountText) tryCountText->setText(framework::Tamvoks::format("問{0:00}", clQa->qNoFrom1));
    if (qText) qText->setText(clQa->q.toQstring());
    if (aText) aText->setText(clQa->a);
    // The parameter is empty after this move, so the code below has to read the member clqa.
    clqa = std::move(clQa);
    if (answeringCursor) answeringCursor->setActive(clm && clqa->focused(*clm));
    // Correctness comes from the typed text and the grade below from the stored answer time, so
    // the circle and the frame are decided independently of each other.
    const bool correct = clqa->correct();
    if (clearTimeText) {
        clearTimeText->gameObject().setActive(correct);
        clearTimeText->setText(
            framework::Lstrings::en("{0:F1}秒", "{0:F1}sec").format(clqa->secForAnswer).toString());
    }
    if (clearMaru) clearMaru->setActive(correct);
    if (effectedFrame) {
        framework::SpriteLib* sprites = page ? page->spriteLib.get() : nullptr;
        const catalogue::OneAnswerRank* rank = clqa->answerRank();
        // Three cases: without a sprite library the frame has no sprite, a graded question takes
        // its grade's sprite, and one without a measured time takes frameNotClear.
        effectedFrame->sprite = !sprites ? nullptr
                                : rank   ? rank->spriteFunc(*sprites)
                                         : sprites->frameNotClear;
    }
}

void ClQaPrefab::update() {
    // Only the typed answer is refreshed here. The cursor, circle, time and frame keep the state
    // of the last bind() until the row is bound again.
    if (clqa && aText) aText->setText(clqa->a);
}

// Reports the engine handles; clqa is left out because it is a shared_ptr to a plain record.
void ClQaPrefab::visitRefs(platform::RefVisitor& v) {
    v(tryCountText);
    v(qText);
    v(aText);
    v(clearTimeText);
    v(answeringCursor);
    v(clearMaru);
    v(effectedFrame);
}

ClQaPrefab& ClQaPrefab::buildTemplate(platform::Scene& scene, platform::GameObject* parent) {
    constexpr platform::Vec2 kSize{470, 100};
    auto& back = UiBuilder::panel(scene, parent, "ClQaPrefab", {0, 0}, kSize, Color::white, 10);
    platform::GameObject& go = back.gameObject();
    auto& row = go.addComponent<ClQaPrefab>();
    // The frame is a square badge around the question number, so its border keeps its width.
    auto& frame = UiBuilder::panel(scene, &go, "EffectedFrame", {-185, 0}, {84, 84}, Color::white);
    frame.raycastTarget = false;
    row.effectedFrame = &frame;
    // The bar's centre is at x = -470 / 2 + 6 = -229; being 8 wide it covers -233 to -225, just
    // inside the row's left edge at -235.
    auto& cursor = UiBuilder::panel(scene, &go, "AnsweringCursor", {-kSize.x / 2 + 6, 0}, {8, kSize.y - 16},
                                    Color::rgb8(250, 120, 40), 3);
    cursor.raycastTarget = false;
    row.answeringCursor = &cursor.gameObject();
    auto text = [&](const char* name, platform::Vec2 centre, platform::Vec2 size, float fontSize, Color color,
                    TextAnchor anchor) {
        auto& l = UiBuilder::label(scene, &go, name, "", centre, size, fontSize, color, anchor);
        l.raycastTarget = false;
        return &platform::markAsData(l);
    };
    const Color ink = shell::ShellStyle::text;
    row.tryCountText = text("TryCountText", {-185, 0}, {72, 40}, 22, ink, TextAnchor::MiddleCenter);
    row.qText = text("QText", {-20, 0}, {230, 50}, 30, ink, TextAnchor::MiddleLeft);
    // The circle shares its centre (160, 4) with the answer label below, so that it rings the
    // typed answer. Move both together.
    auto& maru =
        UiBuilder::label(scene, &go, "ClearMaru", "○", {160, 4}, {80, 80}, 64, Color::rgb8(230, 60, 60, 200));
    maru.raycastTarget = false;
    platform::markAsData(maru);
    row.clearMaru = &maru.gameObject();
    row.aText = text("AText", {160, 4}, {100, 50}, 30, shell::ShellStyle::button, TextAnchor::MiddleCenter);
    row.clearTimeText = text("ClearTimeText", {160, -36}, {110, 24}, 16, shell::ShellStyle::mutedText,
                             TextAnchor::MiddleCenter);
    return row;
}

void ClQaHistoryPrefab::bind(shell::VelmoraPage*, std::shared_ptr<ClResumeData>, ClManager*) {
    // The arguments are unused: whatever record is passed, the adopted rows are destroyed and none
    // are built.
    shell::PrefabManager::destroyRows(scene(), resultPrefabs);
}

void ClQaHistoryPrefab::visitRefs(platform::RefVisitor& v) {
    v(itemListGo);
    v(itemListScalerGo);
    for (auto& row : resultPrefabs) v(row);
}

ClQaPrefab& instantiateClQa(shell::PrefabManager& factory, shell::VelmoraPage* page, ClManager* clm,
                            platform::GameObject& baseGo, std::shared_ptr<ClQa> clQa, platform::Vec3 position,
                            platform::Vec3 localScale) {
    return factory.copyRow(factory.clQaPrefab, "clQaPrefab", baseGo, position, localScale,
                           shell::PrefabManager::BindOrder::First,
                           [&](ClQaPrefab& row) { row.bind(page, clm, std::move(clQa)); });
}

}  // namespace modes
