// The stage editor page: the form's checks, its storing and filling, the two
// tabs with their cards and menus, the level buttons and the genre menu, the
// generator's panel with its progress, result and shortfall, closing during
// and after a run, the search with its cache and failures, the way back, and
// the layout of every part in both languages.

#include <functional>
#include <set>

#include "app/BuiltAppFixture.hpp"
#include "app/BuiltInCatalogue.hpp"
#include "app/LayoutChecks.hpp"
#include "catalogue/AppCategoryLevelType.hpp"
#include "catalogue/AppStageCreateTabType.hpp"
#include "catalogue/AppStageGenre.hpp"
#include "catalogue/CategoryRules.hpp"
#include "catalogue/TamvoksStages.hpp"
#include "catalogue/crossword/CwAdminTool.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RichText.hpp"
#include "platform/ui/Utf8.hpp"
#include "social/NetworkNgDialog.hpp"
#include "stages/AppStageCategoryDetailPrefab.hpp"
#include "stages/AppStageCreatePage.hpp"
#include "stages/AppStageDetailPrefab.hpp"
#include "stages/AppStageSelect.hpp"
#include "stages/SelectOneMenuPrefab.hpp"
#include "stages/SelectOneMenuUnitPrefab.hpp"
#include "stages/crossword/CwFieldPrefab.hpp"
#include "userdata/AppLocalOnlySave.hpp"
#include "userdata/SaveManager.hpp"

namespace builtapp {
namespace {

using catalogue::AppStageCategory;
using catalogue::AppStageCategoryPublishState;
using catalogue::CwStageCategory;
using shell::VPT;
using stages::AppStageCreatePage;
using PS = AppStageCategoryPublishState;

// Ten is the least number of distinct words the form accepts, so this list passes as it stands and
// fails as soon as one word is dropped or doubles another.
const std::vector<std::string> kTenWords{"いぬ", "ねこ",   "うし", "うま", "さる",
                                         "とり", "ひつじ", "やぎ", "くま", "しか"};

// The form holds one word to a line, while a category stores the same words joined by ";". Tests
// use this for what is typed and join with ";" for what is stored.
std::string lines(const std::vector<std::string>& words) {
    return framework::Tamvoks::joining(words, "\n");
}
// Repeats whole strings, so a kana of three UTF-8 bytes can be repeated without being cut. A count
// of 0 or less gives an empty string.
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Decodes to code points first, since the ranges can't be tested on UTF-8 bytes. They cover
// Japanese punctuation and kana, the ideographs, and the full-width forms. The ideographic space
// U+3000 counts as Japanese too, so a text with only that in it is reported.
bool holdsJapanese(std::string_view s) {
    for (char32_t c : platform::utf8ToU32(s))
        if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF))
            return true;
    return false;
}

// Shared ground of the editor tests: a signed-in player, one built-in category and three genres.
// Most tests type into the page's inputs, call the handler or tap the button, step the driver, and
// then read the page, the stored form and the catalogue.
class StageCreatePageTest : public BuiltAppFixture {
public:
    // The user has to be in place before loadAfterUserLoaded runs. The genres are set by hand, two
    // with the fallback genre last, and the menu test relies on that order.
    StageCreatePageTest() {
        user = setUser(true);
        user->config.tutorialOpened = true;
        vp->loadAfterUserLoaded();
        qod->loadingProcessTree->completed = true;
        builtIn = app_testing::installBuiltInCountryCategory();
        AppStageCategory::stageGenres = {std::make_shared<catalogue::AppStageGenre>("動物", "01_Animal", 1),
                                         std::make_shared<catalogue::AppStageGenre>("国", "02_Country", 1),
                                         catalogue::AppStageGenre::otherGenre()};
        AppStageCategory::searchedCategoriesCache.clear();
    }
    // The genre list and the search cache are static and outlive the fixture, so without this a
    // later test would start with what this one left in them.
    ~StageCreatePageTest() override {
        AppStageCategory::stageGenres.clear();
        AppStageCategory::searchedCategoriesCache.clear();
    }

    AppStageCreatePage& page() { return component<AppStageCreatePage>(vm->clStageCreate); }
    // The cast is to a reference, so a save of another kind throws instead of giving null. What
    // comes back is the player's own record, into which the page writes what is typed.
    userdata::CwLocalOnlySave& form() {
        return dynamic_cast<userdata::CwLocalOnlySave&>(*user->localOnlySave);
    }
    GameObject& root() { return *vm->clStageCreate; }
    // Finds the button by object name under the page's root, which works only while the names are
    // unique there. The last test of the document checks that.
    void tap(const std::string& name) { clickButton(root(), name); }

    void openCreateTab() {
        showPage(&VPT::APP_STAGE_CREATE);
        tap("Tab_CREATE");
    }
    // Takes the player's own way through the tab and the button, so a test may call it again after
    // closing the form to have it filled afresh from the stored one.
    void openNewForm() {
        openCreateTab();
        tap("CreateNewButton");
    }
    // The player's own category of n stages, in the catalogue.
    std::shared_ptr<CwStageCategory> ownCategory(const std::string& typedKey, int n, const PS* state) {
        // The key is the user id, an underscore and the typed key, just as the form builds it. A
        // category made here with "mine" therefore clashes with "mine" typed into the form.
        // Version 3 is the starting point of the version checks.
        auto c =
            std::make_shared<CwStageCategory>(user->identity.userId + "_" + typedKey, "じぶん" + typedKey,
                                              "動物", 3, user->identity.userId, state);
        c->words = framework::Tamvoks::joining(kTenWords, ";");
        c->addWords = "ぶた";
        // Stage keys count from 1, so n = 2 gives the category key with ".1" and ".2". With n = 0
        // the category has no stages.
        for (int i = 1; i <= n; ++i) {
            auto s = std::make_shared<catalogue::AppStage>(c->categoryKey + "." + std::to_string(i),
                                                           framework::Lstrings::en("s", "s"), 100);
            s->categoryKey = c->categoryKey;
            c->stages->push_back(s);
        }
        // The catalogue and the caller share one object, so a test sees the page's edits through
        // the pointer it got back.
        AppStageCategory::stageCategories->push_back(c);
        return c;
    }
    // Sets the category by hand, as the first entry of a card's menu does. It has to be set before
    // onClickCreateUpd, which fills the form from it.
    void openUpdate(const std::shared_ptr<CwStageCategory>& c) {
        openCreateTab();
        page().updateCategory = c;
        page().onClickCreateUpd();
        driver.step();
    }

    // The defaults pass every check, so a test changes only the field it is about. The order of
    // the members matters: some tests fill them by position, as words, added words, name, key and
    // count.
    struct Form {
        std::string words = lines(kTenWords), addWords, name = "どうぶつ", key = "zoo", qnum = "3";
    };
    // Setting a text runs the page's change handling at once: the stored form already holds the
    // words after this, before onCreateExec is called or a frame has passed.
    void type(const Form& f) {
        page().wordsInputText->setText(f.words);
        page().addWordsInputText->setText(f.addWords);
        page().categoryNameInput->setText(f.name);
        page().categoryKeyInput->setText(f.key);
        page().qNumInput->setText(f.qnum);
    }
    // The form filled with the 197 built-in country words, asking for qnum stages.
    Form typeCountryWords(const std::string& qnum) {
        Form f;
        // The long list leaves room for runs of up to 100 stages, which the ten default words
        // can't give, as a word is the centre of one grid at most.
        f.words =
            framework::Tamvoks::joining(catalogue::AppSettings::builtInWords().get("official_country"), "\n");
        f.qnum = qnum;
        type(f);
        return f;
    }
    // Compares with the exact red of a warning. A missing label counts as not red, so a null
    // pointer fails only where red is expected.
    static bool red(const platform::Label* l) { return l && l->color == platform::Color{1, 0, 0, 1}; }

    // The outcome reads NotRun while a page's first run is going, so this waits for the end of the
    // run and not for its start. It returns false if the limit is reached first. Tests that stop a
    // run or start several wait on running() instead.
    bool runEnded() {
        return stepUntil(
            [&] { return page().tool->lastRun().outcome != catalogue::CwAdminTool::Outcome::NotRun; }, 5000);
    }
    // A card without a category gives an empty key, so it shows up as a difference in the
    // comparison instead of crashing the test.
    std::vector<std::string> ownCardKeys() {
        std::vector<std::string> out;
        for (auto& c : page().c_itemPrefabs) out.push_back(c->category ? c->category->categoryKey : "");
        return out;
    }

