/*
 * Collects draw requests for one screen and hands them to the shared sprite layer once per run.
 * publish() turns each queued request into a draw input, draws it and empties the queues; run()
 * then lets the frame proceeder advance the counters. The screen's size in world units is worked
 * out on first use and kept.
 */
#include "actionkit/ScrManagerFP.hpp"

#include "actionkit/QodImageFP.hpp"
#include "actionkit/Renders.hpp"
#include "actionkit/Scr.hpp"
#include "framework/Const.hpp"
#include "framework/Exceptions.hpp"
#include "framework/QodSystem.hpp"

namespace actionkit {

ScrManagerFP::ScrManagerFP(SmArg a) : arg(a) {
    // Both sides must be above 0; otherwise scr stays null and the size methods below throw.
    if (arg.width > 0 && arg.height > 0) scr = std::make_shared<Scr>(arg.width, arg.height);
    goNext();
}

void ScrManagerFP::run() {
    publish();
    framework::FrameProceederEx::proceed(*this);
}

void ScrManagerFP::runAndRunChildren() {
    framework::TreeRunnerEx::runAndRunChildrenCommon(*this);
}

void ScrManagerFP::frameIncrement() {
    framework::TreeRunnerWithFrameEx::frameIncrementCommon(*this);
}

void ScrManagerFP::publish() {
    // A request without a draw input is skipped, so it does not count as a draw of its renderer.
    // from and to must be set, as they are dereferenced unchecked.
    for (const CommonRenderer::RenderInfo& info : renderInfos)
        if (auto glin = Renders::genGLinputs(*info.from, *info.to, info.srkey, info.addedAt))
            Renders::renderSprite(*glin);
    // Must follow the draws, since it counts the renderers that this publish left undrawn.
    Renders::disableCheckAll();
    renderInfos.clear();
    windowEffectTargetInfos.clear();
}

void ScrManagerFP::goNext() {
    nowActiveScrs = searchActiveScr();
}

std::vector<std::shared_ptr<Scr>> ScrManagerFP::searchActiveScr() const {
    if (!arg.QOD || !arg.QOD->appData) return {};
    return arg.QOD->appData->scrLoad();
}

namespace {
const Scr& screenOf(const std::shared_ptr<Scr>& scr) {
    if (!scr) throw framework::InvalidOperationException("The screen manager has no screen size.");
    return *scr;
}
}  // namespace

int ScrManagerFP::azieleMaximizedWidth() {
    // A negative value marks a size not made yet; once made, it no longer follows changes to scr.
    if (azieleMaximizedWidth_ < 0)
        azieleMaximizedWidth_ = framework::Const::azieleMaximize(screenOf(scr).width);
    return azieleMaximizedWidth_;
}

int ScrManagerFP::azieleMaximizedHeight() {
    if (azieleMaximizedHeight_ < 0)
        azieleMaximizedHeight_ = framework::Const::azieleMaximize(screenOf(scr).height);
    return azieleMaximizedHeight_;
}

Dim3 ScrManagerFP::azieleMaximizeSize() {
    return Dim3(azieleMaximizedWidth(), azieleMaximizedHeight());
}

Dim3 ScrManagerFP::azieleMaximizeCenter() {
    return Dim3(azieleMaximizedWidth() / 2.0, azieleMaximizedHeight() / 2.0);
}

}  // namespace actionkit
