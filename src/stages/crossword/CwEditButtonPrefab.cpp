/*
 * Fits the three inputs to the selected cell and writes typed letters, deletions and revealed
 * answers into the cells of the play. bind() measures the cell's runs, sets the limits and locks,
 * and leaves the lengths in runLengths_, from which update() writes the notes. An edit changes the
 * cells first and then has the grid check them through onWordChanged(); typed and revealed letters
 * are backed up after that. The edits take their cell from focusPrefab, so they do nothing while
 * it is missing or holds no cell.
 */
#include "stages/crossword/CwEditButtonPrefab.hpp"

#include "catalogue/crossword/CwExtentions.hpp"
#include "catalogue/crossword/CwField.hpp"
#include "catalogue/crossword/CwWordFrame.hpp"
#include "framework/Const.hpp"
#include "framework/Lstring.hpp"
#include "framework/TamvoksEngine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Utf8.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "stages/crossword/CwGamePage.hpp"
#include "stages/crossword/CwWordFramePrefab.hpp"
#include "userdata/AdsenseType.hpp"
#include "userdata/GoogleAds.hpp"
#include "userdata/RemoteProperty.hpp"

namespace stages {

namespace T = framework::Tamvoks;

namespace {

constexpr platform::Color kLengthColor = platform::Color::rgb8(120, 132, 150);
constexpr platform::Color kMissingColor = platform::Color::rgb8(214, 96, 24);

// The grid of the page's current play, or null.
catalogue::CwField* fieldOf(CwGamePage* page) {
    return page && page->cwm ? page->cwm->cwField.get() : nullptr;
}

// Reveals an editable cell and checks and backs up the play.
void reveal(CwGamePage* page, const std::shared_ptr<catalogue::CwWordFrame>& cell) {
    // A cell that is given or already revealed stays as it is.
    if (!cell || cell->state != &catalogue::CwWordFrameState::WORD_EDITABLE) return;
    // Letter and state are both set before the check and the backup, so that these see the
    // revealed cell.
    cell->nowWord = cell->goalWord;
    cell->state = &catalogue::CwWordFrameState::WORD_FIX_BY_MOVIE;
    if (catalogue::CwField* field = fieldOf(page)) field->onWordChanged();
    if (page) page->onBackupSuspend();
}

}  // namespace

std::shared_ptr<catalogue::CwWordFrame> CwEditButtonPrefab::selected() const {
    return focusPrefab ? focusPrefab->cwWordFrame : nullptr;
}

// Each test guards the next one. A true result also promises a non-null page, which onMovie()
// relies on when it uses the page without a test of its own.
bool CwEditButtonPrefab::playable() const {
    CwGamePage* p = page.get();
    return p && p->cwm && p->cwm->cwField && !p->cwm->ended && !p->cwm->showMode() && !p->clearing();
}

void CwEditButtonPrefab::bind(CwGamePage* p, std::shared_ptr<catalogue::CwWordFrame> cell) {
    page = p;
    // selected() reads the cell back from focusPrefab, so this bind decides which cell later edits
    // and reveals act on.
    if (focusPrefab) focusPrefab->bind(p, cell);
    for (size_t i = 0; i < HVO.size(); ++i)
        HVOinputFields[i] = HVO[i] ? HVO[i]->getComponentInChildren<platform::InputField>(true) : nullptr;
    // Reset before the early return, so that with no cell update() shows empty notes.
    runLengths_ = {};
    if (!cell) {
        for (int i = 0; i < 3; ++i) editableSwitch(i, false);
        return;
    }
    // A run counts the cell itself, so a length of 1 means there is no word in that direction.
    // With a row run of 5 and a column run of 1, the row input takes 5 letters, while the column
    // input is locked and its stored length is 0.
    const int runs[2] = {static_cast<int>(cell->horizontalBranch().size()),
                         static_cast<int>(cell->verticalBranch().size())};
    for (size_t i = 0; i < 2; ++i) {
        const bool editable = runs[i] > 1;
        runLengths_[i] = editable ? runs[i] : 0;
        if (auto* field = HVOinputFields[i].get(); field && editable) {
            field->characterLimit = runs[i];
            field->setText(field->text());  // cut what was typed for a longer run
        }
        editableSwitch(static_cast<int>(i), editable);
    }
    // The one-letter input goes by the cell's state, not by its runs: a cell in no word can still
    // be typed into while it is editable.
    editableSwitch(2, cell->state == &catalogue::CwWordFrameState::WORD_EDITABLE);
}

// Indices 0 and 1 change just the veil and the input. Index 2 also drives the delete and reveal
// covers and the caption, as these act on the same single cell.
void CwEditButtonPrefab::editableSwitch(int index, bool editable) {
    if (index < 0 || index > 2) return;
    const size_t i = static_cast<size_t>(index);
    if (auto* veil = HVOimages[i].get()) veil->color = T::alphaNew(veil->color, editable ? 0.f : 0.5f);
    if (auto* field = HVOinputFields[i].get()) field->interactable = editable;
    if (index != 2) return;
    if (deleteButtonMask) deleteButtonMask->setActive(!editable);
    if (movieButtonMask) movieButtonMask->setActive(!editable);
    if (oneEditText) {
        oneEditText->setText(editable ? framework::Lstrings::en("入力", "Type").toString()
                                      : framework::Lstrings::en("変更できません", "Locked").toString());
        const float v = editable ? 1.f : 0.5f;
        // White when editable; at 0.5 for green and blue the locked caption turns reddish.
        oneEditText->color = platform::Color{1, v, v, 1};
    }
}

// For a run of 5: nothing typed gives "5 letters", 3 typed gives "2 more letters", 4 typed gives
// "1 more letter", and 5 typed gives "5 letters" again.
framework::Lstring CwEditButtonPrefab::lengthHint(int runLength, int typed) {
    using framework::Lstrings;
    if (runLength <= 0) return Lstrings::en("", "");
    const int missing = runLength - typed;
    if (typed > 0 && missing > 0)
        return (missing == 1 ? Lstrings::en("あと{0}文字", "{0} more letter")
                             : Lstrings::en("あと{0}文字", "{0} more letters"))
            .format(missing);
    return (runLength == 1 ? Lstrings::en("{0}文字", "{0} letter") : Lstrings::en("{0}文字", "{0} letters"))
        .format(runLength);
}

void CwEditButtonPrefab::update() {
    for (size_t i = 0; i < lengthTexts.size(); ++i) {
        platform::Label* label = lengthTexts[i].get();
        if (!label) continue;
        const platform::InputField* field = HVOinputFields[i].get();
        // Counts code points and not bytes: one kana is three bytes in UTF-8 but fills one cell.
        const int typed = field ? static_cast<int>(platform::utf8ToU32(field->text()).size()) : 0;
        const std::string hint = lengthHint(runLengths_[i], typed).toString();
        // Runs each frame, so the label is written only when its text differs.
        if (label->text() != hint) label->setText(hint);
        const bool missing = typed > 0 && typed < runLengths_[i];
        label->color = missing ? kMissingColor : kLengthColor;
    }
}

// Reads the three inputs together, whichever one ended its edit. They are applied in index order,
// so where two cover the same cell the later one wins.
void CwEditButtonPrefab::onEndEdit() {
    auto cell = selected();
    if (!cell) return;
    const bool open = playable();
    const auto runs = cell->hvoGroup();
    bool changed = false;
    for (size_t i = 0; i < 3; ++i) {
        platform::InputField* input = HVOinputFields[i].get();
        if (!input || input->text().empty()) continue;
        // A locked input takes nothing, and neither does a finished play.
        if (open && input->interactable) {
            const std::u32string typed = platform::utf8ToU32(input->text());
            const catalogue::CwWordFrameList& run = runs[i];
            // Stops at the shorter of run and text. Typing APPLE over a run whose third cell is
            // fixed writes A, P, L and E to the other four cells, and the second P is passed over.
            for (size_t p = 0; p < run.size() && p < typed.size(); ++p) {
                if (!run[p] || run[p]->fix()) continue;
                std::string letter;
                platform::appendUtf8(letter, typed[p]);
                // Typing the letter a cell already has is no change, so it alone causes neither a
                // check nor a backup.
                if (run[p]->nowWord != letter) {
                    run[p]->nowWord = letter;
                    changed = true;
                }
            }
        }
        // Emptied even when the text was refused, so that it is not applied at a later end of
        // editing, perhaps to another cell.
        input->setText("");
    }
    if (!changed) return;
    if (catalogue::CwField* field = fieldOf(page.get())) field->onWordChanged();
    if (page) page->onBackupSuspend();
}

void CwEditButtonPrefab::onDelete() {
    auto cell = selected();
    if (!cell || cell->state != &catalogue::CwWordFrameState::WORD_EDITABLE || !playable()) return;
    cell->nowWord.clear();
    if (catalogue::CwField* field = fieldOf(page.get())) field->onWordChanged();
}

// Takes one of two ways, chosen by switchRule(): an interstitial, with the cell revealed at once,
// or a reward advertisement, with the cell revealed when the reward arrives. Before either, a
// tracking refusal can end the press with a message.
void CwEditButtonPrefab::onMovie() {
    auto cell = selected();
    if (!cell || cell->state != &catalogue::CwWordFrameState::WORD_EDITABLE || !playable()) return;
    CwGamePage* p = page.get();
    shell::ViewManager* vm = p->viewManager.get();
    shell::ViewParam* vp = p->viewParam.get();
    userdata::GoogleAds::checkIDFA();
    // This return comes before cnt is raised, so a refused press does not move the choice of
    // advertisement on.
    if (!framework::Const::IDFA_ALLOWED && userdata::RemoteProperty::adRequireFlag == "1") {
        if (vm)
            vm->openNetworkNgDialog(
                framework::Lstrings::en(kTrackingNeededMessage, kTrackingNeededMessageEn).toString());
        return;
    }
    p->onBackupSuspend();
    if (userdata::AdsenseType::switchRule(cnt)) {
        if (vp) vp->adsenceRegist(&userdata::AdsenseType::MOVIE_INTERSTITIALAD_NEEDED);
        if (vm) vm->loadingCoroutine(2.0);
        movieOpen();
    } else if (vp) {
        // The reward reveals the cell pressed for, in the play shown when it
        // arrives, and only once.
        const int x = cell->x, y = cell->y;
        // Copies of a std::function copy its captures, so the flag is shared through a pointer: a
        // reward used through one copy is used for all of them.
        auto used = std::make_shared<bool>(false);
        platform::Ref<CwEditButtonPrefab> self(this);
        // Set before the advertisement is registered, so the reward finds its action in place.
        vp->rewardEarnedAction = [self, x, y, used] {
            if (*used || !self) return;
            *used = true;
            CwGamePage* game = self->page.get();
            if (!self->playable()) return;
            catalogue::CwField* field = fieldOf(game);
            reveal(game, field ? catalogue::CwExtentions::identifyFrame(*field->wordFrames, x, y) : nullptr);
        };
        vp->adsenceRegist(&userdata::AdsenseType::MOVIE_REWORD_ITEM);
        if (vm) vm->loadingCoroutine(2.0);
    }
    // Raised after the choice, so switchRule() gets 0 for the first press that passes the tracking
    // check, then 1, and so on.
    cnt += 1;
}

// Tests playable() itself because it can be called from outside; reveal() adds the tests on the
// cell.
void CwEditButtonPrefab::movieOpen() {
    if (!playable()) return;
    reveal(page.get(), selected());
}

void CwEditButtonPrefab::visitRefs(platform::RefVisitor& v) {
    v(page);
    v(focusPrefab);
    v(oneEditText);
    for (auto& r : HVO) v(r);
    for (auto& r : HVOimages) v(r);
    for (auto& r : HVOinputFields) v(r);
    v(deleteButtonMask);
    v(movieButtonMask);
    for (auto& r : lengthTexts) v(r);
}

}  // namespace stages
