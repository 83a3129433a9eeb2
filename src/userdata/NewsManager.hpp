#pragma once
// The news: the server's news lines and the addresses whose term contains
// the time of the last load, both in the server's order. Nothing in this
// edition starts the loader, so the current list stays empty.

#include <functional>
#include <string>
#include <vector>

#include "framework/DateTime.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "userdata/NewsManagers.hpp"

namespace shell {
class ViewManager;
}

namespace userdata {

class SaveManager;

class NewsManager : public platform::Component {
public:
    // Set once a load has finished, a failed one included.
    bool loaded = false;
    // Every readable news line.
    std::vector<TermAndUrl> newsTermAndUrls;
    // The addresses current at the last load.
    std::vector<std::string> nowOnAirNewsUrls;
    platform::Ref<SaveManager> saveManager;
    // The view manager, of the shell above; the scene sets it.
    platform::Ref<shell::ViewManager> viewManager;
    // The device's local time; replaceable for tests.
    std::function<framework::DateTime()> now = [] { return framework::DateTime::now(); };

    // Loads unless a load has finished before.
    platform::Task loadNewsCsvAndCreateUrlListIfNotLoaded();
    // Fetches the news lines and rebuilds both lists.
    platform::Task newsLoadTask();

protected:
    void awake() override;
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace userdata
