/*
 * Answers questions about one stage: its frame for a record, its place in the category, whether a
 * player may open it or has cleared it, and its points. Clears are matched by stageId against the
 * player's record, while the place in the category is matched by object identity. Points come from
 * the player's record or from the edition's rule, and both are handed a shared pointer to this
 * stage, so a stage should be owned by a shared_ptr. The chain methods link stages into a grid
 * five wide.
 */
#include "catalogue/AppStage.hpp"

#include <algorithm>

#include "catalogue/AppSettings.hpp"
#include "catalogue/AppStageCategory.hpp"
#include "catalogue/PlayerRecord.hpp"
#include "framework/SpriteLib.hpp"
#include "framework/TamvoksNumbers.hpp"

namespace catalogue {

AppStage::AppStage(std::string stageId, framework::Lstring stageName, int clearBorderTime)
    : stageId(std::move(stageId)), stageName(std::move(stageName)), clearBorderTime(clearBorderTime) {}

AppStage::Frame AppStage::frameByTime(float bestTry) const {
    const double b = clearBorderTime;
    const double t = bestTry;
    // The limits rise from test to test, so the first match is the best frame. With a
    // clearBorderTime of 120, up to 30 is rainbow, 40 gold, 60 silver, 80 bronze, and anything
    // slower normal. Division in double keeps the fractions.
    if (t <= b * 0.25) return &framework::SpriteLib::frameRainbow;
    if (t <= b / 3) return &framework::SpriteLib::frameGold;
    if (t <= b * 0.5) return &framework::SpriteLib::frameSilver;
    if (t <= b / 1.5) return &framework::SpriteLib::frameBronze;
    return &framework::SpriteLib::frameNormal;
}

std::shared_ptr<platform::Sprite> AppStage::timeToFrameSprite(float bestTry,
                                                              const framework::SpriteLib& spriteLib) const {
    // frameByTime names a member of SpriteLib, not a sprite; it is resolved here against the
    // library passed in.
    return spriteLib.*frameByTime(bestTry);
}

int AppStage::indexInCategory() const {
    auto owner = category.lock();
    // An expired owner or one without a list gives -1 and leaves the cached place as it was.
    if (!owner || !owner->stages) return -1;
    const auto& list = *owner->stages;
    // The cached place is taken only while it still holds this stage, so a
    // list that was edited since is searched again.
    if (_indexInCategory >= 0 && static_cast<size_t>(_indexInCategory) < list.size() &&
        list[_indexInCategory].get() == this)
        return _indexInCategory;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return _indexInCategory = static_cast<int>(i);
    // The stale cached place may stay, as it is checked against the list before each use.
    return -1;
}

std::string AppStage::stageNameShort() const {
    return stageName.loc().value_or("");
}

std::string AppStage::stageNameLong() const {
    return textForStageHeader().loc().value_or("");
}

bool AppStage::availableBy(const PlayerRecord& user) const {
    if (availableFrom.empty()) return true;
    // One cleared unlocker is enough. Null entries never count, so a list of nothing but nulls
    // keeps the stage closed.
    return std::any_of(availableFrom.begin(), availableFrom.end(),
                       [&](const auto& s) { return s && s->clearedBy(user); });
}

bool AppStage::clearedBy(const PlayerRecord& user) const {
    const auto& ids = user.clearedStageIds();
    return std::find(ids.begin(), ids.end(), stageId) != ids.end();
}

int AppStage::pointOf(const PlayerRecord& user) const {
    // The user record scores shared stages; a stage outside one has no points.
    auto self = std::const_pointer_cast<AppStage>(weak_from_this().lock());
    return framework::Tamvoks::toInt(static_cast<double>(user.pointOf(self)));
}

int AppStage::bestPoint() const {
    auto self = std::const_pointer_cast<AppStage>(weak_from_this().lock());
    // In a const method weak_from_this points to a const stage, hence the cast. A stage outside a
    // shared_ptr passes null to the rule.
    return AppSettings::pointCalculation(self, AppSettings::maxRecord);
}

std::shared_ptr<AppStage> AppStage::horizontalChainUnit(const std::shared_ptr<AppStage>& right) {
    rightStage = right;
    // The link back is empty when this stage is not held by a shared_ptr. A null right clears only
    // this side; the former neighbour still points here.
    if (right) right->leftStage = weak_from_this();
    return right;
}

std::shared_ptr<AppStage> AppStage::verticalChainUnit(const std::shared_ptr<AppStage>& down) {
    downStage = down;
    if (down) down->upStage = weak_from_this();
    return down;
}

void AppStage::horizontalChain(const std::vector<std::shared_ptr<AppStage>>& stages) {
    constexpr size_t kRow = 5;
    // Writing i + 1 < size keeps an empty list from underflowing. With seven stages the links are
    // 0-1, 1-2, 2-3, 3-4 and 5-6; 4-5 is skipped because it crosses a row end.
    for (size_t i = 0; i + 1 < stages.size(); ++i)
        if ((i + 1) % kRow != 0 && stages[i]) stages[i]->horizontalChainUnit(stages[i + 1]);
}

void AppStage::verticalChain(const std::vector<std::shared_ptr<AppStage>>& stages) {
    // A constant of its own, which does not follow AppSettings::stageColumns. With twelve stages,
    // column 0 links 0 to 5 to 10, and column 2 only 2 to 7.
    constexpr size_t kColumns = 5;
    for (size_t c = 0; c < std::min(kColumns, stages.size()); ++c)
        for (size_t i = c; i + kColumns < stages.size(); i += kColumns)
            if (stages[i]) stages[i]->verticalChainUnit(stages[i + kColumns]);
}

}  // namespace catalogue