    // Kept so that tests can read the stored form and the user id after the page has changed them.
    std::shared_ptr<userdata::User> user;
    // Not one of the player's own, so the expected lists of own cards leave it out.
    std::shared_ptr<CwStageCategory> builtIn;
};

// Each case but the last starts from a form that passes and changes one thing, so exactly the
// warning of that field may turn red. The last case breaks four fields together and expects four
// red warnings, which shows that the checks go on after the first failure.
TEST_F(StageCreatePageTest, TheFormChecksEveryFieldAndTheCountLast) {
    // Ten lines but nine words, as the blank line does not count.
    const std::string tenWithBlank =
        lines({"いぬ", "ねこ", "うし", "", "うま", "さる", "とり", "ひつじ", "やぎ", "くま"});
    // Ten lines but nine words, since あい and アイ differ only in the script and count as one.
    const std::string kanaTwins =
        lines({"あい", "アイ", "いぬ", "ねこ", "うし", "うま", "さる", "とり", "ひつじ", "やぎ"});
    // Eleven entries, so the count is met and the comma alone makes the list fail.
    std::vector<std::string> withComma = kTenWords;
    withComma.push_back("a,b");
    struct Case {
        const char* what;
        Form form;
        bool passes;
        // Which warnings turn red, and what the key warning says.
        bool wordsRed, nameRed, keyRed, qnumRed;
        std::string wordsWarnHas;
        std::string keyWarn;
    };
    // Left untouched as the passing form, from which the cases are made.
    Form base;
    // Works on a copy, so a change made for one case does not carry over to the next.
    auto with = [&](std::function<void(Form&)> change) {
        Form f = base;
        change(f);
        return f;
    };
    // The limits are tried on both sides: 16 and 17 characters of name, 10 and 11 of key, 100 and
    // 101 stages. They count characters, not bytes: 16 あ are 48 bytes in UTF-8 and pass, and
    // "abcdefghあ-" has 8 + 1 + 1 = 10 characters in 12 bytes. A "-" may end a key but not begin
    // it. The columns after the form are the result, then red for words, name, key and count, then
    // the two texts.
    const Case cases[] = {
        {"10 words", base, true, false, false, false, false, "", ""},
        {"9 words", with([](Form& f) {
             f.words = lines({kTenWords.begin(), kTenWords.end() - 1});
         }),
         false, true, false, false, false, "必ず10単語以上必要！", ""},
        {"10 lines with one blank", with([&](Form& f) { f.words = tenWithBlank; }), false, true, false, false,
         false, "必ず10単語以上必要！", ""},
        {"10 lines with あい and アイ", with([&](Form& f) { f.words = kanaTwins; }), false, true, false,
         false, false, "必ず10単語以上必要！", ""},
        {"blanks around words are trimmed",
         with([](Form& f) { f.words = "  " + lines(kTenWords) + "\u3000\n \n"; }), true, false, false, false,
         false, "", ""},
        {"a word a,b", with([&](Form& f) { f.words = lines(withComma); }), false, true, false, false, false,
         "「a,b」", ""},
        {"a word with a blank inside", with([&](Form& f) { f.addWords = "ぶ た"; }), false, true, false,
         false, false, "「ぶ た」", ""},
        {"a word that reads as markup", with([&](Form& f) { f.addWords = "<b>;"; }), false, true, false,
         false, false, "「<b>;」", ""},
        {"name of 0", with([](Form& f) { f.name = ""; }), false, false, true, false, false, "", ""},
        {"name of 16", with([](Form& f) { f.name = repeat("あ", 16); }), true, false, false, false, false, "",
         ""},
        {"name of 17", with([](Form& f) { f.name = repeat("あ", 17); }), false, false, true, false, false, "",
         ""},
        {"name with a tab", with([](Form& f) { f.name = "どう\tぶつ"; }), false, false, true, false, false,
         "", ""},
        {"name with a comma", with([](Form& f) { f.name = "どう,ぶつ"; }), false, false, true, false, false,
         "", ""},
        {"key of 0", with([](Form& f) { f.key = ""; }), false, false, false, true, false, "",
         "1〜10文字で入力して下さい"},
        {"key of 1", with([](Form& f) { f.key = "z"; }), true, false, false, false, false, "", ""},
        {"key of 10", with([](Form& f) { f.key = "abcdefghあ-"; }), true, false, false, false, false, "", ""},
        {"key of 11", with([](Form& f) { f.key = "abcdefghijk"; }), false, false, false, true, false, "",
         "1〜10文字で入力して下さい"},
        {"key a.b", with([](Form& f) { f.key = "a.b"; }), false, false, false, true, false, "",
         "使える文字は英数字・かな・「-」「_」のみです"},
        {"key ../x", with([](Form& f) { f.key = "../x"; }), false, false, false, true, false, "",
         "使える文字は英数字・かな・「-」「_」のみです"},
        {"key -x", with([](Form& f) { f.key = "-x"; }), false, false, false, true, false, "",
         "使える文字は英数字・かな・「-」「_」のみです"},
        {"key in the catalogue", with([](Form& f) { f.key = "mine"; }), false, false, false, true, false, "",
         "既に存在しているキーです"},
        {"count 0", with([](Form& f) { f.qnum = "0"; }), false, false, false, false, true, "", ""},
        {"count 100", with([](Form& f) { f.qnum = "100"; }), true, false, false, false, false, "", ""},
        {"count 101", with([](Form& f) { f.qnum = "101"; }), false, false, false, false, true, "", ""},
        {"count x", with([](Form& f) { f.qnum = "x"; }), false, false, false, false, true, "", ""},
        {"all at once", Form{"いぬ", "", "", "", "0"}, false, true, true, true, true, "必ず10単語以上必要！",
         "1〜10文字で入力して下さい"},
    };
    // Puts the typed key "mine" into the catalogue for the case that expects the key to be refused
    // as taken.
    ownCategory("mine", 1, &PS::LOCAL);
    // Taken after the category above was added, so that cutting back to this size keeps it and
    // drops only what the runs make.
    const size_t catalogueSize = AppStageCategory::stageCategories->size();
    // A run shows its progress on the panel from its first grid on, however its frames fall.
    bool runStarted = false;
    // The page's own callback is kept and called from the new one, so the panel still gets its
    // text. The new one holds a reference to runStarted, so no run may outlive this test; the wait
    // after each passing case sees to that.
    auto shown = page().tool->createdCountText;
    page().tool->createdCountText = [&runStarted, shown](const std::string& t) {
        runStarted = true;
        if (shown) shown(t);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The form is opened anew for each case, and type() then overwrites the five typed fields,
        // so nothing from the case before counts.
        openNewForm();
        type(c.form);
        runStarted = false;
        EXPECT_EQ(page().onCreateExec(), c.passes);
        // The start shows only when the first progress text arrives, which may take several
        // frames. A form that fails gets one frame, in which a run started by mistake could show
        // itself.
        if (c.passes)
            EXPECT_TRUE(stepUntil([&] { return runStarted; })) << "a form that passes starts a run";
        else
            driver.step();
        EXPECT_EQ(runStarted, c.passes);
        // The four warnings are read in every case, so one that turns red for another field's
        // mistake is caught as well.
        EXPECT_EQ(red(page().wordsWordWarn.get()), c.wordsRed);
        EXPECT_EQ(red(page().categoryNameWarn.get()), c.nameRed);
        EXPECT_EQ(red(page().categoryKeyWarn.get()), c.keyRed);
        EXPECT_EQ(red(page().qnumInputWarn.get()), c.qnumRed);
        // An empty column means that the text is not checked. Otherwise a part of it is enough, as
        // the warning may say more than the words named.
        if (!c.wordsWarnHas.empty()) {
            const platform::Label& warn = *page().wordsWordWarn;
            EXPECT_NE(warn.text().find(c.wordsWarnHas), std::string::npos) << warn.text();
            // The words named show as typed, never as markup.
            std::u32string drawn;
            // Parsing gives only the characters that are drawn. If "<b>;" were taken for a tag, it
            // would be in the raw text but not in the drawn one, and the search below would fail.
            for (const auto& ch : platform::parseRichText(warn.text(), warn.color, warn.richText))
                drawn += ch.ch;
            EXPECT_NE(drawn.find(platform::utf8ToU32(c.wordsWarnHas)), std::u32string::npos) << warn.text();
        }
        if (!c.keyWarn.empty()) EXPECT_EQ(page().categoryKeyWarn->text(), c.keyWarn);
        // The generator's panel opens for a form that passes and stays shut for one that fails.
        EXPECT_EQ(page().toolGo->activeSelf(), c.passes);
        // Nothing typed is lost; a form that fails keeps the stored form as typed (one that
        // passes has a run, which empties it when it makes a stage).
        EXPECT_EQ(page().wordsInputText->text(), c.form.words);
        EXPECT_EQ(page().categoryNameInput->text(), c.form.name);
        if (!c.passes) {
            EXPECT_EQ(form().ncWords.value_or(""), c.form.words);
            EXPECT_EQ(form().ncCategoryKey.value_or(""), c.form.key);
        }
        if (c.passes) {
            // Closing cancels the run, or opens what it made if it has ended already.
            tap("ToolCloseButton");
            // The run must be over before the catalogue is cut back, or it could still add its
            // category afterwards.
            ASSERT_TRUE(stepUntil([&] { return !page().tool->running(); }));
            // Needed when the run had already ended at the close, as its new category is then open
            // in the stage select.
            page()._stageSelectDialog->onCloseButton();
            // What a finished run made goes, so that the next case's key is free again.
            AppStageCategory::stageCategories->resize(catalogueSize);
        }
        page().onClose();
        driver.step();
    }
}

