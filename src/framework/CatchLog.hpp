#pragma once
// An on-screen copy of the engine log for diagnosis on the device: each
// message is appended, with a line feed, to the label on this component's own
// object, and while the label truncates what does not fit, the oldest lines
// are dropped so that the newest stay in view. Nothing in the app places one;
// it works on whatever object a scene gives it.
//
// The label is touched on the main thread only: a message written on another
// thread waits for this component's next update.

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Label.hpp"

namespace framework {

class CatchLog : public platform::Component {
public:
    // The label of this component's object, taken when the component is made.
    platform::Ref<platform::Label> uiText;
    // Whether to trim the text to the label's rectangle.
    bool viewInRect = true;

    CatchLog() = default;
    // A copy takes the label of its own object and listens on its own.
    CatchLog(const CatchLog& other);
    ~CatchLog() override;

    // The log listener: appends the message and a line feed (not the stack
    // trace nor the type), then, with viewInRect on and a truncating label,
    // trims. An empty message adds nothing.
    void HandleLog(const std::string& logText, const std::string& stackTrace, platform::LogType type);
    // Drops whole lines from the start of the label's text, oldest first,
    // until what is left is no longer than what the label shows; a newest line
    // longer than that goes too, leaving the text empty. Nothing when the label
    // shows all of the text or no character at all.
    static void AdjustText(platform::Label& t);

protected:
    // Takes the label; fails with "No text component found." when the object has none.
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void visitRefs(platform::RefVisitor& v) override { v(uiText); }

private:
    void append(const std::string& logText);
    void stopListening();

    int listenerId_ = 0;
    std::thread::id mainThread_ = std::this_thread::get_id();
    std::mutex pendingMutex_;
    std::vector<std::string> pending_;
};

}  // namespace framework
