/*
 * Runs three tabs: the friends, the received applications and a search by user id. Entering a tab
 * starts a coroutine that shows its window and hides the other two; the two list tabs then load
 * data from the friend box and rebuild their rows. Clicking an application binds that user into a
 * dialog's row, and accepting or denying reads the user back from there, so the binding must come
 * first. Either answer edits the stored ids, asks for a device save and rebuilds the applications
 * tab.
 */
#include "social/FriendListPage.hpp"

#include <algorithm>

#include "framework/Lstring.hpp"
#include "framework/QodSystem.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/ButtonAudioCreator.hpp"
#include "shell/PrefabManager.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"
#include "social/FriendRows.hpp"
#include "userdata/Friend.hpp"
#include "userdata/FriendSortType.hpp"
#include "userdata/PresentUnit.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

namespace social {

using framework::Lstrings;
using platform::Color;
using platform::GameObject;
using platform::Task;
using platform::UiBuilder;
using platform::Vec2;
using shell::FriendDetailPrefab;
using shell::ViewManagers;
namespace T = framework::Tamvoks;

namespace {
constexpr float kTabY = 192;
// A tab's own row of controls, between the tabs and its list.
constexpr float kToolY = 146;
// With the size below, the list reaches from y = -46 - 159 = -205 up to 113. The 40-high controls
// at kToolY end at 126, so a taller list would soon run under them.
constexpr Vec2 kListCentre{0, -46};
constexpr Vec2 kListSize{800, 318};
constexpr Vec2 kRowDialog{820, 380};
constexpr Vec2 kSmallDialog{600, 280};
constexpr Vec2 kButton{200, 52};

// A tab's window: the whole page, so a window's parts stand where the page's would.
GameObject& window(platform::Scene& scene, GameObject& page, const char* name) {
    return UiBuilder::node(scene, &page, name, {0, 0},
                           {platform::Transform::kScreenWidth, platform::Transform::kScreenHeight});
}

}  // namespace

const shell::VPT* FriendListPage::pageType() const {
    return &shell::VPT::FRIEND_LIST;
}

// The single way this page starts its coroutines: under the view manager's loading when there is
// one, otherwise as a task of this component.
void FriendListPage::runLoading(Task task) {
    if (viewManager)
        viewManager->loadingCoroutine(std::move(task));
    else
        startTask(std::move(task));
}

// A redraw goes back to the friend list, whichever tab was open before.
void FriendListPage::pageUpdate() {
    runLoading(listModePrepare());
}

void FriendListPage::onListTabClick() {
    runLoading(listModePrepare());
}

void FriendListPage::onApplyTabClick() {
    runLoading(applyModePrepare());
}

void FriendListPage::onSearchTabClick() {
    runLoading(searchModePrepare());
}

// These two dialogs are children of the page, not of a tab's window, so switching windows would
// leave them open.
void FriendListPage::hideDialogs() {
    ViewManagers::setActive(confirmDialogGo, false);
    if (rejectConfirmDialog) rejectConfirmDialog->close();
}

// Switches the windows before any wait, so the tab changes at once and its content follows after
// the load. Without a user or a save manager the tab stays without rows.
Task FriendListPage::listModePrepare() {
    ViewManagers::setActive(listWindowGo, true);
    ViewManagers::setActive(applyWindowGo, false);
    ViewManagers::setActive(searchWindowGo, false);
    hideDialogs();
    // Clears the old rows before the load, so they can be neither seen nor clicked while it runs.
    shell::PrefabManager::destroyRows(scene(), friendPrefabs);
    auto u = user();
    if (!u || !saveManager) co_return;
    Task load = u->friendBox.friendDataLoad(u, *saveManager);
    co_await load;

    // A preparation that began while this one loaded may have made rows meanwhile.
    shell::PrefabManager::destroyRows(scene(), friendPrefabs);
    userdata::FriendBox& box = u->friendBox;
    const bool exceeded = box.isExceeded();
    // The count comes from the stored ids, not from the rows built below, and turns from white to
    // light red when the box reports that it is exceeded.
    if (friendNumText)
        friendNumText->setText(T::format("<color=#{0}>{1}</color>/{2}", exceeded ? "FAA" : "FFF",
                                         box.friendIds.size(), box.friendNumMax));
    if (sortButtonText)
        sortButtonText->setText(Lstrings::en("並び替え: {0}", "Sort: {0}")
                                    .format(friendSortOf(u.get())->sortName().toString())
                                    .toString());
    const auto sorted = friendSortOf(u.get())->sortAndGetNewList(box.friends());
    // Decided after the load, because an empty box before it does not yet mean that there are no
    // friends.
    ViewManagers::setActive(emptyMessageGo, sorted.empty());
    if (prefabManager && itemListScalerGo)
        for (size_t i = 0; i < sorted.size(); ++i) {
            FriendDetailPrefab& row = prefabManager->instantiate(
                this, *itemListScalerGo, sorted[i], FriendDetailPrefab::FriendDetailTextType::LAST_LOGIN,
                friendRowPosition(i));
            // The listener copies the shared pointer: sorted ends with this coroutine, while the
            // row can be clicked much later.
            onFrameClick(row, [this, f = sorted[i]] {
                if (viewManager) viewManager->openFriendDetailOrRemoveDialog(f);
            });
            friendPrefabs.emplace_back(&row);
        }
    // Uses the number of rows made, so the height is that of an empty list when there is no prefab
    // manager or no parent for the rows.
    setListHeight(itemListGo, friendPrefabs.size());
}

// Takes the same course as listModePrepare, with its own row list and the applicants as data. It
// runs again after an application is accepted or denied, which is how the answered row disappears.
Task FriendListPage::applyModePrepare() {
    ViewManagers::setActive(applyWindowGo, true);
    ViewManagers::setActive(listWindowGo, false);
    ViewManagers::setActive(searchWindowGo, false);
    hideDialogs();
    shell::PrefabManager::destroyRows(scene(), applyFriendPrefabs);
    auto u = user();
    if (!u || !saveManager) co_return;
    Task load = u->friendBox.friendApplysDataLoad(u, *saveManager);
    co_await load;

    // Repeated after the wait because a second run may have filled the list in the meantime;
    // without it, applicants would show twice.
    shell::PrefabManager::destroyRows(scene(), applyFriendPrefabs);
    const auto applicants = u->friendBox.friendApplys();
    ViewManagers::setActive(applyEmptyMessageGo, applicants.empty());
    if (prefabManager && applyItemListScalerGo)
        for (size_t i = 0; i < applicants.size(); ++i) {
            FriendDetailPrefab& row = prefabManager->instantiate(
                this, *applyItemListScalerGo, applicants[i],
                FriendDetailPrefab::FriendDetailTextType::LAST_LOGIN, friendRowPosition(i));
            // A click leads to the accept or deny dialog, not to the detail dialog that a friend's
            // row opens.
            onFrameClick(row, [this, f = applicants[i]] { onAcceptConfirm(f); });
            applyFriendPrefabs.emplace_back(&row);
        }
    setListHeight(applyItemListGo, applyFriendPrefabs.size());
}

Task FriendListPage::searchModePrepare() {
    ViewManagers::setActive(searchWindowGo, true);
    ViewManagers::setActive(listWindowGo, false);
    ViewManagers::setActive(applyWindowGo, false);
    hideDialogs();
    // These three are children of the search window and keep their own active state, so one left
    // open would come back with the window. The typed id is not cleared.
    ViewManagers::setActive(searchNgDialogGo, false);
    ViewManagers::setActive(applyDialogGo, false);
    if (applyCompleteDialog) applyCompleteDialog->close();
    // Nothing is loaded here; the one-frame wait makes the function a coroutine, so it can go
    // through runLoading like the other two tabs.
    co_await platform::nextFrame();
}

void FriendListPage::sortChangeAction() {
    // The new type is stored before the redraw, since listModePrepare picks its order and its
    // caption from the user again.
    if (auto u = user()) u->history.friendSortType = friendSortOf(u.get())->nextType();
    pageUpdate();
}

void FriendListPage::onAcceptConfirm(std::shared_ptr<userdata::Friend> friendData) {
    auto u = user();
    // Ignores a missing user and the player's own id, so neither can become the pending applicant.
    if (!friendData || (u && friendData->identity.userId == u->identity.userId)) return;
    ViewManagers::setActive(confirmDialogGo, true);
    if (rejectConfirmDialog) rejectConfirmDialog->close();
    // From here on the row's friend_ is the pending applicant, which acceptTask and
    // onAcceptDenyComplete read.
    if (confirmFriendDetail)
        confirmFriendDetail->bindFriend(this, std::move(friendData),
                                        FriendDetailPrefab::FriendDetailTextType::LAST_LOGIN);
}

void FriendListPage::onAcceptComplete() {
    runLoading(acceptTask());
}

// Sends the acceptance first and changes the friend box after it has gone through. A failed send
// therefore leaves the application in the list, where it can be accepted again.
Task FriendListPage::acceptTask() {
    auto applicant = confirmFriendDetail ? confirmFriendDetail->friend_ : nullptr;
    auto u = user();
    if (!applicant || !u || !saveManager) co_return;
    // Held by the frame: the send reads it once it runs.
    const userdata::FriendAccept acceptance(u->identity.userId);
    // Lives in the coroutine frame, so the callback's reference stays valid during the wait. It
    // turns true only through that callback.
    bool sent = false;
    Task send =
        saveManager->sendPresent(*u, applicant->identity.userId, acceptance, [&sent](bool ok) { sent = ok; });
    co_await send;
    if (!sent) {
        if (viewManager)
            viewManager->openNetworkNgDialog(
                Lstrings::en("フレンド承認できませんでした。<br>ネットワーク状況をご確認ください。",
                             "Friend approval failed. <br> Please check the networking state")
                    .toString());
        co_return;
    }
    // Once, whatever the box held: a doubled id would count twice.
    userdata::FriendBox::addId(u->friendBox.friendIds, applicant->identity.userId);
    // Comes after the new id is added, so that the load includes the new friend.
    Task load = u->friendBox.friendDataLoad(u, *saveManager);
    co_await load;
    // Accepting ends with the same steps as denying: drop the application, ask for a save and
    // rebuild the tab.
    onAcceptDenyComplete();
}

void FriendListPage::onAcceptDenyConfirm() {
    // Opens while the applicant's dialog stays as it is, so answering No leads back to it.
    if (rejectConfirmDialog) rejectConfirmDialog->gameObject().setActive(true);
}

// The common end of accepting and denying. It sends nothing itself, so a denial changes the local
// application ids and the applicant gets no message from here.
void FriendListPage::onAcceptDenyComplete() {
    auto applicant = confirmFriendDetail ? confirmFriendDetail->friend_ : nullptr;
    auto u = user();
    if (!applicant || !u) return;
    auto& ids = u->friendBox.friendApplyIds;
    // Removes the first match, and an id that is already gone is passed over.
    if (auto it = std::find(ids.begin(), ids.end(), applicant->identity.userId); it != ids.end())
        ids.erase(it);
    if (viewManager) viewManager->localSaveCount += 1;
    // The new preparation also calls hideDialogs, which closes the applicant's dialog and the deny
    // question.
    runLoading(applyModePrepare());
}

void FriendListPage::onSearchUserId() {
    runLoading(searchUserId());
}

// Clears the previous outcome, checks the text, loads the user and then opens one of two dialogs:
// the failure with its reason, or the found user with the offer to apply.
Task FriendListPage::searchUserId() {
    ViewManagers::setActive(searchNgDialogGo, false);
    ViewManagers::setActive(applyDialogGo, false);
    if (applyCompleteDialog) applyCompleteDialog->close();
    // Copied before the wait, so typing on during the load does not change what is searched for.
    const std::string typed = userIdInputText ? userIdInputText->text() : std::string();
    auto fail = [this](const framework::Lstring& message) {
        if (searchNgMessage) searchNgMessage->setText(message.toString());
        ViewManagers::setActive(searchNgDialogGo, true);
    };
    // Tests the text without converting it: the load below gets the string as typed, so 007 is not
    // shortened to 7.
    if (!T::isLong(typed)) {
        fail(Lstrings::en("ユーザーIDは<br>数字で入力してください",
                          "Please enter the user ID<br> in numbers"));
        co_return;
    }
    // Stays empty when there is no save manager too, which then ends in the same message as an
    // unknown id.
    std::vector<std::shared_ptr<userdata::Friend>> found;
    if (saveManager) {
        // Asks for a single id, and the callback collects what arrives in the coroutine's frame.
        // Should it deliver more than one user, the first is shown.
        Task load = saveManager->friendLoad(
            {typed}, [&found](std::shared_ptr<userdata::Friend> f) { found.push_back(std::move(f)); });
        co_await load;
    }
    if (found.empty()) {
        fail(Lstrings::en(
            "ユーザーが見つかりませんでした。<br>通信環境をご確認いただき、<br>正しいユーザーIDを入力下さい",
            "The user was not found. <br>Please check the communication environment<br>and enter "
            "the correct user ID."));
        co_return;
    }
    ViewManagers::setActive(applyDialogGo, true);
    if (applyFriendDetail)
        applyFriendDetail->bindFriend(this, found.front(),
                                      FriendDetailPrefab::FriendDetailTextType::LAST_LOGIN);
}

void FriendListPage::onApply() {
    // Applies to the user bound by the last search. With no row or nobody bound the pointer is
    // null, and applyTask returns without sending.
    runLoading(FriendAppliables::applyTask(*this, applyFriendDetail ? applyFriendDetail->friend_ : nullptr));
}

void FriendListPage::onNotApply() {
    ViewManagers::setActive(applyDialogGo, false);
}

// The base's references come first. The two row lists change size with every rebuild, so their
// entries are visited one by one rather than as fixed fields.
void FriendListPage::visitRefs(platform::RefVisitor& v) {
    VelmoraPage::visitRefs(v);
    v(applyCompleteDialog);
    v(applyDialogGo);
    v(applyEmptyMessageGo);
    v(applyFriendDetail);
    for (auto& r : applyFriendPrefabs) v(r);
    v(applyItemListGo);
    v(applyItemListScalerGo);
    v(applyWindowGo);
    v(confirmDialogGo);
    v(confirmFriendDetail);
    v(emptyMessageGo);
    v(friendNumText);
    for (auto& r : friendPrefabs) v(r);
    v(itemListGo);
    v(itemListScalerGo);
    v(listWindowGo);
    v(rejectConfirmDialog);
    v(searchNgDialogGo);
    v(searchNgMessage);
    v(searchWindowGo);
    v(sortButtonText);
    v(userIdInputText);
}

FriendListPage& FriendListPage::install(platform::Scene& scene, GameObject& page, framework::QodSystem* qod) {
    // Removed before the real content is built, so the two do not lie over each other; a page
    // without a placeholder is fine.
    if (GameObject* p = page.findChild("Placeholder")) scene.destroy(*p);
    auto& self = page.addComponent<FriendListPage>();
    // Adds a button with its action in one step. The actions hold a plain reference to the page
    // component, so it has to live as long as its buttons are in use.
    auto button = [&](GameObject& parent, const char* name, const framework::Lstring& caption, Vec2 at,
                      Vec2 size, auto action) {
        auto b = shell::shellButton(scene, &parent, name, caption, at, size, qod);
        b.button.onClick.addListener(std::move(action));
        return b;
    };

    // The tabs.
    const Vec2 tab{190, 44};
    button(page, "ListTabButton", Lstrings::en("フレンド一覧", "Friend List"), {-290, kTabY}, tab,
           [&self] { self.onListTabClick(); });
    button(page, "ApplyTabButton", Lstrings::en("申請一覧", "Applications"), {-90, kTabY}, tab,
           [&self] { self.onApplyTabClick(); });
    button(page, "SearchTabButton", Lstrings::en("ID検索", "Search by ID"), {110, kTabY}, tab,
           [&self] { self.onSearchTabClick(); });

    // The list tab: the count against the limit, the sort button, the rows.
    GameObject& list = window(scene, page, "listWindowGo");
    // This window stays active while the other two are switched off below, which matches
    // pageUpdate opening the list tab.
    self.listWindowGo = &list;
    GameObject& count =
        UiBuilder::panel(scene, &list, "FriendNum", {-310, kToolY}, {180, 40}, shell::ShellStyle::bar, 10)
            .gameObject();
    shell::shellLabel(scene, &count, "Caption", Lstrings::en("フレンド", "Friends"), {-40, 0}, {96, 40}, 18,
                      Color::rgb8(190, 205, 230));
    self.friendNumText = &platform::markAsData(
        UiBuilder::label(scene, &count, "friendNumText", "", {46, 0}, {80, 40}, 22, Color::white));
    // Built without shellButton, so its ButtonAudioCreator is added by hand. The caption starts
    // empty because listModePrepare writes it with the name of the current sort.
    auto sort = UiBuilder::button(scene, &list, "SortButton", "", {315, kToolY}, {170, 40},
                                  shell::ShellStyle::button, Color::white, 18);
    sort.object.addComponent<shell::ButtonAudioCreator>().QOD = qod;
    sort.button.onClick.addListener([&self] { self.sortChangeAction(); });
    self.sortButtonText = &sort.label;
    // The list has three parts in use: rows hang under scaler, setListHeight sizes content, and
    // back carries the message for an empty list.
    FriendRowList rows = friendRowList(scene, list, "itemListGo", kListCentre, kListSize);
    self.itemListGo = &rows.content;
    self.itemListScalerGo = &rows.scaler;
    GameObject& empty = shell::shellLabel(scene, &rows.back, "emptyMessageGo",
                                          Lstrings::en("フレンドはいません", "You have no friends yet"),
                                          {0, 0}, {kListSize.x - 40, 60}, 22, shell::ShellStyle::mutedText)
                            .gameObject();
    // Hidden until the first load has shown whether there are friends, so the message does not
    // appear while that is still unknown.
    empty.setActive(false);
    self.emptyMessageGo = &empty;

    // The applications tab.
    GameObject& applies = window(scene, page, "applyWindowGo");
    self.applyWindowGo = &applies;
    shell::shellLabel(scene, &applies, "Heading", Lstrings::en("届いたフレンド申請", "Friend applications"),
                      {0, kToolY}, {400, 40}, 22, shell::ShellStyle::bar);
    FriendRowList applyRows = friendRowList(scene, applies, "applyItemListGo", kListCentre, kListSize);
    // Kept apart from the friend list's objects, so rebuilding one tab leaves the other tab's rows
    // alone.
    self.applyItemListGo = &applyRows.content;
    self.applyItemListScalerGo = &applyRows.scaler;
    GameObject& applyEmpty =
        shell::shellLabel(scene, &applyRows.back, "applyEmptyMessageGo",
                          Lstrings::en("フレンド申請はありません", "No friend applications"), {0, 0},
                          {kListSize.x - 40, 60}, 22, shell::ShellStyle::mutedText)
            .gameObject();
    applyEmpty.setActive(false);
    self.applyEmptyMessageGo = &applyEmpty;
    applies.setActive(false);

    // The search tab: digits as typed, no kana.
    GameObject& search = window(scene, page, "searchWindowGo");
    self.searchWindowGo = &search;
    shell::shellLabel(scene, &search, "Prompt",
                      Lstrings::en("フレンドになりたいユーザーのIDを入力してください",
                                   "Enter the ID of the user you want to be friends with"),
                      {0, 90}, {800, 44}, 24);
    platform::InputParts input =
        UiBuilder::inputField(scene, &search, "UserIdInput", {0, 20}, {380, 60}, "", 28);
    input.field.kind = platform::InputKind::Verbatim;
    input.field.romaji = false;
    input.field.characterLimit = 20;
    platform::markAsData(input.text);
    self.userIdInputText = &input.field;
    button(search, "SearchButton", Lstrings::en("検索", "Search"), {0, -64}, kButton,
           [&self] { self.onSearchUserId(); });
    // Switched off before its dialogs are added below; they are still created under it and show
    // once the search tab is opened.
    search.setActive(false);

    // The applicant's dialog, then its deny confirmation above it.
    shell::DialogFrame applicant = shell::dialogFrame(
        scene, &page, "confirmDialogGo", Lstrings::en("フレンド申請", "Friend Application"), kRowDialog);
    self.confirmDialogGo = &applicant.object;
    // The row is made once and bound again for each applicant, so the dialog's buttons need no
    // user of their own.
    self.confirmFriendDetail = &shownRow(scene, applicant.panel, {0, 30});
    // Gives -190 + 50 = -140. The found user's dialog further down uses it too, which fits because
    // both are kRowDialog in size.
    const float rowButtonsY = -kRowDialog.y / 2 + 50;
    button(applicant.panel, "AcceptButton", Lstrings::en("承認する", "Accept"), {-220, rowButtonsY}, kButton,
           [&self] { self.onAcceptComplete(); });
    button(applicant.panel, "DenyButton", Lstrings::en("拒否する", "Deny"), {0, rowButtonsY}, kButton,
           [&self] { self.onAcceptDenyConfirm(); });
    // Hides the dialog without answering: the application stays in the list and can be opened
    // again.
    button(applicant.panel, "CloseButton", Lstrings::en("閉じる", "Close"), {220, rowButtonsY}, kButton,
           [&self] { ViewManagers::setActive(self.confirmDialogGo, false); });
    shell::DialogFrame reject = shell::dialogFrame(scene, &page, "rejectConfirmDialog",
                                                   Lstrings::en("確認", "Confirm"), kSmallDialog);
    auto& rejectConfirm = reject.object.addComponent<shell::ConfirmDialogPrefab>();
    self.rejectConfirmDialog = &rejectConfirm;
    shell::shellLabel(scene, &reject.panel, "Message",
                      Lstrings::en("このフレンド申請を拒否しますか？", "Deny this friend application?"),
                      {0, 20}, {kSmallDialog.x - 60, 80}, 24);
    // Gives -140 + 46 = -94. The search failure's close button shares it, as that dialog is
    // kSmallDialog in size as well.
    const float smallButtonsY = -kSmallDialog.y / 2 + 46;
    button(reject.panel, "YesButton", Lstrings::en("はい", "Yes"), {-120, smallButtonsY}, {180, 52},
           [&self] { self.onAcceptDenyComplete(); });
    // Captures a Ref to the question and tests it before closing, instead of going through the
    // page like its neighbours.
    button(reject.panel, "NoButton", Lstrings::en("いいえ", "No"), {120, smallButtonsY}, {180, 52},
           [c = platform::Ref<shell::ConfirmDialogPrefab>(&rejectConfirm)] {
               if (c) c->close();
           });

    // The search's failure, the found user's apply dialog and the confirmation of a
    // sent application: parts of the search tab, which they leave with.
    shell::DialogFrame ng = shell::dialogFrame(scene, &search, "searchNgDialogGo",
                                               Lstrings::en("ID検索", "Search by ID"), kSmallDialog);
    self.searchNgDialogGo = &ng.object;
    // Created empty, because searchUserId fills in the reason before it opens the dialog.
    self.searchNgMessage = &UiBuilder::label(scene, &ng.panel, "searchNgMessage", "", {0, 14},
                                             {kSmallDialog.x - 50, 130}, 22, shell::ShellStyle::text);
    button(ng.panel, "CloseButton", Lstrings::en("閉じる", "Close"), {0, smallButtonsY}, {180, 52},
           [&self] { ViewManagers::setActive(self.searchNgDialogGo, false); });
    shell::DialogFrame apply = shell::dialogFrame(
        scene, &search, "applyDialogGo", Lstrings::en("フレンド申請", "Friend Application"), kRowDialog);
    self.applyDialogGo = &apply.object;
    shell::shellLabel(
        scene, &apply.panel, "Message",
        Lstrings::en("このユーザーにフレンド申請しますか？", "Send this user a friend application?"),
        {0, 100}, {kRowDialog.x - 60, 40}, 22);
    // Sits 10 units lower than the row in the applicant's dialog, which leaves space for the
    // question above it.
    self.applyFriendDetail = &shownRow(scene, apply.panel, {0, 20});
    button(apply.panel, "ApplyButton", Lstrings::en("申請する", "Apply"), {-120, rowButtonsY}, kButton,
           [&self] { self.onApply(); });
    button(apply.panel, "NotApplyButton", Lstrings::en("やめる", "Cancel"), {120, rowButtonsY}, kButton,
           [&self] { self.onNotApply(); });
    // Placed under the search window, so it disappears with the tab, and searchModePrepare closes
    // it before the tab is used again.
    self.applyCompleteDialog = &completionDialog(
        scene, search, "applyCompleteDialog", Lstrings::en("フレンド申請", "Friend Application"),
        Lstrings::en("フレンド申請を送りました", "Your friend application was sent"), qod);
    return self;
}

}  // namespace social
