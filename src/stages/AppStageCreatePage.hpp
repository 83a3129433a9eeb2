#pragma once
// The stage editor page: two tabs, one searching the server's category master
// for other players' categories, one listing the player's own categories with
// the create dialog. The dialog takes the words, the name, the genre, the
// key, the number of questions and the level, checks them and runs the
// crossword generator; the new or extended category then opens in the page's
// own stage select, which offers its publishing.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Label.hpp"
#include "shell/VelmoraPage.hpp"
#include "stages/CategoryDetailOpenable.hpp"

namespace catalogue {
class AppCategoryLevelType;
class AppStageCategory;
class AppStageCreateTabType;
class CwAdminTool;
class CwStageCategory;
}  // namespace catalogue
namespace framework {
class Lstring;
class QodSystem;
}  // namespace framework
namespace platform {
class Scene;
}
namespace userdata {
class CwLocalOnlySave;
}

namespace stages {

class AppStageCategoryDetailPrefab;
class AppStageSelect;
class CwFieldPrefab;
class SelectOneMenuPrefab;

class AppStageCreatePage : public shell::VelmoraPage, public CategoryDetailOpenable {
public:
    // A word list as the form takes it: trimmed lines without blank ones,
    // kana-normalised duplicates merged (the first kept), and the lines the
    // grid cannot hold.
    struct CleanWords {
        std::vector<std::string> words;
        std::vector<std::string> refused;
    };
    static CleanWords cleanWords(const std::string& typed, const std::vector<std::string>& already = {});
    // Whether a stage line can carry the word's letters.
    static bool layable(const std::string& word);

    platform::Ref<platform::Image> mainImage;
    std::vector<platform::Ref<platform::Image>> tabImages;
    std::vector<platform::Ref<platform::Button>> tabButtons;
    platform::Ref<platform::GameObject> downLoadMode, createMode;
    platform::Ref<platform::InputField> searchWord;
    platform::Ref<platform::GameObject> itemListGo, itemListScalerGo;
    std::vector<platform::Ref<AppStageCategoryDetailPrefab>> itemPrefabs;
    std::vector<std::shared_ptr<catalogue::AppStageCategory>> searchedCategories;
    platform::Ref<platform::Label> searchedCategoryMessage;
    platform::Ref<platform::GameObject> c_itemListGo, c_itemListScalerGo;
    std::vector<platform::Ref<AppStageCategoryDetailPrefab>> c_itemPrefabs;
    platform::Ref<platform::GameObject> createDialog, createDialogNewMode, createDialogUpdMode;
    platform::Ref<SelectOneMenuPrefab> updOrDetailSelectOneMenuPrefab;
    platform::Ref<catalogue::CwAdminTool> tool;
    platform::Ref<platform::GameObject> toolGo;
    platform::Ref<CwFieldPrefab> toolField;
    platform::Ref<platform::Label> createdCountLabel, shortfallText;
    platform::Ref<platform::InputField> wordsInputText;
    platform::Ref<platform::Label> wordsWordWarn, wordsWordNumText;
    platform::Ref<platform::InputField> addWordsInputText;
    platform::Ref<platform::Label> addWordsWordNumText;
    platform::Ref<platform::InputField> categoryNameInput;
    platform::Ref<platform::Label> categoryNameWarn;
    platform::Ref<platform::Label> categoryGenreText;
    platform::Ref<SelectOneMenuPrefab> genreSelectMenuPrefab;
    platform::Ref<platform::InputField> categoryKeyInput;
    platform::Ref<platform::Label> categoryKeyWarn, categoryKeyReadOnlyText;
    platform::Ref<platform::InputField> qNumInput;
    platform::Ref<platform::Label> qnumInputWarn, qNumReadOnlyText;
    platform::Ref<platform::InputField> addQnumInput;
    platform::Ref<platform::Label> addQnumInputWarn;
    platform::Ref<platform::Image> easyButtonImage, normalButtonImage, hardButtonImage;
    platform::Ref<platform::Label> easyButtonText, normalButtonText, hardButtonText;
    const catalogue::AppCategoryLevelType* level;
    std::shared_ptr<catalogue::CwStageCategory> updateCategory;
    std::shared_ptr<catalogue::CwStageCategory> closeToOpenDetailCategory;
    platform::Ref<AppStageSelect> _stageSelectDialog;
    bool firstLoaded = false;

    AppStageCreatePage();

    // Builds the page's parts under the page object, its stage-select dialog included.
    static AppStageCreatePage& install(platform::Scene& scene, platform::GameObject& page,
                                       framework::QodSystem* qod);

    const shell::VPT* pageType() const override;
    void pageUpdate() override;
    void prepareComponent();
    void tabChangeTo(const catalogue::AppStageCreateTabType* tab);
    void onClickSearchButton();
    void onClickCreateNew();
    void onClickCreateUpd();
    void onGenreSelectButton();
    void onClickEasy();
    void onClickNormal();
    void onClickHard();
    void onWordsInputChanged();
    void onAddWordsInputChanged();
    void anyInputChanged();
    // Checks the form and, when it passes, starts the generation; false when it fails.
    bool onCreateExec();
    void onClose();
    void levelButtonUpdate();
    void wordsNumUpdate();
    // The result cards.
    void downloadAreaUpdate();

    platform::Task searchTask();
    platform::Task createQtask(int qnum);

    bool showGoButton() const override { return false; }
    bool showDlPubButton() const override { return true; }
    AppStageSelect* stageSelectDialog() override { return _stageSelectDialog.get(); }
    shell::VelmoraPage* page() override { return this; }

protected:
    void visitRefs(platform::RefVisitor& v) override;

private:
    std::shared_ptr<userdata::CwLocalOnlySave> form() const;
    // The own-category card's menu: update, or details and publishing.
    void openOwnCategoryMenu(AppStageCategoryDetailPrefab& card);
    void showProgress(const std::string& text);
    void showShortfall();
    static void setWarn(platform::Label* label, const framework::Lstring& text, platform::Color color);
};

}  // namespace stages
