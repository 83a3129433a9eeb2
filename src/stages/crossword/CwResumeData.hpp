#pragma once
// The crossword's resume record: the base fields and the saved cells.

#include "stages/AppResumeData.hpp"

namespace stages {

class CwResumeData : public AppResumeData {
public:
    const char* jsonTypeName() const override { return "CwResumeData"; }
    void fields(framework::JsonIO& io) override { AppResumeData::fields(io); }
    std::shared_ptr<AppResumeData> clone() const override { return std::make_shared<CwResumeData>(*this); }
};

}  // namespace stages
