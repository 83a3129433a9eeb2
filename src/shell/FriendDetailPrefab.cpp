/*
 * Builds a friend-list row as a template and fills a row with one user's data. buildTemplate lays
 * out a border, a card on it and four labels, and stores them in the component's refs; bindFriend
 * writes through those refs and passes over a label that is not set. The text type picks the last
 * line, and for friend points the history of the page's user decides between the earned and the
 * still-to-earn wording.
 */
#include "shell/FriendDetailPrefab.hpp"

#include <algorithm>

#include "framework/Lstring.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/VelmoraPage.hpp"
#include "userdata/Friend.hpp"
#include "userdata/User.hpp"

namespace shell {

using framework::Lstrings;
using platform::Color;
using platform::TextAnchor;
using platform::UiBuilder;
namespace T = framework::Tamvoks;

namespace {
// These only feed the text of the last line; no points are granted here.
constexpr int kFriendPoints = 20;
constexpr int kOtherUserPoints = 10;

void show(const platform::Ref<platform::Label>& label, const std::string& text) {
    if (label) label->setText(text);
}
}  // namespace

void FriendDetailPrefab::bindFriend(VelmoraPage* page, std::shared_ptr<userdata::Friend> friendData,
                                    FriendDetailTextType type) {
    // The member is replaced even by a null, so friend_ is then empty while the labels still show
    // the former user.
    friend_ = std::move(friendData);
    if (!friend_) return;
    const userdata::Friend& f = *friend_;

    // Scales green and blue: a friend gets plain white, anyone else {1, 0.9, 0.9}. It is assigned
    // in both cases, so a row bound again does not keep the tint of its former user.
    float x = f.isFriend ? 1.0f : 0.9f;
    if (frame)
        if (auto* image = frame->getComponent<platform::Image>()) image->color = {1, x, x, 1};
    show(friendName, T::format("{0}", f.identity.name));
    show(rank, Lstrings::en("ランク: {0}", "Rank: {0}").format(f.growth.rank).toString());
    show(comment, f.comment);

    if (type == FriendDetailTextType::LAST_LOGIN) {
        show(lastLogin, Lstrings::en("最終ログイン: {0}", "Last login: {0}")
                            .format(T::toDateFormatOf(f.lastLogin, "yyyy/MM/dd HH:mm"))
                            .toString());
        return;
    }
    // Without a page or a user nothing counts as earned, and the line shows the points to earn.
    std::shared_ptr<userdata::User> user = page ? page->user() : nullptr;
    bool earned = user && std::find(user->history.fpGetUserIds.begin(), user->history.fpGetUserIds.end(),
                                    f.identity.userId) != user->history.fpGetUserIds.end();
    if (earned)
        show(lastLogin, Lstrings::en("<color=#888>フレンドポイント獲得済み</color>",
                                     "<color=#888>Friend points earned</color>")
                            .toString());
    else
        show(lastLogin, Lstrings::en("<color=#FFA>獲得フレンドポイント: {0}</color>",
                                     "<color=#FFA>Earn friend points: {0}</color>")
                            .format(f.isFriend ? kFriendPoints : kOtherUserPoints)
                            .toString());
}

FriendDetailPrefab& FriendDetailPrefab::buildTemplate(platform::Scene& scene, platform::GameObject* parent) {
    platform::GameObject& row = UiBuilder::node(scene, parent, "FriendDetailPrefab", {0, 0}, kSize);
    row.transform().anchorMin = row.transform().anchorMax = {0, 1};
    // The frame is the row's border: the tint shows there, around a dark
    // card on which the coloured last line stays legible.
    platform::Image& border = UiBuilder::panel(scene, &row, "frame", {0, 0}, kSize, Color::white, 14);
    // Eight units smaller than the row each way, 752 by 96, which leaves a border 4 units wide on
    // every side.
    platform::Image& cardImage = UiBuilder::panel(scene, &border.gameObject(), "card", {0, 0},
                                                  {kSize.x - 8, kSize.y - 8}, Color::rgb8(34, 46, 72), 11);
    // The card and the labels stay out of hit tests, so they do not take touches from the border
    // image beneath them.
    cardImage.raycastTarget = false;
    platform::GameObject& card = cardImage.gameObject();

    const float left = -kSize.x / 2 + 24;
    // Takes the left edge x and turns it into the centre the label is placed by. The name starts
    // at left = -380 + 24 = -356 and is 460 wide, so its centre is -126 and its box ends at 104,
    // short of the rank's box, which starts at 136.
    auto text = [&](const char* name, float x, float y, float w, float size, Color color, TextAnchor align) {
        platform::Label& l =
            UiBuilder::label(scene, &card, name, "", {x + w / 2, y}, {w, size * 1.4f}, size, color, align);
        l.raycastTarget = false;
        l.horizontalOverflow = platform::HorizontalOverflow::Overflow;
        return &l;
    };
    FriendDetailPrefab& prefab = row.addComponent<FriendDetailPrefab>();
    // This must be the object that carries the border image, since bindFriend looks up the image
    // on it to tint the row.
    prefab.frame = &border.gameObject();
    prefab.friendName = text("friendName", left, 26, 460, 26, Color::white, TextAnchor::MiddleLeft);
    // Names and comments are shown as their players typed them, never as markup.
    prefab.friendName->richText = false;
    prefab.rank = text("rank", kSize.x / 2 - 24 - 220, 26, 220, 22, Color::rgb8(255, 214, 120),
                       TextAnchor::MiddleRight);
    prefab.comment = text("comment", left, -4, 700, 20, Color::rgb8(200, 208, 224), TextAnchor::MiddleLeft);
    prefab.comment->richText = false;
    prefab.lastLogin =
        text("lastLogin", left, -32, 700, 19, Color::rgb8(170, 180, 200), TextAnchor::MiddleLeft);
    return prefab;
}

}  // namespace shell
