/*
 * Turns ranking lines into records and an ordered list of records back into numbered lines,
 * skipping what cannot be read or is excluded.
 */
#include "userdata/UserRankings.hpp"

#include <algorithm>
#include <exception>

#include "framework/TamvoksNumbers.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/engine/Log.hpp"

namespace userdata {

namespace T = framework::Tamvoks;

std::shared_ptr<RankingDataForUser> UserRankings::parseRankingDataForUser(const std::string& csvRecord) {
    try {
        std::vector<std::string> pieces = T::trim(T::split(csvRecord, ","));
        // Must come before pieces[3] is read; a line with too few pieces is dropped without the
        // log entry that an exception gets.
        if (pieces.size() < 4) return nullptr;
        return std::make_shared<RankingDataForUser>(T::toInt(pieces[0]), pieces[1], T::toInt(pieces[2]),
                                                    T::toInt(pieces[3]));
    } catch (const std::exception& e) {
        platform::Log::write(std::string("a ranking line cannot be read: ") + e.what());
        return nullptr;
    }
}

UserRankings::Records UserRankings::parseAll(const std::vector<std::string>& lines) {
    Records records;
    for (const std::string& line : lines)
        if (auto record = parseRankingDataForUser(line)) records.push_back(std::move(record));
    return records;
}

std::string UserRankings::rankingResultText(const Records& sorted,
                                            const std::vector<std::string>& exceptUsers) {
    std::string text;
    int place = 0;
    for (const auto& record : sorted) {
        // A skipped record uses up no place: with A, B, C in the list and B excluded, A gets 1 and
        // C gets 2.
        if (!record || std::find(exceptUsers.begin(), exceptUsers.end(), record->userId) != exceptUsers.end())
            continue;
        // place is still 0 at the first kept record, so breaks stand between lines and none leads
        // the text.
        if (place > 0) text += "\n";
        text += record->setRankingResult(++place).toCsvRecord();
    }
    return text;
}

}  // namespace userdata