// The limit of 100 holds for the stages a category has and those asked for together: 95 + 5 = 100
// passes and 95 + 6 = 101 does not. The sum depends on the category staying at 95, so no run here
// may add a stage.
TEST_F(StageCreatePageTest, AnUpdateChecksTheTotalOfStages) {
    auto c = ownCategory("big", 95, &PS::LOCAL);
    struct Case {
        const char* add;
        bool passes;
    } cases[] = {{"5", true}, {"6", false}, {"0", false}, {"-1", false}, {"x", false}};
    // The one category is opened again for each count, and the field for added stages is the only
    // one changed.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.add);
        openUpdate(c);
        page().addQnumInput->setText(k.add);
        EXPECT_EQ(page().onCreateExec(), k.passes);
        // An update has an input of its own for the count but shows its failure in the same
        // warning as a new form.
        EXPECT_EQ(red(page().qnumInputWarn.get()), !k.passes);
        // Cancels the run just started before it can add a stage; the size check at the end of the
        // round confirms it.
        if (k.passes) tap("ToolCloseButton");
        page().onClose();
        driver.step();
        EXPECT_EQ(c->stages->size(), 95u);
    }
}

// A list that is too long must be refused without being cut, neither in the field nor in what is
// stored. Both ways into the form are tried, since they store the words in different places.
TEST_F(StageCreatePageTest, AWordListOverTheServersSizeIsKeptWholeAndRefusedInTheForm) {
    // 8000 words of eight kana: past 64 KiB as sent and past 65536 UTF-16 units as typed.
    std::vector<std::string> many;
    // Twenty kana, so the three loops give 20 × 20 × 20 = 8000 words. They differ in their first
    // three letters, so none is dropped as a repeat.
    const std::u32string kana = U"あいうえおかきくけこさしすせそたちつてと";
    for (char32_t a : kana)
        for (char32_t b : kana)
            for (char32_t c : kana)
                many.push_back(platform::u32ToUtf8(std::u32string{a, b, c, a, b, c, a, b}));
    const std::string typed = lines(many);
    // Eight kana of three bytes and a separator make 25 bytes a word, so the list is 8000 × 25 - 1
    // = 199999 bytes as sent. Were it under the limit, the test would prove nothing.
    ASSERT_GT(framework::Tamvoks::joining(many, ";").size(), catalogue::CategoryRules::kMaxWordListBytes);
    // As typed it is 8000 × 8 + 7999 = 71999 units. A length that can't be worked out reads as 0
    // and fails here.
    ASSERT_GT(catalogue::CategoryRules::utf16Length(typed).value_or(0), 65536u);
    // A new form writes to the player's stored form, an update straight to the category, so the
    // check for lost words looks in a different place for each.
    for (bool update : {false, true}) {
        SCOPED_TRACE(update ? "update" : "new");
        if (update) {
            // Stored so by a category that came from elsewhere: the form shows it whole.
            auto c = ownCategory("long", 1, &PS::LOCAL);
            c->words = framework::Tamvoks::joining(many, ";");
            openUpdate(c);
            EXPECT_EQ(page().wordsInputText->text(), typed);
            // Adds one word to a list already past the limit, which shows that editing does not
            // cut it either.
            page().wordsInputText->setText(typed + "\nねこ");
            // The category has the new word straight after the edit, without onCreateExec, and
            // with ";" in place of the line break.
            EXPECT_EQ(c->words, framework::Tamvoks::joining(many, ";") + ";ねこ") << "an edit loses nothing";
            // One stage more is well within the total, so the word list is the only thing left to
            // refuse.
            page().addQnumInput->setText("1");
        } else {
            openNewForm();
            Form f;
            f.words = typed;
            type(f);
            EXPECT_EQ(form().ncWords.value_or(""), typed);
        }
        EXPECT_FALSE(page().onCreateExec());
        EXPECT_NE(page().wordsWordWarn->text().find("単語リストが長すぎます（64KBまで）"), std::string::npos);
        EXPECT_TRUE(red(page().wordsWordWarn.get()));
        EXPECT_FALSE(page().toolGo->activeSelf());
        // The 7 bytes are the line break and the two kana of the added word, at three bytes each.
        EXPECT_EQ(page().wordsInputText->text().size(), typed.size() + (update ? 7 : 0));
        page().onClose();
        driver.step();
    }
}

// Goes from the tabs to a card, its menu and both entries of the menu. Steps of the driver stand
// between the taps, since the test reads what is shown after a frame.
TEST_F(StageCreatePageTest, TabsShowTheirAreasAndOwnCardsOpenTheirMenu) {
    // This state decides two texts below: the card reads as changed but not published, and the
    // button offers to upload the changes instead of publishing the category.
    auto mine = ownCategory("mine", 2, &PS::LOCAL_UPDATED);
    showPage(&VPT::APP_STAGE_CREATE);
    EXPECT_TRUE(page().downLoadMode->activeSelf()) << "the download tab first";
    EXPECT_FALSE(page().createMode->activeSelf());
    EXPECT_EQ(page().mainImage->color, catalogue::AppStageCreateTabType::DOWNLOAD.color);
    EXPECT_EQ(page().searchedCategoryMessage->text(), "検索結果が表示されます");

    tap("Tab_CREATE");
    EXPECT_EQ(vp->selectedAppStageCreateTabType, &catalogue::AppStageCreateTabType::CREATE);
    EXPECT_TRUE(page().createMode->activeSelf());
    EXPECT_FALSE(page().downLoadMode->activeSelf());
    EXPECT_EQ(page().mainImage->color, catalogue::AppStageCreateTabType::CREATE.color);
    // Only one category was made for this player; the built-in one must not get a card here.
    EXPECT_EQ(ownCardKeys(), std::vector<std::string>{mine->categoryKey}) << "only the player's own";
    auto& card = *page().c_itemPrefabs.at(0);
    EXPECT_EQ(card.publishText->text(), "更新後 未公開");

    card.onGoButton();
    driver.step();
    auto& menu = *page().updOrDetailSelectOneMenuPrefab;
    // Asserted, not just expected, as the next lines index into the rows of the menu.
    ASSERT_TRUE(menu.gameObject().activeSelf());
    ASSERT_EQ(menu.itemPrefabs.size(), 2u);
    EXPECT_EQ(menu.itemPrefabs[0]->textField->text(), "更新(問題や単語の追加など)");
    EXPECT_EQ(menu.itemPrefabs[1]->textField->text(), "詳細確認・公開");

    // Details: the stage select with the publish button and no go button.
    menu.itemPrefabs[1]->onClick();
    driver.step();
    auto& select = *page()._stageSelectDialog;
    ASSERT_TRUE(select.gameObject().activeSelf());
    // The two flags on the view decide which buttons the stage select shows. Opened from an own
    // card, it is there to look and publish, not to play.
    EXPECT_FALSE(vp->stagePageGoButtonShow);
    EXPECT_TRUE(vp->stagePageDlPubButtonShow);
    EXPECT_EQ(select.stageDetailPrefab->dlPubButtonText->text(), "更新内容をアップロード");
    select.onCloseButton();
    driver.step();

    // Update: the form filled from the category, without counting as an edit.
    page().c_itemPrefabs.at(0)->onGoButton();
    driver.step();
    page().updOrDetailSelectOneMenuPrefab->itemPrefabs[0]->onClick();
    driver.step();
    // The menu's entry sets the category that openUpdate() sets by hand in other tests.
    EXPECT_EQ(page().updateCategory, mine);
    EXPECT_TRUE(page().createDialog->activeSelf());
    // One dialog serves both forms, and exactly one of its two mode parts may be active.
    EXPECT_TRUE(page().createDialogUpdMode->activeSelf());
    EXPECT_FALSE(page().createDialogNewMode->activeSelf());
    EXPECT_EQ(page().wordsInputText->text(), lines(kTenWords));
    EXPECT_EQ(page().addWordsInputText->text(), "ぶた");
    EXPECT_EQ(page().categoryNameInput->text(), "じぶんmine");
    EXPECT_EQ(page().categoryGenreText->text(), "動物");
    // The key and the number of stages so far are shown read-only. What an update can enter is the
    // number of stages to add.
    EXPECT_EQ(page().categoryKeyReadOnlyText->text(), mine->categoryKey);
    EXPECT_EQ(page().qNumReadOnlyText->text(), "2");
    EXPECT_EQ(page().wordsWordNumText->text(), "10");
    EXPECT_EQ(page().addWordsWordNumText->text(), "1");
    // Filling goes through the same inputs as typing, so it could be taken for an edit. This
    // category is already marked as changed; the next test looks at a published one, where a
    // mistaken edit would raise the version.
    EXPECT_EQ(mine->categoryVersion, 3);
}

