/*
 * Copies engine log messages into a label through a listener that is registered while the
 * component is enabled. Messages from the thread that ran awake are appended at once; others wait
 * in a locked queue until update drains it, so they can appear after newer ones. Each append may
 * then trim the label's oldest lines.
 */
#include "framework/CatchLog.hpp"

#include <string_view>
#include <utility>

#include "framework/Exceptions.hpp"
#include "framework/Utf16.hpp"
#include "platform/engine/GameObject.hpp"

namespace framework {

using platform::Label;
using platform::Log;

// listenerId_ stays 0 and the queue empty in the copy, so it registers its own listener when
// enabled.
CatchLog::CatchLog(const CatchLog& other)
    : Component(other), uiText(other.uiText), viewInRect(other.viewInRect) {}

CatchLog::~CatchLog() {
    // The listener captures this, so it must not outlive the component.
    stopListening();
}

void CatchLog::awake() {
    mainThread_ = std::this_thread::get_id();
    uiText = gameObject().getComponent<Label>();
    if (!uiText) throw NullReferenceException("No text component found.");
}

void CatchLog::onEnable() {
    // A second registration would append each message twice.
    if (listenerId_ != 0) return;
    listenerId_ = Log::addListener([this](const std::string& message, const std::string& stackTrace,
                                          platform::LogType type) { HandleLog(message, stackTrace, type); });
}

void CatchLog::onDisable() {
    stopListening();
}

void CatchLog::stopListening() {
    if (listenerId_ == 0) return;
    Log::removeListener(listenerId_);
    // Back to 0, so the destructor after onDisable does not remove the listener again.
    listenerId_ = 0;
}

void CatchLog::HandleLog(const std::string& logText, const std::string&, platform::LogType) {
    if (logText.empty()) return;
    if (std::this_thread::get_id() != mainThread_) {
        std::lock_guard lock(pendingMutex_);
        pending_.push_back(logText);
        return;
    }
    append(logText);
}

void CatchLog::update() {
    std::vector<std::string> messages;
    {
        std::lock_guard lock(pendingMutex_);
        // Swapping keeps the lock short: other threads can queue messages while the label is being
        // changed.
        messages.swap(pending_);
    }
    for (const std::string& m : messages) append(m);
}

void CatchLog::append(const std::string& logText) {
    Label* t = uiText.get();
    if (!t) return;
    t->setText(t->text() + logText + "\n");
    if (viewInRect && t->verticalOverflow == platform::VerticalOverflow::Truncate) AdjustText(*t);
}

void CatchLog::AdjustText(Label& t) {
    const long long visible = t.visibleCharacterCount();
    const std::string& text = t.text();
    const long long length = static_cast<long long>(Utf16::length(text));
    if (visible <= 0 || visible >= length) return;
    long long excess = length - visible;
    // Whole lines from the start, each with its line feed; a line feed byte
    // never sits inside a multi-byte character, so the cut stays on UTF-8
    // boundaries. The walk ends at the end of the text at the latest.
    std::string_view rest(text);
    size_t cut = 0;
    while (excess > 0 && cut < rest.size()) {
        size_t lf = rest.find('\n', cut);
        size_t next = lf == std::string_view::npos ? rest.size() : lf + 1;
        // The excess counts UTF-16 units while cut counts bytes. With three lines of two letters
        // (9 units) and 4 visible, the excess goes 5, 2, -1 and the last line stays.
        excess -= static_cast<long long>(Utf16::length(rest.substr(cut, next - cut)));
        cut = next;
    }
    t.setText(std::string(rest.substr(cut)));
}

}  // namespace framework
