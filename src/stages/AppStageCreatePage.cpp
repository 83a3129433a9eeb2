/*
 * Runs the page where a player makes categories and searches the server's list. prepareComponent
 * redraws it for the view param's tab. onClickCreateUpd fills the create dialog, anyInputChanged
 * stores each edit, and onCreateExec checks the form before createQtask hands the words to the
 * generator. updateCategory decides between new and update mode throughout, so it is set before
 * the dialog opens. A run that added stages leaves its category in closeToOpenDetailCategory, and
 * the next onClose opens its detail.
 */
#include "stages/AppStageCreatePage.hpp"

#include <algorithm>
#include <set>

#include "catalogue/AppCategoryLevelType.hpp"
#include "catalogue/AppStageCategory.hpp"
#include "catalogue/AppStageCategoryPublishState.hpp"
#include "catalogue/AppStageCategoryTabType.hpp"
#include "catalogue/AppStageCreateTabType.hpp"
#include "catalogue/CategoryRules.hpp"
#include "catalogue/SortTypes.hpp"
#include "catalogue/crossword/CwAdminTool.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "framework/Lstring.hpp"
#include "framework/QodSystem.hpp"
#include "framework/StringUtility.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "platform/ui/Utf8.hpp"
#include "shell/BilingualLabel.hpp"
#include "shell/ButtonAudioCreator.hpp"
#include "shell/KeyCommands.hpp"
#include "shell/PrefabManager.hpp"
#include "shell/ScriptToggle.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "stages/AppStageCategoryDetailPrefab.hpp"
#include "stages/AppStageSelect.hpp"
#include "stages/SelectOneMenuPrefab.hpp"
#include "stages/SelectOneMenuUnitPrefab.hpp"
#include "stages/StageRows.hpp"
#include "stages/crossword/CwFieldPrefab.hpp"
#include "userdata/AppLocalOnlySave.hpp"
#include "userdata/CatalogueLoader.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

