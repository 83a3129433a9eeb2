#pragma once
// Scripted play for end-to-end tests: a plain text file, one step per line
// ("#" starts a comment):
//   tap X Y              tap at a point of the 960 x 540 screen, x right and y down
//                        from the top-left corner
//   tap NAME             tap the centre of the shown object of that name
//   type TEXT            type the rest of the line, one keystroke per character
//   key NAME             press and release a key (return, escape, backspace, a, ...)
//   wait N               let N frames pass
//   waitfor NAME [N]     let frames pass until an object of that name is shown,
//                        failing after N frames (default 300)
//   screenshot FILE      write the next frame as a PNG
//   expect NAME TEXT     the label on that object (or below it) reads TEXT, as
//                        written or without its markup
// A NAME of the form PARENT/CHILD names the first shown CHILD below the first
// shown PARENT.
// A tap presses in one frame and releases in the next. A step that fails
// stops the run with a message naming its line.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Scene.hpp"
#include "platform/ui/EventSystem.hpp"

namespace app {

struct ScriptStep {
    enum class Kind { TapPoint, TapNode, Type, Key, Wait, WaitFor, Screenshot, Expect };
    Kind kind;
    int line = 0;
    std::string source;  // the line as written
    platform::Vec2 point{};
    std::string name;
    std::string text;
    platform::Key key = platform::Key::Unknown;
    long frames = 0;
};

struct ScriptError {
    std::string message;
};

std::variant<std::vector<ScriptStep>, ScriptError> parseScript(const std::string& text);

class ScriptRunner {
public:
    // capture writes the frame being drawn now to a file; the app calls
    // takeCapture() from its draw step.
    ScriptRunner(std::vector<ScriptStep> steps, platform::Scene& scene, platform::EventSystem& events);

    // Runs the steps that need no frame; queues the input of the next one.
    void beforeFrame();
    // Checks the step that the frame was for.
    void afterFrame();
    // The file the frame being drawn should be written to, once.
    std::optional<std::filesystem::path> takeCapture();
    // The draw step reports whether the capture was written.
    void captureDone(bool ok);

    bool finished() const { return !failure_ && index_ >= steps_.size(); }
    const std::optional<std::string>& failure() const { return failure_; }

private:
    const ScriptStep* current() const { return index_ < steps_.size() ? &steps_[index_] : nullptr; }
    void next();
    void fail(const std::string& why);
    bool shown(const std::string& name) const;
    platform::GameObject* find(const std::string& name) const;

    std::vector<ScriptStep> steps_;
    platform::Scene& scene_;
    platform::EventSystem& events_;
    size_t index_ = 0;
    long framesInStep_ = 0;
    bool pressed_ = false;
    bool captureWanted_ = false;
    std::optional<bool> captureResult_;
    std::optional<std::string> failure_;
};

}  // namespace app
