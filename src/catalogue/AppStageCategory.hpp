#pragma once
// A word category, which owns its stages, and the catalogue of categories.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Map.hpp"
#include "platform/engine/Task.hpp"
#include "platform/engine/Texture.hpp"
#include "stages/AppStage.hpp"
#include "stages/AppStageCategoryPublishState.hpp"
#include "stages/AppStageGenre.hpp"
#include "stages/LineStringables.hpp"

namespace framework {
class QodSystem;
}

namespace stages {

class AppStageCategory;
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
    // Loads the category's own data; a bare category has none.
    virtual platform::Task subLoad(framework::QodSystem* QOD, bool forceRemote);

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

    int clearStageCount(const userdata::User& user) const;
    // Every stage cleared; true for a category without stages.
    bool clearAllStage(const userdata::User& user) const;
    bool clearAnyStage(const userdata::User& user) const;
    bool favorBy(const userdata::User& user) const;
    int calcPoint(const userdata::User& user) const;
    int calcBestPoint() const;

    // ---- catalogue loading (QOD is the system root; every task copes with a
    // null root, a missing server client or a missing user by loading less)
    using CategoryCallback = std::function<void(std::shared_ptr<AppStageCategory>)>;

    // The genres of "genre/master.txt"; the built-in row when the server gives
    // no line (then ViewParam::previousNetWorkCheckSuccess becomes false).
    static platform::Task genreLoad(framework::QodSystem* QOD);
    // Rebuilds the catalogue from the device cache and the category master,
    // then loads every category's stages under the parallel limit; returns
    // once the stages are in, leaving the words, pictures and counts loading.
    static platform::Task categoryLoad(framework::QodSystem* QOD);
    // The part of a category's load that the reload waits for: its stages.
    platform::Task categoryLoadUnitSyncNeeded(framework::QodSystem* QOD);
    // The rest, which the reload does not wait for: words, then the picture.
    platform::Task categoryLoadUnitSyncNotNeeded(framework::QodSystem* QOD);
    // The stages from the device cache; from the files when forceRemote or
    // when the cache has none; then chained.
    platform::Task stagesLoad(framework::QodSystem* QOD, bool forceRemote);
    // The stages from the bulk result, else the single file, else the
    // built-in rows; left as they were when all three give nothing.
    platform::Task stagesLoadFromFile(framework::QodSystem* QOD);
    // The picture from the device cache, else from the server; noImage when
    // there is none.
    platform::Task imageLoad(framework::QodSystem* QOD);
    // The download and clear counts of the categories in one request; -1 for
    // every category when the reply is short or failed.
    static platform::Task categoryDownloadClearCountLoad(framework::QodSystem* QOD,
                                                         AppStageCategoryList categories);
    // Loads the master line of the held category afresh; calls back with null
    // when the last category load took no line of that key.
    static platform::Task categoryForceLoadOne(framework::QodSystem* QOD, CategoryCallback categoryCallback,
                                               std::shared_ptr<AppStageCategory> localCategory);
    // Loads a new category from the line: picture, words and stages from the
    // server, then calls back, then its counts. A line that cannot be read
    // ends the task without a call back. The catalogue is left as it is.
    static platform::Task categoryForceLoadOne(framework::QodSystem* QOD, CategoryCallback categoryCallback,
                                               std::string dataString);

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

private:
    // This category shared, so a task keeps it alive while it runs; a
    // category not owned by a shared pointer gets a non-owning one.
    std::shared_ptr<AppStageCategory> self();
};

class AppStages {
public:
    // The first stage of that id in the catalogue, or null.
    static std::shared_ptr<AppStage> toStage(const std::string& stageId);
};

}  // namespace stages
