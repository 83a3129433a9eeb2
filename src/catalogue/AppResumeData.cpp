/*
 * Keeps a play's resume record as plain fields passed to a JsonIO, with the stage held only as an
 * id that is looked up in the catalogue on each call. jsonCreate picks the class for a saved name,
 * first the crossword's own and then through a table of makers that add fills. That table and its
 * mutex are shared by all callers.
 */
#include "catalogue/AppResumeData.hpp"

#include <map>
#include <mutex>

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
    // find has released the lock by the time the maker runs, so a maker may use the table itself
    // without deadlock.
    if (auto make = AppResumeDataTypes::find(typeName)) return make();
    return nullptr;
}

namespace {

// Records are read on the saves' thread as well as on the frame.
std::mutex& typesLock() {
    static std::mutex m;
    return m;
}
std::map<std::string, AppResumeDataTypes::Maker>& types() {
    // Built on first use, so add works even from another file's static initialiser.
    static std::map<std::string, AppResumeDataTypes::Maker> m;
    return m;
}

}  // namespace

void AppResumeDataTypes::add(const std::string& typeName, Maker maker) {
    std::lock_guard lock(typesLock());
    types()[typeName] = maker;
}

AppResumeDataTypes::Maker AppResumeDataTypes::find(const std::string& typeName) {
    std::lock_guard lock(typesLock());
    auto it = types().find(typeName);
    return it == types().end() ? nullptr : it->second;
}

}  // namespace catalogue
