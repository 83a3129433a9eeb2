#pragma once
// The input panel of the play page: the selected cell shown large, the row
// word, column word and one-letter inputs, delete and reveal. An input whose
// run is the cell alone, and the one-letter input of a cell that is not
// editable, are veiled and switched off; so are delete and reveal then.
//
// Entering: each non-empty input's text is laid over its run from the run's
// first cell; opened and revealed cells keep their letters but use up their
// character, extra characters are dropped, and the letters are stored as
// typed (the word check normalises them). A change is checked and backed up.
// The row and column inputs take at most their run's length in letters, and
// say how many letters the run has, or how many are still missing.

#include <array>
#include <memory>
#include <string>

#include "framework/Lstring.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace platform {
class GameObject;
class Image;
class InputField;
class Label;
}  // namespace platform

namespace catalogue {
class CwWordFrame;
}  // namespace catalogue
namespace stages {

class CwGamePage;
class CwWordFramePrefab;

class CwEditButtonPrefab : public platform::Component {
public:
    platform::Ref<CwGamePage> page;
    // Reveal presses on this panel; picks the kind of advertisement.
    int cnt = 0;
    // Shows the selected cell.
    platform::Ref<CwWordFramePrefab> focusPrefab;
    // The one-letter input's caption.
    platform::Ref<platform::Label> oneEditText;
    // 0 the row-word input, 1 the column-word input, 2 the one-letter input:
    // each with its veil image and its text input field.
    std::array<platform::Ref<platform::GameObject>, 3> HVO;
    std::array<platform::Ref<platform::Image>, 3> HVOimages;
    // Taken again at every bind.
    std::array<platform::Ref<platform::InputField>, 3> HVOinputFields;
    // Covers over the delete and reveal buttons.
    platform::Ref<platform::GameObject> deleteButtonMask, movieButtonMask;
    // The length notes of the row and column inputs.
    std::array<platform::Ref<platform::Label>, 2> lengthTexts;

    // Shows the cell and locks the inputs it cannot take.
    void bind(CwGamePage* page, std::shared_ptr<catalogue::CwWordFrame> cell);
    void editableSwitch(int index, bool editable);
    void horizontalEditable(bool e) { editableSwitch(0, e); }
    void verticalEditable(bool e) { editableSwitch(1, e); }
    void oneEditable(bool e) { editableSwitch(2, e); }

    // The end of editing in any of the three inputs.
    void onEndEdit();
    // Empties the selected editable cell; checked, not backed up.
    void onDelete();
    // Reveals the selected editable cell through the advertising rules.
    void onMovie();
    // Reveals the selected cell: its answer, revealed state, check, backup.
    void movieOpen();

    // The length note of a word input: the run's length, or while the typed
    // word is shorter, how many letters are missing; empty for no run.
    static framework::Lstring lengthHint(int runLength, int typed);

    // The message shown when revealing needs an advertisement that tracking
    // settings forbid, and its English twin.
    static constexpr const char* kTrackingNeededMessage =
        "答えを確認するためには<br>広告の閲覧が必要です。<br>「設定 > プライバシー > "
        "トラッキング」からアプリの許可設定をお願いします。";
    static constexpr const char* kTrackingNeededMessageEn =
        "Revealing an answer needs an advertisement.<br>Please allow tracking for the app "
        "in Settings > Privacy > Tracking.";

protected:
    void update() override;
    void visitRefs(platform::RefVisitor& v) override;

private:
    std::shared_ptr<catalogue::CwWordFrame> selected() const;
    // The play takes changes: built, not finished, not shown, not clearing.
    bool playable() const;

    // The lengths of the selected cell's row and column runs; 0 for an input
    // that is locked.
    std::array<int, 2> runLengths_{};
};

}  // namespace stages
