#pragma once
// The edition settings: what binds the generic stage model to the crossword.

namespace stages {

class AppSettings {
public:
    // Whether the start-up load waits for the network-reload task.
    static inline bool WaitingWhenLoad = false;
    // Japanese for system languages other than Japanese and English.
    static inline bool forceJPN = true;
};

}  // namespace stages
