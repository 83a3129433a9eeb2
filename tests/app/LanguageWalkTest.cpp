// A new player's first road walked in each language: logo, title, terms,
// name, main menu with its Other and News dialogs and the avatar chooser
// (which the profile opens), category list with its genre menu, stage
// select, game page with its menu, the clear, and the kept play in the
// stage's saved plays with their confirm dialog. On every
// stop each shown label is read: in English no interface text may hold
// Japanese, and in Japanese none may be Latin letters alone (the English side
// of a table row or of a text the code gives in both languages), but for the
// few texts both share. Labels marked as data (names, catalogue texts, keys,
// words) show as stored and are passed over.

#include <set>
#include <string_view>

#include "app/BuiltAppFixture.hpp"
#include "app/BuiltInCatalogue.hpp"
#include "catalogue/AppStageGenre.hpp"
#include "catalogue/TamvoksStages.hpp"
#include "catalogue/crossword/CwStage.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Utf8.hpp"
#include "shell/MainMenuPage.hpp"
#include "shell/PersistentView.hpp"
#include "shell/UserInitDialog.hpp"
#include "stages/AppAvatarSelectDialog.hpp"
#include "stages/AppStageCategoryListPage.hpp"
#include "stages/CategoryDetailOpenable.hpp"
#include "stages/SelectOneMenuPrefab.hpp"
#include "stages/crossword/CwEditButtonPrefab.hpp"
#include "stages/crossword/CwFieldPrefab.hpp"
#include "stages/crossword/CwGamePage.hpp"

