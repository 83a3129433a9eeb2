#pragma once
// A stage of a word category: its id over the whole catalogue, its names, its
// place in the category and the stages that unlock it.

#include <memory>
#include <string>
#include <vector>

#include "catalogue/LineStringables.hpp"
#include "framework/Lstring.hpp"
#include "platform/engine/Task.hpp"
#include "platform/engine/Texture.hpp"

namespace framework {
class QodSystem;
class SpriteLib;
}  // namespace framework

namespace catalogue {

class AppStageCategory;
class PlayerRecord;

class AppStage : public std::enable_shared_from_this<AppStage>, public LineStringable {
public:
    using Frame = std::shared_ptr<platform::Sprite> framework::SpriteLib::*;

    // A bare stage, known by its id only.
    AppStage() = default;
    AppStage(std::string stageId, framework::Lstring stageName, int clearBorderTime);
    ~AppStage() override = default;

    // Unique over the catalogue; clears and resume records are kept under it.
    std::string stageId;
    framework::Lstring stageName;
    std::string categoryKey;
    std::string memberKey;
    // The reference time for the frame of a best record.
    int clearBorderTime = 0;
    // The stages that unlock this one; empty: always open.
    std::vector<std::shared_ptr<AppStage>> availableFrom;
    // Neighbours in a grid of stage icons. Weak, as each link has a way back.
    std::weak_ptr<AppStage> downStage, leftStage, rightStage, upStage;
    // The owner; weak, as the owner holds its stages.
    std::weak_ptr<AppStageCategory> category;

    // The long title.
    virtual framework::Lstring textForStageHeader() const { return stageName; }
    virtual std::string targetText() const { return ""; }
    virtual std::string bestRecordText(float) const { return ""; }
    virtual std::shared_ptr<platform::Sprite> timeToFrameSprite(float bestTry,
                                                                const framework::SpriteLib& spriteLib) const;
    // The stage's line of its category's stage file; a bare stage writes its id.
    std::string toEscapedLineString() const override { return stageId; }

    // The frame of timeToFrameSprite's base rule: by the best try against clearBorderTime.
    Frame frameByTime(float bestTry) const;

    // The position of this very object in its category's stages, -1 when it is
    // not there (asked again next time then).
    int indexInCategory() const;
    std::string stageNameShort() const;
    std::string stageNameLong() const;
    // Open when nothing unlocks it or any stage that unlocks it is cleared.
    bool availableBy(const PlayerRecord& user) const;
    // True when the user has cleared this stage.
    bool clearedBy(const PlayerRecord& user) const;
    // The user's points for this stage under the edition's rule.
    int pointOf(const PlayerRecord& user) const;
    // The most this stage can give.
    int bestPoint() const;
    float bestTime(const PlayerRecord&) const { return 1.0f; }

    // Links this stage and the one to its right; returns right.
    std::shared_ptr<AppStage> horizontalChainUnit(const std::shared_ptr<AppStage>& right);
    // Links this stage and the one below it; returns down.
    std::shared_ptr<AppStage> verticalChainUnit(const std::shared_ptr<AppStage>& down);
    // Rows of five, each stage linked to the next of its row.
    static void horizontalChain(const std::vector<std::shared_ptr<AppStage>>& stages);
    // For each of the first five positions, the stages of that column linked downwards.
    static void verticalChain(const std::vector<std::shared_ptr<AppStage>>& stages);

private:
    mutable int _indexInCategory = -1;
};

}  // namespace catalogue
