// The render parameters: each operation per type, the same-object results,
// the colour's wrapping integer arithmetic and its missing-colour rule, the
// flash merge, and the key quantisations.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "actionkit/Alpha.hpp"
#include "actionkit/Angle.hpp"
#include "actionkit/Color.hpp"
#include "actionkit/Flash.hpp"
#include "actionkit/Zoom.hpp"
#include "framework/Exceptions.hpp"

using actionkit::Alpha;
using actionkit::CalculatablePtr;
using actionkit::Color;
using actionkit::ColorPtr;
using actionkit::Flash;
using actionkit::GradatablePtr;
using actionkit::Zoom;

namespace {

// The overloads accept either interface pointer under which a result comes back. A wrong type
// records a failure without ending the test, and the result is then null.
template <class T>
std::shared_ptr<const T> as(const CalculatablePtr& c) {
    auto t = std::dynamic_pointer_cast<const T>(c);
    EXPECT_TRUE(t) << "another kind came back";
    return t;
}
template <class T>
std::shared_ptr<const T> as(const GradatablePtr& c) {
    auto t = std::dynamic_pointer_cast<const T>(c);
    EXPECT_TRUE(t) << "another kind came back";
    return t;
}

// Plain channel values, so that colours are compared by content; comparing the shared pointers
// themselves would compare identity.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
Rgb rgb(const CalculatablePtr& c) {
    auto k = as<Color>(c);
    return {k->r(), k->g(), k->b()};
}
// An exact match for a ColorPtr, so it is preferred to the overload above and needs no cast.
Rgb rgb(const ColorPtr& k) {
    return {k->r(), k->g(), k->b()};
}
// GoogleTest finds this by argument-dependent lookup, so it has to stay in Rgb's namespace;
// without it a failure would show raw bytes.
void PrintTo(const Rgb& c, std::ostream* os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

TEST(Alpha, Operations) {
    auto a = Alpha::alpha(0.5);
    auto q = Alpha::alpha(0.25);
    // Only saturate clamps to 0..1: 0.5 - 1.0 stays -0.5 and 0.5 x 3 stays 1.5. merge gives the
    // product, 0.5 x 0.25 = 0.125.
    struct Case {
        const char* op;
        CalculatablePtr got;
        double want;
    } cases[] = {
        {"plus", a->plus(q), 0.75},
        {"plus d", a->plus(0.1), 0.6},
        {"minus", a->minus(q), 0.25},
        {"minus d", a->minus(1.0), -0.5},
        {"multiple", a->multiple(q), 0.125},
        {"multiple d", a->multiple(3.0), 1.5},
        {"divide", a->divide(q), 2},
        {"divide d", a->divide(4.0), 0.125},
        {"saturate above", Alpha::alpha(1.5)->saturate(), 1},
        {"saturate below", Alpha::alpha(-0.2)->saturate(), 0},
        {"baseInstance", a->baseInstance(), 1},
        {"provideZero", a->provideZero(), 0},
        {"provideOne", a->provideOne(), 1},
        {"merge", a->merge(q), 0.125},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(as<Alpha>(c.got)->value(), c.want) << c.op;
    EXPECT_DOUBLE_EQ(as<Alpha>(a->midOf(q, 1, 1))->value(), 0.375);
    // These compare pointers: immutableOne hands out the shared ONE, while one() makes a separate
    // object.
    EXPECT_EQ(Alpha::immutableOne(), Alpha::ONE);
    EXPECT_NE(Alpha::one(), Alpha::ONE);
    EXPECT_EQ(Alpha::alpha(1)->value(), 1.0);
}

TEST(RenderParams, AnotherKindOfValueIsRefused) {
    const CalculatablePtr values[] = {Alpha::one(), Color::getInstance(1, 2, 3), Flash::getInstance(0.5),
                                      Zoom::one(), actionkit::Angle::zero()};
    for (const auto& a : values) {
        for (const auto& b : values) {
            // typeid of the dereferenced pointers gives the dynamic type, so the five kinds leave
            // 20 ordered pairs of unlike values, each tried with plus and merge.
            if (typeid(*a) == typeid(*b)) continue;
            EXPECT_THROW((void)a->plus(b), framework::ArgumentException) << typeid(*a).name();
            EXPECT_THROW((void)a->merge(b), framework::ArgumentException) << typeid(*a).name();
        }
        EXPECT_THROW((void)a->divide(CalculatablePtr()), framework::ArgumentException) << typeid(*a).name();
    }
    EXPECT_THROW((void)Zoom::one()->midOf(Alpha::one(), 1, 1), framework::ArgumentException);
}

TEST(Color, Operations) {
    auto c = Color::getInstance(10, 20, 30);
    // For plus and minus the number is truncated toward zero first: -2.9 becomes -2, so 10 gives
    // 8, where truncating the sum 7.1 would give 7. For multiple and divide the result is
    // truncated instead: 10 x 0.5 is 5 and 30 / 4 is 7. merge averages: (30 + 61) / 2 gives 45.
    struct Case {
        const char* op;
        CalculatablePtr got;
        Rgb want;
    } cases[] = {
        {"plus", c->plus(Color::getInstance(1, 2, 3)), {11, 22, 33}},
        {"plus d truncates d", c->plus(2.9), {12, 22, 32}},
        {"plus negative d", c->plus(-2.9), {8, 18, 28}},
        {"minus", c->minus(Color::getInstance(1, 2, 3)), {9, 18, 27}},
        {"minus d", c->minus(2.9), {8, 18, 28}},
        {"multiple", c->multiple(Color::getInstance(2, 3, 4)), {20, 60, 120}},
        {"multiple d", c->multiple(0.5), {5, 10, 15}},
        {"divide: 0 where the divisor is 0", c->divide(Color::getInstance(3, 0, 7)), {3, 0, 4}},
        {"divide d", c->divide(4.0), {2, 5, 7}},
        {"divide by 0.0 saturates", Color::getInstance(10, 0, -10)->divide(0.0), {INT_MAX, 0, INT_MIN}},
        {"multiple by NaN", c->multiple(std::numeric_limits<double>::quiet_NaN()), {0, 0, 0}},
        {"saturate", Color::getInstance(300, -5, 128)->saturate(), {255, 0, 128}},
        {"baseInstance", c->baseInstance(), {0, 0, 0}},
        {"provideZero", c->provideZero(), {0, 0, 0}},
        {"provideOne", c->provideOne(), {1, 1, 1}},
        {"merge", c->merge(Color::getInstance(20, 40, 61)), {15, 30, 45}},
        {"sums wrap",
         Color::getInstance(INT_MAX, INT_MIN, 0)->plus(Color::getInstance(1, -1, 0)),
         {INT_MIN, INT_MAX, 0}},
        {"products wrap",
         Color::getInstance(65536, 1, 1)->multiple(Color::getInstance(65536, 1, 1)),
         {0, 1, 1}},
        {"smallest / -1 wraps",
         Color::getInstance(INT_MIN, 1, 1)->divide(Color::getInstance(-1, 1, 1)),
         {INT_MIN, 1, 1}},
    };
    // Two overflow rules meet in this table. Integer arithmetic wraps, so 65536 x 65536 = 2^32
    // leaves 0. Conversions from double saturate, so 10 / 0.0 becomes INT_MAX, and NaN, including
    // 0 / 0.0, becomes 0. A zero channel in a colour divisor yields 0 for that channel.
    for (const auto& k : cases) EXPECT_EQ(rgb(k.got), k.want) << k.op;
    auto bright = Color::getInstance(300, -5, 128);
    // Each channel is clamped to 0..255 and then divided by 255, so 300 reads as 1.0 and -5 as
    // 0.0.
    EXPECT_EQ(bright->saturateOneR(), 1.0);
    EXPECT_EQ(bright->saturateOneG(), 0.0);
    EXPECT_DOUBLE_EQ(bright->saturateOneB(), 128 / 255.0);
}

TEST(Color, MidOfAndTheMissingColour) {
    auto blue = Color::getInstance(0, 0, 255);
    // Pointer comparison: with one colour missing, the other operand itself comes back, neither
    // blended nor copied.
    EXPECT_EQ(Color::EMPTY->midOf(blue, 1, 1), blue);
    EXPECT_EQ(blue->midOf(Color::EMPTY, 1, 1), blue);
    EXPECT_EQ(Color::EMPTY->merge(blue), blue);
    // The two weights divide the way from this colour to the other: 1 and 3 stop a quarter of the
    // way, 255 / 4 = 63.75, truncated to 63.
    EXPECT_EQ(rgb(as<Color>(Color::BLACK->midOf(Color::getInstance(255, 255, 255), 1, 3))),
              (Rgb{63, 63, 63}));
    // Only r tells the missing colour.
    EXPECT_EQ(Color::getInstance(-1, 50, 50)->midOf(blue, 1, 1), blue);
    // A null argument: null back from EMPTY, refused otherwise.
    EXPECT_EQ(Color::EMPTY->midOf(nullptr, 1, 1), nullptr);
    EXPECT_THROW((void)blue->midOf(nullptr, 1, 1), framework::ArgumentException);
    EXPECT_THROW((void)blue->midOf(Zoom::one(), 1, 1), framework::ArgumentException);
}

TEST(Color, EqualityAndHash) {
    auto a = Color::getInstance(1, 2, 3);
    EXPECT_TRUE(a->equals(*Color::getInstance(1, 2, 3)));
    EXPECT_FALSE(a->equals(*Color::getInstance(1, 2, 4)));
    EXPECT_EQ(a->hashCode(), Color::getInstance(1, 2, 3)->hashCode());
    // Multiplication binds tighter than ^, so the last step is the xor with b: 397 ^ 2 = 399, 399
    // x 397 = 158403, and 158403 ^ 3 = 158400.
    EXPECT_EQ(a->hashCode(), ((1 * 397) ^ 2) * 397 ^ 3);
    EXPECT_TRUE(a->equals(CalculatablePtr(a)));
    EXPECT_TRUE(a->equals(CalculatablePtr(Color::getInstance(1, 2, 3))));
    // Equality answers false for null or another kind, where the arithmetic operations throw.
    EXPECT_FALSE(a->equals(CalculatablePtr()));
    EXPECT_FALSE(a->equals(CalculatablePtr(Alpha::one())));
    // The hash wraps at 32 bits.
    EXPECT_EQ(Color::getInstance(INT_MAX, 0, 0)->hashCode(),
              static_cast<int>(uint32_t(INT_MAX) * 397u * 397u));
}

TEST(Color, Keys) {
    // A key step is 4 colour levels, so the round trip loses the remainder: 255 gives key 63, and
    // key 63 gives back 252.
    EXPECT_EQ(Color::key2color(63), 252);
    EXPECT_EQ(Color::color2key(255), 63);
    // Truncates toward zero, so negative values mirror positive ones; rounding down would give
    // -64.
    EXPECT_EQ(Color::color2key(-255), -63);
    EXPECT_EQ(Color::key2color(1, 2, 3), (std::array<int, 3>{4, 8, 12}));
    EXPECT_EQ(Color::color2key(4, 8, 255), (std::array<int, 3>{1, 2, 63}));
    // key x 256 wraps before the division.
    EXPECT_EQ(Color::key2color(INT_MAX), -4);
}

TEST(Flash, Operations) {
    auto f = Flash::flash(0.5, 10, 20, 30);
    auto o = Flash::flash(0.25, 2, 4, 6);
    // Power and colour are computed side by side, each by its own rule. In "minus d" the power
    // loses the full 0.5, while the colour loses 0.5 truncated to 0 and stays as it was.
    struct Case {
        const char* op;
        CalculatablePtr got;
        double power;
        Rgb color;
    } cases[] = {
        {"plus", f->plus(o), 0.75, {12, 24, 36}},
        {"plus d", f->plus(1.0), 1.5, {11, 21, 31}},
        {"minus", f->minus(o), 0.25, {8, 16, 24}},
        {"minus d", f->minus(0.5), 0, {10, 20, 30}},
        {"multiple", f->multiple(o), 0.125, {20, 80, 180}},
        {"multiple d", f->multiple(2.0), 1, {20, 40, 60}},
        {"divide", f->divide(o), 2, {5, 5, 5}},
        {"divide d", f->divide(2.0), 0.25, {5, 10, 15}},
        {"saturate", Flash::flash(1.5, 300, -1, 5)->saturate(), 1, {255, 0, 5}},
        {"provideZero", f->provideZero(), 0, {0, 0, 0}},
        {"provideOne", f->provideOne(), 1, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        auto got = as<Flash>(c.got);
        EXPECT_DOUBLE_EQ(got->power(), c.power) << c.op;
        EXPECT_EQ(rgb(got->color()), c.color) << c.op;
    }
    auto base = as<Flash>(f->baseInstance());
    EXPECT_EQ(base->power(), 0.0);
    // The same colour object is kept; only the power drops to 0.
    EXPECT_EQ(base->color(), f->color());
    auto mid = as<Flash>(f->midOf(o, 1, 1));
    EXPECT_DOUBLE_EQ(mid->power(), 0.375);
    EXPECT_EQ(rgb(mid->color()), (Rgb{6, 12, 18}));
    EXPECT_EQ(Flash::ZERO->color(), Color::EMPTY);
    EXPECT_EQ(Flash::immutableZero(), Flash::ZERO);
    EXPECT_EQ(Flash::getInstance(0.5)->color(), Color::EMPTY);
    // A null colour is replaced by EMPTY, so color() does not return null here.
    EXPECT_EQ(Flash::flash(0.5, nullptr)->color(), Color::EMPTY);
    EXPECT_EQ(Flash::flash(1, 1, 2, 3)->power(), 1.0);
}

TEST(Flash, MergeKeepsTheStrongerPowerAndLeansTowardTheOther) {
    auto red = Flash::flash(0.75, 255, 0, 0);
    auto blue = Flash::flash(0.25, 0, 0, 255);
    auto merged = as<Flash>(red->merge(blue));
    EXPECT_EQ(merged->power(), 0.75);
    // The result keeps the stronger power 0.75, but the colour goes three quarters of the way to
    // blue: red 255 x 0.25 = 63.75 gives 63, blue 255 x 0.75 = 191.25 gives 191.
    EXPECT_EQ(rgb(merged->color()), (Rgb{63, 0, 191}));
    auto none = Flash::flash(0.0, 9, 9, 9);
    // A flash of power 0 drops out of the merge whichever side it is on: the other object itself
    // is returned and the 9, 9, 9 is not mixed in.
    EXPECT_EQ(red->merge(none), red);
    EXPECT_EQ(none->merge(red), red);
    // A missing colour on either side gives the other side's.
    auto plain = Flash::getInstance(0.5);
    EXPECT_EQ(as<Flash>(plain->merge(blue))->color(), blue->color());
    EXPECT_EQ(as<Flash>(blue->merge(plain))->color(), blue->color());
}

TEST(Flash, CloneMulPowerAndKeys) {
    auto f = Flash::flash(0.5, 10, 20, 30);
    auto copy = f->clone();
    // clone makes a new colour object with equal channels, whereas mulPower below shares the
    // original's.
    EXPECT_NE(copy->color(), f->color());
    EXPECT_EQ(rgb(copy->color()), rgb(f->color()));
    auto doubled = f->mulPower(3);
    // The stored power is not clamped, 0.5 x 3 = 1.5; only saturatePower limits what is read to
    // 1.0.
    EXPECT_EQ(doubled->power(), 1.5);
    EXPECT_EQ(doubled->color(), f->color());
    EXPECT_EQ(doubled->saturatePower(), 1.0);
    EXPECT_EQ(Flash::key2flash(75), 0.75);
    // The key is the power x 100, truncated: 99.9 gives 99. NaN becomes key 0.
    EXPECT_EQ(Flash::flash2key(0.999), 99);
    EXPECT_EQ(Flash::flash2key(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Zoom, Operations) {
    auto z = Zoom::getInstance(2, 3);
    auto o = Zoom::getInstance(0.5, 2);
    struct Case {
        const char* op;
        CalculatablePtr got;
        double x, y;
    } cases[] = {
        {"plus", z->plus(o), 2.5, 5},
        {"plus d", z->plus(1.0), 3, 4},
        {"minus", z->minus(o), 1.5, 1},
        {"minus d", z->minus(1.0), 1, 2},
        {"multiple", z->multiple(o), 1, 6},
        {"multiple d", z->multiple(2.0), 4, 6},
        {"divide", z->divide(o), 4, 1.5},
        {"divide d", z->divide(2.0), 1, 1.5},
        {"baseInstance", z->baseInstance(), 1, 1},
        {"provideZero", z->provideZero(), 0, 0},
        {"provideOne", z->provideOne(), 1, 1},
        {"merge", z->merge(o), 1, 6},
    };
    // Numbers apply to both axes alike, and operations between zooms work axis by axis. merge
    // multiplies, as multiple does: 2 x 0.5 = 1 and 3 x 2 = 6.
    for (const auto& c : cases) {
        auto got = as<Zoom>(c.got);
        EXPECT_DOUBLE_EQ(got->zoomX(), c.x) << c.op;
        EXPECT_DOUBLE_EQ(got->zoomY(), c.y) << c.op;
    }
    // A zoom has no upper limit to clamp to here: saturate returns the same object.
    EXPECT_EQ(z->saturate(), z);
    auto mid = as<Zoom>(z->midOf(o, 1, 3));
    // A quarter of the way from z to o: 2 x 0.75 + 0.5 x 0.25 = 1.625, and likewise 3 x 0.75 + 2 x
    // 0.25 = 2.75.
    EXPECT_DOUBLE_EQ(mid->zoomX(), 1.625);
    EXPECT_DOUBLE_EQ(mid->zoomY(), 2.75);
    EXPECT_EQ(Zoom::zoom(2)->zoomY(), 2.0);
    // With unequal axes (2, 3), get() gives the x factor.
    EXPECT_EQ(z->get(), 2.0);
    EXPECT_EQ(Zoom::immutableOne(), Zoom::ONE);
}

TEST(RenderParams, KeyQuantisations) {
    // Alpha keys count thousandths and zoom keys hundredths, both truncated: 999.9 gives 999 and
    // 123.9 gives 123.
    EXPECT_EQ(Alpha::alpha2key(0.9999), 999);
    EXPECT_EQ(Alpha::key2alpha(250), 0.25);
    EXPECT_EQ(Zoom::zoom2key(1.239), 123);
    EXPECT_DOUBLE_EQ(Zoom::key2zoom(150), 1.5);
    // Too large a zoom stops at INT_MAX, unlike Color::key2color, whose integer product wraps.
    EXPECT_EQ(Zoom::zoom2key(1e12), INT_MAX);
}

}  // namespace
