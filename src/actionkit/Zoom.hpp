/*
 * Declares a pair of scales that serves two interfaces, arithmetic through Calculatable and
 * blending through Gradatable. New scales come from the static factories, already owned by a
 * shared_ptr, as the constructor is private. The operations return base pointers, so a caller that
 * needs the axes of a result must cast it back to Zoom.
 */
#pragma once
// A sprite's scale on two axes: 1 natural size. Immutable; held as
// std::shared_ptr<const Zoom>.

#include <memory>

#include "actionkit/Calculatable.hpp"

namespace actionkit {

class Zoom;
using ZoomPtr = std::shared_ptr<const Zoom>;

// enable_shared_from_this lets saturate return this very object. It works only on a Zoom that a
// shared_ptr owns: on a plain copy, shared_from_this throws std::bad_weak_ptr.
class Zoom final : public Calculatable, public Gradatable, public std::enable_shared_from_this<Zoom> {
public:
    static constexpr int SAMPLING = 1000;

    [[nodiscard]] double zoomX() const { return zoomX_; }
    [[nodiscard]] double zoomY() const { return zoomY_; }
    // The x scale.
    [[nodiscard]] double get() const { return zoomX_; }

    // One scale for both axes.
    [[nodiscard]] static ZoomPtr getInstance(double zoomXY);
    // The axes are taken as given, with no clamp, so zero and negative scales are accepted.
    [[nodiscard]] static ZoomPtr getInstance(double zoomX, double zoomY);
    [[nodiscard]] static ZoomPtr zoom(double zoomX, double zoomY);
    [[nodiscard]] static ZoomPtr zoom(double zoom);
    [[nodiscard]] static ZoomPtr zoom(int zoom);
    [[nodiscard]] static ZoomPtr one();
    // Hands out the one shared object by reference, where one() allocates a new Zoom per call.
    [[nodiscard]] static const ZoomPtr& immutableOne() { return ONE; }
    [[nodiscard]] ZoomPtr clone() const;
    // The scale quantised to hundredths, and back.
    [[nodiscard]] static double key2zoom(int key);
    [[nodiscard]] static int zoom2key(double zoom);

    static const ZoomPtr ONE;

    [[nodiscard]] CalculatablePtr plus(const CalculatablePtr& o) const override;
    [[nodiscard]] CalculatablePtr plus(double o) const override;
    [[nodiscard]] CalculatablePtr minus(const CalculatablePtr& o) const override;
    [[nodiscard]] CalculatablePtr minus(double o) const override;
    [[nodiscard]] CalculatablePtr multiple(const CalculatablePtr& o) const override;
    [[nodiscard]] CalculatablePtr multiple(double o) const override;
    [[nodiscard]] CalculatablePtr divide(const CalculatablePtr& o) const override;
    [[nodiscard]] CalculatablePtr divide(double o) const override;
    // A scale has no range to clamp to: the same object.
    [[nodiscard]] CalculatablePtr saturate() const override;
    [[nodiscard]] CalculatablePtr baseInstance() const override;
    // Neutral for plus, as provideOne is for multiple.
    [[nodiscard]] CalculatablePtr provideZero() const override;
    [[nodiscard]] CalculatablePtr provideOne() const override;
    // The products.
    [[nodiscard]] CalculatablePtr merge(const CalculatablePtr& o) const override;
    [[nodiscard]] GradatablePtr midOf(const GradatablePtr& oo, double n, double m) const override;

private:
    Zoom(double zoomX, double zoomY) : zoomX_(zoomX), zoomY_(zoomY) {}
    double zoomX_, zoomY_;
};

// Inline, so the units that include this header share one object. A call fills it during static
// initialisation; until then the pointer is null.
inline const ZoomPtr Zoom::ONE = Zoom::getInstance(1.0, 1.0);

}  // namespace actionkit
