#pragma once
// An RGB tint (also a flash's colour): channels 0..255 on screen, any 32-bit
// value in arithmetic, which wraps. (-1, -1, -1) is EMPTY, no colour; only r
// is looked at to tell it. Immutable; held as std::shared_ptr<const Color>.

#include <array>
#include <memory>

#include "actionkit/Calculatable.hpp"

namespace actionkit {

class Color;
using ColorPtr = std::shared_ptr<const Color>;

class Color final : public Calculatable, public Gradatable, public std::enable_shared_from_this<Color> {
public:
    static constexpr int SAMPLING = 64;

    [[nodiscard]] int r() const { return r_; }
    [[nodiscard]] int g() const { return g_; }
    [[nodiscard]] int b() const { return b_; }

    [[nodiscard]] static ColorPtr getInstance(int r, int g, int b);

    static const ColorPtr EMPTY;
    static const ColorPtr BLACK;

    // The channel clamped to 0..255.
    [[nodiscard]] int saturateGetR() const;
    [[nodiscard]] int saturateGetG() const;
    [[nodiscard]] int saturateGetB() const;
    // The clamped channel / 255.
    [[nodiscard]] double saturateOneR() const;
    [[nodiscard]] double saturateOneG() const;
    [[nodiscard]] double saturateOneB() const;

    // A channel quantised to 64 steps, and back.
    [[nodiscard]] static int key2color(int key);
    [[nodiscard]] static int color2key(int color);
    [[nodiscard]] static std::array<int, 3> key2color(int keyR, int keyG, int keyB);
    [[nodiscard]] static std::array<int, 3> color2key(int colorR, int colorG, int colorB);

    [[nodiscard]] bool equals(const Color& o) const;
    // False for null or another kind; true for the same object.
    [[nodiscard]] bool equals(const std::shared_ptr<const Calculatable>& o) const;
    bool operator==(const Color& o) const { return equals(o); }
    [[nodiscard]] int hashCode() const;

    [[nodiscard]] CalculatablePtr plus(const CalculatablePtr& o) const override;
    // Each channel plus trunc(o).
    [[nodiscard]] CalculatablePtr plus(double o) const override;
    [[nodiscard]] CalculatablePtr minus(const CalculatablePtr& o) const override;
    [[nodiscard]] CalculatablePtr minus(double o) const override;
    [[nodiscard]] CalculatablePtr multiple(const CalculatablePtr& o) const override;
    // Each channel trunc(channel x o).
    [[nodiscard]] CalculatablePtr multiple(double o) const override;
    // Truncating quotients; 0 where o's channel is 0.
    [[nodiscard]] CalculatablePtr divide(const CalculatablePtr& o) const override;
    [[nodiscard]] CalculatablePtr divide(double o) const override;
    // Each channel clamped to 0..255.
    [[nodiscard]] CalculatablePtr saturate() const override;
    [[nodiscard]] CalculatablePtr baseInstance() const override;
    [[nodiscard]] CalculatablePtr provideZero() const override;
    [[nodiscard]] CalculatablePtr provideOne() const override;
    // The half-way mix.
    [[nodiscard]] CalculatablePtr merge(const CalculatablePtr& o) const override;
    // The argument itself when this is EMPTY (whatever it is, null included);
    // this when the argument is EMPTY; else each channel truncated. A null or
    // another kind of argument throws when this is not EMPTY.
    [[nodiscard]] GradatablePtr midOf(const GradatablePtr& oo, double n, double m) const override;

private:
    Color(int r, int g, int b) : r_(r), g_(g), b_(b) {}
    int r_, g_, b_;
};

inline const ColorPtr Color::EMPTY = Color::getInstance(-1, -1, -1);
inline const ColorPtr Color::BLACK = Color::getInstance(0, 0, 0);

}  // namespace actionkit
