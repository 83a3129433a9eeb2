/*
 * Lets the player pick a friend or another user from a list and hands the choice to the battle
 * preparation screen. pageUpdate starts prepareComponent, which loads the data and builds the
 * rows; tapping a row binds its record to the row in the confirm dialog. Choosing there runs
 * onClickComplete, which reads the record back from that row, so confirmFriend carries the
 * selection between the steps. With nothing to list, or before the tutorial ends, the redraw goes
 * straight to onClickComplete with no friend bound.
 */
#include "social/FriendSelDialog.hpp"

#include "framework/Lstring.hpp"
#include "framework/QodSystem.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/ButtonAudioCreator.hpp"
#include "shell/MainMenuPage.hpp"
#include "shell/PrefabManager.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "social/FriendRows.hpp"
#include "userdata/Friend.hpp"
#include "userdata/FriendSortType.hpp"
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

// Does nothing until the menu data is loaded, so a call made too early has to be repeated. Without
// a view manager the task runs directly on this page.
void AbstractFriendSelDialog::pageUpdate() {
    if (!QOD || !QOD->menuDataLoadComplete()) return;
    if (viewManager)
        viewManager->loadingCoroutine(prepareComponent());
    else
        startTask(prepareComponent());
}

Task AbstractFriendSelDialog::prepareComponent() {
    shell::PrefabManager::destroyRows(scene(), friendPrefabs);
    ViewManagers::setActive(confirmDialog, false);
    ViewManagers::setActive(loadingGo, true);
    auto u = user();
    const bool tutorialOver = u && u->tutorialEnded();
    // The loads run one after another, the other users' ids before their data. Before the tutorial
    // ends nothing is loaded, and the rows below use whatever the friend box already holds.
    if (tutorialOver && saveManager) {
        Task friends = u->friendBox.friendDataLoad(u, *saveManager);
        co_await friends;
        Task ids = u->friendBox.otherIdLoad(u, *saveManager, false);
        co_await ids;
        Task others = u->friendBox.otherDataLoad(u, *saveManager);
        co_await others;
    }
    if (sortButtonText)
        sortButtonText->setText(Lstrings::en("並び替え: {0}", "Sort: {0}")
                                    .format(friendSortOf(u.get())->sortName().toString())
                                    .toString());
    // A redraw that began while this one loaded may have made rows meanwhile.
    shell::PrefabManager::destroyRows(scene(), friendPrefabs);
    // Nothing suspends from here to the end, so the rows, the height and the loading label are
    // updated in one go.
    if (u && prefabManager && itemListScalerGo) {
        const auto* order = friendSortOf(u.get());
        // The two groups are sorted separately, so friends stay above other users in any order.
        const auto friends = order->sortAndGetNewList(u->friendBox.friends());
        const auto others = order->sortAndGetNewList(u->friendBox.get5loadedOthers());
        auto add = [&](const std::shared_ptr<userdata::Friend>& f) {
            // The row's index is the list size before it is appended. With three friends and two
            // others, the first other user gets index 3, and the content becomes 5 * 180 = 900
            // high.
            FriendDetailPrefab& row = prefabManager->instantiate(
                this, *itemListScalerGo, f, friendDetailTextType(), friendRowPosition(friendPrefabs.size()));
            // The click handler outlives this task, so it keeps its own copy of the record
            // pointer.
            onFrameClick(row, [this, f] { onClickFriend(f); });
            friendPrefabs.emplace_back(&row);
        };
        for (const auto& f : friends) add(f);
        for (const auto& f : others) add(f);
    }
    setListHeight(itemListGo, friendPrefabs.size());
    ViewManagers::setActive(loadingGo, false);
    // A missing player also counts as tutorial not over. Rows may exist in that case, and
    // onClickComplete would then read confirmFriend, so it is bound to null first.
    if (friendPrefabs.empty() || !tutorialOver) {
        if (confirmFriend)
            confirmFriend->bindFriend(this, nullptr, FriendDetailPrefab::FriendDetailTextType::FRIEND_POINT);
        onClickComplete();
    }
}

// Stores the next order on the player, then redraws in full; the button's text and the row order
// both change only in that redraw.
void AbstractFriendSelDialog::sortChangeAction() {
    if (auto u = user()) u->history.friendSortType = friendSortOf(u.get())->nextType();
    pageUpdate();
}

// Uses the same text type as the list, so the dialog shows the record the way the tapped row did.
void AbstractFriendSelDialog::onClickFriend(std::shared_ptr<userdata::Friend> friendData) {
    ViewManagers::setActive(confirmDialog, true);
    if (confirmFriend) confirmFriend->bindFriend(this, std::move(friendData), friendDetailTextType());
}

