/*
 * Settles the platform kind and locale on first read and does the scaling arithmetic.
 */
#include "framework/Const.hpp"

#include <cmath>

namespace framework {

const OsType* Const::osType() {
    if (!osType_) osType_ = &OsType::ANDROID;
    return osType_;
}

const Locale* Const::locale() {
    if (!locale_) locale_ = Locales::forceJPN ? &Locale::JA : &Locale::EN;
    return locale_;
}

int Const::truncated(double v) {
    // The checks come before the cast, which is undefined for not-a-number and out-of-range
    // values.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

int Const::azieleMinimize(double from) {
    // Truncation loses the remainder: 100 becomes 12, which azieleMaximize turns into 96.
    return truncated(from * azieleMinimizeRatee);
}
int Const::azieleMaximize(double from) {
    return truncated(from / azieleMinimizeRatee);
}

double OvixConst::DEFAULT_FRAME_PER_CHAR() {
    return Const::locale() == &Locale::EN ? 1.5 : 3.0;
}

}  // namespace framework
