#pragma once
// Loading the catalogue: the genres, the category master merged with the
// device cache, each category's stages, words, picture and counts, the forced
// load of one category, and the edition's reload hooks. The catalogue's lists
// are the static lists of AppStageCategory; the stage model itself, below the
// user data, knows neither the server client nor the device cache.
//
// QOD is the system root; every task copes with a null root, a missing server
// client or a missing user by loading less.

#include <functional>
#include <memory>
#include <string>

#include "catalogue/AppStageCategory.hpp"
#include "platform/engine/Task.hpp"

namespace framework {
class QodSystem;
}

namespace userdata {

class AppLocalOnlySave;

class CatalogueLoader {
public:
    using CategoryCallback = std::function<void(std::shared_ptr<catalogue::AppStageCategory>)>;
    using Category = std::shared_ptr<catalogue::AppStageCategory>;

    // ---- loads of the catalogue
    // The genres of "genre/master.txt"; the built-in row when the server gives
    // no line (then the shell's previousNetWorkCheckSuccess becomes false).
    static platform::Task genreLoad(framework::QodSystem* QOD);
    // Rebuilds the catalogue from the device cache and the category master,
    // then loads every category's stages under the parallel limit; returns
    // once the stages are in, leaving the words, pictures and counts loading.
    static platform::Task categoryLoad(framework::QodSystem* QOD);
    // The part of a category's load that the reload waits for: its stages.
    static platform::Task categoryLoadUnitSyncNeeded(Category category, framework::QodSystem* QOD);
    // The rest, which the reload does not wait for: words, then the picture.
    static platform::Task categoryLoadUnitSyncNotNeeded(Category category, framework::QodSystem* QOD);
    // The category's own data: a crossword category's two word lists, from the
    // device cache unless forceRemote, else (or when the cache has none) from
    // the server; a bare category has none.
    static platform::Task subLoad(Category category, framework::QodSystem* QOD, bool forceRemote);
    // The stages from the device cache; from the files when forceRemote or
    // when the cache has none; then chained.
    static platform::Task stagesLoad(Category category, framework::QodSystem* QOD, bool forceRemote);
    // The stages from the bulk result, else the single file, else the
    // built-in rows; left as they were when all three give nothing.
    static platform::Task stagesLoadFromFile(Category category, framework::QodSystem* QOD);
    // The picture from the device cache, else from the server; noImage when
    // there is none.
    static platform::Task imageLoad(Category category, framework::QodSystem* QOD);
    // The download and clear counts of the categories in one request; -1 for
    // every category when the reply is short or failed.
    static platform::Task categoryDownloadClearCountLoad(framework::QodSystem* QOD,
                                                         catalogue::AppStageCategoryList categories);
    // Loads the master line of the held category afresh; calls back with null
    // when the last category load took no line of that key.
    static platform::Task categoryForceLoadOne(framework::QodSystem* QOD, CategoryCallback categoryCallback,
                                               Category localCategory);
    // Loads a new category from the line: picture, words and stages from the
    // server, then calls back, then its counts. A line that cannot be read
    // ends the task without a call back. The catalogue is left as it is.
    static platform::Task categoryForceLoadOne(framework::QodSystem* QOD, CategoryCallback categoryCallback,
                                               std::string dataString);

    // ---- the edition's hooks (AppSettings)
    // The edition's catalogue reload; the callback says whether the genre list
    // came from the server. Empties the searched categories and the server
    // client's category master first, then runs STAGES_AND_CATEGORIES_INIT_UPDATE.
    using ReloadTask =
        std::function<platform::Task(std::function<void(bool)> successCallback, framework::QodSystem* QOD)>;
    static ReloadTask NETWORK_RELOAD_TASK;
    // The catalogue (re)load: genres, then categories with their stages; then
    // the device cache copies the catalogue and every page is asked to redraw.
    static platform::Task STAGES_AND_CATEGORIES_INIT_UPDATE(framework::QodSystem* QOD);
    // The edition's extra per-category load: the category picture.
    static platform::Task CATEGORY_LOAD_OTHER(framework::QodSystem* QOD, Category category);
    // Drops the device cache of a category whose server version changed.
    static void CATEGORY_VERSION_UPDATED(framework::QodSystem* QOD, const std::string& categoryKey);
    // A new, empty local-only save (the device cache) of the edition.
    static std::shared_ptr<AppLocalOnlySave> emptyLocalOnlySaveSupplier();
};

}  // namespace userdata
