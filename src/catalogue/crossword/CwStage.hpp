#pragma once
// A crossword stage: one grid of kana cells read from its stage line,
// "memberKey,x:y:state:letter*x:y:state:letter*...".

#include <memory>
#include <string>

#include "catalogue/AppStage.hpp"
#include "catalogue/crossword/CwStagePointType.hpp"
#include "catalogue/crossword/CwWordFrame.hpp"

namespace catalogue {

class CwField;

class CwStage : public AppStage {
public:
    // Reads the line. A line without "," or with a cell outside the grid
    // throws; a cell piece of fewer than four parts is skipped.
    CwStage(const std::shared_ptr<AppStageCategory>& category, const std::string& line);

    // The cells text of the stage line, exactly as read.
    std::string cwFieldLineString;
    // The number of words.
    int crossWordGroupCount = 0;

    // The cached cell list (that of the latest play), made when there is none.
    CwGrid wordFrames();
    // A new cell list from the line, which also becomes the cached one.
    CwGrid createWordFrames();
    // The grid of the cached cells as first asked for, without page or saved cells.
    std::shared_ptr<CwField> emptyCwField();
    // The bonus by the stage's place in its category.
    const CwStagePointType* stagePointType() const;

    // The edition's point rule: nothing for a stage of a category that is
    // not official and has fewer than 5 downloads; else the cells not opened
    // in the latest play plus the bonus. The best record is not used.
    static int pointCalculation(const std::shared_ptr<AppStage>& stage, float bestRecord);

    framework::Lstring textForStageHeader() const override;
    std::string targetText() const override;
    std::string bestRecordText(float) const override { return ""; }
    std::shared_ptr<platform::Sprite> timeToFrameSprite(float bestTry,
                                                        const framework::SpriteLib& spriteLib) const override;
    // The escaped memberKey, "," and the cells text as read.
    std::string toEscapedLineString() const override;

private:
    CwGrid _wordFrames;
    std::shared_ptr<CwField> _emptyCwField;
};

}  // namespace catalogue
