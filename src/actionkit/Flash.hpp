#pragma once
// A coloured flash over a sprite: power 0 no flash, 1 full. Immutable; held
// as std::shared_ptr<const Flash>.

#include <memory>

#include "actionkit/Calculatable.hpp"
#include "actionkit/Color.hpp"

namespace actionkit {

class Flash;
using FlashPtr = std::shared_ptr<const Flash>;

class Flash final : public Calculatable, public Gradatable, public std::enable_shared_from_this<Flash> {
public:
    static constexpr int SAMPLING = 100;

    [[nodiscard]] double power() const { return power_; }
    [[nodiscard]] const ColorPtr& color() const { return color_; }

    // Colour EMPTY.
    [[nodiscard]] static FlashPtr getInstance(double flash);
    [[nodiscard]] static FlashPtr getInstance(double flash, ColorPtr color);
    [[nodiscard]] static FlashPtr flash(double power, ColorPtr color);
    [[nodiscard]] static FlashPtr flash(double power, int r, int g, int b);
    [[nodiscard]] static FlashPtr flash(int power, int r, int g, int b);
    [[nodiscard]] static FlashPtr zero();
    [[nodiscard]] static const FlashPtr& immutableZero() { return ZERO; }

    static const FlashPtr ZERO;

    // The power times rate, the same colour object.
    [[nodiscard]] FlashPtr mulPower(double rate) const;
    // The power clamped to 0..1.
    [[nodiscard]] double saturatePower() const;
    // A new value with a new colour of the same channels.
    [[nodiscard]] FlashPtr clone() const;
    // The power quantised to hundredths, and back.
    [[nodiscard]] static double key2flash(int key);
    [[nodiscard]] static int flash2key(double flash);

    [[nodiscard]] CalculatablePtr plus(const CalculatablePtr& o) const override;
    [[nodiscard]] CalculatablePtr plus(double o) const override;
    [[nodiscard]] CalculatablePtr minus(const CalculatablePtr& o) const override;
    [[nodiscard]] CalculatablePtr minus(double o) const override;
    [[nodiscard]] CalculatablePtr multiple(const CalculatablePtr& o) const override;
    [[nodiscard]] CalculatablePtr multiple(double o) const override;
    [[nodiscard]] CalculatablePtr divide(const CalculatablePtr& o) const override;
    [[nodiscard]] CalculatablePtr divide(double o) const override;
    [[nodiscard]] CalculatablePtr saturate() const override;
    // Power 0 with the same colour object.
    [[nodiscard]] CalculatablePtr baseInstance() const override;
    [[nodiscard]] CalculatablePtr provideZero() const override;
    [[nodiscard]] CalculatablePtr provideOne() const override;
    // A flash of power 0 gives the other object; else the larger power, and
    // this colour moved toward the other's by the share of this power.
    [[nodiscard]] CalculatablePtr merge(const CalculatablePtr& o) const override;
    [[nodiscard]] GradatablePtr midOf(const GradatablePtr& oo, double n, double m) const override;

private:
    // A null colour is no colour: EMPTY.
    Flash(double power, ColorPtr color) : color_(color ? std::move(color) : Color::EMPTY), power_(power) {}
    ColorPtr color_;
    double power_;
};

inline const FlashPtr Flash::ZERO = Flash::getInstance(0.0, Color::EMPTY);

}  // namespace actionkit
