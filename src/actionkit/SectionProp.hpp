#pragma once
// One named rectangle of an image sheet, in sheet pixels after the section
// rate. Edges and sizes count from the sheet's top-left corner with y growing
// downwards; a negative width marks a mirrored section. The anchor (ctr) and
// the top-fix point (tpf) count from the section's own top-left corner.
//
// Section line: "indX,indY,wid,hei,ctrX,ctrY,tpfX,tpfY", each part a 32-bit
// integer (white space and a sign allowed), scaled by the rate and truncated
// toward zero; parts after the eighth are ignored.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Map.hpp"

namespace platform {
class Texture;
}

namespace actionkit {

class QodImageFP;
struct SpriteWithOption;

class SectionProp {
public:
    int ctrX = 0;
    int ctrY = 0;
    int hei = 0;
    int indX = 0;
    int indY = 0;
    int tpfX = 0;
    int tpfY = 0;
    int wid = 0;

    // All zeros, as maps of sections need for a missing key.
    SectionProp() = default;
    SectionProp(int indX, int indY, int wid, int hei, int ctrX, int ctrY, int tpfX, int tpfY);
    // The top-fix point one pixel above the anchor: no rotation. An anchor on
    // the 32-bit floor throws OverflowException.
    SectionProp(int indX, int indY, int wid, int hei, int ctrX, int ctrY);
    // A section line. Throws FormatException for a part that is not a 32-bit
    // integer, IndexOutOfRangeException for fewer than eight parts and
    // OverflowException when a scaled value leaves the 32-bit range.
    SectionProp(std::string_view value, double secRate);
    // The parts of a section line, read as above.
    SectionProp(const std::vector<std::string>& splitValue, double secRate);

    // The whole image anchored at its top-left corner; returns this section.
    SectionProp& setScrCenteredLT(const QodImageFP& scr);
    // The whole image anchored at its middle (halves truncated); returns this section.
    SectionProp& setScrCenteredMid(const QodImageFP& scr);

    // Keeps that fraction of the width, the rate clamped to 0..1; a
    // not-a-number rate throws ArgumentException.
    void widthCut(double rate);
    // The same on the height.
    void heightCut(double rate);

    [[nodiscard]] SectionProp clone() const { return *this; }

    // A new sprite of this section of the texture. The rectangle is clipped
    // to the texture, the pivot keeping the anchor on its texture pixel.
    // Throws ArgumentNullException without a texture and ArgumentException
    // when nothing of the section lies on the texture.
    [[nodiscard]] std::shared_ptr<SpriteWithOption> createSprite(
        const std::shared_ptr<platform::Texture>& texture) const;

    bool operator==(const SectionProp&) const = default;
    // h = indX, then h = h * 397 ^ field for the other seven fields from indY
    // to tpfY, wrapping in 32 bits.
    [[nodiscard]] std::int32_t hash() const;
};

// An image sheet's sections by key.
using SectionMap = framework::Map<std::string, SectionProp>;

}  // namespace actionkit

namespace std {
template <>
struct hash<actionkit::SectionProp> {
    size_t operator()(const actionkit::SectionProp& s) const noexcept {
        return static_cast<uint32_t>(s.hash());
    }
};
}  // namespace std
