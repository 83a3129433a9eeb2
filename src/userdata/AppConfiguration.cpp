#include "userdata/AppConfiguration.hpp"

#include <fstream>

#include "framework/TamvoksText.hpp"

namespace userdata {

framework::Map<std::string, std::string>& AppConfiguration::values() {
    static framework::Map<std::string, std::string> v;
    return v;
}

void AppConfiguration::load(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / kFileName);
    for (std::string line; std::getline(in, line);) {
        auto at = line.find('=');
        if (at == std::string::npos || line.starts_with("#")) continue;
        std::string key = framework::Tamvoks::trim(line.substr(0, at));
        if (!key.empty()) values().set(key, framework::Tamvoks::trim(line.substr(at + 1)));
    }
}

std::string AppConfiguration::get(const std::string& key, const std::string& fallback) {
    return values().containsKey(key) ? values().get(key) : fallback;
}

void AppConfiguration::set(const std::string& key, std::string value) {
    values().set(key, std::move(value));
}

}  // namespace userdata
