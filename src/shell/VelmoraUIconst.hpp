#pragma once
// Fixed interface colours (r, g, b, a).

#include "platform/engine/Math.hpp"

namespace shell::VelmoraUIconst {

inline constexpr platform::Color gray{0.8f, 0.8f, 0.8f, 1};
inline constexpr platform::Color plusTextColor{1, 0.6f, 0.6f, 1};
inline constexpr platform::Color starRankTextColor{1, 1, 0.5f, 1};

}  // namespace shell::VelmoraUIconst