// The first edit of a published category moves it to the changed state and raises the version from
// 3 to 4. Later edits find it already changed and leave the version alone, however many there are
// before the next upload.
TEST_F(StageCreatePageTest, EditingAPublishedCategoryRaisesItsVersionOnce) {
    auto c = ownCategory("pub", 1, &PS::UPLOADED);
    openUpdate(c);
    EXPECT_EQ(c->publishState, &PS::UPLOADED) << "filling the form is no edit";
    // Read after the form was filled, so only the two edits below count.
    const auto saves = vm->localSaveCount;
    page().categoryNameInput->setText("あたらしい");
    EXPECT_EQ(c->publishState, &PS::LOCAL_UPDATED);
    EXPECT_EQ(c->categoryVersion, 4);
    EXPECT_EQ(c->categoryNameJpn, "あたらしい");
    // The typed list begins with いぬ after a blank, then its katakana twin, a blank line and the
    // ten words, いぬ among them again. Trimmed and with repeats dropped it is the ten words in
    // their first order.
    page().wordsInputText->setText(" いぬ\nイヌ\n\n" + lines(kTenWords));
    EXPECT_EQ(c->categoryVersion, 4) << "further edits keep the version";
    EXPECT_EQ(c->words, framework::Tamvoks::joining(kTenWords, ";")) << "the category takes the cleaned list";
    // One local save for each of the two edits, also for the second one that keeps the version.
    EXPECT_EQ(vm->localSaveCount, saves + 2);
}

// The form starts on the normal level, so the cases tap that button last. Each tap then changes
// the level, and the normal one is seen coming back.
TEST_F(StageCreatePageTest, TheLevelButtonsShowTheChosenLevel) {
    openNewForm();
    struct Case {
        const char* button;
        const catalogue::AppCategoryLevelType* level;
    } cases[] = {{"EasyButton", &catalogue::AppCategoryLevelType::EASY},
                 {"HardButton", &catalogue::AppCategoryLevelType::HARD},
                 {"NormalButton", &catalogue::AppCategoryLevelType::NORMAL}};
    EXPECT_EQ(page().level, &catalogue::AppCategoryLevelType::NORMAL);
    for (const Case& c : cases) {
        tap(c.button);
        EXPECT_EQ(page().level, c.level);
        // Image and text of each button, in the same order as the levels in the next array; the
        // loop pairs them by index.
        const std::pair<platform::Image*, platform::Label*> buttons[] = {
            {page().easyButtonImage.get(), page().easyButtonText.get()},
            {page().normalButtonImage.get(), page().normalButtonText.get()},
            {page().hardButtonImage.get(), page().hardButtonText.get()}};
        const catalogue::AppCategoryLevelType* order[] = {&catalogue::AppCategoryLevelType::EASY,
                                                          &catalogue::AppCategoryLevelType::NORMAL,
                                                          &catalogue::AppCategoryLevelType::HARD};
        for (int i = 0; i < 3; ++i) {
            // The buttons not chosen are dimmed by alpha alone, the image to 0.5 and the text to
            // 0.3. The chosen one has to return to 1, also if it was dimmed by an earlier tap.
            const bool chosen = order[i] == c.level;
            EXPECT_FLOAT_EQ(buttons[i].first->color.a, chosen ? 1 : 0.5f) << c.button << i;
            EXPECT_FLOAT_EQ(buttons[i].second->color.a, chosen ? 1 : 0.3f) << c.button << i;
            EXPECT_FLOAT_EQ(buttons[i].first->color.r, order[i]->color.r) << "the level's colour kept";
        }
    }
}

// The rows are the static genre list in its own order, so index 1 is the second genre set by the
// fixture.
TEST_F(StageCreatePageTest, TheGenreMenuListsTheGenresAndStoresThePick) {
    openNewForm();
    tap("GenreSelectButton");
    auto& menu = *page().genreSelectMenuPrefab;
    ASSERT_TRUE(menu.gameObject().activeSelf());
    std::vector<std::string> rows;
    for (auto& r : menu.itemPrefabs) rows.push_back(r->textField->text());
    EXPECT_EQ(rows, (std::vector<std::string>{"動物", "国", "その他"})) << "no entry clears the genre";
    menu.itemPrefabs[1]->onClick();
    driver.step();
    // A pick closes the menu by itself.
    EXPECT_FALSE(menu.gameObject().activeSelf());
    EXPECT_EQ(page().categoryGenreText->text(), "国");
    // The pick is in the stored form at once, before any run.
    EXPECT_EQ(form().ncCategoryGenre.value_or(""), "国");
}

// Saves the form through the save manager, builds a second scene on the same settings and opens
// the form there. The texts can only have come through the stored record, since the second scene
// shares no user object with the first.
TEST_F(StageCreatePageTest, TheStoredFormComesBackAfterARestart) {
    openNewForm();
    Form f;
    // Typed untidily, with a blank before the second word and a line break at the end. The text
    // has to come back exactly so, though only two words are counted in it.
    f.words = "いぬ\n ねこ\n";
    f.addWords = "ぶた";
    f.name = "なまえ";
    f.key = "k1";
    f.qnum = "7";
    type(f);
    page().onGenreSelectButton();
    page().genreSelectMenuPrefab->itemPrefabs[0]->onClick();
    built.saveManager->playerdataLoaded = true;
    // Raising the count asks for a save, and the wait below ends when the record is in the
    // settings. Loading before that would find nothing.
    vm->localSaveCount += 1;
    ASSERT_TRUE(stepUntil([&] { return settings.has(userdata::SaveManager::USER_DATA_SAVE_KEY); }, 1000));
    driver.step();

    // A new scene on the same device reads the record and fills the form from it.
    platform::Scene scene2{&clock};
    // The second scene has its own driver but shares the clock. Stepping the first driver would
    // not move the new page.
    platform::HeadlessDriver driver2{scene2, &clock};
    // The same settings object as the first scene, which is what makes this the same device. The
    // services are set before the scene is built.
    scene2.setService<platform::StoredSettings>(&settings);
    scene2.setService<platform::Sleeper>(&sleeper);
    scene2.setService<platform::AudioDevice>(&audio);
    scene2.setService<platform::FontService>(&fonts);
    app::AppScene built2 = app::buildAppScene(scene2, false);
    scene2.finishBuild();
    auto restored = built2.saveManager->localLoad();
    // Without a record the pointer is null, and the lines below use it.
    ASSERT_TRUE(restored);
    restored->history.currentTutorialPhase = &userdata::TutorialPhase::PHASE_99_ALLDONE;
    // The loaded user has to be the main user before the page opens, as the form is filled from
    // that user's save.
    built2.qod->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, restored);
    built2.qod->loadingProcessTree->completed = true;
    built2.viewManager->pageChangeAction(&VPT::APP_STAGE_CREATE);
    driver2.step();
    auto* page2 = built2.viewManager->clStageCreate->getComponent<AppStageCreatePage>();
    ASSERT_NE(page2, nullptr);
    // Opening the new form copies the stored values into the inputs.
    page2->onClickCreateNew();
    EXPECT_EQ(page2->wordsInputText->text(), f.words);
    EXPECT_EQ(page2->addWordsInputText->text(), "ぶた");
    EXPECT_EQ(page2->categoryNameInput->text(), "なまえ");
    EXPECT_EQ(page2->categoryKeyInput->text(), "k1");
    EXPECT_EQ(page2->qNumInput->text(), "7");
    EXPECT_EQ(page2->categoryGenreText->text(), "動物");
    EXPECT_EQ(page2->wordsWordNumText->text(), "2");
}

