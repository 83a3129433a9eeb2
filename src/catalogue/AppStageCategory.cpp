#include "stages/AppStageCategory.hpp"

#include <algorithm>
#include <limits>
#include <set>

#include "framework/Exceptions.hpp"
#include "framework/QodSystem.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "framework/TamvoksStages.hpp"
#include "framework/TamvoksText.hpp"
#include "framework/TreeLoaderExt.hpp"
#include "shell/SpriteLib.hpp"
#include "shell/ViewParam.hpp"
#include "stages/AppSettings.hpp"
#include "stages/LineStringables.hpp"
#include "userdata/AppHistory.hpp"
#include "userdata/AppLocalOnlySave.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

namespace stages {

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
    if (f.size() < 4) throw framework::IndexOutOfRangeException();
    categoryKey = f[0];
    categoryNameJpn = f[1];
    categoryGenreStr = f[2];
    categoryVersion = T::toInt(f[3]);
    creatorUserId = f.size() < 5 ? "official" : f[4];
    const AppStageCategoryPublishState* state =
        f.size() < 6 ? nullptr : AppStageCategoryPublishState::valueOf(f[5]);
    publishState = state ? state : &AppStageCategoryPublishState::UPLOADED;
}

std::string AppStageCategory::toEscapedLineString() const {
    using L = LineStringables;
    return L::escape(categoryKey) + "," + L::escape(categoryNameJpn) + "," + L::escape(categoryGenreStr) +
           "," + L::escape(std::to_string(categoryVersion)) + "," + L::escape(creatorUserId) + "," +
           std::string(publishState ? publishState->name() : AppStageCategoryPublishState::UPLOADED.name());
}

platform::Task AppStageCategory::subLoad(framework::QodSystem*, bool) {
    co_return;
}

bool AppStageCategory::isOfficial() const {
    return creatorUserId.rfind("official", 0) == 0;
}

std::shared_ptr<AppStageGenre> AppStageCategory::categoryGenre() const {
    for (const auto& g : stageGenres)
        if (g && (g->genreNameJpn == categoryGenreStr || g->genreNameEng == categoryGenreStr)) return g;
    return AppStageGenre::otherGenre();
}

