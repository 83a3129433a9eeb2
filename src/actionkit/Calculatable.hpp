#pragma once
// The two interfaces the toolkit's animated values share: arithmetic
// (Calculatable) and interpolation (Gradatable). Values are immutable and
// held as shared pointers to const, so an operation may hand back the very
// object it was called on or given. An operation given a value of another
// kind throws framework::ArgumentException.

#include <memory>

#include "framework/Exceptions.hpp"

namespace actionkit {

class Calculatable;
using CalculatablePtr = std::shared_ptr<const Calculatable>;

class Calculatable {
public:
    virtual ~Calculatable() = default;

    [[nodiscard]] virtual CalculatablePtr plus(const CalculatablePtr& o) const = 0;
    [[nodiscard]] virtual CalculatablePtr plus(double o) const = 0;
    [[nodiscard]] virtual CalculatablePtr minus(const CalculatablePtr& o) const = 0;
    [[nodiscard]] virtual CalculatablePtr minus(double o) const = 0;
    [[nodiscard]] virtual CalculatablePtr multiple(const CalculatablePtr& o) const = 0;
    [[nodiscard]] virtual CalculatablePtr multiple(double o) const = 0;
    [[nodiscard]] virtual CalculatablePtr divide(const CalculatablePtr& o) const = 0;
    [[nodiscard]] virtual CalculatablePtr divide(double o) const = 0;
    // Clamped to the valid range.
    [[nodiscard]] virtual CalculatablePtr saturate() const = 0;
    // The neutral starting value.
    [[nodiscard]] virtual CalculatablePtr baseInstance() const = 0;
    [[nodiscard]] virtual CalculatablePtr provideZero() const = 0;
    [[nodiscard]] virtual CalculatablePtr provideOne() const = 0;
    // Two effects that apply at once, combined.
    [[nodiscard]] virtual CalculatablePtr merge(const CalculatablePtr& o) const = 0;
};

class Gradatable;
using GradatablePtr = std::shared_ptr<const Gradatable>;

class Gradatable {
public:
    virtual ~Gradatable() = default;
    // The value dividing this one to oo in the ratio n : m.
    [[nodiscard]] virtual GradatablePtr midOf(const GradatablePtr& oo, double n, double m) const = 0;
};

class GradatableExt {
public:
    // me.midOf(o, n, 1 - n) for n in 0..1; any other n (not-a-number
    // included) throws framework::InvalidOperationException.
    [[nodiscard]] static GradatablePtr midOf(const Gradatable& me, const GradatablePtr& o, double n);
};

// The argument as the operation's own kind; a null or another kind throws
// framework::ArgumentException.
template <class T, class P>
const T& sameKind(const std::shared_ptr<const P>& o) {
    const T* t = dynamic_cast<const T*>(o.get());
    if (!t) throw framework::ArgumentException("The value is not of the operation's own kind.");
    return *t;
}

}  // namespace actionkit
