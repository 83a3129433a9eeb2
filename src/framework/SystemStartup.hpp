#pragma once
// What the system root's start-up load asks of the layers above the
// framework: the server client, the user record, the page shell, the
// catalogue and the renderer. The app fills it in (QodSystem::startup). A task
// that is not valid means there is nothing to run (no server client, say).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Task.hpp"

namespace userdata {
class DayOfTheWeek;
class User;
}  // namespace userdata

namespace framework {

class QodSystem;

class SystemStartup {
public:
    // Step 1: the remote properties.
    virtual platform::Task loadRemoteProperties() = 0;
    // Step 2: the frame pacer starts; the deep link's code is kept for the
    // pages (false when nothing keeps it).
    virtual void startFramePacer() = 0;
    virtual bool takeUrlParameter(const std::string& code) = 0;
    // The last loading phase: the user record, read or made new.
    virtual platform::Task loadOrInitUser(std::function<void(std::shared_ptr<userdata::User>)> done) = 0;
    // Step 3: the loaded record is stamped; the server date and login days.
    virtual void loadAfterUserLoaded() = 0;
    virtual platform::Task getServerDateAndLoginCountChange(std::function<void(std::string)> done) = 0;
    // Step 4: the three friend loads, started and not awaited; the server's
    // day of the week, then handed to the pages.
    virtual std::vector<platform::Task> friendLoads(const std::shared_ptr<userdata::User>& user) = 0;
    virtual platform::Task getServerDayOfTheWeek(std::function<void(const userdata::DayOfTheWeek*)> done) = 0;
    virtual void setLotteryDayOfTheWeek(const userdata::DayOfTheWeek* day) = 0;
    // Step 5: the catalogue reload, and whether the load waits for it.
    virtual platform::Task networkReloadTask() = 0;
    virtual bool waitingWhenLoad() const = 0;
    // Step 6: the renderer's materials.
    virtual void prepareRenderer(QodSystem& qod) = 0;
    // The menu data's last condition: the catalogue's first category holds a stage.
    virtual bool firstCategoryHasStages() const = 0;

protected:
    ~SystemStartup() = default;
};

}  // namespace framework
