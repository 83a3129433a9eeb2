#include "userdata/AdsenseType.hpp"

namespace userdata {

platform::Task AdsenseType::showNothing(shell::ViewManager&) {
    co_return;
}

}  // namespace userdata
