#include "userdata/User.hpp"

#include <algorithm>
#include <cmath>

#include "catalogue/AppSettings.hpp"
#include "catalogue/AppStageCategory.hpp"
#include "catalogue/AppStageCategoryTabType.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "userdata/CatalogueLoader.hpp"
#include "userdata/Friend.hpp"
#include "userdata/RankingDataForUser.hpp"
#include "userdata/TutorialPhase.hpp"

namespace userdata {

User::User() : localOnlySave(CatalogueLoader::emptyLocalOnlySaveSupplier()) {}

std::shared_ptr<User> User::initialUser(framework::QodSystem*, std::string userId, std::string name) {
    auto u = std::make_shared<User>();
    u->identity = Identity::identity(std::move(userId), std::move(name));
    u->growth = UserGrowth::growth(0);
    u->growth.exp = 1210;
    u->growth.rank = 1;
    u->asset = Asset::asset(10000, 0, 0, 0);
    return u;
}

void User::fields(framework::JsonIO& io) {
    io("asset", asset);
    io("config", config);
    io("growth", growth);
    io("appHistory", appHistory);
    io("appServerPresent", appServerPresent);
    io("localOnlySave", localOnlySave);
    // A record whose cache was written as null still gets one: every user of
    // the record reaches into it without checking.
    if (io.reading() && !localOnlySave) localOnlySave = CatalogueLoader::emptyLocalOnlySaveSupplier();
    io("history", history);
    io("identity", identity);
    io("storyFlagBox", storyFlagBox);
    // The friend box itself is memory only; its ids and limit travel in a
    // member of their own, which a record without it leaves alone.
    if (io.writing()) {
        FriendBoxSave kept(friendBox);
        io("friendBoxSave", kept);
    } else if (io.has("friendBoxSave")) {
        FriendBoxSave kept;
        io("friendBoxSave", kept);
        kept.restoreInto(friendBox);
    }
}

std::shared_ptr<User> User::writableCopy() const {
    auto copy = std::make_shared<User>();
    copy->asset = asset;
    copy->config = config;
    copy->growth = growth;
    copy->appHistory = appHistory;
    AppHistory& h = copy->appHistory;
    // The maps are rebuilt from the lists on reading; only the lists are written.
    h.resumeDatas = {};
    h.resumeBestTimeDatas = {};
    for (auto* list : {&h.resumeDatasValueForSave, &h.resumeBestTimeDatasValueForSave, &h.resumeSaveDatas})
        for (auto& resume : *list)
            if (resume) resume = resume->clone();
    copy->appServerPresent = appServerPresent;
    copy->localOnlySave = localOnlySave ? localOnlySave->writableCopy() : nullptr;
    copy->history = history;
    copy->identity = identity;
    copy->storyFlagBox = storyFlagBox;
    copy->friendBox.friendIds = friendBox.friendIds;
    copy->friendBox.friendApplyIds = friendBox.friendApplyIds;
    copy->friendBox.friendNumMax = friendBox.friendNumMax;
    return copy;
}

float User::pointOf(const std::shared_ptr<catalogue::AppStage>& stage) const {
    const std::string id = stage ? stage->stageId : "dummy";
    const auto& ids = appHistory.clearedStageIds;
    // No stage has no points, even when "dummy" stands among the cleared ids.
    if (!stage || std::find(ids.begin(), ids.end(), id) == ids.end()) return 0;
    return static_cast<float>(catalogue::AppSettings::pointCalculation(stage, 1.0f));
}

int User::answerPointSum() const {
    double sum = 0;
    for (const auto& id : appHistory.clearedStageIds)
        if (auto stage = catalogue::AppStages::toStage(id)) sum += pointOf(stage);
    return framework::Tamvoks::toInt(sum);
}

int User::downloadPointSum() const {
    long long sum = 0;
    for (const auto& c : catalogue::AppStageCategoryTabType::SELF_MADE.getList(
             *this, catalogue::AppStageCategory::stageCategories))
        sum += std::max(c->downloadCount, 0);
    return static_cast<int>(std::min<long long>(sum, 2147483647));
}

int User::publishedCategoryNum() const {
    int n = 0;
    for (const auto& c : catalogue::AppStageCategoryTabType::SELF_MADE.getList(
             *this, catalogue::AppStageCategory::stageCategories))
        if (c->publishState && c->publishState->atLeastOnceUploaded()) ++n;
    return n;
}

bool User::allClearedInCategory(const catalogue::AppStageCategory& category) const {
    if (!category.stages) return true;
    for (const auto& s : *category.stages)
        if (s && !s->clearedBy(*this)) return false;
    return true;
}

bool User::tutorialEnded() const {
    return history.currentTutorialPhase == &userdata::TutorialPhase::PHASE_99_ALLDONE;
}

Friend User::asFriendData() const {
    return Friend(*this);
}

RankingDataForUser User::asRankingData() const {
    return RankingDataForUser(*this);
}

void User::loadUserData() {
    // This runs before the catalogue is loaded, and a stage may be missing from
    // it for a while (a category not reloaded yet), so no record is dropped
    // for its stage: the pages that list them look each stage up when they
    // show it and pass over the ones they cannot find.
    auto& h = appHistory;
    for (size_t i = 0; i < h.resumeDatasKeyForSave.size() && i < h.resumeDatasValueForSave.size(); ++i) {
        const std::string& key = h.resumeDatasKeyForSave[i];
        auto stage = catalogue::AppStages::toStage(key);
        h.resumeDatas.set(stage ? stage->stageId : key, h.resumeDatasValueForSave[i]);
    }
    std::erase(h.resumeSaveDatas, nullptr);
}

void User::merge(framework::QodSystem* qod, const User& other) {
    growth.merge(other.growth);
    asset.merge(other.asset);
    storyFlagBox.merge(qod, other.storyFlagBox);
}

}  // namespace userdata