// Follows one run from an untidy form to the new category: the texts it shows on the way, what it
// adds to the catalogue, and where closing the panel leads.
TEST_F(StageCreatePageTest, AGenerationShowsItsProgressAndAddsTheNewCategoryAsLocal) {
    // A first-time player has never picked a genre: the form offers the fallback one.
    form().ncCategoryGenre.reset();
    openNewForm();
    EXPECT_EQ(page().categoryGenreText->text(), "その他");
    const auto& country = catalogue::AppSettings::builtInWords().get("official_country");
    Form f;
    // Blanks, a blank line and a repeated word, which the category does not take.
    f.words = " " + framework::Tamvoks::joining(country, "\n") + "\n\n" + country.front() + "\u3000";
    f.addWords = "ぶた\nぶた";
    f.qnum = "2";
    type(f);
    std::set<std::string> shown;
    // This takes the place of the page's callback, so the texts go into the set and not to the
    // label. A set will do, as the same text may come many times while a grid is tried.
    page().tool->createdCountText = [&](const std::string& t) { shown.insert(t); };
    ASSERT_TRUE(page().onCreateExec());
    EXPECT_TRUE(page().toolGo->activeSelf());
    ASSERT_TRUE(runEnded());
    driver.step();
    // The count starts at 0 before the first grid is done and goes up with each stage made.
    EXPECT_TRUE(shown.count("作成済 0 / 2"));
    EXPECT_TRUE(shown.count("作成済 1 / 2"));
    EXPECT_NE(page().toolField->cwField, nullptr) << "the grid shows the run";
    ASSERT_EQ(page().tool->lastRun().added, 2);

    // A new category goes to the end of the catalogue. The cast gives null for a category of
    // another kind, which the assertion below catches.
    auto made = std::dynamic_pointer_cast<CwStageCategory>(AppStageCategory::stageCategories->back());
    ASSERT_TRUE(made);
    // The typed "zoo" gets the user id in front, so two players may pick the same key.
    EXPECT_EQ(made->categoryKey, user->identity.userId + "_zoo");
    EXPECT_EQ(made->publishState, &PS::LOCAL);
    EXPECT_EQ(made->categoryVersion, 1);
    EXPECT_EQ(made->creatorUserId, user->identity.userId);
    EXPECT_EQ(made->stages->size(), 2u);
    // The typed list had a blank, an empty line and the first country once more at its end. The
    // stored one is the plain built-in list.
    EXPECT_EQ(made->words, framework::Tamvoks::joining(country, ";"));
    EXPECT_EQ(made->addWords, "ぶた");
    EXPECT_EQ(made->categoryNameJpn, "どうぶつ");
    EXPECT_EQ(made->categoryGenreStr, "その他");
    // The page remembers the category here, and closing the panel opens it. After a run without a
    // stage this is null, and closing leads back to the form.
    EXPECT_EQ(page().closeToOpenDetailCategory, made);
    // The "?" stands for a missing value, so the check passes only if the field is there and
    // empty.
    EXPECT_EQ(form().ncWords.value_or("?"), "") << "the stored form is emptied";
    EXPECT_EQ(form().ncCategoryGenre.value_or(""), "その他");

    tap("ToolCloseButton");
    EXPECT_FALSE(page().createDialog->activeSelf());
    auto& select = *page()._stageSelectDialog;
    ASSERT_TRUE(select.gameObject().activeSelf());
    EXPECT_EQ(vp->selectedAppStageCategory, made);
    // A local category that was not published before gets the text for a first publication.
    EXPECT_EQ(select.stageDetailPrefab->dlPubButtonText->text(), "この問題集を公開");
    EXPECT_EQ(ownCardKeys(), std::vector<std::string>{made->categoryKey});
}

// The locale changes after the run has ended and one frame has passed, so the finished message
// must be made again in the new language, not kept as a fixed string.
TEST_F(StageCreatePageTest, TheProgressAndCompletionTextsShowOnThePanelInBothLanguages) {
    openNewForm();
    typeCountryWords("1");
    ASSERT_TRUE(page().onCreateExec());
    ASSERT_TRUE(runEnded());
    driver.step();
    EXPECT_EQ(page().createdCountLabel->text(), "作成完了! 結果を確認して、問題を公開してみましょう！");
    // The run made the one stage it was asked for, so there is no shortfall to tell.
    EXPECT_EQ(page().shortfallText->text(), "");
    framework::Const::setLocale(&framework::Locale::EN);
    driver.step();
    EXPECT_EQ(page().createdCountLabel->text(), "Stages made! Check them, then publish the category!");
}

TEST_F(StageCreatePageTest, FewerStagesThanAskedForShowTheShortfall) {
    openNewForm();
    Form f;  // ten words make at most ten grids, one per centre word
    // Thirty passes the form's check, as that looks only at the range up to 100 and not at what
    // the words can yield.
    f.qnum = "30";
    type(f);
    ASSERT_TRUE(page().onCreateExec());
    ASSERT_TRUE(runEnded());
    driver.step();
    const auto& r = page().tool->lastRun();
    // Makes sure the run did fall short; otherwise the text below would have no reason to appear.
    ASSERT_LT(r.added, 30);
    const std::string expected = std::to_string(r.added) + " / 30 問を作成しました。";
    // Searching backwards from position 0 finds the text only at the very start, so this checks
    // the beginning and leaves the rest of the message free.
    EXPECT_EQ(page().shortfallText->text().rfind(expected, 0), 0u) << page().shortfallText->text();
}

// A run that ends with nothing made must leave catalogue, saves and stored form as they were, so
// that the player can change the words and try again.
TEST_F(StageCreatePageTest, ARunThatMakesNoStageChangesNothing) {
    openNewForm();
    Form f;
    // No two words share a letter: no word crosses another.
    f.words = lines({"あい", "うえ", "おか", "きく", "けこ", "さし", "すせ", "そた", "ちつ", "てと"});
    type(f);
    // Copies the list of pointers, so the comparison later shows whether a category was added,
    // removed or moved, not whether one was changed inside.
    const auto before = *AppStageCategory::stageCategories;
    const auto remoteSaves = vm->remoteAndLocalSaveCount;
    ASSERT_TRUE(page().onCreateExec());
    ASSERT_TRUE(stepUntil([&] { return !page().tool->running(); }, 5000));
    driver.step();
    // A stopped run makes no stage either, so this rules out that the empty result came from a
    // cancel.
    ASSERT_NE(page().tool->lastRun().outcome, catalogue::CwAdminTool::Outcome::Cancelled);
    EXPECT_EQ(page().tool->lastRun().added, 0);
    EXPECT_EQ(*AppStageCategory::stageCategories, before);
    EXPECT_EQ(vm->remoteAndLocalSaveCount, remoteSaves);
    EXPECT_EQ(page().closeToOpenDetailCategory, nullptr);
    EXPECT_EQ(form().ncWords.value_or(""), f.words) << "the stored form stays";
    EXPECT_EQ(form().ncCategoryKey.value_or(""), "zoo");
    EXPECT_TRUE(page().toolGo->activeSelf()) << "the panel stays with its message";
    EXPECT_NE(page().shortfallText->text(), "");
    // With no category remembered, the button goes back to the form instead of opening the stage
    // select.
    tap("ToolCloseButton");
    EXPECT_TRUE(page().createDialog->activeSelf()) << "back to the form";
    EXPECT_FALSE(page()._stageSelectDialog->gameObject().activeSelf());
}

