#pragma once
// The start-up steps of the layers above the framework, as a test stands
// them in: nothing to run, and the catalogue as ready as `catalogueReady` says.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/SystemStartup.hpp"
#include "platform/engine/Component.hpp"

namespace fwtest {

class FakeStartup : public platform::Component, public framework::SystemStartup {
public:
    std::function<bool()> catalogueReady = [] { return false; };

    platform::Task loadRemoteProperties() override { return {}; }
    void startFramePacer() override {}
    bool takeUrlParameter(const std::string&) override { return false; }
    platform::Task loadOrInitUser(std::function<void(std::shared_ptr<userdata::User>)>) override {
        return {};
    }
    void loadAfterUserLoaded() override {}
    platform::Task getServerDateAndLoginCountChange(std::function<void(std::string)>) override { return {}; }
    std::vector<platform::Task> friendLoads(const std::shared_ptr<userdata::User>&) override { return {}; }
    platform::Task getServerDayOfTheWeek(std::function<void(const userdata::DayOfTheWeek*)>) override {
        return {};
    }
    void setLotteryDayOfTheWeek(const userdata::DayOfTheWeek*) override {}
    platform::Task networkReloadTask() override { return {}; }
    bool waitingWhenLoad() const override { return false; }
    void prepareRenderer(framework::QodSystem&) override {}
    bool firstCategoryHasStages() const override { return catalogueReady && catalogueReady(); }
};

}  // namespace fwtest
