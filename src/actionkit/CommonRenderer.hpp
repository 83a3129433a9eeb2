#pragma once
// Draw requests of the sprite layer: where and how (RenderToInfo), the draw
// inputs one request becomes (OpenGLinput), and the chain that builds and
// queues a request (CommonRenderer: from, to, draw).

#include <memory>
#include <string>

#include "actionkit/Alpha.hpp"
#include "actionkit/Calculatable.hpp"
#include "actionkit/FightMaterialType.hpp"
#include "actionkit/Flash.hpp"
#include "actionkit/SpriteWithOption.hpp"
#include "framework/Text.hpp"

namespace platform {
struct Sprite;
}

namespace actionkit {

class Scr;
class ScrManagerFP;

// What a game attached to a request for its story; the layer passes it on untouched.
using RenderMessage = std::shared_ptr<const void>;

// Where and how one request is drawn. posX runs 0 to 900 across, posY 0 to 500 down.
class RenderToInfo {
public:
    AlphaPtr alpha;
    double depth;
    FlashPtr flash;
    const FightMaterialType* matType;
    RenderMessage message;
    double posX, posY;
    // Radians.
    double rot;
    ScrManagerFP* sm;
    bool xrev;
    double zoomX, zoomY;

    // A null flash becomes a new zero flash, a null alpha a new alpha 1, a null material DEFAULT.
    RenderToInfo(ScrManagerFP* sm, double posX, double posY, double depth, bool xrev, double rot,
                 FlashPtr flash, AlphaPtr alpha, double zoomX, double zoomY,
                 const FightMaterialType* matType);

    // Rotation 0, Flash::ZERO, Alpha::ONE, zoom 1.
    [[nodiscard]] static std::shared_ptr<RenderToInfo> of(ScrManagerFP* sm, double posX, double posY,
                                                          double depth, bool xrev,
                                                          const FightMaterialType* matType);
    [[nodiscard]] static std::shared_ptr<RenderToInfo> of(ScrManagerFP* sm, double posX, double posY,
                                                          double depth, bool xrev, double rot, FlashPtr flash,
                                                          AlphaPtr alpha, double zoomX, double zoomY,
                                                          const FightMaterialType* matType);
    // The same eleven values; the message is not copied.
    [[nodiscard]] std::shared_ptr<RenderToInfo> clone() const;
    // Folds one animated value in: an angle adds (within -pi..pi), a flash or
    // an alpha merges, a zoom multiplies; a colour or null changes nothing.
    void merge(const CalculatablePtr& calc);
    RenderToInfo& setMat(const FightMaterialType* matType);
};

// The draw inputs of one request.
class OpenGLinput {
public:
    int addedAt = 0;
    AlphaPtr alpha;
    double ctrX = 0, ctrY = 0;
    double depth = 0;
    int fixedH = 0, fixedW = 0;
    double flashB = 0, flashG = 0, flashP = 0, flashR = 0;
    std::string imgName;
    double indX = 0, indY = 0;
    const FightMaterialType* matType = &FightMaterialType::DEFAULT;
    RenderMessage message;
    double partH = 0, partW = 0;
    double posX = 0, posY = 0;
    // Degrees.
    double rot = 0;
    double scale = 0;
    double scrH = 0, scrW = 0;
    std::shared_ptr<platform::Sprite> sprite;
    std::string srkey;
    double trimH = 0, trimW = 0;
    bool xrev = false;
    double zoomX = 1, zoomY = 1;

    // The sheet's path and its size rounded down to powers of two.
    OpenGLinput& calcForThreeJs(const Scr& partScr);
    // The largest power of two below fold (at least 1, at most 2^30).
    [[nodiscard]] static int gget2FoldMin(double fold);
};

class CommonRenderer {
public:
    // The from-part: which section of which sheet.
    class F {
    public:
        std::shared_ptr<Scr> partScr;
        framework::OptText sectionKey;
        // Null when the key names no section.
        std::shared_ptr<SpriteWithOption> spriteWithOption;

        // The empty key selects the sheet's main section. A sheet not loaded
        // yet throws InvalidOperationException.
        F(std::shared_ptr<Scr> partScr, framework::OptText sectionKey);
        void execEffector() {}
    };
    // The to-part.
    class T {
    public:
        std::shared_ptr<RenderToInfo> toInfo;

        explicit T(std::shared_ptr<RenderToInfo> info) : toInfo(std::move(info)) {}
        T(ScrManagerFP* sm, double posX, double posY, double depth, bool xrev, double rot, FlashPtr flash,
          AlphaPtr alpha, double zoomX, double zoomY, const FightMaterialType* matType);
        // (not xrev, -rot).
        [[nodiscard]] std::pair<bool, double> reversedXrevRot() const;
    };
    // A queued request.
    class RenderInfo {
    public:
        int addedAt = 0;
        std::shared_ptr<F> from;
        std::string srkey;
        std::shared_ptr<T> to;

        [[nodiscard]] static RenderInfo fromTo(std::shared_ptr<F> from, std::shared_ptr<T> to,
                                               std::string srkey);
    };

    std::shared_ptr<F> f;
    std::string srkey;
    std::shared_ptr<T> t;

    explicit CommonRenderer(std::string srkey) : srkey(std::move(srkey)) {}

    // The section the sheet's animation shows at frame.
    CommonRenderer& from(const std::shared_ptr<Scr>& partScr, int frame);
    CommonRenderer& from(const std::shared_ptr<Scr>& partScr, const std::string& secKey);
    CommonRenderer& from(std::shared_ptr<F> prepared);

    CommonRenderer& to(ScrManagerFP* sm, int posX, int posY, double depth);
    CommonRenderer& to(ScrManagerFP* sm, int posX, int posY, double depth, bool xrev, double rot);
    CommonRenderer& to(ScrManagerFP* sm, int posX, int posY, double depth, FlashPtr flash);
    CommonRenderer& to(ScrManagerFP* sm, int posX, int posY, double depth, FlashPtr flash, double zoomX,
                       double zoomY);
    CommonRenderer& to(ScrManagerFP* sm, int posX, int posY, double depth, FlashPtr flash, AlphaPtr alpha,
                       double zoomX, double zoomY);
    CommonRenderer& to(ScrManagerFP* sm, int posX, int posY, double depth, double zoomX, double zoomY);
    CommonRenderer& to(ScrManagerFP* sm, int posX, int posY, double depth, bool xrev, double rot,
                       FlashPtr flash, AlphaPtr alpha, double zoomX, double zoomY);
    // The given object itself.
    CommonRenderer& to(std::shared_ptr<RenderToInfo> toArg);

    // Queues the request on its screen manager. A from-part without a sprite
    // is skipped with one log line per sheet and key. Without a from-part, a
    // to-part or a screen manager it throws InvalidOperationException.
    void draw(bool windowEffectTarget = false);
};

}  // namespace actionkit
