/*
 * Builds and fills a user's profile, as a small card or as a full view with edit dialogs and a
 * list of created categories. bindAndOpen is the entry for both: it keeps the opening page in
 * _page, which the button handlers and the list read later, fills the labels and, in the full
 * view, starts searchTask. That task gathers the user's categories one by one and has
 * updateCreateCategory remake the rows after each. A completed edit changes the player's data and
 * raises the view manager's pageUpdateCount; the labels here follow at the next bindAndOpen.
 * ProfileScreenPage hosts the full view and binds it to the player on each page update.
 */
#include "social/ProfilePage.hpp"

#include "catalogue/AppStageCategory.hpp"
#include "catalogue/SortTypes.hpp"
#include "framework/Lstring.hpp"
#include "framework/QodSystem.hpp"
#include "framework/TamvoksText.hpp"
#include "framework/Utf16.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/BilingualLabel.hpp"
#include "shell/PersistentView.hpp"
#include "shell/PrefabManager.hpp"
#include "shell/ScriptToggle.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"
#include "stages/AppAvatarSelectDialog.hpp"
#include "stages/AppStageCategoryDetailPrefab.hpp"
#include "stages/AppStageSelect.hpp"
#include "stages/StageRows.hpp"
#include "userdata/AppAvatar.hpp"
#include "userdata/CatalogueLoader.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

