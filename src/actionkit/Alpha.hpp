/*
 * Wraps one double so that generic code can calculate with it and blend it through the
 * Calculatable and Gradatable interfaces. The constructor is private, so objects come from the
 * static factories, already held by a shared pointer to const. Operations return new objects typed
 * as the interface, so a caller needs an Alpha again before it can read value().
 */
#pragma once
// A sprite's opacity: 1 opaque, 0 invisible. Immutable; held as
// std::shared_ptr<const Alpha>.

#include <memory>

#include "actionkit/Calculatable.hpp"

namespace actionkit {

class Alpha;
using AlphaPtr = std::shared_ptr<const Alpha>;

class Alpha final : public Calculatable, public Gradatable, public std::enable_shared_from_this<Alpha> {
public:
    static constexpr int SAMPLING = 1000;
    static constexpr int HALF = 500;

    [[nodiscard]] double value() const { return value_; }

    [[nodiscard]] static AlphaPtr getInstance(double alpha);
    [[nodiscard]] static AlphaPtr alpha(double value);
    // Takes a whole opacity, not a key in thousandths: alpha(1) is opaque, while key 1000 must go
    // through key2alpha.
    [[nodiscard]] static AlphaPtr alpha(int alpha);
    // A new opaque value.
    [[nodiscard]] static AlphaPtr one();
    // Hands out the one shared object, whereas one() makes a new object on each call.
    [[nodiscard]] static const AlphaPtr& immutableOne() { return ONE; }
    [[nodiscard]] AlphaPtr clone() const;
    // The value quantised to thousandths, and back.
    [[nodiscard]] static double key2alpha(int key);
    [[nodiscard]] static int alpha2key(double alpha);

    static const AlphaPtr ONE;

    [[nodiscard]] CalculatablePtr plus(const CalculatablePtr& o) const override;
    [[nodiscard]] CalculatablePtr plus(double o) const override;
    [[nodiscard]] CalculatablePtr minus(const CalculatablePtr& o) const override;
    [[nodiscard]] CalculatablePtr minus(double o) const override;
    [[nodiscard]] CalculatablePtr multiple(const CalculatablePtr& o) const override;
    [[nodiscard]] CalculatablePtr multiple(double o) const override;
    [[nodiscard]] CalculatablePtr divide(const CalculatablePtr& o) const override;
    [[nodiscard]] CalculatablePtr divide(double o) const override;
    // Clamped to 0..1.
    [[nodiscard]] CalculatablePtr saturate() const override;
    // Opaque.
    [[nodiscard]] CalculatablePtr baseInstance() const override;
    [[nodiscard]] CalculatablePtr provideZero() const override;
    [[nodiscard]] CalculatablePtr provideOne() const override;
    // The product.
    [[nodiscard]] CalculatablePtr merge(const CalculatablePtr& o) const override;
    [[nodiscard]] GradatablePtr midOf(const GradatablePtr& oo, double n, double m) const override;

private:
    // Stores the number as given, without a range check, so 1.5 stays 1.5 until saturate() is
    // called.
    explicit Alpha(double value) : value_(value) {}
    double value_;
};

// Being inline, this is one object for all source files that include the header. It is filled
// during start-up, so the initialiser of another global may run before it is set.
inline const AlphaPtr Alpha::ONE = Alpha::getInstance(1.0);

}  // namespace actionkit
