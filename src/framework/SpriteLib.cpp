#include "framework/SpriteLib.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>

namespace framework {

namespace {

constexpr int kSide = 64;
constexpr int kBorder = 4;

// A square frame: the border in `edge` (by position along it, for the
// rainbow), the face in `face`.
template <class Edge>
std::shared_ptr<platform::Sprite> frame(const char* name, Edge edge, platform::Color face) {
    auto t = std::make_shared<platform::Texture>(kSide, kSide);
    t->name = name;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Rows and columns 0 to 3 and 60 to 63 are border, leaving a face of 56 by 56 pixels.
            // edge is called for border pixels only.
            const bool border = x < kBorder || y < kBorder || x >= kSide - kBorder || y >= kSide - kBorder;
            t->setPixel(x, y, border ? edge(x, y) : face);
        }
    auto s = platform::Sprite::whole(t);
    s->name = name;
    return s;
}

// An edge for frame that ignores the position; the colour is captured by value because the lambda
// outlives this call.
auto plain(platform::Color c) {
    return [c](int, int) { return c; };
}

// A hue wheel around the border.
platform::Color hue(float h) {
    // Each channel is the same trapezoid over the wheel, shifted by its offset and scaled into
    // 0.15 to 0.95. For h = 0 the offsets 5, 3 and 1 give k = 5, 3 and 1, clamped to 0, 1 and 1,
    // so the colour is the cyan (0.15, 0.95, 0.95); h = 0.5 gives red. h = 1 equals h = 0, which
    // closes the wheel.
    auto channel = [h](float offset) {
        const float k = std::fmod(h * 6 + offset, 6.f);
        return std::clamp(std::min(k, 4 - k), 0.f, 1.f) * 0.8f + 0.15f;
    };
    return {channel(5), channel(3), channel(1), 1};
}

// ---------------------------------------------------------------- avatars

constexpr int kAvatarSide = 80;

enum class Symbol { Person, Flame, Drop, Leaf, Bolt, Wind, Star, Crescent, Face };

struct Pt {
    float u, v;
};

// Even-odd test: a ray from p towards larger u flips the answer at each edge it crosses, and an
// odd count means inside. j starts at the last point, so the outline closes itself. The first
// comparison is true only when the edge's ends lie on different sides of p.v, which skips
// horizontal edges and so keeps the division from dividing by zero.
bool inPolygon(Pt p, std::initializer_list<Pt> poly) {
    bool in = false;
    const Pt* pts = poly.begin();
    const size_t n = poly.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Pt a = pts[i], b = pts[j];
        if ((a.v > p.v) != (b.v > p.v) && p.u < (b.u - a.u) * (p.v - a.v) / (b.v - a.v) + a.u) in = !in;
    }
    return in;
}

// Compares squares, which saves the root; a point exactly on the rim is inside.
bool inDisc(Pt p, float cu, float cv, float r) {
    const float du = p.u - cu, dv = p.v - cv;
    return du * du + dv * dv <= r * r;
}

