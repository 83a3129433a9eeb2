#pragma once
// The profile of a player: avatar, name, comment, id, points, cleared stages
// and published categories, and, where its created-categories section is
// built, the categories the player published, found in the server's category
// master. On the player's own profile it offers the name, comment and avatar
// edits. It is a component of its own, not a page: the redraw counter leaves
// it alone, and it shows only once bound. The main menu's card, the PROFILE
// page and the persistent popup each hold one.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Label.hpp"
#include "shell/ProfileView.hpp"
#include "shell/VelmoraPage.hpp"
#include "stages/CategoryDetailOpenable.hpp"
#include "userdata/Friend.hpp"

namespace catalogue {
class AppStageCategory;
}
namespace framework {
class QodSystem;
}
namespace platform {
class Scene;
}
namespace stages {
class AppStageCategoryDetailPrefab;
}

namespace social {

class ProfilePage : public platform::Component,
                    public shell::ProfileView,
                    public stages::CategoryDetailOpenable {
public:
    static constexpr size_t NAME_MAX_LENGTH = 12;
    static constexpr size_t COMMENT_MAX_LENGTH = 30;

    platform::Ref<platform::Image> avatarImage;
    platform::Ref<platform::Label> userNameValue, commentValue, userIdValue, pointValue, pointAnsValue,
        pointPubValue, clearedStageValue, publishedCategoryValue;

    platform::Ref<platform::GameObject> userNameEditDialogGo, userNameEditInputModeGo,
        userNameEditConfirmModeGo;
    platform::Ref<platform::InputField> userNameEditInputText;
    platform::Ref<platform::Label> userNameEditConfirmText, userNameEditLengthAllert;

    platform::Ref<platform::GameObject> commentEditDialogGo, commentEditInputModeGo, commentEditConfirmModeGo;
    platform::Ref<platform::InputField> commentEditInputText;
    platform::Ref<platform::Label> commentEditConfirmText, commentEditLengthAllert;

    // The controls shown only on the player's own profile.
    platform::Ref<platform::GameObject> onlyMe;
    // The created-categories section; the search runs only when it is on.
    platform::Ref<platform::GameObject> createMode;
    platform::Ref<platform::Label> createdCategoryMessage;
    // The scrolled content whose height follows the cards, and the cards' parent.
    platform::Ref<platform::GameObject> c_itemListGo, c_itemListScalerGo;
    std::vector<platform::Ref<stages::AppStageCategoryDetailPrefab>> c_itemPrefabs;
    std::vector<std::shared_ptr<catalogue::AppStageCategory>> searchedCategories;

    platform::Ref<stages::AppStageSelect> _stageSelectDialog;
    platform::Ref<shell::VelmoraPage> _page;

    // The card on the main menu: avatar, name, points and the button to the
    // PROFILE page; no edits and no created categories.
    static ProfilePage& installCard(platform::Scene& scene, platform::GameObject& card,
                                    framework::QodSystem* qod);
    // The whole profile in `area`, with the created-categories section; its
    // edit dialogs and stage select open over `host`, a full-screen object.
    // The component goes on `holder` (the area when null): the object that
    // a bind switches on and a close switches off.
    static ProfilePage& installFull(platform::Scene& scene, platform::GameObject& host,
                                    platform::GameObject& area, framework::QodSystem* qod,
                                    platform::GameObject* holder = nullptr);

    void bindAndOpen(shell::VelmoraPage* page, const userdata::Friend& summary) override;
    platform::Task searchTask(shell::VelmoraPage* page, userdata::Friend summary);
    void updateCreateCategory();

    void open_userNameEdit();
    void onClickConfirmButton_userNameEdit();
    void onClickConfirmBackButton_userNameEdit();
    void onClickCompleteButton_userNameEdit();
    void close_userNameEdit();
    void open_commentEdit();
    void onClickConfirmButton_commentEdit();
    void onClickConfirmBackButton_commentEdit();
    void onClickCompleteButton_commentEdit();
    void close_commentEdit();
    void onClickAvatarEdit();
    void changeViewMode();
    void onClose();

    bool showGoButton() const override { return false; }
    bool showDlPubButton() const override { return true; }
    stages::AppStageSelect* stageSelectDialog() override { return _stageSelectDialog.get(); }
    shell::VelmoraPage* page() override { return _page.get(); }

protected:
    void visitRefs(platform::RefVisitor& v) override;
};

// The PROFILE page: the player's own profile, bound anew on each redraw.
class ProfileScreenPage : public shell::VelmoraPage {
public:
    platform::Ref<ProfilePage> profile;

    static ProfileScreenPage& install(platform::Scene& scene, platform::GameObject& page,
                                      framework::QodSystem* qod);
    const shell::VPT* pageType() const override;
    void pageUpdate() override;

protected:
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace social
