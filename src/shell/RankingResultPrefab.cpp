/*
 * Shows one ranking as a scrolling top list with the player's own row beneath it. build lays out
 * the panel once, with the own row and both messages switched off. Each bindRankingData then
 * destroys the old rows, makes new ones through the page's prefab manager, fits the scroll content
 * to them and chooses between rows and messages. The number of rows in itemPrefabs drives the
 * layout: it gives each new row its slot and name, and the content its height.
 */
#include "shell/RankingResultPrefab.hpp"

#include <algorithm>
#include <string>

#include "framework/Lstring.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/PrefabManager.hpp"
#include "shell/RankingFriendDetailPrefab.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VelmoraPage.hpp"
#include "shell/ViewManager.hpp"
#include "userdata/Friend.hpp"
#include "userdata/RankingDataForUser.hpp"
#include "userdata/RankingTypeForUser.hpp"
#include "userdata/User.hpp"

namespace shell {

using framework::Lstrings;
using platform::Color;
using platform::GameObject;
using platform::UiBuilder;
using platform::Vec2;

namespace {
// The same scale as the factory's rows, so the player's own row matches those in the list.
constexpr float kRowScale = PrefabManager::kRankingFriendDetailScale;
constexpr Vec2 kPanelSize{900, 470};
// A scaled row is 760 * 0.7 = 532 wide, which leaves 24 free on each side of the 580.
constexpr Vec2 kListSize{580, 268};
// The list's back is 276 high around this y and so spans -96 to 180. The title starts above it at
// 189, the caption below it at -103, and the own row ends at -227.6, just inside the panel's edge
// at -235.
constexpr float kListY = 42;
constexpr float kOwnCaptionY = -118;
constexpr float kOwnRowY = -180;
// A row's height on screen, and the gap above the first.
constexpr float kRowHeight = RankingFriendDetailPrefab::kSize.y * kRowScale;
constexpr float kTopGap = 6;
}  // namespace

void RankingResultPrefab::bindRankingData(
    VelmoraPage* page, const userdata::RankingTypeForUser* rankingType,
    const std::vector<std::shared_ptr<userdata::RankingDataForUser>>& best10RankingData,
    const std::vector<std::shared_ptr<userdata::Friend>>& best10FriendData,
    std::shared_ptr<userdata::RankingDataForUser> meRankingData) {
    if (rankingTypeTitle && rankingType) rankingTypeTitle->setText(rankingType->lname().toString());
    // Must come before the loop, which takes each slot from the size of itemPrefabs; rows left
    // from an earlier bind would push the new ones down.
    PrefabManager::destroyRows(scene(), itemPrefabs);

    // Without a page or its factory no rows are made, and the list content shrinks to its margin.
    PrefabManager* factory = page ? page->prefabManager.get() : nullptr;
    if (factory && itemListScalerGo) {
        for (const auto& record : best10RankingData) {
            if (!record) continue;
            // Records and summaries are paired by user id, as nothing here requires the two lists
            // to have the same order or length. Null summaries are passed over.
            auto summary = std::find_if(best10FriendData.begin(), best10FriendData.end(), [&](const auto& f) {
                return f && f->identity.userId == record->userId;
            });
            // A record whose player has no summary gets no row.
            if (summary == best10FriendData.end()) continue;
            // Counts the rows made, not the records read, so skipped records leave no hole. If the
            // second of three records is skipped, the third takes slot 1, right under the first,
            // and still shows the place stored in its own record.
            const float i = static_cast<float>(itemPrefabs.size());
            RankingFriendDetailPrefab& row = factory->instantiateRankingFriendDetail(
                page, *itemListScalerGo, rankingType, *summary, record,
                {ITEM_LT.x, ITEM_LT.y - ITEM_INTERVAL * i, ITEM_LT.z});
            // Read before the row is added, hence the + 1: the first row is named RankingRow1.
            row.gameObject().setName("RankingRow" + std::to_string(itemPrefabs.size() + 1));
            itemPrefabs.emplace_back(&row);
        }
    }
    if (itemListGo) {
        platform::Transform& t = itemListGo->transform();
        // The scroll range follows the number of rows, while the width is kept.
        t.setSize({t.size().x, ITEM_INTERVAL * static_cast<float>(itemPrefabs.size()) + kListMargin});
    }
    // Goes by the records received, not by the rows made from them.
    ViewManagers::setActive(rankingGetFailureText, best10RankingData.empty());

    auto user = page ? page->user() : nullptr;
    // The own row needs both a record and a user. Otherwise the no-data message takes its place,
    // at the same height in the panel.
    if (meRankingData && user) {
        ViewManagers::setActive(dataNotExistsText, false);
        if (selfRankingFriendDetailPrefab)
            selfRankingFriendDetailPrefab->bindRankingData(
                page, rankingType, std::make_shared<userdata::Friend>(user->asFriendData()), meRankingData);
    } else {
        ViewManagers::setActive(dataNotExistsText, true);
        // Hides whatever an earlier bind showed; the row's own bindRankingData switches it on
        // again.
        if (selfRankingFriendDetailPrefab) selfRankingFriendDetailPrefab->gameObject().setActive(false);
    }
}

void RankingResultPrefab::visitRefs(platform::RefVisitor& v) {
    v(rankingTypeTitle);
    v(selfRankingFriendDetailPrefab);
    v(dataNotExistsText);
    v(rankingGetFailureText);
    v(itemListGo);
    v(itemListScalerGo);
    // The rows made at run time are listed too, along with the fixed parts of the panel.
    for (auto& row : itemPrefabs) v(row);
}

RankingResultPrefab& RankingResultPrefab::build(platform::Scene& scene, GameObject* parent) {
    GameObject& root = UiBuilder::node(scene, parent, "RankingResultPrefab", {0, -22}, kPanelSize);
    auto& panel = root.addComponent<RankingResultPrefab>();

    panel.rankingTypeTitle = &UiBuilder::label(scene, &root, "rankingTypeTitle", "",
                                               {0, kPanelSize.y / 2 - 24}, {480, 44}, 30, ShellStyle::bar);
    panel.rankingTypeTitle->bold = true;

    // The top list on its back, which frames the rows scrolled past its ends.
    GameObject& back = UiBuilder::panel(scene, &root, "ListBack", {0, kListY},
                                        {kListSize.x + 8, kListSize.y + 8}, Color::rgb8(214, 224, 240), 12)
                           .gameObject();
    platform::ScrollParts scroll = UiBuilder::scrollView(scene, &back, "ItemList", {0, 0}, kListSize);
    panel.itemListGo = &scroll.content;
    GameObject& scaler = UiBuilder::node(scene, &scroll.content, "itemListScalerGo", {0, 0}, {0, 0});
    // Hung from the content's top left corner, so the rows keep their distance from the top when a
    // bind changes the content's height. ITEM_LT is subtracted here and added again by each row,
    // so the first one lands at x 290, half the list's width, and y -53.6 whatever ITEM_LT holds.
    scaler.transform().anchorMin = scaler.transform().anchorMax = {0, 1};
    // So that the first row, at ITEM_LT, stands centred below the top edge.
    scaler.transform().anchoredPosition = {kListSize.x / 2 - ITEM_LT.x,
                                           -kTopGap - kRowHeight / 2 - ITEM_LT.y};
    panel.itemListScalerGo = &scaler;
    panel.rankingGetFailureText =
        &shellLabel(scene, &back, "rankingGetFailureText",
                    Lstrings::en("ランキングを取得できませんでした", "The ranking could not be loaded"),
                    {0, 0}, {kListSize.x - 40, 60}, 22, ShellStyle::mutedText)
             .gameObject();
    panel.rankingGetFailureText->setActive(false);

    shellLabel(scene, &root, "OwnRankCaption", Lstrings::en("あなたの順位", "Your Rank"), {0, kOwnCaptionY},
               {300, 30}, 20, ShellStyle::mutedText);
    // Built straight from the template code instead of copied by the factory, so its position and
    // scale have to be set here.
    RankingFriendDetailPrefab& own =
        RankingFriendDetailPrefab::buildTemplate(scene, &root, "selfRankingFriendDetailPrefab");
    own.transform().anchoredPosition = {0, kOwnRowY};
    own.transform().localScale = PrefabManager::flatScale(kRowScale);
    own.gameObject().setActive(false);
    panel.selfRankingFriendDetailPrefab = &own;
    panel.dataNotExistsText =
        &shellLabel(scene, &root, "dataNotExistsText",
                    Lstrings::en("あなたのランキングデータはまだありません", "You have no ranking data yet"),
                    {0, kOwnRowY}, {kListSize.x, 60}, 22, ShellStyle::mutedText)
             .gameObject();
    // Both messages start hidden, so a panel that has not been bound yet reports neither a failure
    // nor missing data.
    panel.dataNotExistsText->setActive(false);
    return panel;
}

}  // namespace shell
