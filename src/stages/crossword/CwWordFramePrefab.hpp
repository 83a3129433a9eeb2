#pragma once
// The widget of one crossword cell: its square, its letter, the decoration of
// an opened or revealed cell with the letter on it, the overlay of the
// selected word, and the marks of the words that begin at the cell (one per
// direction, set just outside the cell where the word's run begins).

#include <array>
#include <memory>

#include "framework/ImageAvailable.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace platform {
class GameObject;
class Image;
class Label;
class Scene;
}  // namespace platform
namespace catalogue {
class CwWordFrame;
class CwWordFrameState;
class CwWordOkNgType;
}  // namespace catalogue
namespace shell {
class VelmoraPage;
}

namespace stages {

class CwWordFramePrefab : public platform::Component, public framework::ImageAvailable {
public:
    // The cell's square, the letter, the decorations of opened (fixEffect)
    // and revealed (mfixEffect) cells, and the letter on the decoration.
    platform::Ref<platform::Image> iconImage;
    platform::Ref<platform::Label> wordText;
    platform::Ref<platform::GameObject> fixEffect, mfixEffect;
    platform::Ref<platform::Label> fixEffectWordText;
    // For the horizontal (0) and the vertical (1) word: the mark, its label
    // and its arrow label. A widget built without marks leaves them unset.
    std::array<platform::Ref<platform::GameObject>, 2> okng;
    std::array<platform::Ref<platform::Label>, 2> okngText, okngArrowText;
    // Lit while the cell belongs to the selected word.
    platform::Ref<platform::GameObject> wordMark;
    // The cell shown; null for an empty position.
    std::shared_ptr<catalogue::CwWordFrame> cwWordFrame;

    static constexpr float kSize = 64;

    platform::Image* image() const override;

    // Shows the cell, or switches the widget off for none.
    virtual void bind(shell::VelmoraPage* page, std::shared_ptr<catalogue::CwWordFrame> wordFrame);
    // The state's look: the widget itself, the two decorations and, for a
    // state that empties it, the letter.
    void applyFrameEffect(const catalogue::CwWordFrameState& state);
    // The result of the word of that direction that begins at this cell.
    void applyHorverEffect(const catalogue::CwWordOkNgType& result, int direction);
    void setInSelectedWord(bool on);

    // The cell template, built under parent with its parts set. The marks
    // are left out for a widget that only shows a cell.
    static CwWordFramePrefab& buildTemplate(platform::Scene& scene, platform::GameObject* parent,
                                            bool withMarks = true);

protected:
    void update() override;
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace stages