namespace builtapp {
namespace {

using shell::VPT;

bool japaneseCodePoint(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}
bool holdsJapanese(std::string_view s) {
    for (char32_t c : platform::utf8ToU32(s))
        if (japaneseCodePoint(c)) return true;
    return false;
}
bool holdsLatinLetter(std::string_view s) {
    return std::any_of(s.begin(), s.end(),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// Texts both languages show alike: the network state and the word marks.
std::string withoutTags(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<') {
            if (size_t end = s.find('>', i); end != std::string_view::npos) {
                i = end;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

const std::set<std::string, std::less<>> kShared{"OK", "NG", "..."};

class LanguageWalkTest : public BuiltAppFixture, public ::testing::WithParamInterface<bool> {
protected:
    LanguageWalkTest() {
        english = GetParam();
        // As the app starts: the scene built, and the system language taken on the first frame.
        framework::Const::setSystemLanguage(english ? platform::SystemLanguage::English
                                                    : platform::SystemLanguage::Japanese);
    }
    ~LanguageWalkTest() override { catalogue::AppStageCategory::stageGenres.clear(); }

    // The built-in category with its stages and words, as the start-up leaves it.
    void loadBuiltInCatalogue() {
        category = app_testing::installBuiltInCountryCategory();
        ASSERT_TRUE(category);
        catalogue::AppStageCategory::stageGenres.clear();
        for (const std::string& line : catalogue::AppSettings::builtInGenreMaster())
            catalogue::AppStageCategory::stageGenres.push_back(
                std::make_shared<catalogue::AppStageGenre>(line));
        catalogue::AppStageCategory::stageGenres.push_back(catalogue::AppStageGenre::otherGenre());
    }

    // Every shown label of the scene whose text is wrong for the language.
    void expectShownTextsIn(const std::string& stop) {
        driver.step();
        std::vector<std::string> wrong;
        for (const auto& root : scene.roots()) {
            for (platform::Label* label : root->getComponentsInChildren<platform::Label>()) {
                if (!label->enabled() || label->text().empty() || platform::isData(*label)) continue;
                // Markup such as <size=…> is not shown.
                const std::string t = label->richText ? withoutTags(label->text()) : label->text();
                // A Japanese text may hold Latin letters ("OK / NG：…"); one of Latin letters alone is
                // English.
                const bool bad = english ? holdsJapanese(t)
                                         : holdsLatinLetter(t) && !holdsJapanese(t) && !kShared.contains(t);
                if (bad) wrong.push_back(label->gameObject().name() + ": \"" + t + "\"");
            }
        }
        EXPECT_TRUE(wrong.empty()) << stop << ":\n  " << framework::Tamvoks::joining(wrong, "\n  ");
    }

    void walk() {
        loadBuiltInCatalogue();
        vm->logo->setActive(true);
        driver.step();
        ASSERT_EQ(framework::Const::locale(), english ? &framework::Locale::EN : &framework::Locale::JA);
        expectShownTextsIn("logo");
        ASSERT_TRUE(stepUntil([&] { return vm->currentPage == &VPT::TITLE && qod->hadInitialized; }, 600));
        driver.run(30);
        if (pv->networkNgDialog->activeSelf()) clickButton(*pv->networkNgDialog, "OkButton");
        // The start-up made a new player's record.
        auto u = vp->user();
        ASSERT_TRUE(u);
        expectShownTextsIn("title");

        clickButton(*vm->title, "StartButton");
        ASSERT_TRUE(vm->agreement_dialog->activeSelf());
        expectShownTextsIn("terms");
        clickButton(*vm->agreement_dialog, "CloseButton");
        ASSERT_TRUE(vm->userinit_dialog->activeSelf());
        expectShownTextsIn("name");
        vm->userinit_dialog->getComponent<shell::UserInitDialog>()->userNameInputText->setText("タロウ");
        clickButton(*vm->userinit_dialog, "ConfirmButton");
        expectShownTextsIn("name confirm");
        u->config.tutorialOpened = true;
        clickButton(*vm->userinit_dialog, "CompleteButton");
        ASSERT_TRUE(stepUntil([&] { return vm->currentPage == &VPT::MAIN_MENU; }, 60));
        driver.run(30);
        u->history.currentTutorialPhase = &userdata::TutorialPhase::PHASE_99_ALLDONE;
        redraw();
        expectShownTextsIn("main menu");

        clickButton(*vm->mainmenu, "OtherButton");
        ASSERT_TRUE(vm->otherMenuDialog->activeSelf());
        expectShownTextsIn("other");
        clickButton(*vm->otherMenuDialog, "NewsButton");
        ASSERT_TRUE(vm->news_dialog->activeSelf());
        expectShownTextsIn("news");
        vm->news_dialog->setActive(false);
        vm->otherMenuDialog->setActive(false);
        driver.step();
        pv->avatarSelectDialog->open(&component<shell::MainMenuPage>(vm->mainmenu));
        expectShownTextsIn("avatars");
        clickButton(pv->avatarSelectDialog->gameObject(), "CloseButton");
        ASSERT_FALSE(pv->avatarSelectDialog->gameObject().activeSelf());

        clickButton(*vm->mainmenu, "StageButton");
        ASSERT_TRUE(stepUntil([&] { return vm->currentPage == &VPT::APP_STAGE_CATEGORY_SEL; }, 60));
        driver.run(30);
        expectShownTextsIn("category list");
        auto& list = component<stages::AppStageCategoryListPage>(vm->clStageCategorySel);
        clickButton(*vm->clStageCategorySel, "GenreSelectButton");
        ASSERT_TRUE(list.genreSelectDialog->gameObject().activeSelf());
        expectShownTextsIn("genre menu");
        list.genreSelectDialog->onClose();

        stages::CategoryDetailOpenables::openDetail(&list, category, vp);
        driver.step();
        expectShownTextsIn("stage select");

        clickButton(*vm->clStageCategorySel, "goButton");
        ASSERT_TRUE(stepUntil([&] { return vm->currentPage == &VPT::APP_GAME; }, 60));
        driver.run(30);
        expectShownTextsIn("game");
        auto* page = vm->hitAndBlow->getComponent<stages::CwGamePage>();
        ASSERT_NE(page, nullptr);
        clickButton(*vm->hitAndBlow, "MenuButton");
        ASSERT_TRUE(page->menuGo->activeSelf());
        expectShownTextsIn("game menu");
        clickButton(*page->menuGo, "CloseButton");

        // Stage 01 lacks two letters of its column word from (4, 3).
        page->cwFieldPrefab->selectCell(4, 3);
        driver.step();
        page->cwEditButtonPrefab->HVOinputFields[1]->setText("インドネシア");
        page->cwEditButtonPrefab->onEndEdit();
        driver.run(100);
        ASSERT_TRUE(page->clearMenuGo->activeSelf());
        expectShownTextsIn("clear");

        // The cleared play kept, and found again in the stage's saved plays.
        clickButton(*page->clearMenuGo, "SaveButton");
        clickButton(*page->clearMenuGo, "GoStageButton");
        ASSERT_TRUE(stepUntil([&] { return vm->currentPage == &VPT::APP_STAGE_CATEGORY_SEL; }, 60));
        driver.run(30);
        // The interstitial ad the clear reserved plays to its end.
        ASSERT_TRUE(stepUntil(
            [&] {
                GameObject* ad = scene.findByName("AdOverlay");
                return !ad || !ad->activeInHierarchy();
            },
            900));
        clickButton(*vm->clStageCategorySel, "showDataButton");
        ASSERT_TRUE(stepUntil([&] { return vm->currentPage == &VPT::APP_RESUME_SEL; }, 60));
        driver.run(30);
        expectShownTextsIn("saved plays");
        clickButton(*vm->clResumeSel, "AppResumeDataPrefab");
        ASSERT_TRUE(find(*vm->clResumeSel, "confirmDialogGo")->activeSelf());
        expectShownTextsIn("saved plays confirm");
    }

    bool english = false;
    std::shared_ptr<catalogue::CwStageCategory> category;
};

TEST_P(LanguageWalkTest, EveryShownInterfaceTextIsInTheCurrentLanguage) {
    walk();
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWalkTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

}  // namespace
}  // namespace builtapp
