/*
 * Assembles one sprite request and passes it to the sprite layer. The from-part names the sheet
 * and section, and the to-part holds the screen, position, depth and effects. A caller sets both,
 * in either order, and then calls draw, which throws if one is missing. The to overloads fill what
 * they are not given with neutral values and end in a RenderToInfo. That object can still be
 * changed, for example by merge, while the flash and alpha it points to are immutable and may be
 * shared.
 */
#include "actionkit/CommonRenderer.hpp"

#include <cmath>

#include "actionkit/Angle.hpp"
#include "actionkit/QodImageFP.hpp"
#include "actionkit/Renders.hpp"
#include "actionkit/Scr.hpp"
#include "actionkit/ScrManagerFP.hpp"
#include "actionkit/Zoom.hpp"
#include "framework/Exceptions.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "platform/engine/Log.hpp"

namespace actionkit {

// A null flash, alpha or matType is replaced by its neutral value, which lets merge call through
// flash and alpha without a test. In the initialisers, the names in parentheses mean the
// parameters, not the members.
RenderToInfo::RenderToInfo(ScrManagerFP* sm, double posX, double posY, double depth, bool xrev, double rot,
                           FlashPtr flash, AlphaPtr alpha, double zoomX, double zoomY,
                           const FightMaterialType* matType)
    : alpha(alpha ? std::move(alpha) : Alpha::one()),
      depth(depth),
      flash(flash ? std::move(flash) : Flash::zero()),
      matType(matType ? matType : &FightMaterialType::DEFAULT),
      posX(posX),
      posY(posY),
      rot(rot),
      sm(sm),
      xrev(xrev),
      zoomX(zoomX),
      zoomY(zoomY) {}

std::shared_ptr<RenderToInfo> RenderToInfo::of(ScrManagerFP* sm, double posX, double posY, double depth,
                                               bool xrev, const FightMaterialType* matType) {
    return std::make_shared<RenderToInfo>(sm, posX, posY, depth, xrev, 0.0, Flash::ZERO, Alpha::ONE, 1.0, 1.0,
                                          matType);
}

std::shared_ptr<RenderToInfo> RenderToInfo::of(ScrManagerFP* sm, double posX, double posY, double depth,
                                               bool xrev, double rot, FlashPtr flash, AlphaPtr alpha,
                                               double zoomX, double zoomY, const FightMaterialType* matType) {
    return std::make_shared<RenderToInfo>(sm, posX, posY, depth, xrev, rot, std::move(flash),
                                          std::move(alpha), zoomX, zoomY, matType);
}

// The copy shares the flash and alpha objects. Merging into either copy replaces its own pointers,
// so the other is not affected.
std::shared_ptr<RenderToInfo> RenderToInfo::clone() const {
    return std::make_shared<RenderToInfo>(sm, posX, posY, depth, xrev, rot, flash, alpha, zoomX, zoomY,
                                          matType);
}

// The kind of calc decides which field changes: an Angle changes rot, a Flash or Alpha is merged
// with the one held, and a Zoom multiplies, so zoomX 2 with 1.5 gives 3. A null or another kind,
// such as Color, changes nothing.
void RenderToInfo::merge(const CalculatablePtr& calc) {
    if (!calc) return;
    if (auto a = std::dynamic_pointer_cast<const Angle>(calc)) {
        rot = framework::Tamvoks::angleMerge(rot, a->radian());
    } else if (std::dynamic_pointer_cast<const Flash>(calc)) {
        // Flash's merge returns the general Calculatable pointer, so the result is cast back to
        // the field's type.
        flash = std::dynamic_pointer_cast<const Flash>(flash->merge(calc));
    } else if (std::dynamic_pointer_cast<const Alpha>(calc)) {
        alpha = std::dynamic_pointer_cast<const Alpha>(alpha->merge(calc));
    } else if (auto z = std::dynamic_pointer_cast<const Zoom>(calc)) {
        zoomX *= z->zoomX();
        zoomY *= z->zoomY();
    }
}

// Stores the pointer as given, without the constructor's replacement of null by DEFAULT.
RenderToInfo& RenderToInfo::setMat(const FightMaterialType* type) {
    matType = type;
    return *this;
}

// Copies the sheet's path and derives both texture sides from its size; a sheet of 300 by 100
// gives 256 by 64.
OpenGLinput& OpenGLinput::calcForThreeJs(const Scr& partScr) {
    imgName = partScr.pathFromAsset;
    fixedW = gget2FoldMin(partScr.width);
    fixedH = gget2FoldMin(partScr.height);
    return *this;
}

// The largest power of two strictly below fold, held within 1 and 2^30. 300 gives 256, but 256
// gives 128, because the loop needs v * 2 < fold to go on. Zero, negative values and not-a-number
// give 1. Doubling as a double in the test avoids overflow.
int OpenGLinput::gget2FoldMin(double fold) {
    constexpr int kLargest = 1 << 30;
    int v = 1;
    while (v < kLargest && v * 2.0 < fold) v *= 2;
    return v;
}

CommonRenderer::F::F(std::shared_ptr<Scr> scr, framework::OptText key)
    : partScr(std::move(scr)), sectionKey(std::move(key)) {
    // Tests the member, since scr has been moved from and is empty by now.
    if (!partScr || !partScr->img)
        throw framework::InvalidOperationException("The image sheet is not loaded.");
    // An empty key means the sheet's default sprite and any other text is looked up by name. With
    // no key at all, nothing is looked up. The constructor does not report a missing sprite; draw
    // does.
    if (sectionKey && sectionKey->empty())
        spriteWithOption = partScr->img->defaultSpriteWithOption();
    else if (sectionKey)
        spriteWithOption = partScr->img->sprites.get(*sectionKey);
}

CommonRenderer::T::T(ScrManagerFP* sm, double posX, double posY, double depth, bool xrev, double rot,
                     FlashPtr flash, AlphaPtr alpha, double zoomX, double zoomY,
                     const FightMaterialType* matType)
    : toInfo(std::make_shared<RenderToInfo>(sm, posX, posY, depth, xrev, rot, std::move(flash),
                                            std::move(alpha), zoomX, zoomY, matType)) {}

// Mirroring an image also reverses the sense of its turn, so the angle changes sign with the flag:
// (false, 0.5) becomes (true, -0.5). toInfo itself stays as it is.
std::pair<bool, double> CommonRenderer::T::reversedXrevRot() const {
    return {!toInfo->xrev, -toInfo->rot};
}

// Joins the parts without checking them; the checks for null are in draw.
CommonRenderer::RenderInfo CommonRenderer::RenderInfo::fromTo(std::shared_ptr<F> from, std::shared_ptr<T> to,
                                                              std::string srkey) {
    RenderInfo r;
    r.from = std::move(from);
    r.to = std::move(to);
    r.srkey = std::move(srkey);
    return r;
}

CommonRenderer& CommonRenderer::from(const std::shared_ptr<Scr>& partScr, int frame) {
    // Needed here as well as in F, because the sheet is used to choose the section before F is
    // built.
    if (!partScr || !partScr->img)
        throw framework::InvalidOperationException("The image sheet is not loaded.");
    f = std::make_shared<F>(partScr, partScr->img->decideSectionKey(frame));
    return *this;
}

// An empty secKey is a valid request for the default sprite. F throws if the sheet is not loaded,
// and f then keeps its earlier value.
CommonRenderer& CommonRenderer::from(const std::shared_ptr<Scr>& partScr, const std::string& secKey) {
    f = std::make_shared<F>(partScr, secKey);
    return *this;
}

// Shares a from-part built earlier, which saves looking the section up again. A null is accepted
// here and makes draw throw.
CommonRenderer& CommonRenderer::from(std::shared_ptr<F> prepared) {
    f = std::move(prepared);
    return *this;
}

namespace {
const FightMaterialType* const kDefault = &FightMaterialType::DEFAULT;
}

// Like the other to overloads, this builds a whole new to-part, so the last call wins and no
// effect carries over from an earlier one.
CommonRenderer& CommonRenderer::to(ScrManagerFP* sm, int x, int y, double depth) {
    t = std::make_shared<T>(sm, x, y, depth, false, 0.0, Flash::zero(), Alpha::one(), 1.0, 1.0, kDefault);
    return *this;
}

// The fifth argument's type separates this overload from the one with two zooms: a bool selects
// mirroring and rotation, a double selects zoom.
CommonRenderer& CommonRenderer::to(ScrManagerFP* sm, int x, int y, double depth, bool xrev, double rot) {
    t = std::make_shared<T>(sm, x, y, depth, xrev, rot, Flash::zero(), Alpha::one(), 1.0, 1.0, kDefault);
    return *this;
}

CommonRenderer& CommonRenderer::to(ScrManagerFP* sm, int x, int y, double depth, FlashPtr flash) {
    t = std::make_shared<T>(sm, x, y, depth, false, 0.0, std::move(flash), Alpha::ONE, 1.0, 1.0, kDefault);
    return *this;
}

CommonRenderer& CommonRenderer::to(ScrManagerFP* sm, int x, int y, double depth, FlashPtr flash, double zoomX,
                                   double zoomY) {
    t = std::make_shared<T>(sm, x, y, depth, false, 0.0, std::move(flash), Alpha::ONE, zoomX, zoomY,
                            kDefault);
    return *this;
}

// A null flash or alpha is allowed and becomes neutral in the RenderToInfo constructor.
CommonRenderer& CommonRenderer::to(ScrManagerFP* sm, int x, int y, double depth, FlashPtr flash,
                                   AlphaPtr alpha, double zoomX, double zoomY) {
    t = std::make_shared<T>(sm, x, y, depth, false, 0.0, std::move(flash), std::move(alpha), zoomX, zoomY,
                            kDefault);
    return *this;
}

CommonRenderer& CommonRenderer::to(ScrManagerFP* sm, int x, int y, double depth, double zoomX, double zoomY) {
    t = std::make_shared<T>(sm, x, y, depth, false, 0.0, Flash::ZERO, Alpha::ONE, zoomX, zoomY, kDefault);
    return *this;
}

CommonRenderer& CommonRenderer::to(ScrManagerFP* sm, int x, int y, double depth, bool xrev, double rot,
                                   FlashPtr flash, AlphaPtr alpha, double zoomX, double zoomY) {
    t = std::make_shared<T>(sm, x, y, depth, xrev, rot, std::move(flash), std::move(alpha), zoomX, zoomY,
                            kDefault);
    return *this;
}

// Takes a prepared info, so mirroring, rotation, effects and material come from it instead of from
// the defaults used above.
CommonRenderer& CommonRenderer::to(std::shared_ptr<RenderToInfo> toArg) {
    t = std::make_shared<T>(std::move(toArg));
    return *this;
}

void CommonRenderer::draw(bool windowEffectTarget) {
    // An incomplete request is a mistake in the calling code and throws, whereas a section missing
    // from a sheet is logged below and skipped.
    if (!f || !t || !t->toInfo || !t->toInfo->sm)
        throw framework::InvalidOperationException(
            "A draw request needs a from-part and a to-part with a screen.");
    if (!f->spriteWithOption) {
        const std::string sheet = f->partScr ? f->partScr->pathFromAsset : std::string();
        const std::string key = f->sectionKey ? *f->sectionKey : std::string("(none)");
        // emplace reports true only when the pair is new, so a sheet and key are logged once, even
        // if the same request comes again in each frame.
        if (Renders::state().reportedMissing.emplace(sheet, key).second)
            platform::Log::warning("sprite layer: the sheet " + sheet + " has no section " + key +
                                   "; its requests are not drawn");
        return;
    }
    // Reached only with a sprite found and a screen set, so the sprite layer can count on both.
    Renders::gcopyTo(f, t, srkey, windowEffectTarget);
}

}  // namespace actionkit
