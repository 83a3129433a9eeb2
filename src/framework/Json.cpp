#include "framework/Json.hpp"

namespace framework {

std::string toJson(JsonRecord& record, bool runHooks) {
    return JsonIO::writeRecord(record, runHooks).dump();
}

void fromJsonOverwrite(std::string_view text, JsonRecord& record) {
    JsonIO::Json j;
    try {
        j = JsonIO::Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's own message quotes the text it read, which can be a
        // player's record: only the place is told.
        throw JsonError("not JSON (at byte " + std::to_string(e.byte) + ")");
    } catch (const nlohmann::json::exception&) {
        throw JsonError("not JSON");
    }
    try {
        JsonIO::readRecord(j, record);
    } catch (const nlohmann::json::exception& e) {
        throw JsonError(e.what());
    }
}

}  // namespace framework
