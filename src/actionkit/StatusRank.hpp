/*
 * Holds two fixed tables that turn a number into a letter and a colour. Both rank functions share
 * one search in StatusRank.cpp, which walks the listed values and keeps the highest threshold not
 * above the input. A status value is first multiplied by its kind's scale, so HP and MP can use
 * the same thresholds as the other kinds. The two differ when nothing matches: StatusRank falls
 * back to F, while CourseRank gives null, so its callers must check.
 */
#pragma once
// Rank letters with colours: for a status value (StatusRank, 17 ranks; the
// ranks below C carry no text) and for a course score (CourseRank, S+ to F).

#include <string_view>

#include "framework/VelmoraEnum.hpp"
#include "platform/engine/Math.hpp"

namespace actionkit {

// A declaration is enough, as this header uses Status through a pointer only.
class Status;

class StatusRank : public framework::VelmoraEnum<StatusRank> {
public:
    static const StatusRank SSS, SS_PLUS, SS, S_PLUS, S, A_PLUS, A, B_PLUS, B, C_PLUS, C, D_PLUS, D, E_PLUS,
        E, F_PLUS, F;
    // The search sees just the ranks listed here, so a new rank must join this list as well as
    // being declared and given its values below.
    VELMORA_VALUES(StatusRank, &SSS, &SS_PLUS, &SS, &S_PLUS, &S, &A_PLUS, &A, &B_PLUS, &B, &C_PLUS, &C,
                   &D_PLUS, &D, &E_PLUS, &E, &F_PLUS, &F)

    std::string_view str;
    // An inclusive lower bound: 98 is already A, 97.9 is still B+.
    float threshold;
    platform::Color color;

    // The rank of the largest threshold not above value; F for none (below 0
    // or not-a-number).
    [[nodiscard]] static const StatusRank* rank(float value);
    // The rank of the value at the kind's scale: an HP of 1000 rates as 100.
    [[nodiscard]] static const StatusRank* resolveStatus(const Status* status, double value);

private:
    friend framework::VelmoraEnum<StatusRank>;
    constexpr StatusRank(std::string_view name, std::string_view str, float threshold, platform::Color color)
        : VelmoraEnum(name), str(str), threshold(threshold), color(color) {}
};

// The thresholds step by 25 from 150 up and by 10 from 8 to 128, with a gap of 22 between: 149 is
// still S+, 150 is SS.
VELMORA_VALUE(StatusRank, SSS, "SSS", 200, platform::Color(0.7f, 0, 0));
VELMORA_VALUE(StatusRank, SS_PLUS, "SS+", 175, platform::Color(0.8f, 0, 0));
VELMORA_VALUE(StatusRank, SS, "SS", 150, platform::Color(0.9f, 0, 0));
VELMORA_VALUE(StatusRank, S_PLUS, "S+", 128, platform::Color(1, 0, 0));
VELMORA_VALUE(StatusRank, S, "S", 118, platform::Color(1, 0.25f, 0));
VELMORA_VALUE(StatusRank, A_PLUS, "A+", 108, platform::Color(1, 0.5f, 0));
VELMORA_VALUE(StatusRank, A, "A", 98, platform::Color(1, 0.75f, 0));
VELMORA_VALUE(StatusRank, B_PLUS, "B+", 88, platform::Color(1, 1, 0));
VELMORA_VALUE(StatusRank, B, "B", 78, platform::Color(0.75f, 1, 0));
VELMORA_VALUE(StatusRank, C_PLUS, "C+", 68, platform::Color(0.5f, 1, 0));
VELMORA_VALUE(StatusRank, C, "C", 58, platform::Color(0.25f, 1, 0));
// From here down str is empty, yet the search still returns the rank: a value of 50 gives D_PLUS
// with its green, and text drawn from str is blank.
VELMORA_VALUE(StatusRank, D_PLUS, "", 48, platform::Color(0, 1, 0));
VELMORA_VALUE(StatusRank, D, "", 38, platform::Color(0, 1, 0.25f));
VELMORA_VALUE(StatusRank, E_PLUS, "", 28, platform::Color(0, 1, 0.5f));
VELMORA_VALUE(StatusRank, E, "", 18, platform::Color(0, 1, 0.75f));
VELMORA_VALUE(StatusRank, F_PLUS, "", 8, platform::Color(0, 1, 1));
VELMORA_VALUE(StatusRank, F, "", 0, platform::Color(0, 0.75f, 1));

// A type of its own, so the two kinds of rank cannot be mixed up, though from S+ down its
// thresholds and colours equal those of StatusRank.
class CourseRank : public framework::VelmoraEnum<CourseRank> {
public:
    static const CourseRank S_PLUS, S, A_PLUS, A, B_PLUS, B, C_PLUS, C, D_PLUS, D, E_PLUS, E, F_PLUS, F;
    VELMORA_VALUES(CourseRank, &S_PLUS, &S, &A_PLUS, &A, &B_PLUS, &B, &C_PLUS, &C, &D_PLUS, &D, &E_PLUS, &E,
                   &F_PLUS, &F)

    std::string_view str;
    // Whole numbers here: 107 is A, 108 is A+.
    int threshold;
    platform::Color color;

    // The rank of the largest threshold not above value; null for none (below 0).
    [[nodiscard]] static const CourseRank* rank(int value);

private:
    friend framework::VelmoraEnum<CourseRank>;
    constexpr CourseRank(std::string_view name, std::string_view str, int threshold, platform::Color color)
        : VelmoraEnum(name), str(str), threshold(threshold), color(color) {}
};

// The highest course rank, with no upper limit: 200 gives S+ here but SSS in StatusRank.
VELMORA_VALUE(CourseRank, S_PLUS, "S+", 128, platform::Color(1, 0, 0));
VELMORA_VALUE(CourseRank, S, "S", 118, platform::Color(1, 0.25f, 0));
VELMORA_VALUE(CourseRank, A_PLUS, "A+", 108, platform::Color(1, 0.5f, 0));
VELMORA_VALUE(CourseRank, A, "A", 98, platform::Color(1, 0.75f, 0));
VELMORA_VALUE(CourseRank, B_PLUS, "B+", 88, platform::Color(1, 1, 0));
VELMORA_VALUE(CourseRank, B, "B", 78, platform::Color(0.75f, 1, 0));
VELMORA_VALUE(CourseRank, C_PLUS, "C+", 68, platform::Color(0.5f, 1, 0));
VELMORA_VALUE(CourseRank, C, "C", 58, platform::Color(0.25f, 1, 0));
// Unlike in StatusRank, the ranks from here down keep their letters.
VELMORA_VALUE(CourseRank, D_PLUS, "D+", 48, platform::Color(0, 1, 0));
VELMORA_VALUE(CourseRank, D, "D", 38, platform::Color(0, 1, 0.25f));
VELMORA_VALUE(CourseRank, E_PLUS, "E+", 28, platform::Color(0, 1, 0.5f));
VELMORA_VALUE(CourseRank, E, "E", 18, platform::Color(0, 1, 0.75f));
VELMORA_VALUE(CourseRank, F_PLUS, "F+", 8, platform::Color(0, 1, 1));
VELMORA_VALUE(CourseRank, F, "F", 0, platform::Color(0, 0.75f, 1));

}  // namespace actionkit