// A redraw hides the dialog but does not stop the run. Opening the form again asks the old run to
// stop, and that takes effect only later, so a new one must wait until running() is false.
TEST_F(StageCreatePageTest, OpeningTheFormAgainEndsARunLeftBehindARedraw) {
    openNewForm();
    typeCountryWords("100");
    const auto before = AppStageCategory::stageCategories->size();
    // The smallest slice: the run is surely still going a few frames on.
    page().tool->sliceBudget = 1;
    ASSERT_TRUE(page().onCreateExec());
    driver.step();
    ASSERT_TRUE(page().tool->running());
    // The old run has put a text on the label, so finding it empty further down means that it was
    // cleared.
    EXPECT_NE(page().createdCountLabel->text(), "");
    // A redraw of the page hides the dialog, with the run going on unseen.
    vm->pageUpdateCount += 1;
    driver.step();
    EXPECT_FALSE(page().createDialog->activeSelf());
    ASSERT_TRUE(page().tool->running());

    // The form opened again stops it; a new run asked for before it has ended (in the
    // same frame) is refused, and says so.
    page().onClickCreateNew();
    // The result tells only that the form passed its checks. It is true here although the run
    // itself is refused.
    ASSERT_TRUE(page().onCreateExec());
    EXPECT_TRUE(page().toolGo->activeSelf());
    EXPECT_EQ(page().createdCountLabel->text(), "") << "no progress of the run stopped";
    EXPECT_EQ(page().shortfallText->text(), "前の作成を止めています。もう一度お試しください。");
    // The refused attempt must not keep the old run alive or start another behind it.
    ASSERT_TRUE(stepUntil([&] { return !page().tool->running(); }));
    driver.step();
    EXPECT_EQ(page().tool->lastRun().outcome, catalogue::CwAdminTool::Outcome::Cancelled);
    EXPECT_EQ(page().shortfallText->text(), "前の作成を止めています。もう一度お試しください。")
        << "the stopped run leaves the panel to the new form";
    // The refusal has to change language with the locale too, like the other texts of the panel.
    framework::Const::setLocale(&framework::Locale::EN);
    driver.step();
    EXPECT_EQ(page().shortfallText->text(), "The previous run is still stopping. Please try again.");
    framework::Const::setLocale(&framework::Locale::JA);
    EXPECT_EQ(AppStageCategory::stageCategories->size(), before);
    EXPECT_EQ(form().ncCategoryKey.value_or(""), "zoo") << "the form is not emptied";

    // Once it has ended, a run starts again.
    tap("ToolCloseButton");
    // The same form is used again without typing, which works because neither the stopped run nor
    // the refused one emptied it.
    ASSERT_TRUE(page().onCreateExec());
    EXPECT_TRUE(page().tool->running());
    EXPECT_EQ(page().shortfallText->text(), "");
    // Closing stops this run as well, and the wait lets it end before the fixture is taken down.
    page().onClose();
    ASSERT_TRUE(stepUntil([&] { return !page().tool->running(); }));
}

// The made category is remembered for the closing of the panel, but the redraw took the dialog
// away first. Opening the form again must drop that memory, or closing an empty form would open a
// category from before.
TEST_F(StageCreatePageTest, OpeningTheFormAgainForgetsACategoryMadeBehindARedraw) {
    openNewForm();
    typeCountryWords("1");
    ASSERT_TRUE(page().onCreateExec());
    ASSERT_TRUE(stepUntil([&] { return !page().tool->running(); }, 5000));
    // A pointer of the test's own, so the category can still be compared after the page has let go
    // of it.
    auto made = page().closeToOpenDetailCategory;
    ASSERT_TRUE(made);
    vm->pageUpdateCount += 1;
    driver.step();
    EXPECT_FALSE(page().createDialog->activeSelf());

    tap("CreateNewButton");
    EXPECT_EQ(page().closeToOpenDetailCategory, nullptr);
    tap("CreateCloseButton");
    driver.step();
    EXPECT_FALSE(page().createDialog->activeSelf());
    EXPECT_FALSE(page()._stageSelectDialog->gameObject().activeSelf()) << "no earlier category opens";
    EXPECT_EQ(AppStageCategory::stageCategories->back(), made) << "what was made stays made";
}

// A hundred stages are asked for so that two frames don't finish the run. The assertion on the
// outcome confirms it was still going before the close.
TEST_F(StageCreatePageTest, ClosingDuringARunCancelsItAndKeepsTheForm) {
    openNewForm();
    const Form f = typeCountryWords("100");
    const auto before = AppStageCategory::stageCategories->size();
    ASSERT_TRUE(page().onCreateExec());
    driver.step();
    driver.step();
    ASSERT_EQ(page().tool->lastRun().outcome, catalogue::CwAdminTool::Outcome::NotRun) << "still running";
    tap("ToolCloseButton");
    EXPECT_EQ(page().tool->lastRun().outcome, catalogue::CwAdminTool::Outcome::Cancelled) << "within a frame";
    EXPECT_FALSE(page().toolGo->activeSelf());
    EXPECT_TRUE(page().createDialog->activeSelf()) << "back to the form";
    EXPECT_EQ(AppStageCategory::stageCategories->size(), before);
    EXPECT_EQ(page().closeToOpenDetailCategory, nullptr);
    // The stored form is emptied only when a run makes a stage, so the cancelled one leaves the
    // key for another try.
    EXPECT_EQ(form().ncCategoryKey.value_or(""), "zoo");
    EXPECT_EQ(page().wordsInputText->text(), f.words);
}

// Adding stages counts as a change of a published category only: UPLOADED turns to LOCAL_UPDATED
// and 3 becomes 4. The two local states keep both values, and so does a published category whose
// run is cancelled.
TEST_F(StageCreatePageTest, AnUpdateGenerationMarksOnlyAPublishedCategory) {
    struct Case {
        const PS* state;
        bool cancel;
        const PS* after;
        int version;
    } cases[] = {{&PS::UPLOADED, false, &PS::LOCAL_UPDATED, 4},
                 {&PS::LOCAL, false, &PS::LOCAL, 3},
                 {&PS::LOCAL_UPDATED, false, &PS::LOCAL_UPDATED, 3},
                 {&PS::UPLOADED, true, &PS::UPLOADED, 3}};
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state->name()) + (c.cancel ? " cancelled" : ""));
        // The catalogue keeps the categories of earlier cases, so each gets a key of its own, u0
        // to u3.
        auto cat = ownCategory("u" + std::to_string(i++), 2, c.state);
        // Stored as an older version wrote it: a blank and a repeated word, which a
        // run must not rewrite.
        const auto& country = catalogue::AppSettings::builtInWords().get("official_country");
        // A blank in front and the first country again at the end. If the run wrote back its
        // cleaned list, this text would no longer match.
        const std::string stored = " " + framework::Tamvoks::joining(country, ";") + ";" + country.front();
        cat->words = stored;
        cat->addWords = "ぶた;ぶた";
        openUpdate(cat);
        // With two stages there already, 2 + 50 and 2 + 1 are both within the limit of 100.
        page().addQnumInput->setText(c.cancel ? "50" : "1");
        // Both counters are read after the form was filled, so what they show later comes from the
        // run alone.
        const auto localSaves = vm->localSaveCount;
        const auto remoteSaves = vm->remoteAndLocalSaveCount;
        // The smallest slice, so that the run to be cancelled is surely still going.
        page().tool->sliceBudget = c.cancel ? 1 : catalogue::CwAdminTool::kDefaultSliceBudget;
        ASSERT_TRUE(page().onCreateExec());
        if (c.cancel) {
            driver.step();
            ASSERT_TRUE(page().tool->running());
            // Closing the page's form during a run stops it, just as the button on the panel does.
            page().onClose();
        }
        ASSERT_TRUE(stepUntil([&] { return !page().tool->running(); }, 5000));
        driver.step();
        EXPECT_EQ(cat->publishState, c.after);
        EXPECT_EQ(cat->categoryVersion, c.version);
        // Two stages stay two after a cancel and become three after the run that adds one.
        EXPECT_EQ(cat->stages->size(), c.cancel ? 2u : 3u);
        EXPECT_EQ(cat->words, stored);
        EXPECT_EQ(cat->addWords, "ぶた;ぶた");
        EXPECT_EQ(vm->localSaveCount, localSaves);
        // A run that adds stages asks for one save through the remote and local counter and leaves
        // the local one alone, so the result is not saved twice.
        EXPECT_EQ(vm->remoteAndLocalSaveCount, remoteSaves + (c.cancel ? 0 : 1));
        page().onClose();
        // After a finished run, closing opens the category's details. They are closed here so that
        // the next case starts from the page itself.
        page()._stageSelectDialog->onCloseButton();
        driver.step();
    }
}

// Adds the steps of a search to the page fixture. The server is played by the answers set in http,
// and a path without an answer acts like a server that is down.
class StageCreateSearchTest : public StageCreatePageTest {
protected:
    void search(const std::string& word) {
        page().searchWord->setText(word);
        tap("SearchButton");
    }
    // Any text other than the one for searching ends the wait, a failure as much as a success, so
    // the caller checks which it was. Call it only after a search with a word, as an empty word
    // leaves the searching text standing.
    bool searchEnded() {
        return stepUntil([&] {
            const std::string& m = page().searchedCategoryMessage->text();
            return m != "検索中...";
        });
    }
    // Reads the categories found, in the order of the page, not the cards drawn for them.
    std::vector<std::string> resultKeys() {
        std::vector<std::string> out;
        for (auto& c : page().searchedCategories) out.push_back(c->categoryKey);
        return out;
    }
};