namespace social {

using framework::Lstring;
using framework::Lstrings;
using platform::Color;
using platform::GameObject;
using platform::TextAnchor;
using platform::UiBuilder;
using platform::Vec2;
using shell::ShellStyle;

namespace {

constexpr Vec2 kButtonSize{180, 50};
constexpr Vec2 kEditDialogSize{600, 330};
constexpr float kRowFont = 18;
constexpr Color kAllertRed{1, 0, 0, 1};

// A value label that shows data as stored: typed names and comments never
// read as markup.
platform::Label& valueLabel(platform::Scene& scene, GameObject* parent, std::string name, Vec2 centre,
                            Vec2 size, float fontSize, Color color = ShellStyle::text,
                            TextAnchor align = TextAnchor::MiddleLeft) {
    platform::Label& l =
        UiBuilder::label(scene, parent, std::move(name), "", centre, size, fontSize, color, align);
    l.richText = false;
    return platform::markAsData(l);
}

// Both helpers do nothing for an unset reference. The card relies on this: it has only an avatar,
// a name and a point label, yet bindAndOpen fills it with the same code as the full view.
void setActive(const platform::Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->setActive(on);
}
void setText(const platform::Ref<platform::Label>& l, std::string text) {
    if (platform::Label* label = l.get()) label->setText(std::move(text));
}

// Carries the parts of one edit dialog from editDialog to installFull, which copies them into the
// page's own fields for the name or the comment.
struct EditDialog {
    platform::Ref<GameObject> dialog, inputMode, confirmMode;
    platform::Ref<platform::InputField> input;
    platform::Ref<platform::Label> confirmText, allert;
};

// One of the two edit dialogs: the input mode with its length hint, the
// confirm mode showing the text as typed.
template <class OnConfirm, class OnBack, class OnComplete, class OnClose>
EditDialog editDialog(platform::Scene& scene, GameObject& host, const std::string& name, const Lstring& title,
                      const Lstring& prompt, const Lstring& allert, const Lstring& question,
                      framework::QodSystem* qod, OnConfirm onConfirm, OnBack onBack, OnComplete onComplete,
                      OnClose onClose) {
    shell::DialogFrame f = shell::dialogFrame(scene, &host, name, title, kEditDialogSize);
    f.object.addComponent<shell::RaiseOnOpen>();
    EditDialog d;
    d.dialog = &f.object;
    GameObject& input = UiBuilder::node(scene, &f.panel, "InputMode", {0, -20}, {580, 270});
    shell::shellLabel(scene, &input, "Prompt", prompt, {0, 90}, {540, 36}, 22);
    auto field = UiBuilder::inputField(scene, &input, "InputText", {-30, 40}, {440, 52}, "", 24);
    // The limit is checked on confirming, so an overlong text can be seen and corrected.
    field.field.characterLimit = 0;
    field.field.kind = platform::InputKind::Text;
    field.text.richText = false;
    shell::ScriptToggle::build(scene, &input, field.field, {240, 40}, qod);
    d.input = &field.field;
    d.allert = &shell::shellLabel(scene, &input, "LengthAllert", allert, {0, -14}, {540, 30}, 18,
                                  ShellStyle::mutedText);
    shell::shellButton(scene, &input, "ConfirmButton", Lstrings::en("決定", "OK"), {-110, -90}, kButtonSize,
                       qod)
        .button.onClick.addListener(onConfirm);
    auto close = shell::shellButton(scene, &input, "CloseButton", Lstrings::en("閉じる", "Close"), {110, -90},
                                    kButtonSize, qod);
    close.image.color = Color::rgb8(120, 132, 150);
    close.button.onClick.addListener(onClose);
    d.inputMode = &input;

    GameObject& confirm = UiBuilder::node(scene, &f.panel, "ConfirmMode", {0, -20}, {580, 270});
    shell::shellLabel(scene, &confirm, "Question", question, {0, 90}, {540, 36}, 22);
    d.confirmText = &valueLabel(scene, &confirm, "ConfirmText", {0, 30}, {540, 56}, 26, ShellStyle::bar,
                                TextAnchor::MiddleCenter);
    auto back = shell::shellButton(scene, &confirm, "BackButton", Lstrings::en("戻る", "Back"), {-110, -90},
                                   kButtonSize, qod);
    back.image.color = Color::rgb8(120, 132, 150);
    back.button.onClick.addListener(onBack);
    shell::shellButton(scene, &confirm, "CompleteButton", Lstrings::en("変更する", "Change"), {110, -90},
                       kButtonSize, qod)
        .button.onClick.addListener(onComplete);
    d.confirmMode = &confirm;
    // The two modes share one place in the panel, so just one may be active; a new dialog starts
    // with the input mode.
    confirm.setActive(false);
    return d;
}

// The input's check: 1 to `max` UTF-16 units go on to the confirm mode with
// the text as typed; otherwise the hint turns red, and stays red.
void confirmEdit(platform::InputField* input, platform::Label* allert, platform::Label* confirmText,
                 GameObject* inputMode, GameObject* confirmMode, size_t max) {
    // A missing input field counts as empty text and is refused like it.
    const std::string text = input ? input->text() : "";
    // Units, not visible characters, are counted: an emoji outside the basic plane takes two, so
    // with a maximum of 12 six of them pass and a seventh, making 14, is refused.
    const size_t length = framework::Utf16::length(text);
    if (length == 0 || length > max) {
        if (allert) allert->color = kAllertRed;
        return;
    }
    // From here the confirm label carries the text: the complete handlers store what it shows and
    // do not read the input field again.
    if (inputMode) inputMode->setActive(false);
    if (confirmMode) confirmMode->setActive(true);
    if (confirmText) confirmText->setText(text);
}

}  // namespace

// ---------------------------------------------------------------- layout

ProfilePage& ProfilePage::installCard(platform::Scene& scene, GameObject& card, framework::QodSystem* qod) {
    // The card sets only avatarImage, userNameValue and pointValue. With onlyMe and createMode
    // unset, binding a card neither touches the shared avatar chooser nor starts a category
    // search.
    auto& p = card.addComponent<ProfilePage>();
    const Vec2 size = card.transform().size();
    UiBuilder::panel(scene, &card, "CardBack", {0, 0}, size, ShellStyle::pageNameStrip, 10).raycastTarget =
        false;
    auto& avatar =
        UiBuilder::panel(scene, &card, "avatarImage", {-size.x / 2 + 28, 0}, {44, 44}, Color::white, 6);
    avatar.raycastTarget = false;
    p.avatarImage = &avatar;
    p.userNameValue = &valueLabel(scene, &card, "userNameValue", {-36, 11}, {168, 24}, 19, ShellStyle::bar);
    shell::shellLabel(scene, &card, "PointCaption", Lstrings::en("ポイント", "Points"), {-82, -12}, {76, 20},
                      14, ShellStyle::mutedText, TextAnchor::MiddleLeft);
    p.pointValue = &valueLabel(scene, &card, "pointValue", {-3, -12}, {82, 20}, 14);
    auto more = shell::shellButton(scene, &card, "ProfileButton", Lstrings::en("プロフィール", "Profile"),
                                   {size.x / 2 - 60, 0}, {104, 38}, qod);
    more.label.fontSize = 15;
    // The handler holds a checked reference, not a plain one, so a click after the component is
    // gone does nothing. Before the first bindAndOpen _page is unset and the button has no effect
    // either.
    more.button.onClick.addListener([self = platform::Ref<ProfilePage>(&p)] {
        if (self && self->_page && self->_page->viewManager) self->_page->viewManager->goProfile();
    });
    return p;
}

// The component sits on holder when one is given, otherwise on area, and that object is the one
// bindAndOpen shows and onClose hides. The contents always go under area, while the edit dialogs
// and the stage selection go under host.
ProfilePage& ProfilePage::installFull(platform::Scene& scene, GameObject& host, GameObject& area,
                                      framework::QodSystem* qod, GameObject* holder) {
    auto& p = (holder ? *holder : area).addComponent<ProfilePage>();
    platform::Ref<ProfilePage> self(&p);
    // Turns a member function into a click handler that first checks whether the page still
    // exists. The list and edit buttons below are all connected through it.
    auto call = [self](void (ProfilePage::*f)()) {
        return [self, f] {
            if (self) (self.get()->*f)();
        };
    };

    // The summary, on the left half.
    GameObject& summary = UiBuilder::node(scene, &area, "Summary", {-225, 0}, {440, 360});
    auto& avatar = UiBuilder::panel(scene, &summary, "avatarImage", {-160, 124}, {96, 96}, Color::white, 8);
    avatar.raycastTarget = false;
    p.avatarImage = &avatar;
    p.userNameValue =
        &valueLabel(scene, &summary, "userNameValue", {60, 156}, {300, 36}, 26, ShellStyle::bar);
    shell::shellLabel(scene, &summary, "UserIdCaption", Lstrings::en("ID", "ID"), {-75, 114}, {50, 28},
                      kRowFont, ShellStyle::mutedText, TextAnchor::MiddleLeft);
    p.userIdValue = &valueLabel(scene, &summary, "userIdValue", {60, 114}, {220, 28}, kRowFont);
    shell::shellLabel(scene, &summary, "CommentCaption", Lstrings::en("コメント", "Comment"), {-150, 62},
                      {120, 28}, kRowFont, ShellStyle::mutedText, TextAnchor::MiddleLeft);
    p.commentValue = &valueLabel(scene, &summary, "commentValue", {0, 30}, {420, 36}, 16);

    // One caption and value line of the summary. The pointer to member names the page field that
    // receives the value label, so a further line needs only a new entry in the table and room
    // below.
    struct Row {
        const char* caption;
        Lstring text;
        platform::Ref<platform::Label> ProfilePage::*field;
        const char* value;
    };
    const Row rows[] = {
        {"PointCaption", Lstrings::en("ポイント", "Points"), &ProfilePage::pointValue, "pointValue"},
        {"PointAnsCaption", Lstrings::en("回答ポイント", "Answer points"), &ProfilePage::pointAnsValue,
         "pointAnsValue"},
        {"PointPubCaption", Lstrings::en("ダウンロードポイント", "Download points"),
         &ProfilePage::pointPubValue, "pointPubValue"},
        {"ClearedStageCaption", Lstrings::en("クリアしたステージ", "Cleared stages"),
         &ProfilePage::clearedStageValue, "clearedStageValue"},
        {"PublishedCategoryCaption", Lstrings::en("公開した問題集", "Published categories"),
         &ProfilePage::publishedCategoryValue, "publishedCategoryValue"},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        // The lines lie at -4, -32, -60, -88 and -116. The last one, 26 high, ends at -129, and
        // the edit buttons begin at -141, so a sixth line at -144 would run into them.
        const float y = -4 - 28.f * static_cast<float>(i);
        shell::shellLabel(scene, &summary, rows[i].caption, rows[i].text, {-100, y}, {220, 26}, kRowFont,
                          ShellStyle::mutedText, TextAnchor::MiddleLeft);
        p.*rows[i].field = &valueLabel(scene, &summary, rows[i].value, {120, y}, {180, 26}, kRowFont);
    }

    // The edit buttons of the player's own profile, in one row under the summary.
    GameObject& onlyMe = UiBuilder::node(scene, &summary, "onlyMe", {0, -156}, {440, 30});
    // The buttons are 136 wide and their centres 146 apart, which leaves gaps of 10 and makes the
    // row reach from -214 to 214 inside its 440 wide node.
    auto editButton = [&](const char* name, const Lstring& caption, float x, auto handler) {
        auto b = shell::shellButton(scene, &onlyMe, name, caption, {x, 0}, {136, 30}, qod);
        b.label.fontSize = 15;
        b.image.color = Color::rgb8(46, 150, 110);
        b.button.onClick.addListener(call(handler));
    };
    editButton("AvatarEditButton", Lstrings::en("アバター変更", "Avatar"), -146,
               &ProfilePage::onClickAvatarEdit);
    editButton("UserNameEditButton", Lstrings::en("名前変更", "Edit name"), 0,
               &ProfilePage::open_userNameEdit);
    editButton("CommentEditButton", Lstrings::en("コメント変更", "Edit comment"), 146,
               &ProfilePage::open_commentEdit);
    p.onlyMe = &onlyMe;

    // The created categories, on the right half.
    GameObject& created = UiBuilder::node(scene, &area, "createMode", {230, 0}, {440, 360});
    p.createdCategoryMessage = &shell::shellLabel(
        scene, &created, "createdCategoryMessage", Lstrings::en("作成した問題集", "Created Categories"),
        {-70, 160}, {300, 32}, 20, ShellStyle::bar, TextAnchor::MiddleLeft);
    auto layoutButton = shell::shellButton(scene, &created, "ChangeViewModeButton",
                                           Lstrings::en("表示切替", "Layout"), {160, 160}, {110, 32}, qod);
    layoutButton.label.fontSize = 16;
    layoutButton.button.onClick.addListener(call(&ProfilePage::changeViewMode));
    platform::ScrollParts list = UiBuilder::scrollView(scene, &created, "CreatedList", {0, -20}, {440, 316});
    GameObject& scaler = UiBuilder::node(scene, &list.content, "c_itemListScalerGo", {0, 0}, {0, 0});
    // Anchored to the top-left corner of the list's content, so the rows keep their distance from
    // that corner when updateCreateCategory changes the content's height.
    scaler.transform().anchorMin = scaler.transform().anchorMax = {0, 1};
    const platform::Vec3 lt = catalogue::CategoryViewType::ICON_LIST.lt;
    // The first card's corner a little inside the list's top-left corner.
    scaler.transform().anchoredPosition = {-4 - lt.x, -6 - lt.y};
    p.c_itemListGo = &list.content;
    p.c_itemListScalerGo = &scaler;
    p.createMode = &created;

    // The limits in the two hints are plain text, apart from NAME_MAX_LENGTH and
    // COMMENT_MAX_LENGTH, which the check uses; a change to either constant needs its hint changed
    // in both languages.
    EditDialog name = editDialog(
        scene, host, "userNameEditDialogGo", Lstrings::en("名前の変更", "Change Your Name"),
        Lstrings::en("新しい名前を入力してください", "Please enter your new name"),
        Lstrings::en("1〜12文字で入力してください", "1 to 12 characters"),
        Lstrings::en("この名前でよろしいですか？", "Is this name all right?"), qod,
        call(&ProfilePage::onClickConfirmButton_userNameEdit),
        call(&ProfilePage::onClickConfirmBackButton_userNameEdit),
        call(&ProfilePage::onClickCompleteButton_userNameEdit), call(&ProfilePage::close_userNameEdit));
    p.userNameEditDialogGo = name.dialog;
    p.userNameEditInputModeGo = name.inputMode;
    p.userNameEditConfirmModeGo = name.confirmMode;
    p.userNameEditInputText = name.input;
    p.userNameEditConfirmText = name.confirmText;
    p.userNameEditLengthAllert = name.allert;

    EditDialog comment = editDialog(
        scene, host, "commentEditDialogGo", Lstrings::en("コメントの変更", "Change Your Comment"),
        Lstrings::en("新しいコメントを入力してください", "Please enter your new comment"),
        Lstrings::en("1〜30文字で入力してください", "1 to 30 characters"),
        Lstrings::en("このコメントでよろしいですか？", "Is this comment all right?"), qod,
        call(&ProfilePage::onClickConfirmButton_commentEdit),
        call(&ProfilePage::onClickConfirmBackButton_commentEdit),
        call(&ProfilePage::onClickCompleteButton_commentEdit), call(&ProfilePage::close_commentEdit));
    p.commentEditDialogGo = comment.dialog;
    p.commentEditInputModeGo = comment.inputMode;
    p.commentEditConfirmModeGo = comment.confirmMode;
    p.commentEditInputText = comment.input;
    p.commentEditConfirmText = comment.confirmText;
    p.commentEditLengthAllert = comment.allert;

    p._stageSelectDialog = &stages::AppStageSelect::install(scene, host, qod);
    p._stageSelectDialog->gameObject().addComponent<shell::RaiseOnOpen>();
    return p;
}

// ---------------------------------------------------------------- binding

void ProfilePage::bindAndOpen(shell::VelmoraPage* page, const userdata::Friend& summary) {
    // Before the menu data are complete nothing happens at all: the view is neither shown nor
    // filled, and the caller has to bind it again later.
    if (!page || !page->QOD || !page->QOD->menuDataLoadComplete()) return;
    gameObject().setActive(true);
    // Must be set before the search starts, because updateCreateCategory takes the user, the
    // layout and the row templates from it.
    _page = page;

    if (avatarImage) avatarImage->sprite = summary.avatar()->imageSprite(page->QOD.get());
    setText(commentValue, summary.comment);
    auto formatted = [](const auto& v) { return framework::Tamvoks::format("{0}", v); };
    setText(userNameValue, formatted(summary.identity.name));
    setText(userIdValue, formatted(summary.identity.userId));
    // The total is summed here and not stored: 120 answer points and 30 download points show as
    // 150, with the two parts on their own lines in the full view.
    setText(pointValue, formatted(summary.answerPoint + summary.downloadPoint));
    setText(pointAnsValue, formatted(summary.answerPoint));
    setText(pointPubValue, formatted(summary.downloadPoint));
    setText(clearedStageValue, formatted(summary.clearedStageNum));
    setText(publishedCategoryValue, formatted(summary.publishedCategoryNum));

    // Binding again closes an edit that is still open; its text is not stored, as only the
    // complete handlers write to the user.
    close_userNameEdit();
    close_commentEdit();
    // The chooser is shared: only a profile that can open it closes it.
    auto* vm = page->viewManager.get();
    if (onlyMe && vm && vm->persistentView && vm->persistentView->avatarSelectDialog)
        vm->persistentView->avatarSelectDialog->gameObject().setActive(false);

    auto user = page->user();
    // The edit buttons show only when the profile is the player's own. The edit handlers depend on
    // this, since they write to the opener's user and not to the user on display.
    setActive(onlyMe, user && user->identity.userId == summary.identity.userId);

    if (createMode && createMode->activeSelf()) {
        if (createdCategoryMessage)
            createdCategoryMessage->setText(Lstrings::en("作成した問題集", "Created Categories").toString());
        // An earlier search has to end first. Two running at once would both append to
        // searchedCategories, and categories would appear twice or under the wrong user.
        stopAllTasks();
        startTask(searchTask(page, summary));
    }
}

// The summary is taken by value because the task goes on after bindAndOpen has returned; a
// reference could by then point to an object that is gone.
platform::Task ProfilePage::searchTask(shell::VelmoraPage* page, userdata::Friend summary) {
    // Both objects can be destroyed while the task waits, so they are held as checked references
    // and tested after each wait before any member is used.
    platform::Ref<ProfilePage> self(this);
    platform::Ref<shell::VelmoraPage> opener(page);
    setText(createdCategoryMessage,
            Lstrings::en("作成した問題集(読込中...)", "Created Categories (Loading...)").toString());
    // A key is the creator's id, "_" and the typed name: only a key that
    // begins with the id and "_" is the user's (user 12 must not get 112's).
    const std::string word = framework::Tamvoks::format("{0}_", summary.identity.userId);
    // The old rows go before the first wait, so a profile never shows the previous user's
    // categories while its own are loading.
    searchedCategories.clear();
    updateCreateCategory();

    std::vector<std::string> lines;
    // Without a server the list of keys stays empty, and the search ends with the message that no
    // categories were created.
    if (userdata::SaveManager* server = page ? page->saveManager.get() : nullptr) {
        platform::Task fetch =
            server->catMasterText([&lines](std::vector<std::string> l) { lines = std::move(l); });
        co_await fetch;
        if (!self || !opener) co_return;
    }
    auto& cache = catalogue::AppStageCategory::searchedCategoriesCache;
    for (const auto& line : lines) {
        // The underscore guards the other end of the id as well: for user 12 the key "123_Maths"
        // fails at its third character, while "12_Maths" passes.
        if (!line.starts_with(word)) continue;
        std::shared_ptr<catalogue::AppStageCategory> found;
        // A category seen in an earlier search comes from the cache without a wait, so binding the
        // same profile again, for instance after an edit, loads only what is new.
        if (cache.containsKey(line)) {
            found = cache.get(line);
        } else {
            platform::Task load = userdata::CatalogueLoader::categoryForceLoadOne(
                opener->QOD.get(),
                [&found](std::shared_ptr<catalogue::AppStageCategory> c) { found = std::move(c); }, line);
            co_await load;
            if (!self || !opener) co_return;
            // The result is stored under its key even when the load gave none; the test below
            // keeps such a null out of the list.
            cache.set(line, found);
        }
        if (found) searchedCategories.push_back(found);
        // Called for each key, so the list grows while later categories are still loading. Each
        // call remakes all rows: three categories cost 1 + 2 + 3 = 6 row creations.
        updateCreateCategory();
    }
    setText(createdCategoryMessage,
            searchedCategories.empty()
                ? Lstrings::en("作成した問題集はありません", "No categories created").toString()
                : Lstrings::en("作成した問題集(読込済)", "Created Categories (Loaded)").toString());
}

// Remakes the whole list from searchedCategories: the old rows are destroyed first, then one row
// is made for each category in search order. It also runs with an empty list, which just clears
// the view.
void ProfilePage::updateCreateCategory() {
    shell::PrefabManager::destroyRows(scene(), c_itemPrefabs);
    shell::VelmoraPage* opener = _page.get();
    auto user = opener ? opener->user() : nullptr;
    // The layout is the player's own choice, whoever's profile is shown; without a user or a
    // stored choice it is the icon list.
    const catalogue::CategoryViewType* layout = user && user->appHistory.categoryViewType
                                                    ? user->appHistory.categoryViewType
                                                    : &catalogue::CategoryViewType::ICON_LIST;
    if (opener && opener->prefabManager && c_itemListScalerGo) {
        // The layout names its row template by a pointer to a member of the prefab manager, so
        // both layouts go through the same loop and differ only in template, positions and height.
        const auto& templ = (*opener->prefabManager).*(layout->prefabSelector);
        for (size_t i = 0; i < searchedCategories.size(); ++i)
            c_itemPrefabs.emplace_back(&stages::instantiateCategoryPrefab(
                *opener->prefabManager, templ, this, *c_itemListScalerGo, searchedCategories[i],
                layout->positionOf(static_cast<int>(i)), nullptr));
    }
    if (c_itemListGo) {
        // An empty list is one row high in either layout.
        const int n = static_cast<int>(searchedCategories.size());
        // Worked out even when no rows could be made for want of an opener or prefab manager, so
        // the scroll range follows the number of categories found, not the number of rows.
        const int height = n == 0 ? layout->intervalY + 100 : layout->listHeight(n);
        platform::Transform& t = c_itemListGo->transform();
        t.setSize({t.size().x, static_cast<float>(height)});
    }
}

// ---------------------------------------------------------------- edits

void ProfilePage::open_userNameEdit() {
    // Each opening starts in the input mode, whichever mode was active when the dialog was last
    // closed. The input field keeps what was typed before.
    setActive(userNameEditDialogGo, true);
    setActive(userNameEditInputModeGo, true);
    setActive(userNameEditConfirmModeGo, false);
}
void ProfilePage::onClickConfirmButton_userNameEdit() {
    confirmEdit(userNameEditInputText.get(), userNameEditLengthAllert.get(), userNameEditConfirmText.get(),
                userNameEditInputModeGo.get(), userNameEditConfirmModeGo.get(), NAME_MAX_LENGTH);
}
void ProfilePage::onClickConfirmBackButton_userNameEdit() {
    // Only the modes change places; the typed text is still in the input field and can be
    // corrected.
    setActive(userNameEditInputModeGo, true);
    setActive(userNameEditConfirmModeGo, false);
}
void ProfilePage::onClickCompleteButton_userNameEdit() {
    shell::VelmoraPage* opener = _page.get();
    // Stores the confirmed text in the player's data in memory. Without a user nothing is stored,
    // but the dialog still closes.
    if (auto user = opener ? opener->user() : nullptr; user && userNameEditConfirmText)
        user->identity.name = userNameEditConfirmText->text();
    setActive(userNameEditInputModeGo, false);
    setActive(userNameEditConfirmModeGo, false);
    close_userNameEdit();
    // Raised after the name is stored, so an update that follows the count finds the new name. The
    // labels are not written here.
    if (opener && opener->viewManager) opener->viewManager->pageUpdateCount += 1;
}
void ProfilePage::close_userNameEdit() {
    setActive(userNameEditDialogGo, false);
}

void ProfilePage::open_commentEdit() {
    setActive(commentEditDialogGo, true);
    setActive(commentEditInputModeGo, true);
    setActive(commentEditConfirmModeGo, false);
}
void ProfilePage::onClickConfirmButton_commentEdit() {
    // The same check as for the name, with the comment's own parts and limit. The two dialogs
    // share no state, so a refused comment leaves the name's hint as it was.
    confirmEdit(commentEditInputText.get(), commentEditLengthAllert.get(), commentEditConfirmText.get(),
                commentEditInputModeGo.get(), commentEditConfirmModeGo.get(), COMMENT_MAX_LENGTH);
}
void ProfilePage::onClickConfirmBackButton_commentEdit() {
    setActive(commentEditInputModeGo, true);
    setActive(commentEditConfirmModeGo, false);
}
void ProfilePage::onClickCompleteButton_commentEdit() {
    shell::VelmoraPage* opener = _page.get();
    // The comment goes to the user's config, whereas the name goes to the identity; the summary
    // given to bindAndOpen carries both for display.
    if (auto user = opener ? opener->user() : nullptr; user && commentEditConfirmText)
        user->config.comment = commentEditConfirmText->text();
    setActive(commentEditInputModeGo, false);
    setActive(commentEditConfirmModeGo, false);
    close_commentEdit();
    if (opener && opener->viewManager) opener->viewManager->pageUpdateCount += 1;
}
void ProfilePage::close_commentEdit() {
    setActive(commentEditDialogGo, false);
}

void ProfilePage::onClickAvatarEdit() {
    // The opener is handed on because the chooser belongs to the persistent view and not to this
    // profile; bindAndOpen closes it again when the profile is next bound.
    shell::VelmoraPage* opener = _page.get();
    auto* vm = opener ? opener->viewManager.get() : nullptr;
    if (vm && vm->persistentView && vm->persistentView->avatarSelectDialog)
        vm->persistentView->avatarSelectDialog->open(opener);
}

void ProfilePage::changeViewMode() {
    // Only passes the request on. The list takes a new layout when updateCreateCategory next runs,
    // as it reads the user's categoryViewType afresh each time.
    if (shell::VelmoraPage* opener = _page.get(); opener && opener->viewManager)
        opener->viewManager->categoryViewTypeChange();
}

void ProfilePage::onClose() {
    gameObject().setActive(false);
}

// Reports the references the page holds, the generated rows one by one. A reference field added to
// the page belongs here too.
void ProfilePage::visitRefs(platform::RefVisitor& v) {
    v(avatarImage);
    v(userNameValue);
    v(commentValue);
    v(userIdValue);
    v(pointValue);
    v(pointAnsValue);
    v(pointPubValue);
    v(clearedStageValue);
    v(publishedCategoryValue);
    v(userNameEditDialogGo);
    v(userNameEditInputModeGo);
    v(userNameEditConfirmModeGo);
    v(userNameEditInputText);
    v(userNameEditConfirmText);
    v(userNameEditLengthAllert);
    v(commentEditDialogGo);
    v(commentEditInputModeGo);
    v(commentEditConfirmModeGo);
    v(commentEditInputText);
    v(commentEditConfirmText);
    v(commentEditLengthAllert);
    v(onlyMe);
    v(createMode);
    v(createdCategoryMessage);
    v(c_itemListGo);
    v(c_itemListScalerGo);
    for (auto& r : c_itemPrefabs) v(r);
    v(_stageSelectDialog);
    v(_page);
}

// ---------------------------------------------------------------- the page

ProfileScreenPage& ProfileScreenPage::install(platform::Scene& scene, GameObject& page,
                                              framework::QodSystem* qod) {
    // The placeholder is optional; a page without one is built in the same way.
    if (GameObject* p = page.findChild("Placeholder")) scene.destroy(*p);
    auto& self = page.addComponent<ProfileScreenPage>();
    shell::shellLabel(scene, &page, "Heading", Lstrings::en("プロフィール", "Profile"), {0, 238}, {600, 40},
                      28, ShellStyle::bar);
    // The area is 900 wide: the summary reaches from -445 to -5 and the created list from 10 to
    // 450. The edit dialogs are placed under the page itself, so the area does not hold them.
    GameObject& area = UiBuilder::node(scene, &page, "ProfileArea", {0, 20}, {900, 360});
    self.profile = &ProfilePage::installFull(scene, page, area, qod);
    return self;
}

const shell::VPT* ProfileScreenPage::pageType() const {
    return &shell::VPT::PROFILE;
}

void ProfileScreenPage::pageUpdate() {
    // Each page update binds the profile again, which shows edited values and restarts the
    // category search. Without a user the view stays as it was.
    if (auto u = user(); u && profile) profile->bindAndOpen(this, u->asFriendData());
}

void ProfileScreenPage::visitRefs(platform::RefVisitor& v) {
    VelmoraPage::visitRefs(v);
    v(profile);
}

}  // namespace social
