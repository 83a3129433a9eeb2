#include "stages/AppSettings.hpp"

#include "userdata/CwLocalOnlySave.hpp"

namespace stages {

std::shared_ptr<userdata::AppLocalOnlySave> AppSettings::emptyLocalOnlySaveSupplier() {
    return std::make_shared<userdata::CwLocalOnlySave>();
}

}  // namespace stages
