#pragma once
// The app's global constants and its few global switches.

#include <set>
#include <string>

#include "framework/LaunchType.hpp"
#include "framework/Locale.hpp"
#include "framework/OsType.hpp"
#include "platform/services/SystemLanguage.hpp"

namespace framework {

class Const {
public:
    static constexpr bool DEADABLE_CACHE = true;
    static constexpr bool ACTIONSTATE_UPDATE_MODE = true;
    static inline int appVersion = 1;
    static inline int WIDTH = 960;
    static inline int HEIGHT = 540;
    static inline int STANDARD_Y_AREA_SIZE = 300;
    static inline int STANDARD_Z_AREA_SIZE = 1000;
    static inline std::set<std::string> loadedPoses;
    static inline std::set<std::string> usedPoses;
    static inline const std::string BR = "\n";
    static inline const LaunchType* LAUNCH_TYPE = &LaunchType::NORMAL;
    static inline std::string PMEX_WEAPON_TYPE = "LARGE_WHIP";
    static inline bool TOOL_HITSE_ON = false;
    static inline bool PLAYER_LOG_SAVEON = false;
    static inline double azieleMinimizeRatee = 0.125;
    static inline bool IS_ADMIN = false;
    static inline bool IDFA_ALLOWED = true;
    static inline int azieleMaxPercent = 30;

    // The platform kind: ANDROID, fixed at the first read; nothing sets another.
    static const OsType* osType();
    // The current locale; read before any write it is JA when the edition
    // forces Japanese, else EN.
    static const Locale* locale();
    static void setLocale(const Locale* locale) { locale_ = locale; }
    // The device's system language (set by the app at start).
    static platform::SystemLanguage systemLanguage() { return systemLanguage_; }
    static void setSystemLanguage(platform::SystemLanguage l) { systemLanguage_ = l; }

    static double azieleMinimizeRate() { return azieleMinimizeRatee; }
    // Truncation toward zero that stays defined: not-a-number gives 0, a value
    // beyond the 32-bit range the nearest end of it.
    [[nodiscard]] static int truncated(double value);
    // from x 0.125, truncated toward zero.
    static int azieleMinimize(double from);
    // from / 0.125, truncated toward zero.
    static int azieleMaximize(double from);

private:
    static inline const OsType* osType_ = nullptr;
    static inline const Locale* locale_ = nullptr;
    static inline platform::SystemLanguage systemLanguage_ = platform::SystemLanguage::Japanese;
};

// Numeric constants of the action toolkit.
class OvixConst {
public:
    static constexpr bool CPU_BRAIN_SAVEMODE = false;
    static constexpr bool SNAPSHOT_MODE = false;
    static constexpr double SNAPSHOT_MODE_DEPTH = 100000000.0;
    static constexpr double GENERAL_SPEED_UNIT = 56.0;
    static constexpr double GENERAL_GRAVITY = -17.0;
    static constexpr double DEFAULT_PARTICLE_SPEED = 56.0;
    static constexpr double DOUBLE_PUSH_INTERVAL = 12.0;
    static constexpr double STANDARD_EFFECT_CICLE_FRAME = 50.0;
    static constexpr double STANDARD_EFFECT_FADE_SPEED = 0.08;
    static constexpr int AIM_TARGET_IS_HIT = 100;
    static constexpr int INFINITE = 1000000;
    static void NOOP(const void*) {}
    static void NOOP_BI(const void*, const void*) {}

    // Frames per character of the action toolkit's texts: 1.5 in English, else 3.
    static double DEFAULT_FRAME_PER_CHAR();
};

}  // namespace framework
