/*
 * Turns a stage line into cells and derives the word count, points and texts from it. The
 * constructor builds the cells once to count the words, which also fills the cache. Each later
 * build replaces the cached list, and the points are counted on whichever list is cached at that
 * time.
 */
#include "catalogue/crossword/CwStage.hpp"

#include "catalogue/AppStageCategory.hpp"
#include "catalogue/LineStringables.hpp"
#include "catalogue/crossword/CwExtentions.hpp"
#include "catalogue/crossword/CwField.hpp"
#include "framework/Exceptions.hpp"
#include "framework/Lstring.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "framework/TamvoksText.hpp"

namespace catalogue {

namespace T = framework::Tamvoks;

CwStage::CwStage(const std::shared_ptr<AppStageCategory>& owner, const std::string& line)
    : AppStage("", framework::Lstring(), 1000000000) {
    if (!owner) throw framework::ArgumentNullException("category");
    category = owner;
    categoryKey = owner->categoryKey;
    // Only the first two pieces are used; text after a second comma is dropped.
    const auto pieces = T::split(line, ",");
    if (pieces.size() < 2) throw framework::IndexOutOfRangeException();
    memberKey = pieces[0];
    cwFieldLineString = pieces[1];
    stageId = T::format("{0}.{1}", categoryKey, memberKey);
    stageName = framework::Lstrings::en(memberKey, memberKey);
    // Has to follow the assignment of cwFieldLineString, from which the cells are built.
    crossWordGroupCount = CwExtentions::wordFrameGroupNum(*createWordFrames());
}

CwGrid CwStage::wordFrames() {
    if (!_wordFrames) createWordFrames();
    return _wordFrames;
}

CwGrid CwStage::createWordFrames() {
    auto cells = std::make_shared<CwWordFrameList>();
    for (const auto& piece : T::split(cwFieldLineString, "*")) {
        const auto parts = T::trim(T::split(T::trim(piece), ":"));
        // Also passes over the empty piece that a trailing "*" leaves.
        if (parts.size() < 4) continue;
        const int x = T::toInt(parts[0]);
        const int y = T::toInt(parts[1]);
        // Every state text other than that of WORD_FIX takes the second form, with an empty string
        // beside the answer. Cells opened by movie get that state from the saved cells in CwField,
        // not from the line.
        if (parts[2] == CwWordFrameState::WORD_FIX.initialStr)
            CwWordFrame::make(parts[3], cells, x, y);
        else
            CwWordFrame::make(parts[3], "", cells, x, y);
    }
    // Set only after the whole line is read, so an exception on the way leaves the earlier list
    // cached.
    _wordFrames = cells;
    return cells;
}

// The field keeps the list that was cached at the first call; a later createWordFrames does not
// reach it. When first asked for after a play, it shows that play's cells, typed letters included.
std::shared_ptr<CwField> CwStage::emptyCwField() {
    if (!_emptyCwField)
        _emptyCwField = std::make_shared<CwField>(nullptr, category.lock(), wordFrames(),
                                                  std::vector<CwWordFrameForSave>{});
    return _emptyCwField;
}

// The rarest place wins: index 99 fits the 100, 50, 10 and 5 rules alike and gets the 200 points
// of TYPE_100.
const CwStagePointType* CwStage::stagePointType() const {
    return CwStagePointType::ofIndex(indexInCategory());
}

int CwStage::pointCalculation(const std::shared_ptr<AppStage>& stage, float) {
    auto* cw = dynamic_cast<CwStage*>(stage.get());
    if (!cw) return 0;
    auto owner = cw->category.lock();
    // A stage whose category is gone cannot be told official or downloaded.
    if (!owner) return 0;
    // An official category skips the download test. Otherwise 4 downloads give 0 points, while
    // with 5 a stage at index 9 with 7 unopened cells gives 7 + 100 = 107.
    if (!owner->isOfficial() && owner->downloadCount < 5) return 0;
    return CwExtentions::notOpenNum(*cw->wordFrames()) + cw->stagePointType()->bonusPoint;
}

framework::Lstring CwStage::textForStageHeader() const {
    auto owner = category.lock();
    // With the category gone the header still shows the stage, as "[] : ステージ 3".
    const std::string genre = owner ? owner->categoryGenreStr : "";
    const std::string name = owner ? owner->categoryNameJpn : "";
    return framework::Lstrings::en("[{0}] {1}: ステージ {2}", "[{0}] {1}: Stage {2}")
        .format(genre, name, memberKey);
}

std::string CwStage::targetText() const {
    return framework::Lstrings::en("全{0}単語を当てよう！", "Let's answer {0} words")
        .format(crossWordGroupCount)
        .loc()
        .value_or("");
}

std::shared_ptr<platform::Sprite> CwStage::timeToFrameSprite(float,
                                                             const framework::SpriteLib& spriteLib) const {
    return stagePointType()->crearedSpriteFunc(spriteLib);
}

// The cells text goes out unescaped because its ":" and "*" are the separators createWordFrames
// splits on. Letters typed in a play are not part of it.
std::string CwStage::toEscapedLineString() const {
    return LineStringables::escape(memberKey) + "," + cwFieldLineString;
}

}  // namespace catalogue
