#pragma once
// Pieces the friend screens share: a click on a friend row's frame, a friend
// row shown inside a dialog, and a dialog that confirms a done step.

#include <cstddef>
#include <functional>
#include <string>

#include "framework/Lstring.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "shell/ConfirmDialogPrefab.hpp"
#include "shell/FriendDetailPrefab.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class Scene;
}
namespace userdata {
class FriendSortType;
class User;
}  // namespace userdata

namespace social {

// Where friend rows stand in a list: the first at ITEM_LT, one every ITEM_INTERVAL down.
inline constexpr platform::Vec3 kFriendItemLt{220, -10, 0};
inline constexpr float kFriendItemInterval = 180;
platform::Vec3 friendRowPosition(size_t i);
// The player's friend order; by date when none is set or there is no player.
const userdata::FriendSortType* friendSortOf(const userdata::User* u);
// Sets the list content's height to rows intervals, keeping its width.
void setListHeight(const platform::Ref<platform::GameObject>& list, size_t rows);

// A scroll list of friend rows on its back: its content (whose height the
// screen sets) and the rows' parent, placed so that a row at the first
// position stands at the top, centred.
struct FriendRowList {
    platform::GameObject& content;
    platform::GameObject& scaler;
    platform::GameObject& back;
};
FriendRowList friendRowList(platform::Scene& scene, platform::GameObject& parent, const std::string& name,
                            platform::Vec2 centre, platform::Vec2 size);

// Makes the row's frame a button that calls action.
void onFrameClick(shell::FriendDetailPrefab& row, std::function<void()> action);
// A friend row under the dialog panel, centred at `at`, shown and not tapped.
shell::FriendDetailPrefab& shownRow(platform::Scene& scene, platform::GameObject& panel, platform::Vec2 at);
// A dialog with a title, a message and an OK button that closes it; hidden.
shell::ConfirmDialogPrefab& completionDialog(platform::Scene& scene, platform::GameObject& parent,
                                             std::string name, const framework::Lstring& title,
                                             const framework::Lstring& message, framework::QodSystem* qod);

}  // namespace social
