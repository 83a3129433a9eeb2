#pragma once
// News lines of the server: "start,end,address", the days "yyyyMMdd" (an
// empty end: the start day), each field trimmed, fields after the third
// ignored. A term runs from 00:00:00 of the start day to 23:59:59 of the end
// day, device local time, both ends included.

#include <optional>
#include <string>

#include "framework/DateTime.hpp"

namespace userdata {

struct TermAndUrl {
    framework::DateTime from;
    framework::DateTime to;
    // None for a line that could not be read.
    std::optional<std::string> url;

    // from <= time <= to.
    bool contains(const framework::DateTime& time) const { return from <= time && time <= to; }
};

class NewsManagers {
public:
    // The term and address of a news line; EMPTY for a line of fewer than
    // three fields, or one whose days are not real "yyyyMMdd" dates (logged).
    static TermAndUrl toTermAndUrl(const std::string& csvRecord);
    // No address; from and to are the time this class was first used.
    static const TermAndUrl& EMPTY();
};

}  // namespace userdata
