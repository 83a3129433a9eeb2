/*
 * Reads and writes a category as one comma-separated line, builds its server paths, and sums up a
 * player's progress over its stages. Counts and points are worked out afresh from the stage list
 * at each call, so nothing needs refreshing after a clear or a stage load. A null stage list
 * counts as empty, and null entries are skipped. The genre lookup and AppStages::toStage search
 * the static catalogue lists, which must be loaded first to find anything.
 */
#include "catalogue/AppStageCategory.hpp"

#include <algorithm>
#include <limits>

#include "catalogue/AppSettings.hpp"
#include "catalogue/LineStringables.hpp"
#include "catalogue/PlayerRecord.hpp"
#include "catalogue/TamvoksStages.hpp"
#include "framework/Exceptions.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "framework/TamvoksText.hpp"

namespace catalogue {

namespace T = framework::Tamvoks;

AppStageCategory::AppStageCategory() = default;

AppStageCategory::AppStageCategory(std::string categoryKey, std::string categoryNameJpn,
                                   std::string categoryGenreStr, int categoryVersion,
                                   std::string creatorUserId,
                                   const AppStageCategoryPublishState* publishState)
    : categoryKey(std::move(categoryKey)),
      categoryNameJpn(std::move(categoryNameJpn)),
      categoryGenreStr(std::move(categoryGenreStr)),
      categoryVersion(categoryVersion),
      creatorUserId(std::move(creatorUserId)),
      publishState(publishState ? publishState : &AppStageCategoryPublishState::UPLOADED) {}

AppStageCategory::AppStageCategory(const std::string& line) {
    const auto f = T::split(line, ",");
    // Checked before any field is read, since f[3] must exist. A line "k,n,g,3" passes with
    // version 3, creator "official" and state UPLOADED.
    if (f.size() < 4) throw framework::IndexOutOfRangeException();
    categoryKey = f[0];
    categoryNameJpn = f[1];
    categoryGenreStr = f[2];
    categoryVersion = T::toInt(f[3]);
    creatorUserId = f.size() < 5 ? "official" : f[4];
    const AppStageCategoryPublishState* state =
        f.size() < 6 ? nullptr : AppStageCategoryPublishState::valueOf(f[5]);
    // Covers both a missing sixth field and a name valueOf does not know, so publishState is never
    // null after this constructor.
    publishState = state ? state : &AppStageCategoryPublishState::UPLOADED;
}

std::string AppStageCategory::toEscapedLineString() const {
    using L = LineStringables;
    // The state's name goes out unescaped, being one of the fixed enum names. The field order must
    // match the indexes used by the line constructor.
    return L::escape(categoryKey) + "," + L::escape(categoryNameJpn) + "," + L::escape(categoryGenreStr) +
           "," + L::escape(std::to_string(categoryVersion)) + "," + L::escape(creatorUserId) + "," +
           std::string(publishState ? publishState->name() : AppStageCategoryPublishState::UPLOADED.name());
}

bool AppStageCategory::isOfficial() const {
    // rfind with position 0 tests the start only, so "official2" also counts as official, while an
    // id with the word further in does not.
    return creatorUserId.rfind("official", 0) == 0;
}

std::shared_ptr<AppStageGenre> AppStageCategory::categoryGenre() const {
    // Either language's name matches, and the earlier genre wins when two share a name. Before the
    // genres are loaded the list is empty and the result is the "other" genre.
    for (const auto& g : stageGenres)
        if (g && (g->genreNameJpn == categoryGenreStr || g->genreNameEng == categoryGenreStr)) return g;
    return AppStageGenre::otherGenre();
}

std::string AppStageCategory::serverFolder() const {
    // Creator and key go in as they are, giving "category/official/official_country/" for the
    // built-in category. Changing either field changes the stage path and both count paths as
    // well.
    return "category/" + creatorUserId + "/" + categoryKey + "/";
}

std::string AppStageCategory::stagePath() const {
    return serverFolder() + "stages.txt";
}

std::string AppStageCategory::downloadCountPath() const {
    return serverFolder() + "downloaded.txt";
}

std::string AppStageCategory::clearedCountPath() const {
    return serverFolder() + "cleared.txt";
}

int AppStageCategory::clearStageCount(const PlayerRecord& user) const {
    if (!stages) return 0;
    return static_cast<int>(std::count_if(stages->begin(), stages->end(),
                                          [&](const auto& s) { return s && s->clearedBy(user); }));
}

bool AppStageCategory::clearAllStage(const PlayerRecord& user) const {
    // The size includes null entries but the count does not, so one null entry keeps this false.
    // With no stages both sides are 0, which makes it true.
    return clearStageCount(user) == static_cast<int>(stages ? stages->size() : 0);
}

bool AppStageCategory::clearAnyStage(const PlayerRecord& user) const {
    return clearStageCount(user) > 0;
}

bool AppStageCategory::favorBy(const PlayerRecord& user) const {
    // The player's record may have no favourites list at all, which reads as no favourites.
    const std::vector<std::string>* keys = user.favorKeys();
    if (!keys) return false;
    return std::find(keys->begin(), keys->end(), categoryKey) != keys->end();
}

namespace {
// Point sums saturate rather than wrap.
int clampToInt(long long sum) {
    // The clamp happens in long long, before the cast, so a sum of 3000000000 becomes 2147483647
    // instead of a negative number.
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

int AppStageCategory::calcPoint(const PlayerRecord& user) const {
    // Wider than int so that adding many stages does not overflow before clampToInt sees the
    // total.
    long long sum = 0;
    if (stages)
        for (const auto& s : *stages)
            if (s) sum += s->pointOf(user);
    return clampToInt(sum);
}

int AppStageCategory::calcBestPoint() const {
    long long sum = 0;
    if (stages)
        for (const auto& s : *stages)
            if (s) sum += s->bestPoint();
    return clampToInt(sum);
}

std::shared_ptr<AppStage> AppStages::toStage(const std::string& stageId) {
    const auto& categories = AppStageCategory::stageCategories;
    if (!categories) return nullptr;
    for (const auto& c : *categories) {
        if (!c || !c->stages) continue;
        // Walks categories and stages in list order, so when an id occurs twice the earlier stage
        // is returned.
        for (const auto& s : *c->stages)
            if (s && s->stageId == stageId) return s;
    }
    return nullptr;
}

}  // namespace catalogue
