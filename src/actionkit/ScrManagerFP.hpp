#pragma once
// One screen's queue of draw requests and its frame counter. Run once per
// frame as a runner: each run publishes the queue (every request drawn, the
// renderers not drawn counted toward their switch-off) and then advances the
// frame counters registered since the previous run.

#include <memory>
#include <vector>

#include "actionkit/CommonRenderer.hpp"
#include "actionkit/Dim3.hpp"
#include "framework/ConcurrentList.hpp"
#include "framework/Map.hpp"
#include "framework/TreeRunner.hpp"

namespace framework {
class QodSystem;
}

namespace actionkit {

class QodImageFP;
class Scr;

class ScrManagerFP : public framework::TreeRunnerWithFrame, public framework::FrameProceeder {
public:
    struct SmArg {
        int height = 0;
        framework::QodSystem* QOD = nullptr;
        int width = 0;
    };
    static constexpr int DRAW_INTERVAL = 1;

    SmArg arg;
    framework::Map<int, std::shared_ptr<QodImageFP>> images;
    std::vector<std::shared_ptr<Scr>> nowActiveScrs;
    framework::ConcurrentHashSet<framework::TreeRunnerWithFrame*> proceedSet;
    std::vector<CommonRenderer::RenderInfo> renderInfos;
    // The screen size, when the argument gave one.
    std::shared_ptr<Scr> scr;
    std::vector<CommonRenderer::RenderInfo> windowEffectTargetInfos;

    explicit ScrManagerFP(SmArg arg);

    void run() override;
    const std::vector<framework::TreeRunner*>* ggetChildren() override { return &noChildren_; }
    void runAndRunChildren() override;
    int frame() const override { return frame_; }
    void setFrame(int frame) override { frame_ = frame; }
    framework::FrameProceeder* ggetFrameProceeder() override { return this; }
    void frameIncrement() override;
    framework::ConcurrentHashSet<framework::TreeRunnerWithFrame*>& ggetProceedSet() override {
        return proceedSet;
    }

    void publish();
    void goNext();
    // The app data's sheets; none without app data.
    [[nodiscard]] std::vector<std::shared_ptr<Scr>> searchActiveScr() const;
    [[nodiscard]] bool prepared() const { return true; }

    // The screen size in world units (times 8), made once. Without a screen
    // size they throw InvalidOperationException.
    int azieleMaximizedWidth();
    int azieleMaximizedHeight();
    [[nodiscard]] Dim3 azieleMaximizeSize();
    [[nodiscard]] Dim3 azieleMaximizeCenter();

private:
    int azieleMaximizedHeight_ = -1, azieleMaximizedWidth_ = -1;
    int frame_ = 0;
    std::vector<framework::TreeRunner*> noChildren_;
};

}  // namespace actionkit