// The search looks for the word in the lines of the master list, builds a category from each line
// that matches and caches it under its key.
TEST_F(StageCreateSearchTest, ASearchListsTheMatchesAndCachesEveryLine) {
    // Three of the four lines hold "ab". One of these has no fields after the key, so it matches
    // but can't be made into a category; 778_xyz does not match at all.
    http.answers["cat_master_txt"] =
        "777_abc,どうぶつ,動物,1,777,UPLOADED\n778_xyz,さかな,動物,1,778,UPLOADED\n"
        "broken-ab\n779_abd,とり,動物,2,779,UPLOADED\n";
    // The first match's stages are on hand.
    const std::string stagePath = "category/777/777_abc/stages.txt";
    // With the lines already in the map under this path, the first match gets its one stage
    // without an answer from the server. The map is static, so the entry is removed at the end.
    AppStageCategory::stageLineMap.set(stagePath, {"01,0:0:f:イ"});
    showPage(&VPT::APP_STAGE_CREATE);

    search("");
    driver.step();
    EXPECT_EQ(page().searchedCategoryMessage->text(), "検索中...") << "an empty word searches nothing";
    // The empty word must not even ask for the master list.
    EXPECT_EQ(http.count("cat_master_txt"), 0u);

    search("ab");
    ASSERT_TRUE(searchEnded());
    EXPECT_EQ(page().searchedCategoryMessage->text(), "検索完了");
    // The matches keep the order of the list, and the broken line leaves no gap and no card.
    EXPECT_EQ(resultKeys(), (std::vector<std::string>{"777_abc", "779_abd"}));
    EXPECT_EQ(page().itemPrefabs.size(), 2u);
    auto& cache = AppStageCategory::searchedCategoriesCache;
    EXPECT_TRUE(cache.containsKey("broken-ab"));
    // The key is there with a null value, which tells a line that failed from one not yet tried.
    // Without the entry the broken line would be tried again on a later search.
    EXPECT_EQ(cache.get("broken-ab"), nullptr) << "the line that failed is cached";

    // The number of all requests so far, so the second search may ask neither for the list nor for
    // any stages.
    const size_t asked = http.asked.size();
    search("ab");
    ASSERT_TRUE(searchEnded());
    EXPECT_EQ(http.asked.size(), asked) << "a second search loads nothing anew";
    EXPECT_EQ(resultKeys(), (std::vector<std::string>{"777_abc", "779_abd"}));

    // A result opens the stage select with the download button.
    ASSERT_EQ(page().searchedCategories[0]->stages->size(), 1u);
    page().itemPrefabs.at(0)->onGoButton();
    driver.step();
    EXPECT_TRUE(page()._stageSelectDialog->gameObject().activeSelf());
    EXPECT_EQ(page()._stageSelectDialog->stageDetailPrefab->dlPubButtonText->text(),
              "この問題集をダウンロード");
    AppStageCategory::stageLineMap.remove(stagePath);
}

// Redrawing builds new cards, so the old objects have to go. One left behind would make the
// scaler's child count larger than the list of cards, and more so with each round.
TEST_F(StageCreateSearchTest, RedrawsLeaveOneCardObjectForEachCard) {
    http.answers["cat_master_txt"] =
        "777_abc,どうぶつ,動物,1,777,UPLOADED\n779_abd,とり,動物,2,779,UPLOADED\n";
    ownCategory("mine", 1, &PS::LOCAL);
    ownCategory("mine2", 1, &PS::LOCAL);
    showPage(&VPT::APP_STAGE_CREATE);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        tap("Tab_DOWNLOAD");
        search("ab");
        ASSERT_TRUE(searchEnded());
        driver.step();
        EXPECT_EQ(page().itemPrefabs.size(), 2u);
        EXPECT_EQ(page().itemListScalerGo->childCount(), page().itemPrefabs.size());
        tap("Tab_CREATE");
        // The second tap on the tab already open draws the same cards again without a change of
        // tab.
        tap("Tab_CREATE");
        driver.step();
        EXPECT_EQ(page().c_itemPrefabs.size(), 2u);
        EXPECT_EQ(page().c_itemListScalerGo->childCount(), page().c_itemPrefabs.size());
    }
}

// The search is started and not waited for, so it ends while the dialog is open and a run is
// going. Drawing the results must not close the dialog or stop the run, as an ordinary redraw of
// the page would hide the dialog.
TEST_F(StageCreateSearchTest, ASearchEndingUnderTheCreateDialogLeavesItAndItsRunAlone) {
    http.answers["cat_master_txt"] = "777_abc,どうぶつ,動物,1,777,UPLOADED\n";
    showPage(&VPT::APP_STAGE_CREATE);
    search("ab");
    tap("Tab_CREATE");
    tap("CreateNewButton");
    typeCountryWords("2");
    ASSERT_TRUE(page().onCreateExec());
    // The steps taken while waiting for the search also move the run on, so both are under way
    // together.
    ASSERT_TRUE(searchEnded());
    EXPECT_EQ(page().searchedCategoryMessage->text(), "検索完了");
    EXPECT_EQ(page().searchedCategories.size(), 1u);
    EXPECT_TRUE(page().createDialog->activeSelf()) << "the dialog stays over the page";
    EXPECT_TRUE(page().toolGo->activeSelf());
    ASSERT_TRUE(stepUntil([&] { return !page().tool->running(); }, 5000));
    EXPECT_EQ(page().tool->lastRun().added, 2) << "the run went on to its end";
    auto made = page().closeToOpenDetailCategory;
    ASSERT_TRUE(made);
    tap("ToolCloseButton");
    EXPECT_TRUE(page()._stageSelectDialog->gameObject().activeSelf());
    // The details show the category just made, not the one the search found.
    EXPECT_EQ(vp->selectedAppStageCategory, made);
}

// No answer is set for the master list, so the request fails. The message is then checked again
// after a change of language, as it must not stay in the language of the failure.
TEST_F(StageCreateSearchTest, ASearchWithTheServerDownSaysSo) {
    showPage(&VPT::APP_STAGE_CREATE);
    search("ab");
    ASSERT_TRUE(searchEnded());
    EXPECT_EQ(page().searchedCategoryMessage->text(), "検索失敗...ネットワークの状態をご確認ください");
    EXPECT_TRUE(page().searchedCategories.empty());
    framework::Const::setLocale(&framework::Locale::EN);
    driver.step();
    EXPECT_FALSE(holdsJapanese(page().searchedCategoryMessage->text()));
}

// The server's refusal and a dead connection end in the same dialog with different texts. The
// cases alternate, so a title or message left over from the one before would be noticed.
TEST_F(StageCreatePageTest, PublishingPastThePlayersLimitSaysSoAsNoNetworkError) {
    auto c = ownCategory("lim", 1, &PS::LOCAL);
    struct Case {
        const char* what;
        // No value means that the answer is erased and the upload fails as it does with the server
        // down.
        std::optional<std::string> answer;
        const framework::Locale* locale;
        std::string title, message;
    } cases[] = {
        {"the limit", "QZ0429", &framework::Locale::JA, "お知らせ", "作成できる問題集の数の上限に達しました"},
        {"the limit (en)", "QZ0429", &framework::Locale::EN, "Notice",
         "You have reached the limit of categories."},
        {"the server down", std::nullopt, &framework::Locale::JA, "通信エラー",
         "アップロードできませんでした。<br>ネットワーク状況をご確認ください。"},
        {"the limit again", "QZ0429", &framework::Locale::JA, "お知らせ",
         "作成できる問題集の数の上限に達しました"},
        {"the server down (en)", std::nullopt, &framework::Locale::EN, "Network Error",
         "Failed to upload. <br> Please check the networking state"},
    };
    // One dialog object serves all the cases, so the reference stays good through the loop.
    auto& dialog = *pv->networkNgDialog->getComponent<social::NetworkNgDialog>();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        framework::Const::setLocale(k.locale);
        if (k.answer)
            http.answers["upload_category"] = *k.answer;
        else
            http.answers.erase("upload_category");
        openCreateTab();
        stages::CategoryDetailOpenables::openDetail(&page(), c, vp);
        driver.step();
        // Calls the publishing itself; the dialog then comes up some frames later, when the answer
        // or the failure is in.
        page()._stageSelectDialog->stageDetailPrefab->publish();
        ASSERT_TRUE(stepUntil([&] { return pv->networkNgDialog->activeSelf(); }));
        driver.step();
        EXPECT_EQ(dialog.title->text(), k.title);
        EXPECT_EQ(dialog.allertMessage->text(), k.message);
        // A failed upload leaves the category local, so the next case can publish the same one
        // again.
        EXPECT_EQ(c->publishState, &PS::LOCAL);
        // Must be closed here, or the next round's wait would end at once on the dialog of this
        // one.
        dialog.onClose();
        page()._stageSelectDialog->onCloseButton();
        driver.step();
    }
}