// Only hides the dialog; the record stays bound to confirmFriend until the next bind.
void AbstractFriendSelDialog::onClickBack() {
    ViewManagers::setActive(confirmDialog, false);
}

// The base class's references go first, then those held here, including one for each current row.
// A new Ref field needs a line here too.
void AbstractFriendSelDialog::visitRefs(platform::RefVisitor& v) {
    VelmoraPage::visitRefs(v);
    v(confirmDialog);
    v(confirmFriend);
    for (auto& r : friendPrefabs) v(r);
    v(itemListGo);
    v(itemListScalerGo);
    v(loadingGo);
    v(sortButtonText);
}

// Positions derive from the panel's size, measured from its centre. A 900 by 700 panel puts the
// sort button at (340, 316), makes the list 860 by 550 and puts the close button at y = -310. The
// 150 taken off the height leaves room for the two buttons above and below the list.
void AbstractFriendSelDialog::build(platform::Scene& scene, GameObject& dialog, GameObject& panel,
                                    framework::QodSystem* qod) {
    const Vec2 size = panel.transform().size();
    auto sort = UiBuilder::button(scene, &panel, "SortButton", "", {size.x / 2 - 110, size.y / 2 - 34},
                                  {190, 44}, shell::ShellStyle::button, Color::white, 18);
    sort.object.addComponent<shell::ButtonAudioCreator>().QOD = qod;
    sort.button.onClick.addListener([this] { sortChangeAction(); });
    sortButtonText = &sort.label;
    const Vec2 listSize{size.x - 40, size.y - 150};
    FriendRowList list = friendRowList(scene, panel, "itemListGo", {0, 0}, listSize);
    itemListGo = &list.content;
    itemListScalerGo = &list.scaler;
    // Placed on the list's back rather than in its content, so it does not scroll or move with the
    // content's height. It stays hidden until prepareComponent shows it.
    GameObject& loading =
        shell::shellLabel(scene, &list.back, "loadingGo", Lstrings::en("読み込み中...", "Now Loading..."),
                          {0, 0}, {listSize.x - 40, 60}, 24, shell::ShellStyle::mutedText)
            .gameObject();
    loading.setActive(false);
    loadingGo = &loading;
    // Hides the whole dialog object and leaves the selected friend as it was.
    shell::shellButton(scene, &panel, "CloseButton", Lstrings::en("閉じる", "Close"), {0, -size.y / 2 + 40},
                       {180, 48}, qod)
        .button.onClick.addListener([this] { gameObject().setActive(false); });

    constexpr Vec2 confirmSize{820, 320};
    shell::DialogFrame confirm =
        shell::dialogFrame(scene, &dialog, "confirmDialog",
                           Lstrings::en("このユーザーと遊びますか？", "Play with this user?"), confirmSize);
    confirmDialog = &confirm.object;
    confirmFriend = &shownRow(scene, confirm.panel, {0, 10});
    // Both buttons share this height, -160 + 46 = -114, and sit 120 either side of the centre, 60
    // apart.
    const float y = -confirmSize.y / 2 + 46;
    shell::shellButton(scene, &confirm.panel, "CompleteButton", Lstrings::en("決定", "Choose"), {-120, y},
                       {180, 52}, qod)
        .button.onClick.addListener([this] { onClickComplete(); });
    shell::shellButton(scene, &confirm.panel, "BackButton", Lstrings::en("戻る", "Back"), {120, y}, {180, 52},
                       qod)
        .button.onClick.addListener([this] { onClickBack(); });
}

// Neither this nor build sets mainMenuPage; until it is set, completing a choice opens nothing.
FriendSelDialog& FriendSelDialog::install(platform::Scene& scene, GameObject& dialog, GameObject& panel,
                                          framework::QodSystem* qod) {
    auto& self = dialog.addComponent<FriendSelDialog>();
    self.build(scene, dialog, panel, qod);
    return self;
}

// The selection is written before the next screen opens, so that screen can read it. An empty list
// clears any earlier selection.
void FriendSelDialog::onClickComplete() {
    if (viewParam)
        viewParam->selectedFriend =
            friendPrefabs.empty() || !confirmFriend ? nullptr : confirmFriend->friend_;
    if (mainMenuPage) mainMenuPage->openFriendBattlePrepare();
}

void FriendSelDialog::visitRefs(platform::RefVisitor& v) {
    AbstractFriendSelDialog::visitRefs(v);
    v(mainMenuPage);
}

}  // namespace social
