#pragma once
// A quiz stage: a fixed number of questions of one type and a time border.
// The built-in table of 100 stages is built on first use and never changed.

#include <memory>
#include <string>
#include <vector>

#include "catalogue/AppStage.hpp"
#include "framework/Lstring.hpp"
#include "modes/ClQuiz.hpp"

namespace modes {

class ClStage : public catalogue::AppStage {
public:
    ClStage(std::string stageId, framework::Lstring stageName, framework::Lstring ketaText,
            const ClQtype* clQtype, int qnum, int clearBorderTime);

    // The digit description of the header, "1桁+1桁".
    framework::Lstring ketaText;
    const ClQtype* clQtype;
    int qnum;

    // A new question of the stage's type, numbered qaNoFrom1, not answered.
    std::shared_ptr<ClQa> genQa(int qaNoFrom1, const RandomRange& random) const;

    // "01 (1桁+1桁) 30問": name and description both taken in the current locale.
    framework::Lstring textForStageHeader() const override;
    std::string targetText() const override;
    std::string bestRecordText(float bestTime) const override;
    // A quiz stage has no line in the stage files.
    std::string toEscapedLineString() const override { return ""; }

    // The table's stages, in declaration order (01 … 60, 101 … 140).
    static const std::vector<std::shared_ptr<ClStage>>& declared();
    // The table's stage of that number ("01", "140"), or null.
    static std::shared_ptr<ClStage> numbered(const std::string& number);

    static std::shared_ptr<ClStage> STAGE_01() { return numbered("01"); }
    static std::shared_ptr<ClStage> STAGE_18() { return numbered("18"); }
    static std::shared_ptr<ClStage> STAGE_140() { return numbered("140"); }
};

}  // namespace modes
