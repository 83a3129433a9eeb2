#pragma once
// The steps of the system root's start-up load that reach above the
// framework: the remote properties, the user record, the server date, login
// days and day of the week and the friend loads (the save manager), the frame
// pacer, the deep-link code and the catalogue reload (the page shell), the
// catalogue's readiness and the renderer's materials. It sits on the system
// root's object; the scene sets its handles.

#include "framework/SystemStartup.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace shell {
class ViewParam;
}
namespace userdata {
class SaveManager;
}

namespace app {

class StartupLoad : public platform::Component, public framework::SystemStartup {
public:
    platform::Ref<userdata::SaveManager> saveManager;
    platform::Ref<shell::ViewParam> viewParam;

    platform::Task loadRemoteProperties() override;
    void startFramePacer() override;
    bool takeUrlParameter(const std::string& code) override;
    platform::Task loadOrInitUser(std::function<void(std::shared_ptr<userdata::User>)> done) override;
    void loadAfterUserLoaded() override;
    platform::Task getServerDateAndLoginCountChange(std::function<void(std::string)> done) override;
    std::vector<platform::Task> friendLoads(const std::shared_ptr<userdata::User>& user) override;
    platform::Task getServerDayOfTheWeek(std::function<void(const userdata::DayOfTheWeek*)> done) override;
    void setLotteryDayOfTheWeek(const userdata::DayOfTheWeek* day) override;
    platform::Task networkReloadTask() override;
    bool waitingWhenLoad() const override;
    void prepareRenderer(framework::QodSystem& qod) override;
    bool firstCategoryHasStages() const override;

protected:
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace app
