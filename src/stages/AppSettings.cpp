#include "stages/AppSettings.hpp"

#include "shell/VPT.hpp"

#include "userdata/CwLocalOnlySave.hpp"

namespace stages {

const shell::VPT* AppSettings::goStageVPT = &shell::VPT::APP_STAGE_CATEGORY_SEL;

std::shared_ptr<userdata::AppLocalOnlySave> AppSettings::emptyLocalOnlySaveSupplier() {
    return std::make_shared<userdata::CwLocalOnlySave>();
}

}  // namespace stages
