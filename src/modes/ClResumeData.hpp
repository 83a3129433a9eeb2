#pragma once
// The quiz's resume record: the base fields only. It never counts as
// cleared and has no time.

#include <memory>
#include <string>

#include "catalogue/AppResumeData.hpp"

namespace modes {

class ClResumeData : public catalogue::AppResumeData {
public:
    ClResumeData() = default;
    ClResumeData(std::string userId, std::string clStageKey) {
        this->userId = std::move(userId);
        this->clStageKey = std::move(clStageKey);
    }

    bool cleared() const override { return false; }
    float time() const override { return 0; }

    const char* jsonTypeName() const override { return "ClResumeData"; }
    std::shared_ptr<AppResumeData> clone() const override { return std::make_shared<ClResumeData>(*this); }

    // Lets saved user records recreate quiz records.
    static void registerType();
};

}  // namespace modes
