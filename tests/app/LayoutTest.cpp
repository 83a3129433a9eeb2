// Layouts that fit, in both languages: the stage select, the category list
// and its genre menu, the game page and its menu, the main menu and the Other
// dialog show no overlapping parts, no label outside its parent or too small
// for its text, and no button on a panel's edge. Also: the stage select stays
// below the top bar, its cursor is drawn over the icons, and a dialog opened
// from another comes above it.

#include "app/BuiltAppFixture.hpp"
#include "app/LayoutChecks.hpp"
#include "catalogue/AppSettings.hpp"
#include "catalogue/TamvoksStages.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "shell/SelectableButton.hpp"
#include "stages/AppGamePage.hpp"
#include "stages/AppStageCategoryListPage.hpp"
#include "stages/AppStageIconPrefab.hpp"
#include "stages/AppStageSelect.hpp"
#include "stages/CategoryDetailOpenable.hpp"
#include "stages/SelectOneMenuPrefab.hpp"

namespace builtapp {
namespace {

using shell::VPT;

class LayoutTest : public BuiltAppFixture {
public:
    LayoutTest() {
        user = setUser(true);
        user->config.tutorialOpened = true;
        qod->loadingProcessTree->completed = true;
        category = std::dynamic_pointer_cast<catalogue::CwStageCategory>(
            catalogue::Tamvoks::toCategory(catalogue::AppSettings::builtInCategoryMaster()[0]));
        *category->stages = catalogue::Tamvoks::toStages(
            catalogue::AppSettings::builtInStages().get("official_country"), category);
        catalogue::Tamvoks::createChain(*category->stages, category);
        catalogue::AppStageCategory::stageCategories =
            std::make_shared<catalogue::AppStageCategoryList>(1, category);
    }
    stages::AppStageCategoryListPage& list() {
        return component<stages::AppStageCategoryListPage>(vm->clStageCategorySel);
    }
    GameObject& openStageSelect() {
        showPage(&VPT::APP_STAGE_CATEGORY_SEL);
        stages::CategoryDetailOpenables::openDetail(&list(), category, vp);
        driver.step();
        return list()._stageSelectDialog->gameObject();
    }
    GameObject& openGame() {
        vp->selectedAppStageCategory = category;
        vp->setSelectedAppStage(category->stages->at(0));
        vp->appResumeData = nullptr;
        showPage(&VPT::APP_GAME);
        return *vm->hitAndBlow;
    }
    std::shared_ptr<userdata::User> user;
    std::shared_ptr<catalogue::CwStageCategory> category;
};

TEST_F(LayoutTest, PagesAndDialogsFitInBothLanguages) {
    struct Case {
        const char* what;
        std::function<GameObject&(LayoutTest&)> show;
    } cases[] = {
        {"stage select", [](LayoutTest& t) -> GameObject& { return t.openStageSelect(); }},
        {"category list",
         [](LayoutTest& t) -> GameObject& {
             t.showPage(&VPT::APP_STAGE_CATEGORY_SEL);
             return *t.vm->clStageCategorySel;
         }},
        {"genre menu",
         [](LayoutTest& t) -> GameObject& {
             t.showPage(&VPT::APP_STAGE_CATEGORY_SEL);
             t.list().genreSelectButton();
             t.driver.step();
             return t.list().genreSelectDialog->gameObject();
         }},
        {"game page", [](LayoutTest& t) -> GameObject& { return t.openGame(); }},
        {"game menu",
         [](LayoutTest& t) -> GameObject& {
             t.openGame();
             auto& page = t.component<stages::AppGamePage>(t.vm->hitAndBlow);
             page.onMenuButton();
             t.driver.step();
             return *page.menuGo;
         }},
        {"main menu",
         [](LayoutTest& t) -> GameObject& {
             t.showPage(&VPT::MAIN_MENU);
             return *t.vm->mainmenu;
         }},
        {"other dialog",
         [](LayoutTest& t) -> GameObject& {
             t.showPage(&VPT::MAIN_MENU);
             t.vm->openOtherMenuDialog();
             t.driver.step();
             return *t.vm->otherMenuDialog;
         }},
    };
    for (const framework::Locale* locale : {&framework::Locale::JA, &framework::Locale::EN}) {
        framework::Const::setLocale(locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (locale == &framework::Locale::JA ? " (ja)" : " (en)"));
            GameObject& root = c.show(*this);
            driver.step();
            ASSERT_TRUE(root.activeInHierarchy());
            for (const std::string& fault : LayoutChecks::faults(root)) ADD_FAILURE() << fault;
        }
    }
}

TEST_F(LayoutTest, TheStageSelectStaysBelowTheTopBarAndCoversTheList) {
    GameObject& dialog = openStageSelect();
    GameObject* frame = dialog.findChild("Frame");
    ASSERT_NE(frame, nullptr);
    const platform::Rect box = LayoutChecks::worldRect(*frame);
    const platform::Rect bar = LayoutChecks::worldRect(*vm->header);
    EXPECT_LE(box.yMax() + LayoutChecks::kMargin, bar.y) << "the dialog runs under the top bar";
    EXPECT_GE(box.y, -platform::Transform::kScreenHeight / 2 + LayoutChecks::kMargin);
    GameObject* listBack = find(*vm->clStageCategorySel, "mainImage");
    ASSERT_NE(listBack, nullptr);
    const platform::Rect back = LayoutChecks::worldRect(*listBack);
    EXPECT_TRUE(back.x >= box.x && back.xMax() <= box.xMax() && back.y >= box.y && back.yMax() <= box.yMax())
        << "the category list shows beside the dialog";
}

TEST_F(LayoutTest, TheStageSelectCursorIsDrawnOverTheIcons) {
    openStageSelect();
    auto& dialog = *list()._stageSelectDialog;
    auto& icon = *dialog.stageMatrixGo.at(0).at(4);
    const platform::Rect r = LayoutChecks::worldRect(icon.gameObject());
    auto before = render();
    ASSERT_TRUE(before);
    icon.gameObject().getComponent<shell::SelectableButton>()->on();
    driver.step();
    auto after = render();
    ASSERT_TRUE(after);
    // The icon's pixels (logical units are pixels at 960 x 540, y down from the top).
    int changed = 0;
    for (int y = static_cast<int>(270 - r.yMax()); y < static_cast<int>(270 - r.y); ++y)
        for (int x = static_cast<int>(480 + r.x); x < static_cast<int>(480 + r.xMax()); ++x)
            changed += before->pixel(x, y) != after->pixel(x, y) ? 1 : 0;
    EXPECT_GT(changed, 0) << "the cursor moved onto icon 05 unseen";
    EXPECT_EQ(vp->selectedAppStage(), icon.appStage) << "the detail shows another stage than the cursor";
}

TEST_F(LayoutTest, ADialogOpenedFromAnotherComesAboveIt) {
    showPage(&VPT::MAIN_MENU);
    vm->openOtherMenuDialog();
    driver.step();
    clickButton(*vm->otherMenuDialog, "NewsButton");
    ASSERT_TRUE(vm->news_dialog->activeInHierarchy());
    GameObject* panel = vm->news_dialog->findChild("Panel");
    ASSERT_NE(panel, nullptr);
    platform::Drawable* top = platform::uitree::hitTest(scene, panel->transform().worldPosition());
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(&top->gameObject() == vm->news_dialog.get() || top->gameObject().isChildOf(*vm->news_dialog))
        << "the press lands on " << top->gameObject().name();
}

}  // namespace
}  // namespace builtapp