// Escape acts on what lies on top: on the bare page it does what the back button does, and with
// the dialog open it closes only that.
TEST_F(StageCreatePageTest, TheBackButtonAndEscapeLeadToTheMainMenu) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "escape" : "button");
        showPage(&VPT::APP_STAGE_CREATE);
        if (escape) {
            // Press and release are both queued before the step, so the key does not stay down for
            // the next check.
            events.push(platform::InputEvent::keyDown(platform::Key::Escape));
            events.push(platform::InputEvent::keyUp(platform::Key::Escape));
            driver.step();
        } else {
            tap("BackButton");
        }
        EXPECT_TRUE(stepUntil([&] { return vm->currentPage == &VPT::MAIN_MENU; }));
        // The page change's fade runs its full second.
        driver.run(31);
    }
    // Escape in the dialog closes the dialog, not the page.
    openNewForm();
    events.push(platform::InputEvent::keyDown(platform::Key::Escape));
    events.push(platform::InputEvent::keyUp(platform::Key::Escape));
    driver.step();
    driver.step();
    EXPECT_FALSE(page().createDialog->activeSelf());
    EXPECT_EQ(vm->currentPage, &VPT::APP_STAGE_CREATE);
}

// Shows each part in each language, looks for layout faults and, in English, for Japanese left in
// the texts. The parts are opened through the page's handlers, so the same steps work in either
// language.
TEST_F(StageCreatePageTest, EveryPartFitsAndSpeaksTheLocaleInBothLanguages) {
    // Used by the update form and needed for the own category menu, which opens from the first
    // card.
    auto mine = ownCategory("mine", 2, &PS::LOCAL);
    struct Case {
        const char* what;
        std::function<GameObject&(StageCreatePageTest&)> show;
    } cases[] = {
        {"download tab",
         [](StageCreatePageTest& t) -> GameObject& {
             t.showPage(&VPT::APP_STAGE_CREATE);
             t.page().tabChangeTo(&catalogue::AppStageCreateTabType::DOWNLOAD);
             return t.root();
         }},
        {"create tab",
         [](StageCreatePageTest& t) -> GameObject& {
             t.showPage(&VPT::APP_STAGE_CREATE);
             t.page().tabChangeTo(&catalogue::AppStageCreateTabType::CREATE);
             return t.root();
         }},
        {"new form with its warnings",
         [](StageCreatePageTest& t) -> GameObject& {
             t.showPage(&VPT::APP_STAGE_CREATE);
             t.page().onClickCreateNew();
             // Too few words with a comma in one, no name, a dot in the key and a count of 0, so
             // the four warnings are up together and take their full room.
             t.type(Form{"いぬ\na,b", "", "", "a.b", "0"});
             t.page().onCreateExec();
             return *t.page().createDialog;
         }},
        {"update form",
         [mine](StageCreatePageTest& t) -> GameObject& {
             t.showPage(&VPT::APP_STAGE_CREATE);
             t.page().updateCategory = mine;
             t.page().onClickCreateUpd();
             return *t.page().createDialog;
         }},
        {"generator panel",
         [](StageCreatePageTest& t) -> GameObject& {
             t.showPage(&VPT::APP_STAGE_CREATE);
             t.page().onClickCreateNew();
             t.type(Form{});
             t.page().onCreateExec();
             t.runEnded();
             return *t.page().createDialog;
         }},
        {"genre menu",
         [](StageCreatePageTest& t) -> GameObject& {
             t.showPage(&VPT::APP_STAGE_CREATE);
             t.page().onClickCreateNew();
             t.page().onGenreSelectButton();
             return t.page().genreSelectMenuPrefab->gameObject();
         }},
        {"own category menu",
         [](StageCreatePageTest& t) -> GameObject& {
             t.showPage(&VPT::APP_STAGE_CREATE);
             t.page().tabChangeTo(&catalogue::AppStageCreateTabType::CREATE);
             t.page().c_itemPrefabs.at(0)->onGoButton();
             return t.page().updOrDetailSelectOneMenuPrefab->gameObject();
         }},
    };
    for (const framework::Locale* locale : {&framework::Locale::JA, &framework::Locale::EN}) {
        framework::Const::setLocale(locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (locale == &framework::Locale::JA ? " (ja)" : " (en)"));
            GameObject& shown = c.show(*this);
            driver.step();
            // If the part were hidden, the walk below would skip it and the case would pass
            // without looking at anything.
            ASSERT_TRUE(shown.activeInHierarchy());
            for (const std::string& fault : LayoutChecks::faults(shown)) {
                // A multi-line field holds more lines than it shows and follows the caret;
                // the grid widget's cells are the play page's, checked with it.
                if (fault.find("Input/Text: text") != std::string::npos ||
                    fault.find("/ToolGrid/") != std::string::npos)
                    continue;
                ADD_FAILURE() << fault;
            }
            if (locale == &framework::Locale::EN) {
                // Walks down from the part with a list of its own. An object that is off is left
                // out with its children, since none of them can be seen.
                std::vector<GameObject*> todo{&shown};
                while (!todo.empty()) {
                    GameObject* g = todo.back();
                    todo.pop_back();
                    if (!g->activeSelf()) continue;
                    // Labels marked as data hold words and names that stay as they were entered,
                    // so Japanese in them is right in English too.
                    if (auto* l = g->getComponent<platform::Label>(); l && !platform::isData(*l))
                        EXPECT_FALSE(holdsJapanese(l->text())) << g->name() << ": " << l->text();
                    for (size_t k = 0; k < g->childCount(); ++k) todo.push_back(&g->child(k));
                }
            }
            // The closing calls are the same for every case, so they must cope with parts that
            // this case did not open.
            page().onClose();
            page().onClose();
            page().genreSelectMenuPrefab->onClose();
            page().updOrDetailSelectOneMenuPrefab->onClose();
            driver.step();
        }
    }
}

// Walks the whole page, hidden parts included, as the dialog and menus are off at this point but
// their names must be unique as well.
TEST_F(StageCreatePageTest, TheEditorsInputsAndButtonsHaveNamesOfTheirOwnForScripts) {
    showPage(&VPT::APP_STAGE_CREATE);
    // A multiset keeps repeats, so the count tells a name used twice from one used once.
    std::multiset<std::string> names;
    std::vector<GameObject*> todo{&root()};
    while (!todo.empty()) {
        GameObject* g = todo.back();
        todo.pop_back();
        // Cards and menu rows repeat by design; the stage select is its own dialog.
        if (g->name() == "itemListScalerGo" || g->name() == "stageSelectDialog") continue;
        if (g->getComponent<platform::Button>() || g->getComponent<platform::InputField>())
            names.insert(g->name());
        for (size_t k = 0; k < g->childCount(); ++k) todo.push_back(&g->child(k));
    }
    // These names have to exist, so a count of 0 fails here. The loop after it covers the buttons
    // and inputs not listed, which must not share a name either.
    for (const char* name : {"Tab_DOWNLOAD",
                             "Tab_CREATE",
                             "SearchWordInput",
                             "SearchButton",
                             "CreateNewButton",
                             "BackButton",
                             "WordsInput",
                             "AddWordsInput",
                             "CategoryNameInput",
                             "CategoryNameScriptToggle",
                             "GenreSelectButton",
                             "CategoryKeyInput",
                             "QNumInput",
                             "AddQNumInput",
                             "EasyButton",
                             "NormalButton",
                             "HardButton",
                             "CreateExecButton",
                             "CreateCloseButton",
                             "ToolCloseButton",
                             "GenreMenuCloseButton",
                             "OwnMenuCloseButton"})
        EXPECT_EQ(names.count(name), 1u) << name;
    for (const auto& n : names) EXPECT_EQ(names.count(n), 1u) << n;
}

}  // namespace
}  // namespace builtapp