// The symbol's colour at p, or none; u right and v up, both from -1 to 1.
std::optional<platform::Color> symbolAt(Symbol s, Pt p, platform::Color fore, platform::Color detail) {
    // A detail that lies on the body has to be tested before it, or the body's test would claim
    // the same points. An empty result lets the badge's back show.
    const float r = std::sqrt(p.u * p.u + p.v * p.v);
    switch (s) {
        case Symbol::Person:
            // The head ends at v = 0.04 and the shoulder disc starts at -0.12, so a gap of 0.16
            // separates them.
            if (inDisc(p, 0, 0.28f, 0.24f)) return fore;
            if (p.v < -0.08f && inDisc(p, 0, -0.62f, 0.5f)) return fore;
            return std::nullopt;
        case Symbol::Flame:
            if (inPolygon(p, {{-0.22f, -0.2f}, {0.22f, -0.2f}, {0, 0.3f}}) && p.v > -0.5f) return detail;
            // A disc for the round base joined with a triangle that rises to the tip; the drop
            // below is built the same way.
            if (inDisc(p, 0, -0.22f, 0.4f) || inPolygon(p, {{-0.4f, -0.22f}, {0.4f, -0.22f}, {0.05f, 0.7f}}))
                return fore;
            return std::nullopt;
        case Symbol::Drop:
            if (inDisc(p, -0.12f, -0.28f, 0.1f)) return detail;
            if (inDisc(p, 0, -0.2f, 0.42f) || inPolygon(p, {{-0.4f, -0.1f}, {0.4f, -0.1f}, {0, 0.68f}}))
                return fore;
            return std::nullopt;
        case Symbol::Leaf:
            // The leaf is the overlap of two discs centred on one diagonal, so it stretches along
            // the other, u + v = 0, where the vein runs. Its tips lie about 0.56 from the centre,
            // and the vein stops just short of them at 0.55.
            if (std::abs(p.u + p.v) < 0.05f && r < 0.55f) return detail;
            if (inDisc(p, 0.32f, 0.32f, 0.72f) && inDisc(p, -0.32f, -0.32f, 0.72f)) return fore;
            return std::nullopt;
        case Symbol::Bolt:
            if (inPolygon(p, {{0.1f, 0.7f},
                              {-0.35f, 0.0f},
                              {-0.02f, 0.0f},
                              {-0.15f, -0.7f},
                              {0.35f, 0.08f},
                              {0.03f, 0.08f}}))
                return fore;
            return std::nullopt;
        case Symbol::Wind:
            // Three rings of growing radius, each cut open on a different side, which leaves loose
            // curls instead of circles.
            if ((r > 0.16f && r < 0.26f && p.u > -0.05f) || (r > 0.4f && r < 0.5f && p.v > -0.1f) ||
                (r > 0.58f && r < 0.66f && p.u < 0.1f))
                return fore;
            return std::nullopt;
        case Symbol::Star: {
            if (r < 0.16f) return detail;
            // Cubing the cosine narrows the rays: the edge is 0.68 at 0 degrees, about 0.43 at
            // 11.25 and 0.3 at 22.5, halfway to the next ray.
            const float a = std::atan2(p.v, p.u);
            // Eight rays: the edge swings between 0.3 and 0.68 around the centre.
            const float edge = 0.3f + 0.38f * std::pow(std::abs(std::cos(a * 4)), 3.f);
            if (r < edge) return fore;
            return std::nullopt;
        }
        case Symbol::Crescent:
            if (inDisc(p, 0.3f, 0.38f, 0.06f)) return detail;
            // A disc minus a smaller one shifted up and to the right.
            if (inDisc(p, -0.05f, 0, 0.56f) && !inDisc(p, 0.22f, 0.14f, 0.48f)) return fore;
            return std::nullopt;
        case Symbol::Face:
            if (inDisc(p, -0.22f, 0.12f, 0.09f) || inDisc(p, 0.22f, 0.12f, 0.09f)) return detail;
            // The mouth is the lower slice of a thin ring, which curves as a smile.
            if (p.v < -0.1f && r > 0.26f && r < 0.34f && std::abs(p.u) < 0.28f) return detail;
            if (inDisc(p, 0, 0, 0.6f)) return fore;
            // Ears, so that a face reads as a creature.
            if (inPolygon(p, {{-0.55f, 0.2f}, {-0.2f, 0.5f}, {-0.55f, 0.75f}}) ||
                inPolygon(p, {{0.55f, 0.2f}, {0.2f, 0.5f}, {0.55f, 0.75f}}))
                return fore;
            return std::nullopt;
    }
    // Reached only for a value that is none of the enumerators.
    return std::nullopt;
}

