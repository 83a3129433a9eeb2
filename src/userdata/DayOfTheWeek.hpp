#pragma once
// The server's day of the week.

#include "framework/VelmoraEnum.hpp"

namespace userdata {

class DayOfTheWeek : public framework::VelmoraEnum<DayOfTheWeek> {
public:
    static const DayOfTheWeek SUNDAY, MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY;
    VELMORA_VALUES(DayOfTheWeek, &SUNDAY, &MONDAY, &TUESDAY, &WEDNESDAY, &THURSDAY, &FRIDAY, &SATURDAY)

    // The server's code of the day, "0" for Sunday to "6" for Saturday.
    std::string_view code;

private:
    friend framework::VelmoraEnum<DayOfTheWeek>;
    constexpr DayOfTheWeek(std::string_view name, std::string_view code) : VelmoraEnum(name), code(code) {}
};
VELMORA_VALUE(DayOfTheWeek, SUNDAY, "0");
VELMORA_VALUE(DayOfTheWeek, MONDAY, "1");
VELMORA_VALUE(DayOfTheWeek, TUESDAY, "2");
VELMORA_VALUE(DayOfTheWeek, WEDNESDAY, "3");
VELMORA_VALUE(DayOfTheWeek, THURSDAY, "4");
VELMORA_VALUE(DayOfTheWeek, FRIDAY, "5");
VELMORA_VALUE(DayOfTheWeek, SATURDAY, "6");

class DayOfTheWeeks {
public:
    // The day whose code is exactly that text; null for any other text.
    static const DayOfTheWeek* toDayOfTheWeek(std::string_view code) {
        for (const DayOfTheWeek* day : DayOfTheWeek::values())
            if (day->code == code) return day;
        return nullptr;
    }
};

}  // namespace userdata
