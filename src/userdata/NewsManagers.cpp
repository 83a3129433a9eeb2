/*
 * Turns one news line into a term and address, with EMPTY as the shared answer for a line that
 * cannot be read.
 */
#include "userdata/NewsManagers.hpp"

#include <exception>

#include "framework/TamvoksNumbers.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/engine/Log.hpp"

namespace userdata {

namespace T = framework::Tamvoks;

const TermAndUrl& NewsManagers::EMPTY() {
    static const TermAndUrl empty = [] {
        const framework::DateTime now = framework::DateTime::now();
        return TermAndUrl{now, now, std::nullopt};
    }();
    return empty;
}

TermAndUrl NewsManagers::toTermAndUrl(const std::string& csvRecord) {
    std::vector<std::string> pieces = T::split(csvRecord, ",");
    if (pieces.size() < 3) return EMPTY();
    // Trimmed before the test for an empty end, so an end of blanks also means the start day.
    for (auto& p : pieces) p = T::trim(p);
    if (pieces[1].empty()) pieces[1] = pieces[0];
    try {
        const framework::DateTime from = T::toDateTimeFromYyyyMMdd(pieces[0]);
        // For "20240105,,x" the term ends 86399 seconds after midnight, at 23:59:59 on 5 January.
        const framework::DateTime to =
            T::toDateTimeFromYyyyMMdd(pieces[1]).addSeconds(23 * 3600 + 59 * 60 + 59);
        return {from, to, pieces[2]};
    } catch (const std::exception&) {
        platform::Log::write("お知らせの日付が読めません: " + csvRecord);
        return EMPTY();
    }
}

}  // namespace userdata