// A round badge: the back disc, the symbol, and for a "+" avatar a gold ring.
std::shared_ptr<platform::Sprite> avatar(const char* name, platform::Color back, Symbol symbol,
                                         platform::Color fore, platform::Color detail, bool ring) {
    constexpr platform::Color gold = platform::Color::rgb8(236, 190, 40);
    auto t = std::make_shared<platform::Texture>(kAvatarSide, kAvatarSide);
    t->name = name;
    for (int y = 0; y < kAvatarSide; ++y)
        for (int x = 0; x < kAvatarSide; ++x) {
            // Samples the pixel's centre, hence the 0.5: x = 0 gives u = -0.9875 and x = 79 gives
            // 0.9875. v is turned round, so row 0 has the highest v.
            const Pt p{2.f * (static_cast<float>(x) + 0.5f) / kAvatarSide - 1.f,
                       1.f - 2.f * (static_cast<float>(y) + 0.5f) / kAvatarSide};
            const float r = std::sqrt(p.u * p.u + p.v * p.v);
            // The badge's rim is smoothed over one pixel; the symbols keep hard edges.
            const float cover = std::clamp((0.97f - r) * kAvatarSide / 2.f + 0.5f, 0.f, 1.f);
            // cover is 1 up to r = 0.9575 and 0 from 0.9825 on, a span of 0.025, which is one
            // pixel of the 80. Pixels with no cover stay clear.
            platform::Color c = platform::Color::clear;
            if (cover > 0) {
                c = back;
                // The ring is tested before the symbol and so lies over it. Dividing by 0.85
                // shrinks the symbol, so that its radius 1 falls at 0.85 on the badge, about where
                // the ring begins.
                if (ring && r >= 0.84f)
                    c = gold;
                else if (auto s = symbolAt(symbol, {p.u / 0.85f, p.v / 0.85f}, fore, detail))
                    c = *s;
                c.a *= cover;
            }
            t->setPixel(x, y, c);
        }
    auto s = platform::Sprite::whole(t);
    s->name = name;
    return s;
}

// ---------------------------------------------------------------- digit icons

constexpr int kIconSide = 64;

// The digits in a 3 x 5 grid, top row first, one bit a cell from the left.
constexpr unsigned char kDigitRows[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 2, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// digit must be 0 to 9, as it indexes the row table unchecked; it also picks the tile's hue, a
// tenth of the wheel apart.
std::shared_ptr<platform::Sprite> digitIcon(int digit, const char* name) {
    constexpr int kCell = 9;
    constexpr int kLeft = (kIconSide - 3 * kCell) / 2, kTop = (kIconSide - 5 * kCell) / 2;
    constexpr int kRound = 10;
    const platform::Color tile = hue(static_cast<float>(digit) / 10.f);
    const platform::Color ink = platform::Color::rgb8(255, 255, 255);
    auto t = std::make_shared<platform::Texture>(kIconSide, kIconSide);
    t->name = name;
    for (int y = 0; y < kIconSide; ++y)
        for (int x = 0; x < kIconSide; ++x) {
            // Rounded corners: outside the quarter discs is clear.
            const int cx = std::clamp(x, kRound, kIconSide - 1 - kRound);
            const int cy = std::clamp(y, kRound, kIconSide - 1 - kRound);
            // Inside the clamped square or beside an edge, at least one offset is 0 and the pixel
            // passes. At the corner (0, 0) both are -10, and 200 exceeds 100, so it stays clear.
            const int dx = x - cx, dy = y - cy;
            platform::Color c = platform::Color::clear;
            if (dx * dx + dy * dy <= kRound * kRound) {
                c = tile;
                // The digit's area starts at x = 18, y = 9. Integer division rounds towards zero,
                // so x = 17 would also give column 0; the tests against kLeft and kTop keep such
                // pixels out. Column 0 reads bit 2: the top row of "1" is 2, binary 010, which
                // inks only the middle cell.
                const int gx = (x - kLeft) / kCell, gy = (y - kTop) / kCell;
                if (x >= kLeft && y >= kTop && gx < 3 && gy < 5 && (kDigitRows[digit][gy] >> (2 - gx) & 1))
                    c = ink;
            }
            t->setPixel(x, y, c);
        }
    auto s = platform::Sprite::whole(t);
    s->name = name;
    return s;
}

}  // namespace

