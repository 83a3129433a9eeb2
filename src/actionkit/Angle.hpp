#pragma once
// An angle in radians, an immutable value held as std::shared_ptr<const Angle>,
// and the two units an angle pair is interpolated in.

#include <memory>
#include <string_view>

#include "actionkit/Calculatable.hpp"
#include "framework/VelmoraEnum.hpp"

namespace actionkit {

class Angle;
using AnglePtr = std::shared_ptr<const Angle>;

class Angle final : public Calculatable, public std::enable_shared_from_this<Angle> {
public:
    static constexpr double PI = 3.141592653589793;

    [[nodiscard]] double radian() const { return radian_; }

    [[nodiscard]] static AnglePtr getInstance(double radian);
    // Whole degrees: deg x pi / 180.
    [[nodiscard]] static AnglePtr getInstance(int deg);
    // A new angle 0.
    [[nodiscard]] static AnglePtr zero();
    [[nodiscard]] static const AnglePtr& immutableZero() { return ZERO; }

    static const AnglePtr ZERO;

    [[nodiscard]] CalculatablePtr plus(const CalculatablePtr& o) const override;
    [[nodiscard]] CalculatablePtr plus(double o) const override;
    [[nodiscard]] CalculatablePtr minus(const CalculatablePtr& o) const override;
    [[nodiscard]] CalculatablePtr minus(double o) const override;
    [[nodiscard]] CalculatablePtr multiple(const CalculatablePtr& o) const override;
    [[nodiscard]] CalculatablePtr multiple(double o) const override;
    [[nodiscard]] CalculatablePtr divide(const CalculatablePtr& o) const override;
    [[nodiscard]] CalculatablePtr divide(double o) const override;
    // An angle has no range to clamp to: the same object.
    [[nodiscard]] CalculatablePtr saturate() const override;
    [[nodiscard]] CalculatablePtr baseInstance() const override;
    [[nodiscard]] CalculatablePtr provideZero() const override;
    // One degree, not one radian.
    [[nodiscard]] CalculatablePtr provideOne() const override;
    // The sum.
    [[nodiscard]] CalculatablePtr merge(const CalculatablePtr& o) const override;

private:
    explicit Angle(double radian) : radian_(radian) {}
    double radian_;
};

inline const AnglePtr Angle::ZERO = Angle::getInstance(0.0);

// The unit of an angle pair: the size of a full turn.
class AngleType : public framework::VelmoraEnum<AngleType> {
public:
    static const AngleType DEGREE, RADIAN;
    VELMORA_VALUES(AngleType, &DEGREE, &RADIAN)

    double lap;

private:
    friend framework::VelmoraEnum<AngleType>;
    constexpr AngleType(std::string_view name, double lap) : VelmoraEnum(name), lap(lap) {}
};

VELMORA_VALUE(AngleType, DEGREE, 360.0);
VELMORA_VALUE(AngleType, RADIAN, 6.283185307179586);

}  // namespace actionkit
