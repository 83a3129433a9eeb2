#include "catalogue/AppResumeData.hpp"

#include "catalogue/AppStageCategory.hpp"
#include "catalogue/crossword/CwResumeData.hpp"
#include "framework/DateTime.hpp"
#include "framework/TamvoksNumbers.hpp"

namespace catalogue {

std::shared_ptr<AppStage> AppResumeData::appStage() const {
    return AppStages::toStage(clStageKey);
}

void AppResumeData::clearedYmdStamp() {
    clearedYmd = framework::Tamvoks::toyyyyMMddHHmmss(framework::DateTime::now());
}

void AppResumeData::fields(framework::JsonIO& io) {
    io("clearedYmd", clearedYmd);
    io("clStageKey", clStageKey);
    io("retired", retired);
    io("userId", userId);
}

std::shared_ptr<AppResumeData> AppResumeData::jsonCreate(const std::string& typeName) {
    if (typeName == "CwResumeData") return std::make_shared<CwResumeData>();
    return nullptr;
}

}  // namespace catalogue
