/*
 * Makes the searchable word texts and the bonus total on demand and keeps them. The word texts are
 * checked against copies of their source lists on each call, so assigning to the public lists is
 * enough to refresh them.
 */
#include "catalogue/crossword/CwStageCategory.hpp"

#include "catalogue/crossword/CwStage.hpp"
#include "framework/StringUtility.hpp"
#include "framework/TamvoksText.hpp"

namespace catalogue {

namespace T = framework::Tamvoks;

const std::string& CwStageCategory::wordsHiragana() const {
    // The flag forces the first build, when empty words would equal the empty copy.
    if (!wordsHiraganaMade_ || wordsHiraganaOf_ != words) {
        _wordsHiragana = framework::StringUtility::convertKanaAndRepete(";" + words + ";");
        wordsHiraganaOf_ = words;
        wordsHiraganaMade_ = true;
    }
    return _wordsHiragana;
}

const std::string& CwStageCategory::allWordsHiragana() const {
    if (!allWordsHiraganaMade_ || allWordsOf_ != words || allAddWordsOf_ != addWords) {
        _allWordsHiragana =
            framework::StringUtility::convertKanaAndRepete(";" + words + ";" + addWords + ";");
        allWordsOf_ = words;
        allAddWordsOf_ = addWords;
        allWordsHiraganaMade_ = true;
    }
    return _allWordsHiragana;
}

// 0 doubles as "not summed yet", so a total of 0 is summed again on each call, while any other
// stays even if stages are added. Stages at indexes 0 to 9 give 50 + 100 = 150.
int CwStageCategory::allPoints() {
    if (_allPoints != 0) return _allPoints;
    int sum = 0;
    if (stages)
        for (const auto& s : *stages)
            if (auto* cw = dynamic_cast<CwStage*>(s.get())) sum += cw->stagePointType()->bonusPoint;
    return _allPoints = sum;
}

}  // namespace catalogue
