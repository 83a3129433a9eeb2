/*
 * Builds a ranking row and fills it from a player's summary and ranking record, either of which
 * may be missing. buildTemplate creates the widgets and wires the tap, and a copy replaces the
 * inherited listener with its own when it awakes. bindRankingData keeps the page and the player as
 * well as filling the labels, because a later tap passes both to the view manager to open the
 * profile popup.
 */
#include "shell/RankingFriendDetailPrefab.hpp"

#include "framework/Lstring.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VelmoraPage.hpp"
#include "shell/ViewManager.hpp"
#include "userdata/AppAvatar.hpp"
#include "userdata/Friend.hpp"
#include "userdata/RankingDataForUser.hpp"
#include "userdata/RankingTypeForUser.hpp"

namespace shell {

using framework::Lstrings;
using platform::Color;
using platform::TextAnchor;
using platform::UiBuilder;
namespace T = framework::Tamvoks;

namespace {
// A row may lack some of its labels; the text for an unset one is dropped.
void show(const platform::Ref<platform::Label>& label, const std::string& text) {
    if (label) label->setText(text);
}
}  // namespace

void RankingFriendDetailPrefab::bindRankingData(VelmoraPage* p,
                                                const userdata::RankingTypeForUser* rankingType,
                                                std::shared_ptr<userdata::Friend> friendData,
                                                std::shared_ptr<userdata::RankingDataForUser> rankingData) {
    // Page and player are stored before anything is drawn. Under the factory's guarded bind, a row
    // whose data fails halfway can then still open the profile.
    page = p;
    friend_ = std::move(friendData);
    // Needed by the player's own row in the ranking panel, which is kept switched off while there
    // is no record for it.
    gameObject().setActive(true);
    if (rankingData) {
        const int place = rankingData->rankingResult;
        // Place 3 reads "3位" in Japanese. The English pattern is put together on each bind, since
        // the text after the number depends on the place.
        show(rankingNum, Lstrings::en("{0}位", "{0}" + T::toOrdinalString(place)).format(place).toString());
        // A ranking type without this function leaves the record label with the text it had.
        if (rankingType && rankingType->showDataString)
            show(rankingDataText, rankingType->showDataString(*rankingData).toString());
    }
    if (friend_) {
        // The name goes in as an argument and not as the pattern, so braces in a player's name are
        // not taken for placeholders.
        show(friendName, T::format("{0}", friend_->identity.name));
        show(comment, friend_->comment);
        if (avatar) avatar->sprite = friend_->avatar()->imageSprite(p ? p->QOD.get() : nullptr);
    }
}

void RankingFriendDetailPrefab::onClick() {
    VelmoraPage* p = page.get();
    if (!friend_ || !p || !p->viewManager) return;
    p->viewManager->openProfileDialog(p, *friend_);
}

void RankingFriendDetailPrefab::hook() {
    platform::Button* b = rowButton.get();
    if (!b) return;
    // The listener number is copied along with the row, so it finds the inherited listener on the
    // copy's button; 0 means there is none. Removing before adding also keeps repeated calls at
    // one listener, so a tap opens the popup once.
    if (listener_) b->onClick.removeListener(listener_);
    listener_ = b->onClick.addListener([self = platform::Ref<RankingFriendDetailPrefab>(this)] {
        if (self) self->onClick();
    });
}

void RankingFriendDetailPrefab::onDestroy() {
    // The button may already be gone when the row is destroyed, so it is checked before the
    // listener is taken off.
    if (platform::Button* b = rowButton.get(); b && listener_) b->onClick.removeListener(listener_);
    listener_ = 0;
}

void RankingFriendDetailPrefab::visitRefs(platform::RefVisitor& v) {
    v(page);
    v(rankingNum);
    v(friendName);
    v(rankingDataText);
    v(comment);
    v(avatar);
    v(rowButton);
}

RankingFriendDetailPrefab& RankingFriendDetailPrefab::buildTemplate(platform::Scene& scene,
                                                                    platform::GameObject* parent,
                                                                    const char* name) {
    platform::Image& face =
        UiBuilder::panel(scene, parent, name, {0, 0}, kSize, Color::rgb8(246, 248, 252), 14);
    face.outlineWidth = 3;
    face.outlineColor = Color::rgb8(180, 192, 212);
    platform::GameObject& root = face.gameObject();
    platform::Button& button = root.addComponent<platform::Button>();
    auto& row = root.addComponent<RankingFriendDetailPrefab>();
    row.rowButton = &button;
    // Called by hand because rowButton was still unset while addComponent ran: a hook() from awake
    // at that point would have returned without adding a listener.
    row.hook();

    const float left = -kSize.x / 2;
    // x is the label's left edge, while the builder is given the centre. The place label, with x =
    // -380 + 16 = -364 and width 130, is centred at -299 and ends at -234.
    auto text = [&](const char* labelName, float x, float y, float w, float size, Color color,
                    TextAnchor align) -> platform::Label& {
        platform::Label& l = UiBuilder::label(scene, &root, labelName, "", {x + w / 2, y}, {w, size * 1.4f},
                                              size, color, align);
        // Labels let taps through, so that they reach the button on the row itself; the avatar
        // picture does the same.
        l.raycastTarget = false;
        return l;
    };
    row.rankingNum = &text("rankingNum", left + 16, 0, 130, 42, ShellStyle::bar, TextAnchor::MiddleCenter);
    row.rankingNum->bold = true;
    platform::Image& picture =
        UiBuilder::panel(scene, &root, "avatar", {left + 220, 0}, {112, 112}, Color::white, 10);
    picture.raycastTarget = false;
    picture.preserveAspect = true;
    row.avatar = &picture;
    // Names and comments are shown as their players typed them, never as markup.
    platform::Label& playerName =
        text("friendName", left + 296, 28, 410, 34, ShellStyle::text, TextAnchor::MiddleLeft);
    playerName.richText = false;
    platform::markAsData(playerName);
    row.friendName = &playerName;
    platform::Label& said =
        text("comment", left + 296, -28, 410, 26, ShellStyle::mutedText, TextAnchor::MiddleLeft);
    said.richText = false;
    platform::markAsData(said);
    row.comment = &said;
    // Right-aligned against an edge 24 inside the row: the label runs from 196 to 356, and the row
    // ends at 380.
    row.rankingDataText = &text("rankingDataText", kSize.x / 2 - 24 - 160, 0, 160, 36,
                                Color::rgb8(200, 90, 40), TextAnchor::MiddleRight);
    return row;
}

}  // namespace shell