void SpriteLib::fillStandIns() {
    using platform::Color;
    // Frames are drawn over dark cards and icons: only the border is opaque.
    const Color face = Color::rgb8(255, 255, 255, 0);
    auto fill = [&](std::shared_ptr<platform::Sprite>& slot, const char* name, Color edge, Color inside) {
        if (!slot) slot = frame(name, plain(edge), inside);
    };
    // Drawn apart from the others because its edge colour depends on the position: x + y runs from
    // 0 to 126 over 128, nearly one whole turn of the wheel from corner to corner.
    if (!frameRainbow)
        frameRainbow = frame(
            "frameRainbow", [](int x, int y) { return hue(static_cast<float>(x + y) / (2.f * kSide)); },
            Color::rgb8(255, 240, 200, 40));
    fill(frameGold, "frameGold", Color::rgb8(232, 180, 30), Color::rgb8(255, 220, 120, 30));
    fill(frameSilver, "frameSilver", Color::rgb8(190, 198, 212), Color::rgb8(220, 228, 240, 24));
    fill(frameBronze, "frameBronze", Color::rgb8(196, 120, 64), Color::rgb8(240, 180, 130, 24));
    fill(frameNormal, "frameNormal", Color::rgb8(120, 130, 150), face);
    fill(frameNormalBlue, "frameNormalBlue", Color::rgb8(70, 130, 210), face);
    fill(frameNotClear, "frameNotClear", Color::rgb8(150, 156, 170), face);
    fill(noImage, "noImage", Color::rgb8(200, 204, 212), Color::rgb8(228, 230, 236));

    // Pointers to members let one loop test and fill separately named fields. The position in the
    // table is the digit drawn, so the entries must stay in order and number ten.
    const std::pair<std::shared_ptr<platform::Sprite> SpriteLib::*, const char*> icons[] = {
        {&SpriteLib::icon00, "icon00"}, {&SpriteLib::icon01, "icon01"}, {&SpriteLib::icon02, "icon02"},
        {&SpriteLib::icon03, "icon03"}, {&SpriteLib::icon04, "icon04"}, {&SpriteLib::icon05, "icon05"},
        {&SpriteLib::icon06, "icon06"}, {&SpriteLib::icon07, "icon07"}, {&SpriteLib::icon08, "icon08"},
        {&SpriteLib::icon09, "icon09"},
    };
    for (int d = 0; d < 10; ++d)
        if (!(this->*icons[d].first)) this->*icons[d].first = digitIcon(d, icons[d].second);

    struct Look {
        std::shared_ptr<platform::Sprite> SpriteLib::*field;
        const char* name;
        Color back;
        Symbol symbol;
        Color fore;
    };
    const Color white = Color::rgb8(250, 250, 250);
    const Look symbols[] = {
        {&SpriteLib::avatarDefault, "avatarDefault", Color::rgb8(150, 160, 178), Symbol::Person, white},
        {&SpriteLib::avatarElemFire, "avatarElemFire", Color::rgb8(120, 30, 24), Symbol::Flame,
         Color::rgb8(250, 110, 40)},
        {&SpriteLib::avatarElemWater, "avatarElemWater", Color::rgb8(20, 60, 130), Symbol::Drop,
         Color::rgb8(90, 180, 250)},
        {&SpriteLib::avatarElemNature, "avatarElemNature", Color::rgb8(24, 90, 40), Symbol::Leaf,
         Color::rgb8(110, 210, 90)},
        {&SpriteLib::avatarElemThunder, "avatarElemThunder", Color::rgb8(60, 50, 110), Symbol::Bolt,
         Color::rgb8(255, 220, 50)},
        {&SpriteLib::avatarElemWind, "avatarElemWind", Color::rgb8(30, 110, 110), Symbol::Wind,
         Color::rgb8(200, 245, 235)},
        {&SpriteLib::avatarElemShine, "avatarElemShine", Color::rgb8(190, 140, 30), Symbol::Star,
         Color::rgb8(255, 248, 200)},
        {&SpriteLib::avatarElemDark, "avatarElemDark", Color::rgb8(30, 22, 50), Symbol::Crescent,
         Color::rgb8(170, 120, 230)},
    };
    // The detail colour is the badge's own back made opaque, so a detail on the symbol, such as
    // the leaf's vein, looks cut out of it.
    for (const Look& l : symbols)
        if (!(this->*l.field))
            this->*l.field = avatar(l.name, l.back, l.symbol, l.fore, l.back.withAlpha(1), false);

    // The characters: a face each, on a hue of its own; the "+" twin wears the ring.
    struct Character {
        std::shared_ptr<platform::Sprite> SpriteLib::*base;
        const char* baseName;
        std::shared_ptr<platform::Sprite> SpriteLib::*plus;
        const char* plusName;
    };
    const Character characters[] = {
        {&SpriteLib::avatarKimbo, "avatarKimbo", &SpriteLib::avatarKimboR, "avatarKimboR"},
        {&SpriteLib::avatarOvixGorvin, "avatarOvixGorvin", &SpriteLib::avatarOvixGorvinR,
         "avatarOvixGorvinR"},
        {&SpriteLib::avatarOvixMireth, "avatarOvixMireth", &SpriteLib::avatarOvixMirethR,
         "avatarOvixMirethR"},
        {&SpriteLib::avatarOvixQuill, "avatarOvixQuill", &SpriteLib::avatarOvixQuillR, "avatarOvixQuillR"},
        {&SpriteLib::avatarOvixSelka, "avatarOvixSelka", &SpriteLib::avatarOvixSelkaR, "avatarOvixSelkaR"},
        {&SpriteLib::avatarOvixDrusk, "avatarOvixDrusk", &SpriteLib::avatarOvixDruskR, "avatarOvixDruskR"},
        {&SpriteLib::avatarOvixPelmyr, "avatarOvixPelmyr", &SpriteLib::avatarOvixPelmyrR,
         "avatarOvixPelmyrR"},
        {&SpriteLib::avatarOvixBrann, "avatarOvixBrann", &SpriteLib::avatarOvixBrannR, "avatarOvixBrannR"},
        {&SpriteLib::avatarOvixOskel, "avatarOvixOskel", &SpriteLib::avatarOvixOskelR, "avatarOvixOskelR"},
        {&SpriteLib::avatarOvixZumbra, "avatarOvixZumbra", &SpriteLib::avatarOvixZumbraR,
         "avatarOvixZumbraR"},
        {&SpriteLib::avatarOvixWenla, "avatarOvixWenla", &SpriteLib::avatarOvixWenlaR, "avatarOvixWenlaR"},
        {&SpriteLib::avatarOvixHesk, "avatarOvixHesk", &SpriteLib::avatarOvixHeskR, "avatarOvixHeskR"},
        {&SpriteLib::avatarOvixHeskia, "avatarOvixHeskia", &SpriteLib::avatarOvixHeskiaR,
         "avatarOvixHeskiaR"},
    };
    // Hues are spread evenly over the table, so adding a character shifts the hue of every one but
    // the first, which stays at 0.
    const float count = static_cast<float>(std::size(characters));
    for (size_t i = 0; i < std::size(characters); ++i) {
        const Character& c = characters[i];
        const float h = static_cast<float>(i) / count;
        const Color skin = hue(h);
        // The back is the skin's hue at 35 percent brightness, so the face stands out against it.
        const Color back = Color{skin.r * 0.35f, skin.g * 0.35f, skin.b * 0.35f, 1};
        const Color eyes = Color::rgb8(30, 30, 40);
        // The two slots are tested separately: when only the base was set beforehand, the ringed
        // twin is still drawn.
        if (!(this->*c.base)) this->*c.base = avatar(c.baseName, back, Symbol::Face, skin, eyes, false);
        if (!(this->*c.plus)) this->*c.plus = avatar(c.plusName, back, Symbol::Face, skin, eyes, true);
    }
}

}  // namespace framework
