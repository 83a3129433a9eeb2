/*
 * Lays out and fills the pieces of a friend list. Row positions, content height and the offset of
 * the rows' parent all derive from the same two constants, kFriendItemLt and kFriendItemInterval,
 * so they must change together. A screen builds the list with friendRowList, places rows under the
 * returned scaler at friendRowPosition, then passes the row count to setListHeight.
 */
#include "social/FriendRows.hpp"

#include "framework/QodSystem.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/ShellWidgets.hpp"
#include "userdata/FriendSortType.hpp"
#include "userdata/User.hpp"

namespace social {

namespace {
// Gap between the top edge of the content and the first row's frame.
constexpr float kTopMargin = 16;
}  // namespace

// y falls by one interval per index: row 0 is at -10, row 1 at -190, row 3 at -550.
platform::Vec3 friendRowPosition(size_t i) {
    return {kFriendItemLt.x, kFriendItemLt.y - kFriendItemInterval * static_cast<float>(i), kFriendItemLt.z};
}

// Three rows give a height of 540, and no rows give 0. An unset list is ignored.
void setListHeight(const platform::Ref<platform::GameObject>& list, size_t rows) {
    if (!list) return;
    platform::Transform& t = list->transform();
    t.setSize({t.size().x, kFriendItemInterval * static_cast<float>(rows)});
}

FriendRowList friendRowList(platform::Scene& scene, platform::GameObject& parent, const std::string& name,
                            platform::Vec2 centre, platform::Vec2 size) {
    platform::GameObject& back =
        platform::UiBuilder::panel(scene, &parent, name + "Back", centre, {size.x + 8, size.y + 8},
                                   platform::Color::rgb8(214, 224, 240), 12)
            .gameObject();
    platform::ScrollParts scroll = platform::UiBuilder::scrollView(scene, &back, name, {0, 0}, size);
    platform::GameObject& scaler =
        platform::UiBuilder::node(scene, &scroll.content, name + "Scaler", {0, 0}, {0, 0});
    // Anchored to the content's top left corner, so rows keep their distance from the top when
    // setListHeight changes the height. The offset subtracts kFriendItemLt, which
    // friendRowPosition adds back: row 0 ends at x = size.x / 2, with its centre half a row height
    // plus 16 below the top.
    scaler.transform().anchorMin = scaler.transform().anchorMax = {0, 1};
    // The first row a little below the top edge.
    scaler.transform().anchoredPosition = {
        size.x / 2 - kFriendItemLt.x, -kTopMargin - shell::FriendDetailPrefab::kSize.y / 2 - kFriendItemLt.y};
    return {scroll.content, scaler, back};
}

// An existing button on the frame is reused, and the action is added to its listeners, so call
// this once per row. A row without a frame gets no action.
void onFrameClick(shell::FriendDetailPrefab& row, std::function<void()> action) {
    platform::GameObject* frame = row.frame.get();
    if (!frame) return;
    auto* button = frame->getComponent<platform::Button>();
    if (!button) button = &frame->addComponent<platform::Button>();
    button->onClick.addListener(std::move(action));
}

shell::FriendDetailPrefab& shownRow(platform::Scene& scene, platform::GameObject& panel, platform::Vec2 at) {
    shell::FriendDetailPrefab& row = shell::FriendDetailPrefab::buildTemplate(scene, &panel);
    row.transform().anchorMin = row.transform().anchorMax = {0.5f, 0.5f};
    row.transform().anchoredPosition = at;
    // The frame's image stops being a raycast target, so it does not catch taps meant for the
    // dialog.
    if (row.frame)
        if (auto* image = row.frame->getComponent<platform::Image>()) image->raycastTarget = false;
    return row;
}

shell::ConfirmDialogPrefab& completionDialog(platform::Scene& scene, platform::GameObject& parent,
                                             std::string name, const framework::Lstring& title,
                                             const framework::Lstring& message, framework::QodSystem* qod) {
    constexpr platform::Vec2 size{600, 260};
    shell::DialogFrame f = shell::dialogFrame(scene, &parent, std::move(name), title, size);
    auto& confirm = f.object.addComponent<shell::ConfirmDialogPrefab>();
    shell::shellLabel(scene, &f.panel, "Message", message, {0, 16}, {size.x - 60, 80}, 24);
    // The listener holds a Ref and tests it before closing, rather than relying on a bare
    // reference to the component.
    shell::shellButton(scene, &f.panel, "OkButton", framework::Lstrings::en("OK", "OK"),
                       {0, -size.y / 2 + 46}, {180, 52}, qod)
        .button.onClick.addListener([c = platform::Ref<shell::ConfirmDialogPrefab>(&confirm)] {
            if (c) c->close();
        });
    return confirm;
}

// The result is never null, so callers use it unchecked, even without a player.
const userdata::FriendSortType* friendSortOf(const userdata::User* u) {
    return u && u->history.friendSortType ? u->history.friendSortType : &userdata::FriendSortType::DATE;
}

}  // namespace social
