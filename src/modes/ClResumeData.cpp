/*
 * Registers a factory, under the name jsonTypeName returns, that makes default-constructed quiz
 * records.
 */
#include "modes/ClResumeData.hpp"

namespace modes {

void ClResumeData::registerType() {
    catalogue::AppResumeDataTypes::add("ClResumeData", []() -> std::shared_ptr<catalogue::AppResumeData> {
        return std::make_shared<ClResumeData>();
    });
}

}  // namespace modes
