#pragma once
// The kinds of received present lines and their parser. A received line is
// "prefix:values:senderId", the values separated by ",".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/VelmoraEnum.hpp"
#include "userdata/PresentUnit.hpp"

namespace userdata {

namespace presentlines {
bool isFriendPoint(std::string_view line);
bool isFriendApply(std::string_view line);
bool isFriendAccept(std::string_view line);
bool isFriendRemoveApply(std::string_view line);
std::shared_ptr<PresentUnit> friendPoint(const std::string& line);
std::shared_ptr<PresentUnit> friendApply(const std::string& line);
std::shared_ptr<PresentUnit> friendAccept(const std::string& line);
std::shared_ptr<PresentUnit> friendRemoveApply(const std::string& line);
}  // namespace presentlines

class PresentType : public framework::VelmoraEnum<PresentType> {
public:
    static const PresentType FRIEND_POINT, FRIEND_APPLY, FRIEND_ACCEPT, FRIEND_REMOVE_APPLY;
    VELMORA_VALUES(PresentType, &FRIEND_POINT, &FRIEND_APPLY, &FRIEND_ACCEPT, &FRIEND_REMOVE_APPLY)

    // Does a received line belong to this kind.
    bool (*matchPred)(std::string_view line);
    // The present of a line of this kind; null for an invalid line.
    std::shared_ptr<PresentUnit> (*parseFunc)(const std::string& line);

    // The present of a received line: the first kind whose prefix it starts
    // with reads it. Null for a line of no kind, a line with fewer than three
    // fields, and a line whose value names another user than its sender.
    static std::shared_ptr<PresentUnit> parse(const std::string& line);

private:
    friend framework::VelmoraEnum<PresentType>;
    constexpr PresentType(std::string_view name, bool (*matchPred)(std::string_view),
                          std::shared_ptr<PresentUnit> (*parseFunc)(const std::string&))
        : VelmoraEnum(name), matchPred(matchPred), parseFunc(parseFunc) {}
};
VELMORA_VALUE(PresentType, FRIEND_POINT, &presentlines::isFriendPoint, &presentlines::friendPoint);
VELMORA_VALUE(PresentType, FRIEND_APPLY, &presentlines::isFriendApply, &presentlines::friendApply);
VELMORA_VALUE(PresentType, FRIEND_ACCEPT, &presentlines::isFriendAccept, &presentlines::friendAccept);
VELMORA_VALUE(PresentType, FRIEND_REMOVE_APPLY, &presentlines::isFriendRemoveApply,
              &presentlines::friendRemoveApply);

// The presents of one receive, in the order of their lines.
class ServerPresent {
public:
    std::vector<std::shared_ptr<PresentUnit>> presents;

    // Parses every non-empty line; lines of no kind and invalid ones are dropped.
    explicit ServerPresent(const std::vector<std::string>& receiveList);
    // Applies the presents in order.
    void receiveTo(framework::QodSystem* qod, User& user);
};

}  // namespace userdata
