#include "userdata/CatalogueLoader.hpp"

#include <algorithm>
#include <set>

#include "catalogue/AppSettings.hpp"
#include "catalogue/AppStageGenre.hpp"
#include "catalogue/TamvoksStages.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "framework/QodSystem.hpp"
#include "framework/SpriteLib.hpp"
#include "framework/TamvoksText.hpp"
#include "framework/TreeLoaderExt.hpp"
#include "platform/engine/Log.hpp"
#include "userdata/CwLocalOnlySave.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/ShellRequests.hpp"
#include "userdata/User.hpp"

namespace userdata {

namespace T = framework::Tamvoks;
namespace CT = catalogue::Tamvoks;
using catalogue::AppSettings;
using catalogue::AppStageCategory;
using catalogue::AppStageCategoryList;
using catalogue::AppStageGenre;
using catalogue::AppStageList;

namespace {

using platform::Task;
using Lines = SaveManager::Lines;

SaveManager* serverOf(framework::QodSystem* QOD) {
    return QOD ? QOD->saveManager.get() : nullptr;
}

// The device cache: the main user's local-only save.
std::shared_ptr<AppLocalOnlySave> cacheOf(framework::QodSystem* QOD) {
    auto user = QOD ? QOD->usr() : nullptr;
    return user ? user->localOnlySave : nullptr;
}

void logUI(framework::QodSystem* QOD, const std::string& line) {
    if (QOD) QOD->logUI(line);
}

std::vector<std::string> nonEmpty(std::vector<std::string> lines) {
    std::erase_if(lines, [](const std::string& l) { return l.empty(); });
    return lines;
}

// The routine holds the category from the moment it is made, so a routine
// still waiting for its start can never outlive its category.
Task stagesOf(std::shared_ptr<AppStageCategory> category, framework::QodSystem* QOD) {
    Task load = CatalogueLoader::categoryLoadUnitSyncNeeded(category, QOD);
    co_await load;
}
Task restOf(std::shared_ptr<AppStageCategory> category, framework::QodSystem* QOD) {
    Task load = CatalogueLoader::categoryLoadUnitSyncNotNeeded(category, QOD);
    co_await load;
}

std::shared_ptr<platform::Sprite> noImageOf(framework::QodSystem* QOD) {
    framework::SpriteLib* lib = QOD ? QOD->spriteLib.get() : nullptr;
    return lib ? lib->noImage : nullptr;
}

}  // namespace

Task CatalogueLoader::genreLoad(framework::QodSystem* QOD) {
    Lines lines;
    if (auto* server = serverOf(QOD)) {
        Task fetch = server->getRemoteText([&lines](Lines l) { lines = std::move(l); }, "genre/master.txt");
        co_await fetch;
    }
    lines = nonEmpty(std::move(lines));
    logUI(QOD, "genre01");
    AppStageCategory::genresFromServer = !lines.empty();
    if (lines.empty()) {
        if (ShellRequests* shell = shellRequestsOf(QOD)) shell->setLastNetworkCheckSucceeded(false);
        lines = AppSettings::builtInGenreMaster();
    }
    AppStageCategory::stageGenres.clear();
    for (const std::string& line : lines) {
        logUI(QOD, "genre " + line);
        try {
            AppStageCategory::stageGenres.push_back(std::make_shared<AppStageGenre>(line));
        } catch (...) {
            // a line that cannot be read is left out
        }
    }
    AppStageCategory::stageGenres.push_back(AppStageGenre::otherGenre());
}

Task CatalogueLoader::categoryLoad(framework::QodSystem* QOD) {
    auto& stageCategories = AppStageCategory::stageCategories;
    if (!stageCategories) stageCategories = std::make_shared<AppStageCategoryList>();
    // The list this load fills, even should someone put another in its place.
    const std::shared_ptr<AppStageCategoryList> list = stageCategories;
    list->clear();
    const auto cache = cacheOf(QOD);

    if (cache)
        for (const auto& [key, line] : cache->category2categoryLines) {
            logUI(QOD, "categoryLineLocal [" + key + ", " + line + "]");
            if (auto category = CT::toCategory(line)) list->push_back(std::move(category));
        }

    std::set<std::string> ids, keys;
    for (const auto& c : *list) {
        ids.insert(c->creatorUserId);
        keys.insert(c->categoryKey);
    }
    if (ids.empty()) ids.insert("official");

    auto& stageCategoryMasterFileLines = AppStageCategory::stageCategoryMasterFileLines;
    stageCategoryMasterFileLines.clear();
    Lines master;
    if (auto* server = serverOf(QOD)) {
        Task fetch = server->catMasterText([&master](Lines l) { master = std::move(l); });
        co_await fetch;
    }

    for (const std::string& id : ids) {
        const std::string needle = "," + id + ",";
        std::vector<std::string> lines;
        for (const std::string& line : master)
            if (line.find(needle) != std::string::npos) lines.push_back(line);
        if (lines.empty()) lines = AppSettings::builtInCategoryMaster();
        stageCategoryMasterFileLines.insert(stageCategoryMasterFileLines.end(), lines.begin(), lines.end());
        for (const std::string& line : lines) {
            auto category = CT::toCategory(line);
            if (!category) continue;
            const std::string& key = category->categoryKey;
            // Only official categories are added from the master; another
            // creator's category is only refreshed when the device holds it.
            if (id != "official" && !keys.count(key)) continue;
            auto held = std::find_if(list->begin(), list->end(),
                                     [&](const auto& c) { return c && c->categoryKey == key; });
            if (held != list->end() && (*held)->categoryVersion == category->categoryVersion) continue;
            logUI(QOD, "CATEGORY_VERSION_UPDATED " + key);
            CATEGORY_VERSION_UPDATED(QOD, key);
            if (held != list->end()) list->erase(held);
            list->push_back(std::move(category));
        }
    }

    auto& stageLineMap = AppStageCategory::stageLineMap;
    stageLineMap.clear();
    std::vector<std::string> paths;
    for (const auto& c : *list)
        if (!cache || !cache->category2stages.containsKey(c->categoryKey)) paths.push_back(c->stagePath());
    if (!paths.empty())
        if (auto* server = serverOf(QOD)) {
            framework::Map<std::string, Lines> fetched;
            Task bulk = server->getRemoteTextBulk(
                [&fetched](framework::Map<std::string, Lines> m) { fetched = std::move(m); }, paths);
            co_await bulk;
            stageLineMap = std::move(fetched);
        }

    std::vector<Task> stageLoads;
    for (const auto& c : *list) stageLoads.push_back(stagesOf(c, QOD));
    if (QOD) {
        Task all = framework::TreeLoaderExt::ParallelStartCoroutine(*QOD, std::move(stageLoads));
        co_await all;
    } else {
        for (Task& load : stageLoads) co_await load;
    }
    stageLineMap.clear();

    if (!QOD) co_return;
    const AppStageCategoryList loaded = *list;
    for (const auto& c : loaded) QOD->startTask(restOf(c, QOD));
    QOD->startTask(categoryDownloadClearCountLoad(QOD, loaded));
}

Task CatalogueLoader::categoryLoadUnitSyncNeeded(Category category, framework::QodSystem* QOD) {
    Task load = stagesLoad(category, QOD, false);
    co_await load;
}

Task CatalogueLoader::categoryLoadUnitSyncNotNeeded(Category category, framework::QodSystem* QOD) {
    Task words = subLoad(category, QOD, false);
    co_await words;
    Task other = CATEGORY_LOAD_OTHER(QOD, category);
    co_await other;
}

Task CatalogueLoader::stagesLoad(Category category, framework::QodSystem* QOD, bool forceRemote) {
    if (!category) co_return;
    AppStageCategory& c = *category;
    bool cached = false;
    if (const auto cache = cacheOf(QOD); cache && cache->category2stages.containsKey(c.categoryKey)) {
        auto lines = nonEmpty(T::split(cache->category2stages.get(c.categoryKey), ";"));
        c.stages = std::make_shared<AppStageList>(CT::toStages(lines, category));
        cached = !c.stages->empty();
    }
    if (forceRemote || !cached) {
        Task fromFile = stagesLoadFromFile(category, QOD);
        co_await fromFile;
    }
    if (!c.stages) c.stages = std::make_shared<AppStageList>();
    CT::createChain(*c.stages, category);
}

Task CatalogueLoader::stagesLoadFromFile(Category category, framework::QodSystem* QOD) {
    if (!category) co_return;
    AppStageCategory& c = *category;
    const std::string path = c.stagePath();
    // Each source is tried in turn until one gives a stage that can be read.
    AppStageList found = CT::toStages(nonEmpty(AppStageCategory::stageLineMap.get(path)), category);
    if (found.empty())
        if (auto* server = serverOf(QOD)) {
            Lines lines;
            Task fetch = server->getRemoteText([&lines](Lines l) { lines = std::move(l); }, path);
            co_await fetch;
            found = CT::toStages(nonEmpty(std::move(lines)), category);
        }
    if (found.empty()) found = CT::toStages(AppSettings::builtInStages().get(c.categoryKey), category);
    if (!found.empty()) c.stages = std::make_shared<AppStageList>(std::move(found));
}

Task CatalogueLoader::imageLoad(Category category, framework::QodSystem* QOD) {
    if (!category) co_return;
    AppStageCategory& c = *category;
    std::shared_ptr<platform::Texture> picture;
    if (const auto cache = cacheOf(QOD); cache && cache->textureMap.containsKey(c.categoryKey)) {
        picture = cache->textureMap.get(c.categoryKey);
    } else if (auto* server = serverOf(QOD)) {
        using Response = SaveManager::ResponseType;
        Response response = Response::NG;
        Task fetch = server->getRemoteImage(
            [&response](Response r) { response = r; },
            [&picture](std::shared_ptr<platform::Texture> t) { picture = std::move(t); },
            c.serverFolder() + "image.png");
        co_await fetch;
        // A failed fetch is not remembered, so the next load asks again.
        if (response != Response::NG)
            if (const auto cacheNow = cacheOf(QOD)) cacheNow->textureMap.set(c.categoryKey, picture);
    }
    if (picture && picture->width() == 8) picture = nullptr;
    c.imageSprite = picture ? platform::Sprite::whole(picture, {0.f, 0.f}) : noImageOf(QOD);
}

Task CatalogueLoader::categoryDownloadClearCountLoad(framework::QodSystem* QOD,
                                                     AppStageCategoryList categories) {
    std::erase(categories, nullptr);
    if (categories.empty()) co_return;
    std::vector<std::string> paths;
    for (const auto& c : categories) {
        paths.push_back(c->downloadCountPath());
        paths.push_back(c->clearedCountPath());
    }
    std::vector<int> counts;
    if (auto* server = serverOf(QOD)) {
        Task fetch = server->getLineCountFiles([&counts](std::vector<int> c) { counts = std::move(c); },
                                               T::joining(paths, ","));
        co_await fetch;
    }
    const bool complete = counts.size() >= paths.size();
    for (size_t i = 0; i < categories.size(); ++i) {
        categories[i]->downloadCount = complete ? counts[2 * i] : -1;
        categories[i]->clearedCount = complete ? counts[2 * i + 1] : -1;
    }
}

Task CatalogueLoader::categoryForceLoadOne(framework::QodSystem* QOD, CategoryCallback categoryCallback,
                                           Category localCategory) {
    std::string line;
    if (localCategory)
        for (const std::string& l : AppStageCategory::stageCategoryMasterFileLines)
            if (T::split(l, ",").front() == localCategory->categoryKey) {
                line = l;
                break;
            }
    if (line.empty()) {
        if (categoryCallback) categoryCallback(nullptr);
        co_return;
    }
    Task load = categoryForceLoadOne(QOD, std::move(categoryCallback), line);
    co_await load;
}

Task CatalogueLoader::categoryForceLoadOne(framework::QodSystem* QOD, CategoryCallback categoryCallback,
                                           std::string dataString) {
    const auto category = CT::toCategory(dataString);
    if (!category) co_return;
    Task picture = CATEGORY_LOAD_OTHER(QOD, category);
    co_await picture;
    Task words = subLoad(category, QOD, true);
    co_await words;
    Task stageLoad = stagesLoad(category, QOD, true);
    co_await stageLoad;
    if (categoryCallback) categoryCallback(category);
    Task counts = categoryDownloadClearCountLoad(QOD, {category});
    co_await counts;
}

Task CatalogueLoader::subLoad(Category category, framework::QodSystem* QOD, bool forceRemote) {
    // A bare category has nothing more to load.
    auto* cw = dynamic_cast<catalogue::CwStageCategory*>(category.get());
    if (!cw) co_return;
    std::shared_ptr<User> user = QOD ? QOD->usr() : nullptr;
    auto save = user ? std::dynamic_pointer_cast<CwLocalOnlySave>(user->localOnlySave) : nullptr;
    SaveManager* saveManager = serverOf(QOD);

    struct List {
        std::string* text;
        framework::SavableMap* cache;
        std::string path;
    };
    const List lists[] = {{&cw->words, save ? &save->category2words : nullptr, cw->wordsPath()},
                          {&cw->addWords, save ? &save->category2addWords : nullptr, cw->addWordsPath()}};
    for (const List& list : lists) {
        const std::string cached =
            !forceRemote && list.cache ? list.cache->get(cw->categoryKey) : std::string();
        if (!cached.empty()) {
            *list.text = cached;
            continue;
        }
        Lines lines;
        if (saveManager) {
            Task fetch = saveManager->getRemoteText([&](Lines l) { lines = std::move(l); }, list.path);
            co_await fetch;
        } else {
            platform::Log::write("subLoad: no server client, " + list.path + " is not loaded");
        }
        *list.text = T::joining(lines, ";");
    }
}

// ---------------------------------------------------------------- the edition's hooks

namespace {

Task networkReload(std::function<void(bool)> successCallback, framework::QodSystem* QOD) {
    AppStageCategory::searchedCategoriesCache.clear();
    if (SaveManager* server = serverOf(QOD)) server->catMaster.clear();
    if (ShellRequests* shell = shellRequestsOf(QOD)) shell->setLastNetworkCheckSucceeded(true);
    Task update = CatalogueLoader::STAGES_AND_CATEGORIES_INIT_UPDATE(QOD);
    co_await update;
    // Without the shell the genre load's own outcome answers.
    ShellRequests* shell = shellRequestsOf(QOD);
    const bool success = shell ? shell->lastNetworkCheckSucceeded() : AppStageCategory::genresFromServer;
    if (successCallback) successCallback(success);
}

}  // namespace

CatalogueLoader::ReloadTask CatalogueLoader::NETWORK_RELOAD_TASK = &networkReload;

Task CatalogueLoader::STAGES_AND_CATEGORIES_INIT_UPDATE(framework::QodSystem* QOD) {
    Task genres = genreLoad(QOD);
    co_await genres;
    Task categories = categoryLoad(QOD);
    co_await categories;
    // The device cache copies the catalogue; the hook itself skips the copy
    // while some category has no stages.
    auto user = QOD ? QOD->usr() : nullptr;
    if (user && user->localOnlySave) user->localOnlySave->onBeforeSerialize();
    if (ShellRequests* shell = shellRequestsOf(QOD)) shell->requestRedraw();
}

Task CatalogueLoader::CATEGORY_LOAD_OTHER(framework::QodSystem* QOD, Category category) {
    if (!category) co_return;
    Task picture = imageLoad(category, QOD);
    co_await picture;
}

void CatalogueLoader::CATEGORY_VERSION_UPDATED(framework::QodSystem* QOD, const std::string& categoryKey) {
    auto user = QOD ? QOD->usr() : nullptr;
    auto save = user ? std::dynamic_pointer_cast<CwLocalOnlySave>(user->localOnlySave) : nullptr;
    if (save) save->resetOnVersionUpdated(categoryKey);
}

std::shared_ptr<AppLocalOnlySave> CatalogueLoader::emptyLocalOnlySaveSupplier() {
    return std::make_shared<CwLocalOnlySave>();
}

}  // namespace userdata
