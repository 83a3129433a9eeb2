#pragma once
// 32-bit integer arithmetic that wraps instead of overflowing.

#include <cstdint>

namespace actionkit::int32 {

[[nodiscard]] constexpr int wrap(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}
[[nodiscard]] constexpr int add(int a, int b) {
    return wrap(int64_t{a} + b);
}
[[nodiscard]] constexpr int sub(int a, int b) {
    return wrap(int64_t{a} - b);
}
[[nodiscard]] constexpr int mul(int a, int b) {
    return wrap(int64_t{a} * b);
}
// Truncating quotient; the smallest value divided by -1 wraps to itself. The
// divisor must not be 0.
[[nodiscard]] constexpr int div(int a, int b) {
    return wrap(int64_t{a} / b);
}

}  // namespace actionkit::int32
