#pragma once
// A row of the past-data list: one resume record.

#include <memory>

#include "platform/engine/Component.hpp"

namespace catalogue {
class AppResumeData;
}  // namespace catalogue
namespace stages {

class AppResumeListPage;

class AppResumeDataPrefab : public platform::Component {
public:
    // Fills the row for the list page.
    virtual void bind(AppResumeListPage* page, std::shared_ptr<catalogue::AppResumeData> appResume) {
        (void)page;
        (void)appResume;
    }
};

}  // namespace stages
