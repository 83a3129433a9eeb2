#include "userdata/Config.hpp"

#include "framework/Lstring.hpp"

namespace userdata {

Config::Config()
    : comment(framework::Lstrings::en("よろしくお願いします。", "Nice to meet you!").loc().value_or("")) {}

}  // namespace userdata
