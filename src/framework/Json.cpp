#include "framework/Json.hpp"

namespace framework {

std::string toJson(JsonRecord& record) {
    return JsonIO::writeRecord(record).dump();
}

void fromJsonOverwrite(std::string_view text, JsonRecord& record) {
    JsonIO::Json j;
    try {
        j = JsonIO::Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw JsonError(std::string("not JSON: ") + e.what());
    }
    try {
        JsonIO::readRecord(j, record);
    } catch (const nlohmann::json::exception& e) {
        throw JsonError(e.what());
    }
}

}  // namespace framework
