#pragma once
// A word category, which owns its stages, and the catalogue of categories.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/AppStage.hpp"
#include "catalogue/AppStageCategoryPublishState.hpp"
#include "catalogue/AppStageGenre.hpp"
#include "catalogue/LineStringables.hpp"
#include "framework/Map.hpp"
#include "platform/engine/Texture.hpp"

namespace catalogue {

class AppStageCategory;
class PlayerRecord;
using AppStageList = std::vector<std::shared_ptr<AppStage>>;
using AppStageCategoryList = std::vector<std::shared_ptr<AppStageCategory>>;
using AppStageGenreList = std::vector<std::shared_ptr<AppStageGenre>>;

class AppStageCategory : public std::enable_shared_from_this<AppStageCategory>, public LineStringable {
public:
    AppStageCategory();
    AppStageCategory(std::string categoryKey, std::string categoryNameJpn, std::string categoryGenreStr,
                     int categoryVersion, std::string creatorUserId,
                     const AppStageCategoryPublishState* publishState);
    // Reads a category line: key, name, genre, version, creator ("official"
    // when the line stops before it), publish state by name (UPLOADED when
    // absent or unknown). Fewer than four fields throws IndexOutOfRangeException.
    explicit AppStageCategory(const std::string& line);
    ~AppStageCategory() override = default;

    // The category's stages in order; a list from the start, replaced by the
    // stage loads (null only while a load has not given one).
    std::shared_ptr<AppStageList> stages = std::make_shared<AppStageList>();
    // Unique over the catalogue; self-made categories: the user id, "_" and the typed key.
    std::string categoryKey;
    std::string categoryNameJpn;
    // The genre as text: a genre's Japanese or English name.
    std::string categoryGenreStr;
    int categoryVersion = 0;
    // The creator's user id, or "official".
    std::string creatorUserId;
    const AppStageCategoryPublishState* publishState = &AppStageCategoryPublishState::UPLOADED;
    // The picture; null until the picture load has run.
    std::shared_ptr<platform::Sprite> imageSprite;
    // -1 when no count is available.
    int downloadCount = -1;
    int clearedCount = -1;

    // Key, name, genre, version and creator, each escaped, and the publish
    // state's name, joined by ",".
    std::string toEscapedLineString() const final;

    // The creator id begins with "official".
    bool isOfficial() const;
    // The first loaded genre named by categoryGenreStr, else the "other" genre.
    std::shared_ptr<AppStageGenre> categoryGenre() const;
    // "category/{creator}/{key}/stages.txt" and the two count files beside it.
    std::string stagePath() const;
    std::string downloadCountPath() const;
    std::string clearedCountPath() const;
    // The folder of the category's server files, "category/{creator}/{key}/".
    std::string serverFolder() const;

    int clearStageCount(const PlayerRecord& user) const;
    // Every stage cleared; true for a category without stages.
    bool clearAllStage(const PlayerRecord& user) const;
    bool clearAnyStage(const PlayerRecord& user) const;
    bool favorBy(const PlayerRecord& user) const;
    int calcPoint(const PlayerRecord& user) const;
    int calcBestPoint() const;

    // ---- the catalogue, which the user data's catalogue loader fills
    // The genres of the last genre load, the "other" genre last.
    static inline AppStageGenreList stageGenres;
    // The catalogue; null or empty until it is loaded.
    static inline std::shared_ptr<AppStageCategoryList> stageCategories;
    // The master lines the last category load took, per creator id.
    static inline std::vector<std::string> stageCategoryMasterFileLines;
    // Master line -> the category a search loaded for it; emptied by every reload.
    static inline framework::Map<std::string, std::shared_ptr<AppStageCategory>> searchedCategoriesCache;
    // Stage-file path -> its lines: the bulk fetch of one category load.
    static inline framework::Map<std::string, std::vector<std::string>> stageLineMap;
    // Whether the last genre load took its lines from the server.
    static inline bool genresFromServer = false;
};

class AppStages {
public:
    // The first stage of that id in the catalogue, or null.
    static std::shared_ptr<AppStage> toStage(const std::string& stageId);
};

}  // namespace catalogue
