#pragma once
// The toolkit's three-component vector: x across, y into the scene, z the
// height above the ground. A value never changes; operations make new ones.

#include <array>

namespace actionkit {

class Dim3 {
public:
    constexpr Dim3(double x, double y, double z) : x_(x), y_(y), z_(z) {}
    // A point on the drawing plane: y is 0.
    constexpr Dim3(double x, double z) : x_(x), y_(0), z_(z) {}

    [[nodiscard]] constexpr double x() const { return x_; }
    [[nodiscard]] constexpr double y() const { return y_; }
    [[nodiscard]] constexpr double z() const { return z_; }

    static const Dim3 ZERO;
    // Marks a missing position.
    static const Dim3 DUMMY;

    [[nodiscard]] static constexpr Dim3 zero() { return {0, 0, 0}; }
    // A point.
    [[nodiscard]] static constexpr Dim3 Coo(double x, double y, double z) { return {x, y, z}; }
    // A vector.
    [[nodiscard]] static constexpr Dim3 Vec(double x, double y, double z) { return {x, y, z}; }

    // Two points on either side of mid, dist away along the normal of core
    // and dir (both mid itself when core and dir are parallel).
    [[nodiscard]] static std::array<Dim3, 2> calcSynmetricCoords(const Dim3& core, const Dim3& dir,
                                                                 const Dim3& mid, int dist);

    // Exact component comparison.
    constexpr bool operator==(const Dim3&) const = default;

private:
    double x_, y_, z_;
};

inline constexpr Dim3 Dim3::ZERO{0, 0, 0};
inline constexpr Dim3 Dim3::DUMMY{-9999, -9999, -9999};

}  // namespace actionkit
