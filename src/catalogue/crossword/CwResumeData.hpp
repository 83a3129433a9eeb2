#pragma once
// The crossword's resume record: the base fields and the saved cells.

#include <string>
#include <vector>

#include "catalogue/AppResumeData.hpp"
#include "catalogue/crossword/CwWordFrameForSave.hpp"

namespace catalogue {

class CwResumeData : public AppResumeData {
public:
    CwResumeData() = default;
    CwResumeData(std::string userId, std::string clStageKey) {
        this->userId = std::move(userId);
        this->clStageKey = std::move(clStageKey);
    }

    // The cells of the play as last saved.
    std::vector<CwWordFrameForSave> wordFrames;

    const char* jsonTypeName() const override { return "CwResumeData"; }
    void fields(framework::JsonIO& io) override {
        AppResumeData::fields(io);
        io("wordFrames", wordFrames);
    }
    std::shared_ptr<AppResumeData> clone() const override { return std::make_shared<CwResumeData>(*this); }
};

}  // namespace catalogue
