#pragma once
// The reader of packaged files.

#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Task.hpp"

namespace framework {

class InOutManagerFP : public platform::Component {
public:
    // The reader's start-up step, the only unit of the first loading phase.
    virtual platform::Task load() { co_return; }
    // Writes nothing in this edition.
    void log(const std::string& message, bool showDateTime, const std::string& filePath) {
        (void)message;
        (void)showDateTime;
        (void)filePath;
    }
    // Does nothing in this edition.
    void outputCompressedText() {}
};

}  // namespace framework
