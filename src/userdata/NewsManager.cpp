/*
 * Fetches the news lines, turns them into terms and keeps the addresses current at that moment.
 * The current list is not renewed as time passes: a term that starts later appears only after
 * another newsLoadTask.
 */
#include "userdata/NewsManager.hpp"

#include "platform/engine/Scene.hpp"
#include "userdata/SaveManager.hpp"

namespace userdata {

void NewsManager::awake() {
    if (!saveManager)
        if (auto* s = scene().findComponentWithTag<SaveManager>("SaveManager")) saveManager = s;
}

void NewsManager::visitRefs(platform::RefVisitor& v) {
    v(saveManager);
    v(viewManager);
}

platform::Task NewsManager::loadNewsCsvAndCreateUrlListIfNotLoaded() {
    if (loaded) co_return;
    platform::Task load = newsLoadTask();
    co_await load;
}

platform::Task NewsManager::newsLoadTask() {
    SaveManager::Lines lines;
    if (SaveManager* sm = saveManager.get()) {
        platform::Task fetch = sm->getNewsCsv([&](SaveManager::Lines got) { lines = std::move(got); });
        co_await fetch;
    }
    // Cleared only after the fetch, so the former lists stay readable during the wait; without a
    // save manager or lines both end empty.
    newsTermAndUrls.clear();
    for (const std::string& line : lines) {
        TermAndUrl term = NewsManagers::toTermAndUrl(line);
        // Lines that could not be read come back without an address and are dropped here.
        if (term.url) newsTermAndUrls.push_back(std::move(term));
    }
    const framework::DateTime time = now ? now() : framework::DateTime::now();
    nowOnAirNewsUrls.clear();
    for (const TermAndUrl& term : newsTermAndUrls)
        if (term.contains(time)) nowOnAirNewsUrls.push_back(*term.url);
    loaded = true;
}

}  // namespace userdata
