/*
 * Parses a test script into steps and plays them against a scene, one frame at a time. For each
 * frame the app calls beforeFrame, which settles the steps that need no frame and queues input for
 * the current one, then draws, then calls afterFrame, which decides whether that step is done. A
 * screenshot step also passes through takeCapture and captureDone during the draw. The step index
 * and a few per-step flags carry the state between these calls, and the first failure freezes the
 * run at its step.
 */
#include "app/ScriptRunner.hpp"

#include <charconv>
#include <sstream>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/RichText.hpp"
#include "platform/ui/Utf8.hpp"

namespace app {

using namespace platform;

namespace {
// Carriage returns are stripped too, so a script with Windows line ends parses the same.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The whole string must be a number: "12a" and the empty string both give nullopt.
std::optional<long> number(const std::string& s) {
    long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// Whole numbers are tried first, then decimals such as "12.5". stof stops quietly at a bad
// character, so "12px" is refused by comparing the used length, 2, with the size, 4. Its
// exceptions for text that is no number end as nullopt.
std::optional<float> coordinate(const std::string& s) {
    auto v = number(s);
    if (v) return static_cast<float>(*v);
    try {
        size_t used = 0;
        float f = std::stof(s, &used);
        if (used == s.size()) return f;
    } catch (...) {
    }
    return std::nullopt;
}
}  // namespace

// The first bad line ends parsing, so no partial list is returned. Blank and comment lines make no
// step but still count, which keeps reported line numbers equal to those in the file. A text
// without steps gives an empty list, and a runner on it is finished at once.
std::variant<std::vector<ScriptStep>, ScriptError> parseScript(const std::string& text) {
    std::vector<ScriptStep> steps;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        size_t sp = line.find_first_of(" \t");
        std::string verb = line.substr(0, sp);
        std::string rest = sp == std::string::npos ? "" : trim(line.substr(sp));
        std::vector<std::string> words;
        std::istringstream ws(rest);
        for (std::string w; ws >> w;) words.push_back(w);
        // Wait is only a starting value; each accepted verb sets its own kind.
        ScriptStep s{ScriptStep::Kind::Wait, lineNo, line};
        auto bad = [&](const std::string& why) {
            return ScriptError{"line " + std::to_string(lineNo) + " \"" + line + "\": " + why};
        };
        if (verb == "tap") {
            // Exactly two numeric words make a point; anything else is a name, spaces included.
            // "tap 480 270" is a point, "tap Button 2" looks for an object called "Button 2".
            if (words.size() == 2 && coordinate(words[0]) && coordinate(words[1])) {
                s.kind = ScriptStep::Kind::TapPoint;
                s.point = {*coordinate(words[0]), *coordinate(words[1])};
            } else if (!rest.empty()) {
                s.kind = ScriptStep::Kind::TapNode;
                s.name = rest;
            } else {
                return bad("tap needs X Y or an object name");
            }
        } else if (verb == "type") {
            if (rest.empty()) return bad("type needs the text to type");
            s.kind = ScriptStep::Kind::Type;
            s.text = rest;
        } else if (verb == "key") {
            auto k = words.size() == 1 ? keyFromName(words[0]) : std::nullopt;
            if (!k) return bad("key needs one key name, such as return, escape, backspace or a");
            s.kind = ScriptStep::Kind::Key;
            s.key = *k;
        } else if (verb == "wait") {
            auto n = words.size() == 1 ? number(words[0]) : std::nullopt;
            if (!n || *n < 0) return bad("wait needs a number of frames");
            s.kind = ScriptStep::Kind::Wait;
            s.frames = *n;
        } else if (verb == "waitfor") {
            if (words.empty()) return bad("waitfor needs an object name");
            s.kind = ScriptStep::Kind::WaitFor;
            s.frames = 300;
            // The last word is a limit only if another word is left for the name, so "waitfor 3"
            // waits for an object named "3". "waitfor Next Page 60" gives the name "Next Page" and
            // 60 frames.
            if (words.size() >= 2) {
                auto n = number(words.back());
                if (n && *n >= 0) {
                    s.frames = *n;
                    words.pop_back();
                }
            }
            s.name = words[0];
            for (size_t i = 1; i < words.size(); ++i) s.name += " " + words[i];
        } else if (verb == "screenshot") {
            if (rest.empty()) return bad("screenshot needs a file name");
            s.kind = ScriptStep::Kind::Screenshot;
            s.text = rest;
        } else if (verb == "expect") {
            if (words.empty()) return bad("expect needs an object name and a text");
            s.kind = ScriptStep::Kind::Expect;
            s.name = words[0];
            // The text is cut from rest rather than rebuilt from words, so runs of spaces inside
            // it survive. The name is therefore a single word here. An empty text is allowed and
            // matches an empty label.
            size_t at = rest.find(words[0]) + words[0].size();
            s.text = trim(rest.substr(at));
        } else {
            return bad("unknown step \"" + verb + "\"");
        }
        steps.push_back(std::move(s));
    }
    return steps;
}

// The scene and the event system are held by reference and must outlive the runner.
ScriptRunner::ScriptRunner(std::vector<ScriptStep> steps, Scene& scene, EventSystem& events)
    : steps_(std::move(steps)), scene_(scene), events_(events) {}

// The index does not move, so the failed step stays current and finished() stays false. Both frame
// calls do nothing once a failure is set.
void ScriptRunner::fail(const std::string& why) {
    const ScriptStep* s = current();
    failure_ = s ? "script line " + std::to_string(s->line) + " \"" + s->source + "\": " + why : why;
}

// Everything that belongs to a single step is cleared here; a flag left over would leak into the
// following step, for example making a second tap begin with its release.
void ScriptRunner::next() {
    ++index_;
    framesInStep_ = 0;
    pressed_ = false;
    captureWanted_ = false;
    captureResult_.reset();
}

GameObject* ScriptRunner::find(const std::string& name) const {
    // "PARENT/CHILD": the first shown CHILD below the first shown PARENT.
    const size_t slash = name.find('/');
    // A name with nothing before or after its first slash is looked up whole. Only the first slash
    // splits: "A/B/C" looks for "B/C" below "A".
    if (slash == std::string::npos || slash == 0 || slash + 1 == name.size()) return scene_.findByName(name);
    GameObject* parent = scene_.findByName(name.substr(0, slash));
    GameObject* child = parent ? parent->findInChildren(name.substr(slash + 1)) : nullptr;
    return child && child->activeInHierarchy() ? child : nullptr;
}

bool ScriptRunner::shown(const std::string& name) const {
    return find(name) != nullptr;
}

// The loop ends at a step that needs a frame, at a failure or at the end of the list, so a row of
// expect steps is checked within one call. Input is queued for one step at most.
void ScriptRunner::beforeFrame() {
    // Steps that take no frame run now, one after another.
    while (!failure_ && current()) {
        const ScriptStep& s = *current();
        if (s.kind == ScriptStep::Kind::Expect) {
            GameObject* g = find(s.name);
            if (!g) return fail("no shown object named \"" + s.name + "\"");
            Label* l = g->getComponentInChildren<Label>();
            if (!l) return fail("\"" + s.name + "\" has no label");
            if (l->text() != s.text && stripRichText(l->text()) != s.text)
                return fail("expected \"" + s.text + "\" but the label reads \"" + l->text() + "\"");
            next();
        } else if (s.kind == ScriptStep::Kind::WaitFor && framesInStep_ == 0 && shown(s.name)) {
            next();
        } else if (s.kind == ScriptStep::Kind::Wait && s.frames == 0) {
            next();
        } else {
            break;
        }
    }
    const ScriptStep* s = current();
    if (failure_ || !s) return;
    switch (s->kind) {
        case ScriptStep::Kind::TapPoint:
        case ScriptStep::Kind::TapNode: {
            // Second frame of a tap. The release goes where the pointer is, without finding the
            // object again, since the press may have moved or hidden it.
            if (pressed_) {
                events_.push(InputEvent::pointer(InputEvent::Type::PointerUp, events_.pointerPosition()));
                break;
            }
            // Script points start at the top left with y down, world points at the centre with y
            // up. On the 960 x 540 screen, 0 0 becomes (-480, 270) and 480 270 becomes (0, 0).
            Vec2 world{s->point.x - Transform::kScreenWidth / 2, Transform::kScreenHeight / 2 - s->point.y};
            if (s->kind == ScriptStep::Kind::TapNode) {
                GameObject* g = find(s->name);
                if (!g) return fail("no shown object named \"" + s->name + "\"");
                world = g->transform().localToWorld().apply(g->transform().rect().center());
            }
            events_.push(InputEvent::pointer(InputEvent::Type::PointerMove, world));
            events_.push(InputEvent::pointer(InputEvent::Type::PointerDown, world));
            pressed_ = true;
            break;
        }
        case ScriptStep::Kind::Type:
            // Split by code point, not by byte, so a Japanese character of three UTF-8 bytes is
            // typed as one keystroke.
            for (char32_t c : utf8ToU32(s->text)) {
                std::string one;
                appendUtf8(one, c);
                events_.push(InputEvent::typed(one));
            }
            break;
        case ScriptStep::Kind::Key:
            events_.push(InputEvent::keyDown(s->key));
            events_.push(InputEvent::keyUp(s->key));
            break;
        case ScriptStep::Kind::Screenshot:
            captureWanted_ = true;
            break;
        default:
            break;
    }
}

// A step that beforeFrame has just failed is left alone, so its message is not overwritten.
void ScriptRunner::afterFrame() {
    const ScriptStep* s = current();
    if (failure_ || !s) return;
    ++framesInStep_;
    switch (s->kind) {
        case ScriptStep::Kind::TapPoint:
        case ScriptStep::Kind::TapNode:
            // The first frame leaves the count at 1 with the button held; the second carries the
            // release and ends the step.
            if (framesInStep_ >= 2) next();
            break;
        case ScriptStep::Kind::Type:
        case ScriptStep::Kind::Key:
            next();
            break;
        case ScriptStep::Kind::Wait:
            if (framesInStep_ >= s->frames) next();
            break;
        case ScriptStep::Kind::WaitFor:
            // Looked up before the limit is tested, so an object that appears on the last allowed
            // frame still passes.
            if (shown(s->name))
                next();
            else if (framesInStep_ >= s->frames)
                fail("\"" + s->name + "\" was not shown within " + std::to_string(s->frames) + " frames");
            break;
        case ScriptStep::Kind::Screenshot:
            // An unset result means that captureDone was not called during this frame, while false
            // means that the write failed.
            if (!captureResult_) return fail("the frame was not drawn");
            if (!*captureResult_) return fail("could not write " + s->text);
            next();
            break;
        default:
            break;
    }
}

// The request is cleared as it is handed out, so a second call for the same step gets nothing.
// captureDone has to follow before afterFrame runs.
std::optional<std::filesystem::path> ScriptRunner::takeCapture() {
    const ScriptStep* s = current();
    if (!captureWanted_ || !s || s->kind != ScriptStep::Kind::Screenshot) return std::nullopt;
    captureWanted_ = false;
    return std::filesystem::path(s->text);
}

void ScriptRunner::captureDone(bool ok) {
    captureResult_ = ok;
}

}  // namespace app