std::string AppStageCategory::serverFolder() const {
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

int AppStageCategory::clearStageCount(const userdata::User& user) const {
    if (!stages) return 0;
    return static_cast<int>(std::count_if(stages->begin(), stages->end(),
                                          [&](const auto& s) { return s && s->clearedBy(user); }));
}

bool AppStageCategory::clearAllStage(const userdata::User& user) const {
    return clearStageCount(user) == static_cast<int>(stages ? stages->size() : 0);
}

bool AppStageCategory::clearAnyStage(const userdata::User& user) const {
    return clearStageCount(user) > 0;
}

bool AppStageCategory::favorBy(const userdata::User& user) const {
    if (!user.localOnlySave) return false;
    const auto& keys = user.localOnlySave->favorKeys;
    return std::find(keys.begin(), keys.end(), categoryKey) != keys.end();
}

namespace {
// Point sums saturate rather than wrap.
int clampToInt(long long sum) {
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

int AppStageCategory::calcPoint(const userdata::User& user) const {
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

// ---------------------------------------------------------------- catalogue loading

namespace {

using platform::Task;
using Lines = userdata::SaveManager::Lines;

userdata::SaveManager* serverOf(framework::QodSystem* QOD) {
    return QOD ? QOD->saveManager.get() : nullptr;
}

// The device cache: the main user's local-only save.
std::shared_ptr<userdata::AppLocalOnlySave> cacheOf(framework::QodSystem* QOD) {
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
    Task load = category->categoryLoadUnitSyncNeeded(QOD);
    co_await load;
}
Task restOf(std::shared_ptr<AppStageCategory> category, framework::QodSystem* QOD) {
    Task load = category->categoryLoadUnitSyncNotNeeded(QOD);
    co_await load;
}

std::shared_ptr<platform::Sprite> noImageOf(framework::QodSystem* QOD) {
    shell::SpriteLib* lib = QOD ? QOD->spriteLib.get() : nullptr;
    return lib ? lib->noImage : nullptr;
}

}  // namespace

std::shared_ptr<AppStageCategory> AppStageCategory::self() {
    if (auto owned = weak_from_this().lock()) return owned;
    return std::shared_ptr<AppStageCategory>(std::shared_ptr<AppStageCategory>(), this);
}

Task AppStageCategory::genreLoad(framework::QodSystem* QOD) {
    Lines lines;
    if (auto* server = serverOf(QOD)) {
        Task fetch = server->getRemoteText([&lines](Lines l) { lines = std::move(l); }, "genre/master.txt");
        co_await fetch;
    }
    lines = nonEmpty(std::move(lines));
    logUI(QOD, "genre01");
    genresFromServer = !lines.empty();
    if (lines.empty()) {
        if (shell::ViewParam* vp = QOD ? QOD->viewParam.get() : nullptr)
            vp->previousNetWorkCheckSuccess = false;
        lines = AppSettings::builtInGenreMaster();
    }
    stageGenres.clear();
    for (const std::string& line : lines) {
        logUI(QOD, "genre " + line);
        try {
            stageGenres.push_back(std::make_shared<AppStageGenre>(line));
        } catch (...) {
            // a line that cannot be read is left out
        }
    }
    stageGenres.push_back(AppStageGenre::otherGenre());
}

Task AppStageCategory::categoryLoad(framework::QodSystem* QOD) {
    if (!stageCategories) stageCategories = std::make_shared<AppStageCategoryList>();
    // The list this load fills, even should someone put another in its place.
    const std::shared_ptr<AppStageCategoryList> list = stageCategories;
    list->clear();
    const auto cache = cacheOf(QOD);

    if (cache)
        for (const auto& [key, line] : cache->category2categoryLines) {
            logUI(QOD, "categoryLineLocal [" + key + ", " + line + "]");
            if (auto category = T::toCategory(line)) list->push_back(std::move(category));
        }

    std::set<std::string> ids, keys;
    for (const auto& c : *list) {
        ids.insert(c->creatorUserId);
        keys.insert(c->categoryKey);
    }
    if (ids.empty()) ids.insert("official");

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
            auto category = T::toCategory(line);
            if (!category) continue;
            const std::string& key = category->categoryKey;
            // Only official categories are added from the master; another
            // creator's category is only refreshed when the device holds it.
            if (id != "official" && !keys.count(key)) continue;
            auto held = std::find_if(list->begin(), list->end(),
                                     [&](const auto& c) { return c && c->categoryKey == key; });
            if (held != list->end() && (*held)->categoryVersion == category->categoryVersion) continue;
            logUI(QOD, "CATEGORY_VERSION_UPDATED " + key);
            AppSettings::CATEGORY_VERSION_UPDATED(QOD, key);
            if (held != list->end()) list->erase(held);
            list->push_back(std::move(category));
        }
    }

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

Task AppStageCategory::categoryLoadUnitSyncNeeded(framework::QodSystem* QOD) {
    const auto keep = self();
    Task load = stagesLoad(QOD, false);
    co_await load;
}

Task AppStageCategory::categoryLoadUnitSyncNotNeeded(framework::QodSystem* QOD) {
    const auto keep = self();
    Task words = subLoad(QOD, false);
    co_await words;
    Task other = AppSettings::CATEGORY_LOAD_OTHER(QOD, keep);
    co_await other;
}

Task AppStageCategory::stagesLoad(framework::QodSystem* QOD, bool forceRemote) {
    const auto keep = self();
    bool cached = false;
    if (const auto cache = cacheOf(QOD); cache && cache->category2stages.containsKey(categoryKey)) {
        auto lines = nonEmpty(T::split(cache->category2stages.get(categoryKey), ";"));
        stages = std::make_shared<AppStageList>(T::toStages(lines, keep));
        cached = !stages->empty();
    }
    if (forceRemote || !cached) {
        Task fromFile = stagesLoadFromFile(QOD);
        co_await fromFile;
    }
    if (!stages) stages = std::make_shared<AppStageList>();
    T::createChain(*stages, keep);
}

Task AppStageCategory::stagesLoadFromFile(framework::QodSystem* QOD) {
    const auto keep = self();
    const std::string path = stagePath();
    // Each source is tried in turn until one gives a stage that can be read.
    AppStageList found = T::toStages(nonEmpty(stageLineMap.get(path)), keep);
    if (found.empty())
        if (auto* server = serverOf(QOD)) {
            Lines lines;
            Task fetch = server->getRemoteText([&lines](Lines l) { lines = std::move(l); }, path);
            co_await fetch;
            found = T::toStages(nonEmpty(std::move(lines)), keep);
        }
    if (found.empty()) found = T::toStages(AppSettings::builtInStages().get(categoryKey), keep);
    if (!found.empty()) stages = std::make_shared<AppStageList>(std::move(found));
}

Task AppStageCategory::imageLoad(framework::QodSystem* QOD) {
    const auto keep = self();
    std::shared_ptr<platform::Texture> picture;
    if (const auto cache = cacheOf(QOD); cache && cache->textureMap.containsKey(categoryKey)) {
        picture = cache->textureMap.get(categoryKey);
    } else if (auto* server = serverOf(QOD)) {
        using Response = userdata::SaveManager::ResponseType;
        Response response = Response::NG;
        Task fetch = server->getRemoteImage(
            [&response](Response r) { response = r; },
            [&picture](std::shared_ptr<platform::Texture> t) { picture = std::move(t); },
            serverFolder() + "image.png");
        co_await fetch;
        // A failed fetch is not remembered, so the next load asks again.
        if (response != Response::NG)
            if (const auto cacheNow = cacheOf(QOD)) cacheNow->textureMap.set(categoryKey, picture);
    }
    if (picture && picture->width() == 8) picture = nullptr;
    imageSprite = picture ? platform::Sprite::whole(picture, {0.f, 0.f}) : noImageOf(QOD);
}

Task AppStageCategory::categoryDownloadClearCountLoad(framework::QodSystem* QOD,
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

Task AppStageCategory::categoryForceLoadOne(framework::QodSystem* QOD, CategoryCallback categoryCallback,
                                            std::shared_ptr<AppStageCategory> localCategory) {
    std::string line;
    if (localCategory)
        for (const std::string& l : stageCategoryMasterFileLines)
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

Task AppStageCategory::categoryForceLoadOne(framework::QodSystem* QOD, CategoryCallback categoryCallback,
                                            std::string dataString) {
    const auto category = T::toCategory(dataString);
    if (!category) co_return;
    Task picture = AppSettings::CATEGORY_LOAD_OTHER(QOD, category);
    co_await picture;
    Task words = category->subLoad(QOD, true);
    co_await words;
    Task stageLoad = category->stagesLoad(QOD, true);
    co_await stageLoad;
    if (categoryCallback) categoryCallback(category);
    Task counts = categoryDownloadClearCountLoad(QOD, {category});
    co_await counts;
}

std::shared_ptr<AppStage> AppStages::toStage(const std::string& stageId) {
    const auto& categories = AppStageCategory::stageCategories;
    if (!categories) return nullptr;
    for (const auto& c : *categories) {
        if (!c || !c->stages) continue;
        for (const auto& s : *c->stages)
            if (s && s->stageId == stageId) return s;
    }
    return nullptr;
}

}  // namespace stages