namespace stages {

using catalogue::AppCategoryLevelType;
using catalogue::AppStageCategoryPublishState;
using catalogue::AppStageCreateTabType;
using catalogue::CategoryRules;
using framework::Lstring;
using framework::Lstrings;
using platform::Color;
using platform::GameObject;
using platform::UiBuilder;
using platform::Vec2;
namespace T = framework::Tamvoks;

namespace {
// Resting colour of the word list's hint, put back at the start of each check; a failed check
// paints the same label red.
constexpr Color kWordsWarnColor{1, 0.73f, 0.65f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
// Warnings are drawn on the dialog's white panel: "white" shows as the muted text colour.
constexpr Color kWarnIdle = shell::ShellStyle::mutedText;
// How many refused words a warning names.
constexpr size_t kNamedWords = 3;

// Each message is a function-local static, built on its first call, so it does not depend on the
// order in which other files' statics are initialised.
const Lstring& msgTenWords() {
    static const Lstring s = Lstrings::en("必ず10単語以上必要！", "At least ten words are needed!");
    return s;
}
const Lstring& msgKeyLength() {
    static const Lstring s = Lstrings::en("1〜10文字で入力して下さい", "Enter 1 to 10 characters.");
    return s;
}
const Lstring& msgKeyChars() {
    static const Lstring s = Lstrings::en("使える文字は英数字・かな・「-」「_」のみです",
                                          "Use only letters, digits, kana, - and _.");
    return s;
}
const Lstring& msgKeyExists() {
    static const Lstring s = Lstrings::en("既に存在しているキーです", "This key already exists.");
    return s;
}

// Without a view param, or before a tab was picked, the page shows DOWNLOAD. The fallback is why
// prepareComponent can use the result without a null test.
const catalogue::AppStageCreateTabType* tabOf(const shell::ViewParam* vp) {
    return vp && vp->selectedAppStageCreateTabType ? vp->selectedAppStageCreateTabType
                                                   : &AppStageCreateTabType::DOWNLOAD;
}

// Stored lists part their words with semicolons, while the input field shows one word per line:
// "cat;dog" becomes two lines. cleanWords does the reverse split.
std::string listToLines(const std::string& list) {
    std::string out = list;
    std::replace(out.begin(), out.end(), ';', '\n');
    return out;
}

// Unicode blanks, among them the wide space U+3000 common in Japanese text. Used twice: to trim
// the ends of a line and to refuse a word with a gap inside.
bool blank(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// Works on code points rather than UTF-8 bytes, so a blank of several bytes is cut whole. With
// nothing but blanks, b meets e and the result is empty.
std::u32string trimmed(std::u32string s) {
    size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// The first refused words, quoted as each language quotes.
Lstring namedWords(const std::vector<std::string>& words) {
    // With four refused words a, b, c and d, the Japanese text becomes 「a」、「b」、「c」… and the
    // English one "a", "b", "c" ... so the fourth is only hinted at.
    std::string ja, en;
    for (size_t i = 0; i < words.size() && i < kNamedWords; ++i) {
        ja += (i ? "、「" : "「") + words[i] + "」";
        en += (i ? ", \"" : "\"") + words[i] + "\"";
    }
    if (words.size() > kNamedWords) {
        ja += "…";
        en += " ...";
    }
    return Lstrings::en(ja, en);
}

// The generator's texts, with their English twins.
Lstring progressText(const std::string& text) {
    // "作成済 3 / 10" is cut after the prefix, then at " / ", into "3" and "10", which gives "Made 3
    // / 10" in English. Searching from position 0 only makes rfind a plain prefix test.
    static const std::string made = "作成済 ";
    if (text.rfind(made, 0) == 0) {
        const std::string rest = text.substr(made.size());
        const auto slash = rest.find(" / ");
        if (slash != std::string::npos)
            return Lstrings::en("作成済 {0} / {1}", "Made {0} / {1}")
                .format(rest.substr(0, slash), rest.substr(slash + 3));
    }
    // Pairs of whole sentences. A text must equal the Japanese side exactly, so rewording a
    // sentence in the generator means rewording it here too.
    struct Twin {
        const char* ja;
        const char* en;
    };
    static const Twin twins[] = {
        {"追加完了! 結果を確認して、問題を再アップロードしてみましょう！",
         "Stages added! Check them, then upload the category again!"},
        {"作成完了! 結果を確認して、問題を公開してみましょう！",
         "Stages made! Check them, then publish the category!"},
        {"問題数に対して単語が少ないようです。", "There seem to be too few words for that many stages."},
    };
    for (const Twin& t : twins)
        if (text == t.ja) return Lstrings::en(t.ja, t.en);
    // An unknown text is still shown, the same in both languages, rather than lost.
    return Lstrings::en(text, text);
}

}  // namespace

// ---------------------------------------------------------------- words

bool AppStageCreatePage::layable(const std::string& word) {
    // The semicolon is refused because it parts the words of a stored list: a word holding one
    // would come back as two. cleanWords passes trimmed text, so a blank found here lies inside
    // the word.
    const std::u32string w = platform::utf8ToU32(word);
    if (w.empty()) return false;
    for (char32_t c : w)
        if (c == U',' || c == U'*' || c == U':' || c == U';' || c < 0x20 || c == 0x7F ||
            (c >= 0x80 && c <= 0x9F) || c == platform::kReplacementChar || blank(c))
            return false;
    return true;
}

// Turns typed text, one word per line, into the usable words in typed order and the refused ones.
// Empty lines and duplicates are dropped silently, while a word that cannot be laid goes to
// refused, for the caller to name. Words in already count as duplicates, which keeps the
// additional list free of the main list's words.
AppStageCreatePage::CleanWords AppStageCreatePage::cleanWords(const std::string& typed,
                                                              const std::vector<std::string>& already) {
    CleanWords out;
    std::set<std::string> seen;
    // Words are compared in their convertKanaAndRepete form, so two spellings that convert to the
    // same text are one word. The spelling kept is the first, as it was typed.
    for (const auto& w : already) seen.insert(framework::StringUtility::convertKanaAndRepete(w));
    for (const auto& line : T::split(typed, "\n")) {
        const std::u32string t = trimmed(platform::utf8ToU32(line));
        if (t.empty()) continue;
        const std::string word = platform::u32ToUtf8(t);
        if (!layable(word)) {
            // Refused words skip the duplicate test, so a bad word typed twice is listed twice.
            out.refused.push_back(word);
            continue;
        }
        // insert both records the form and tells whether it was new, so the first of several equal
        // words wins.
        if (!seen.insert(framework::StringUtility::convertKanaAndRepete(word)).second) continue;
        out.words.push_back(word);
    }
    return out;
}

// ---------------------------------------------------------------- the page

AppStageCreatePage::AppStageCreatePage() : level(&AppCategoryLevelType::NORMAL) {}

const shell::VPT* AppStageCreatePage::pageType() const {
    return &shell::VPT::APP_STAGE_CREATE;
}

void AppStageCreatePage::pageUpdate() {
    prepareComponent();
}

// The draft of a category not made yet, kept in the user's local save. Null without a user or when
// the save is of another type, so callers have to test it.
std::shared_ptr<userdata::CwLocalOnlySave> AppStageCreatePage::form() const {
    auto u = user();
    return u ? std::dynamic_pointer_cast<userdata::CwLocalOnlySave>(u->localOnlySave) : nullptr;
}

// Redraws the page for the current tab and can run any number of times; only the wiring of the
// tabs is limited to the first. It also hides the create dialog, which is why searchTask avoids a
// full redraw while that dialog is open.
void AppStageCreatePage::prepareComponent() {
    const AppStageCreateTabType* tab = tabOf(viewParam.get());
    if (mainImage) mainImage->color = tab->color;
    // Listeners add up, so wiring them on each redraw would run tabChangeTo several times per
    // click. Buttons and images are matched to tabs by index, and a tab without one is passed
    // over.
    if (!firstLoaded) {
        const auto& tabs = AppStageCreateTabType::values();
        platform::Ref<AppStageCreatePage> self(this);
        for (size_t i = 0; i < tabs.size(); ++i) {
            if (i < tabButtons.size() && tabButtons[i])
                tabButtons[i]->onClick.addListener([self, t = tabs[i]] {
                    if (self) self->tabChangeTo(t);
                });
            if (i < tabImages.size() && tabImages[i]) tabImages[i]->color = tabs[i]->color;
        }
    }

    const bool create = tab == &AppStageCreateTabType::CREATE;
    if (createMode) createMode->setActive(create);
    if (createDialog) createDialog->setActive(false);
    if (createDialogNewMode) createDialogNewMode->setActive(!updateCategory);
    if (createDialogUpdMode) createDialogUpdMode->setActive(updateCategory != nullptr);

    auto u = user();
    // The layout settles which card prefab is used, where each card sits and how tall the list
    // becomes. A user without a stored view type gets the icon list.
    const catalogue::CategoryViewType* layout = u && u->appHistory.categoryViewType
                                                    ? u->appHistory.categoryViewType
                                                    : &catalogue::CategoryViewType::ICON_LIST;
    if (create) {
        // The old cards go before new ones are appended, or each redraw would lay a second set
        // over the first.
        shell::PrefabManager::destroyRows(scene(), c_itemPrefabs);
        catalogue::AppStageCategoryList own;
        if (u)
            own = catalogue::AppStageCategoryTabType::SELF_MADE.getList(
                *u, catalogue::AppStageCategory::stageCategories);
        if (prefabManager && c_itemListScalerGo) {
            // prefabSelector is a pointer to member: it names the field of the prefab manager to
            // read, so the same code serves each layout.
            const auto& templ = (*prefabManager).*(layout->prefabSelector);
            platform::Ref<AppStageCreatePage> self(this);
            for (size_t i = 0; i < own.size(); ++i)
                c_itemPrefabs.emplace_back(&instantiateCategoryPrefab(
                    *prefabManager, templ, this, *c_itemListScalerGo, own[i],
                    layout->positionOf(static_cast<int>(i)), [self](AppStageCategoryDetailPrefab& card) {
                        // Own cards lead to the update-or-details menu; the search results pass
                        // nullptr in place of this handler.
                        if (self) self->openOwnCategoryMenu(card);
                    }));
        }
        if (c_itemListGo) {
            // Only the height follows the number of cards, the width is written back unchanged.
            // This runs for an empty list too, so the area shrinks once the cards are gone.
            platform::Transform& t = c_itemListGo->transform();
            t.setSize({t.size().x, static_cast<float>(layout->listHeight(static_cast<int>(own.size())))});
        }
    }

    const bool download = tab == &AppStageCreateTabType::DOWNLOAD;
    if (downLoadMode) downLoadMode->setActive(download);
    if (download) {
        // setWarn writes a colour each time, so the label's own is handed back to leave it as it
        // is. White merely fills the argument when there is no label, in which case setWarn does
        // nothing.
        setWarn(searchedCategoryMessage.get(), Lstrings::en("検索結果が表示されます", "Results appear here"),
                searchedCategoryMessage ? searchedCategoryMessage->color : kWhite);
        downloadAreaUpdate();
    }
    firstLoaded = true;
}

// Rebuilds the result cards from searchedCategories, which a tab change leaves alone, so earlier
// results are back when the player returns. searchTask calls it after each matching line, which
// lets cards appear while others still load.
void AppStageCreatePage::downloadAreaUpdate() {
    shell::PrefabManager::destroyRows(scene(), itemPrefabs);
    auto u = user();
    const catalogue::CategoryViewType* layout = u && u->appHistory.categoryViewType
                                                    ? u->appHistory.categoryViewType
                                                    : &catalogue::CategoryViewType::ICON_LIST;
    if (prefabManager && itemListScalerGo) {
        const auto& templ = (*prefabManager).*(layout->prefabSelector);
        for (size_t i = 0; i < searchedCategories.size(); ++i)
            itemPrefabs.emplace_back(&instantiateCategoryPrefab(
                *prefabManager, templ, this, *itemListScalerGo, searchedCategories[i],
                layout->positionOf(static_cast<int>(i)), nullptr));
    }
    if (itemListGo) {
        platform::Transform& t = itemListGo->transform();
        t.setSize({t.size().x,
                   static_cast<float>(layout->listHeight(static_cast<int>(searchedCategories.size())))});
    }
}

// The choice lives in the view param, where the redraw reads it back, so it has to be stored
// before pageUpdate.
void AppStageCreatePage::tabChangeTo(const AppStageCreateTabType* tab) {
    if (viewParam) viewParam->selectedAppStageCreateTabType = tab;
    pageUpdate();
}

// Offers two ways on from one of the player's own cards: update opens the create dialog on its
// category, details runs the card's default action.
void AppStageCreatePage::openOwnCategoryMenu(AppStageCategoryDetailPrefab& card) {
    if (!updOrDetailSelectOneMenuPrefab) return;
    platform::Ref<AppStageCreatePage> self(this);
    // A redraw destroys the cards while the menu may still be open, so the second entry tests its
    // Ref before use. The first entry needs no card: it captured the category itself.
    platform::Ref<AppStageCategoryDetailPrefab> cardRef(&card);
    std::vector<SelectOneMenuPrefab::Entry> entries;
    entries.emplace_back(
        Lstrings::en("更新(問題や単語の追加など)", "Update (add stages or words)").toString(),
        [self, category = card.category] {
            if (!self) return;
            self->updateCategory = std::dynamic_pointer_cast<catalogue::CwStageCategory>(category);
            self->onClickCreateUpd();
        });
    entries.emplace_back(Lstrings::en("詳細確認・公開", "Details and publishing").toString(), [cardRef] {
        if (cardRef) cardRef->defaultOnGoAction();
    });
    updOrDetailSelectOneMenuPrefab->bindAndOpen(this, entries);
}

// ---------------------------------------------------------------- the create dialog

void AppStageCreatePage::onClickCreateNew() {
    // onClickCreateUpd takes its mode from this pointer, so a category left from an earlier update
    // has to be cleared first.
    updateCategory = nullptr;
    onClickCreateUpd();
}

// Opens the dialog in the mode updateCategory sets. An update is filled from the category itself,
// a new category from the saved draft, so typing that was broken off can go on.
void AppStageCreatePage::onClickCreateUpd() {
    // A run left going behind a redraw that hid the dialog must not empty the
    // form now opened, nor its category open on the next close.
    if (tool && tool->running()) tool->cancel();
    closeToOpenDetailCategory = nullptr;
    const bool upd = updateCategory != nullptr;
    if (createDialogNewMode) createDialogNewMode->setActive(!upd);
    if (createDialogUpdMode) createDialogUpdMode->setActive(upd);
    levelButtonUpdate();

    // Filling must not count as typing: a change event in the middle would let anyInputChanged
    // store a half-filled form, and would turn an uploaded category into LOCAL_UPDATED merely by
    // opening it.
    auto set = [](const platform::Ref<platform::InputField>& field, const std::string& text) {
        if (field) field->setTextWithoutNotify(text);
    };
    if (upd) {
        set(wordsInputText, listToLines(updateCategory->words));
        set(addWordsInputText, listToLines(updateCategory->addWords));
        set(categoryNameInput, updateCategory->categoryNameJpn);
        if (categoryGenreText) categoryGenreText->setText(updateCategory->categoryGenreStr);
        if (categoryKeyReadOnlyText) categoryKeyReadOnlyText->setText(updateCategory->categoryKey);
        if (qNumReadOnlyText)
            qNumReadOnlyText->setText(
                std::to_string(updateCategory->stages ? updateCategory->stages->size() : 0));
        set(addQnumInput, "");
        if (addQnumInputWarn) addQnumInputWarn->setText("");
    } else if (auto f = form()) {
        set(wordsInputText, f->ncWords.value_or(""));
        set(addWordsInputText, f->ncAddWords.value_or(""));
        set(categoryNameInput, f->ncCategoryName.value_or(""));
        // A player who never picked one has no stored genre; the server takes none empty.
        const std::string genre = f->ncCategoryGenre.value_or("");
        if (categoryGenreText)
            categoryGenreText->setText(genre.empty() ? std::string(CategoryRules::kOtherGenreJpn) : genre);
        set(categoryKeyInput, f->ncCategoryKey.value_or(""));
        set(qNumInput, f->ncCategoryQnum.value_or(""));
    }
    // These labels also serve as standing hints, so only the red of an earlier attempt is taken
    // back, not the text.
    for (auto* warn : {categoryKeyWarn.get(), categoryNameWarn.get(), qnumInputWarn.get()})
        if (warn) warn->color = kWarnIdle;

    if (toolGo) toolGo->setActive(false);
    // The fields were filled without a change event, so the counts have to be refreshed here,
    // after the filling. onCreateExec later reads the main count from its label.
    wordsNumUpdate();
    if (createDialog) createDialog->setActive(true);
}

// Counts the words that would be used, not the lines typed: "cat", "cat" and "dog" on three lines
// show as 2. The additional list is cleaned against the main one, so a word in both is counted
// only there.
void AppStageCreatePage::wordsNumUpdate() {
    const std::string words = wordsInputText ? wordsInputText->text() : "";
    const std::string addWords = addWordsInputText ? addWordsInputText->text() : "";
    const CleanWords w = cleanWords(words);
    const CleanWords a = cleanWords(addWords, w.words);
    // Keep this text a bare integer: onCreateExec parses it for the ten-word minimum.
    if (wordsWordNumText) wordsWordNumText->setText(std::to_string(w.words.size()));
    if (addWordsWordNumText) addWordsWordNumText->setText(std::to_string(a.words.size()));
}

// Shows the choice through opacity alone, so each button keeps its hue: the chosen one is full,
// the others drop to 0.5 for the image and 0.3 for the text. Levels are shared objects and are
// compared by address.
void AppStageCreatePage::levelButtonUpdate() {
    struct Button {
        const AppCategoryLevelType* level;
        platform::Image* image;
        platform::Label* text;
    } buttons[] = {{&AppCategoryLevelType::EASY, easyButtonImage.get(), easyButtonText.get()},
                   {&AppCategoryLevelType::NORMAL, normalButtonImage.get(), normalButtonText.get()},
                   {&AppCategoryLevelType::HARD, hardButtonImage.get(), hardButtonText.get()}};
    for (const Button& b : buttons) {
        const bool chosen = b.level == level;
        if (b.image) b.image->color = b.image->color.withAlpha(chosen ? 1 : 0.5f);
        if (b.text) b.text->color = b.text->color.withAlpha(chosen ? 1 : 0.3f);
    }
}

void AppStageCreatePage::onClickEasy() {
    level = &AppCategoryLevelType::EASY;
    levelButtonUpdate();
}
void AppStageCreatePage::onClickNormal() {
    level = &AppCategoryLevelType::NORMAL;
    levelButtonUpdate();
}
void AppStageCreatePage::onClickHard() {
    level = &AppCategoryLevelType::HARD;
    levelButtonUpdate();
}

// Builds the entries anew from the catalogue's genres on each opening. The label is where the form
// keeps the chosen genre: anyInputChanged and createQtask read it back from there. Setting a label
// is not typing, so the entry calls anyInputChanged itself.
void AppStageCreatePage::onGenreSelectButton() {
    if (!genreSelectMenuPrefab) return;
    platform::Ref<AppStageCreatePage> self(this);
    std::vector<SelectOneMenuPrefab::Entry> entries;
    for (const auto& g : catalogue::AppStageCategory::stageGenres) {
        if (!g) continue;
        entries.emplace_back(g->genreNameJpn, [self, name = g->genreNameJpn] {
            if (!self) return;
            if (self->categoryGenreText) self->categoryGenreText->setText(name);
            self->anyInputChanged();
        });
    }
    genreSelectMenuPrefab->bindAndOpen(this, entries);
    // The rows for these entries exist only once bindAndOpen has run, so marking their texts as
    // data has to follow it.
    for (auto& row : genreSelectMenuPrefab->itemPrefabs)
        if (row && row->textField) platform::markAsData(*row->textField);
}

void AppStageCreatePage::onWordsInputChanged() {
    wordsNumUpdate();
    anyInputChanged();
}

void AppStageCreatePage::onAddWordsInputChanged() {
    wordsNumUpdate();
    anyInputChanged();
}

// Stores the form on each edit, in one of two ways. An update writes the cleaned lists straight
// into the category, so refused words stay in the field but are not stored. A new category keeps
// the raw text in the draft, so refused words and empty lines are there again when the dialog is
// reopened.
void AppStageCreatePage::anyInputChanged() {
    const std::string words = wordsInputText ? wordsInputText->text() : "";
    const std::string addWords = addWordsInputText ? addWordsInputText->text() : "";
    const std::string genre = categoryGenreText ? categoryGenreText->text() : "";
    if (updateCategory) {
        auto& c = *updateCategory;
        const CleanWords w = cleanWords(words);
        // Cleaned against the main list, so moving a word into that list also takes it out of the
        // stored additional one.
        const CleanWords a = cleanWords(addWords, w.words);
        c.categoryNameJpn = categoryNameInput ? categoryNameInput->text() : c.categoryNameJpn;
        c.categoryGenreStr = genre;
        c.words = T::joining(w.words, ";");
        c.addWords = T::joining(a.words, ";");
        // Only the first edit after publishing raises the version: 3 becomes 4, the state turns to
        // LOCAL_UPDATED, and further typing leaves it at 4. A LOCAL category keeps its version.
        if (c.publishState == &AppStageCategoryPublishState::UPLOADED) {
            c.categoryVersion += 1;
            c.publishState = &AppStageCategoryPublishState::LOCAL_UPDATED;
        }
    } else if (auto f = form()) {
        f->ncWords = words;
        f->ncAddWords = addWords;
        f->ncCategoryKey = categoryKeyInput ? categoryKeyInput->text() : "";
        f->ncCategoryName = categoryNameInput ? categoryNameInput->text() : "";
        f->ncCategoryGenre = genre;
        f->ncCategoryQnum = qNumInput ? qNumInput->text() : "";
    }
    // Typing raises only the local counter; the one that covers remote saving as well is raised by
    // createQtask once stages were added.
    if (viewManager) viewManager->localSaveCount += 1;
}

// Does nothing for a null label, so callers can pass get() untested. The colour is written each
// time, so a caller that wants it kept passes the label's current one.
void AppStageCreatePage::setWarn(platform::Label* label, const Lstring& text, Color color) {
    if (!label) return;
    // The component holds the text in both languages. Writing to the label alone would leave the
    // old text in it, to come back the next time it is applied.
    if (auto* b = label->gameObject().getComponent<shell::BilingualLabel>()) {
        b->text = text;
        b->apply();
    } else {
        label->setText(text.toString());
    }
    label->color = color;
}

// Checks the form and starts the run; true means that createQtask was started, not that stages
// were made. Problems with words, name and key are gathered in ok, so the player sees them
// together. The number of stages is checked last, and its early returns therefore hide none of the
// others.
bool AppStageCreatePage::onCreateExec() {
    if (wordsWordWarn) wordsWordWarn->color = kWordsWarnColor;
    for (auto* warn : {categoryKeyWarn.get(), categoryNameWarn.get(), qnumInputWarn.get()})
        if (warn) warn->color = kWarnIdle;
    bool ok = true;

    // Words: what cannot go into a grid, then the size of the lists as sent, then the count.
    const std::string words = wordsInputText ? wordsInputText->text() : "";
    const std::string addWords = addWordsInputText ? addWordsInputText->text() : "";
    const CleanWords w = cleanWords(words);
    const CleanWords a = cleanWords(addWords, w.words);
    // Refused words of both lists go into one message, the main list's first.
    std::vector<std::string> refused = w.refused;
    refused.insert(refused.end(), a.refused.begin(), a.refused.end());
    Lstring wordsMessage;
    // The words have a single warning label, so their problems are joined with line breaks into
    // one text. Each call also fails the check. An empty Japanese text means that no problem has
    // been found yet.
    auto addWordsMessage = [&](const Lstring& m) {
        wordsMessage =
            wordsMessage.ja().value_or("").empty() ? m : wordsMessage + Lstrings::en("\n", "\n") + m;
        ok = false;
    };
    if (!refused.empty()) {
        const Lstring names = namedWords(refused);
        addWordsMessage(
            Lstrings::en("「,」「*」「:」「;」や空白を含む単語は使えません: " + names.ja().value_or(""),
                         "Words may not hold , * : ; or blanks: " + names.en().value_or("")));
    }
    // Measured on the joined form that gets stored, semicolons included, and for each list on its
    // own.
    if (!CategoryRules::isWordList(T::joining(w.words, ";")) ||
        !CategoryRules::isWordList(T::joining(a.words, ";")))
        addWordsMessage(
            Lstrings::en("単語リストが長すぎます（64KBまで）", "The word list is too long (64 KB at most)."));
    // Only the main list counts towards the minimum, additional words do not help. The number is
    // taken from the label wordsNumUpdate fills: "9" fails, "10" passes.
    const std::string count = wordsWordNumText ? wordsWordNumText->text() : "";
    if (!T::isInteger(count) || T::toInt(count) <= 9) addWordsMessage(msgTenWords());
    if (!wordsMessage.ja().value_or("").empty()) setWarn(wordsWordWarn.get(), wordsMessage, kRed);

    // Name: the server's rule, and not empty.
    const std::string name = categoryNameInput ? categoryNameInput->text() : "";
    if (name.empty() || !CategoryRules::isCategoryName(name)) {
        if (categoryNameWarn) categoryNameWarn->color = kRed;
        ok = false;
    }

    // Keys and counts.
    auto u = user();
    const std::string userId = u ? u->identity.userId : "";
    long long total = 0;
    if (updateCategory) {
        const std::string add = addQnumInput ? addQnumInput->text() : "";
        if (!T::isInteger(add) || T::toInt(add) < 1) {
            if (qnumInputWarn) qnumInputWarn->color = kRed;
            return false;
        }
        // The limit is on the whole category, not on one run: 40 stages and 5 more are tested as
        // 45. The sum is made in long long so that adding a large typed number cannot overflow.
        total = static_cast<long long>(updateCategory->stages ? updateCategory->stages->size() : 0) +
                T::toInt(add);
    } else {
        const std::string key = categoryKeyInput ? categoryKeyInput->text() : "";
        // Length is counted in UTF-16 units, so a character outside the basic plane counts as two.
        // If no length can be given, 0 takes its place and the length message is shown.
        const auto keyUnits = CategoryRules::utf16Length(key).value_or(0);
        if (keyUnits < 1 || keyUnits > CategoryRules::kMaxTypedKeyUnits) {
            setWarn(categoryKeyWarn.get(), msgKeyLength(), kRed);
            ok = false;
        } else if (!CategoryRules::isTypedKey(key)) {
            setWarn(categoryKeyWarn.get(), msgKeyChars(), kRed);
            ok = false;
        } else {
            // A stored key is the user id, an underscore and the typed key: user "u1" typing
            // "animals" gets "u1_animals". Two players can therefore type the same key.
            // createQtask builds the key the same way, and the two must stay alike for this test
            // to mean anything.
            const std::string full = userId + "_" + key;
            bool exists = false;
            if (catalogue::AppStageCategory::stageCategories)
                for (const auto& c : *catalogue::AppStageCategory::stageCategories)
                    if (c && c->categoryKey == full) exists = true;
            if (exists) {
                setWarn(categoryKeyWarn.get(), msgKeyExists(), kRed);
                ok = false;
            }
        }
        const std::string qnum = qNumInput ? qNumInput->text() : "";
        if (!T::isInteger(qnum)) {
            if (qnumInputWarn) qnumInputWarn->color = kRed;
            return false;
        }
        total = T::toInt(qnum);
    }
    // Shared by both modes. For a new category this is also where zero and negative numbers are
    // turned away; an update had them refused above.
    if (total < 1 || total > static_cast<long long>(CategoryRules::kMaxStages)) {
        if (qnumInputWarn) qnumInputWarn->color = kRed;
        return false;
    }
    if (!ok) return false;
    const int n = updateCategory ? T::toInt(addQnumInput->text()) : T::toInt(qNumInput->text());
    startTask(createQtask(n));
    return true;
}

void AppStageCreatePage::showProgress(const std::string& text) {
    if (createdCountLabel) setWarn(createdCountLabel.get(), progressText(text), createdCountLabel->color);
}

// Tells the player why the last run made fewer stages than asked. An outcome without a case of its
// own leaves the text empty, which also wipes the message of an earlier run.
void AppStageCreatePage::showShortfall() {
    if (!shortfallText || !tool) return;
    using Outcome = catalogue::CwAdminTool::Outcome;
    const auto& r = tool->lastRun();
    Lstring text = Lstrings::en("", "");
    switch (r.outcome) {
        case Outcome::WordsRanOut:
            text = Lstrings::en("{0} / {1} 問を作成しました。問題数に対して単語が足りませんでした。",
                                "Made {0} of {1} stages: the words ran out.")
                       .format(r.added, r.requested);
            break;
        case Outcome::AttemptLimit:
            text =
                Lstrings::en("{0} / {1} 問を作成しました。これらの単語ではこれ以上の問題を作れませんでした。",
                             "Made {0} of {1} stages: these words make no more grids.")
                    .format(r.added, r.requested);
            break;
        case Outcome::NoSelectableCell:
        case Outcome::Refused:
            text = Lstrings::en("問題を作成できませんでした。単語を見直してください。",
                                "No stage could be made. Please check the words.");
            break;
        default:
            break;
    }
    setWarn(shortfallText.get(), text, shortfallText->color);
}

// Coroutine that readies the panel, settles the category, waits for the generator and records the
// outcome. A new category joins the catalogue only after the wait and only with at least one stage
// made, so a run that failed or was cancelled adds no entry to it.
platform::Task AppStageCreatePage::createQtask(int qnum) {
    platform::Ref<AppStageCreatePage> self(this);
    if (toolGo) toolGo->setActive(true);
    setWarn(createdCountLabel.get(), Lstrings::en("", ""),
            createdCountLabel ? createdCountLabel->color : kWhite);
    setWarn(shortfallText.get(), Lstrings::en("", ""), shortfallText ? shortfallText->color : kWhite);
    if (!tool) co_return;
    // A cancelled run ends on its next frame; until then the generator takes no other.
    if (tool->running()) {
        setWarn(shortfallText.get(),
                Lstrings::en("前の作成を止めています。もう一度お試しください。",
                             "The previous run is still stopping. Please try again."),
                shortfallText ? shortfallText->color : kWhite);
        co_return;
    }
    auto u = user();
    const std::string userId = u ? u->identity.userId : "";
    // Copied for the length of the run: another form may change updateCategory during the wait,
    // and the result still has to go to the category this run began with. upd is fixed here for
    // the same reason.
    std::shared_ptr<catalogue::CwStageCategory> category = updateCategory;
    const bool upd = category != nullptr;
    if (!upd) {
        // An update's words follow each edit already.
        const CleanWords w = cleanWords(wordsInputText ? wordsInputText->text() : "");
        const CleanWords a = cleanWords(addWordsInputText ? addWordsInputText->text() : "", w.words);
        // The key must match the one onCreateExec tested for duplicates. A new category starts at
        // version 1 and LOCAL.
        category = std::make_shared<catalogue::CwStageCategory>(
            userId + "_" + (categoryKeyInput ? categoryKeyInput->text() : ""),
            categoryNameInput ? categoryNameInput->text() : "",
            categoryGenreText ? categoryGenreText->text() : "", 1, userId,
            &AppStageCategoryPublishState::LOCAL);
        category->words = T::joining(w.words, ";");
        category->addWords = T::joining(a.words, ";");
    }
    platform::Task run = tool->createQ(category, qnum, level);
    co_await run;
    // A cancelled run was closed or left for another form: the panel is no longer its own.
    if (!self || !tool || tool->lastRun().outcome == catalogue::CwAdminTool::Outcome::Cancelled) co_return;
    showShortfall();
    // A run that made nothing leaves the category and the form as they were.
    if (tool->lastRun().added < 1) co_return;
    if (upd) {
        // New stages change an uploaded category just as an edit does. If typing has already moved
        // it to LOCAL_UPDATED, the version is not raised a second time.
        if (category->publishState == &AppStageCategoryPublishState::UPLOADED) {
            category->categoryVersion += 1;
            category->publishState = &AppStageCategoryPublishState::LOCAL_UPDATED;
        }
    } else {
        if (auto f = form()) f->ncReset();
        // There may be no catalogue list at this point, and the new category needs one to go into.
        if (!catalogue::AppStageCategory::stageCategories)
            catalogue::AppStageCategory::stageCategories =
                std::make_shared<catalogue::AppStageCategoryList>();
        catalogue::AppStageCategory::stageCategories->push_back(category);
    }
    // Picked up by onClose, so the close that follows a run leads to the category just made or
    // extended.
    closeToOpenDetailCategory = category;
    if (viewManager) viewManager->remoteAndLocalSaveCount += 1;
}

// Cancels any run, then takes one of three ways, tested in this order. After a run that added
// stages, panel and dialog close and the category's detail opens. With only the tool panel up,
// that panel closes and the form stays for another try. Otherwise the dialog closes and a page
// update is requested.
void AppStageCreatePage::onClose() {
    if (tool) tool->cancel();
    if (closeToOpenDetailCategory) {
        if (toolGo) toolGo->setActive(false);
        if (createDialog) createDialog->setActive(false);
        // Redraws before the detail opens, so that the list behind it is built from the catalogue
        // as the run left it.
        pageUpdate();
        CategoryDetailOpenables::openDetail(this, closeToOpenDetailCategory, viewParam.get());
        // Cleared once used, or the next close would open the same detail again.
        closeToOpenDetailCategory = nullptr;
        return;
    }
    if (toolGo && toolGo->activeSelf()) {
        toolGo->setActive(false);
        return;
    }
    if (createDialog) createDialog->setActive(false);
    if (viewManager) viewManager->pageUpdateCount += 1;
}

// ---------------------------------------------------------------- search

void AppStageCreatePage::onClickSearchButton() {
    // A search still going is stopped first; two at once would both append to searchedCategories
    // and mix their results.
    stopAllTasks();
    startTask(searchTask());
}

// Fetches the server's lines, loads a category for each line containing the typed word and shows
// the cards as they come. The match is a plain, case-sensitive substring test: "ani" finds a line
// "u1_animals", "Ani" does not.
platform::Task AppStageCreatePage::searchTask() {
    platform::Ref<AppStageCreatePage> self(this);
    // Read once at the start and reused for the closing message, so the texts change while the
    // label's colour stays.
    const Color color = searchedCategoryMessage ? searchedCategoryMessage->color : kWhite;
    setWarn(searchedCategoryMessage.get(), Lstrings::en("検索中...", "Searching..."), color);
    const std::string word = searchWord ? searchWord->text() : "";
    if (word.empty()) co_return;
    searchedCategories.clear();
    userdata::SaveManager* server = saveManager.get();
    std::vector<std::string> lines;
    if (server) {
        // The callback writes into lines, a local of this coroutine, so the fetch is awaited here
        // before anything reads it.
        platform::Task fetch =
            server->catMasterText([&lines](std::vector<std::string> l) { lines = std::move(l); });
        co_await fetch;
        // The page may be gone after a wait, so this test comes before any member is touched. The
        // same holds after each load in the loop.
        if (!self) co_return;
    }
    auto& cache = catalogue::AppStageCategory::searchedCategoriesCache;
    for (const auto& line : lines) {
        if (line.find(word) == std::string::npos) continue;
        std::shared_ptr<catalogue::AppStageCategory> found;
        // The cache belongs to AppStageCategory and not to this page, so a line loaded by an
        // earlier search is not fetched again.
        if (cache.containsKey(line)) {
            found = cache.get(line);
        } else {
            platform::Task load = userdata::CatalogueLoader::categoryForceLoadOne(
                QOD.get(), [&found](std::shared_ptr<catalogue::AppStageCategory> c) { found = std::move(c); },
                line);
            co_await load;
            if (!self) co_return;
            cache.set(line, found);
        }
        if (found) searchedCategories.push_back(found);
        downloadAreaUpdate();
    }
    // The whole redraw hides the create dialog: not while it is open, with a run perhaps going in it.
    if (createDialog && createDialog->activeSelf())
        downloadAreaUpdate();
    else
        pageUpdate();
    // A missing server or an empty catMaster counts as a failed search; a search that merely
    // matched nothing ends as complete. The message is set after the redraw because pageUpdate
    // writes its own text into the same label on the download tab.
    const bool failed = !server || server->catMaster.empty();
    setWarn(searchedCategoryMessage.get(),
            failed ? Lstrings::en("検索失敗...ネットワークの状態をご確認ください",
                                  "Search failed... Please check the network")
                   : Lstrings::en("検索完了", "Search complete"),
            color);
}

// Hands the page's Refs to the visitor after those of the base class. A Ref member added to the
// class needs a line here as well. updateCategory and the found categories are shared pointers,
// not Refs, and so do not appear.
void AppStageCreatePage::visitRefs(platform::RefVisitor& v) {
    VelmoraPage::visitRefs(v);
    v(mainImage);
    for (auto& r : tabImages) v(r);
    for (auto& r : tabButtons) v(r);
    v(downLoadMode);
    v(createMode);
    v(searchWord);
    v(itemListGo);
    v(itemListScalerGo);
    for (auto& r : itemPrefabs) v(r);
    v(searchedCategoryMessage);
    v(c_itemListGo);
    v(c_itemListScalerGo);
    for (auto& r : c_itemPrefabs) v(r);
    v(createDialog);
    v(createDialogNewMode);
    v(createDialogUpdMode);
    v(updOrDetailSelectOneMenuPrefab);
    v(tool);
    v(toolGo);
    v(toolField);
    v(createdCountLabel);
    v(shortfallText);
    v(wordsInputText);
    v(wordsWordWarn);
    v(wordsWordNumText);
    v(addWordsInputText);
    v(addWordsWordNumText);
    v(categoryNameInput);
    v(categoryNameWarn);
    v(categoryGenreText);
    v(genreSelectMenuPrefab);
    v(categoryKeyInput);
    v(categoryKeyWarn);
    v(categoryKeyReadOnlyText);
    v(qNumInput);
    v(qnumInputWarn);
    v(qNumReadOnlyText);
    v(addQnumInput);
    v(addQnumInputWarn);
    v(easyButtonImage);
    v(normalButtonImage);
    v(hardButtonImage);
    v(easyButtonText);
    v(normalButtonText);
    v(hardButtonText);
    v(_stageSelectDialog);
}

}  // namespace stages
