/*
 * Reads steady_clock as seconds in a double, and blocks the calling thread only for durations
 * above zero.
 */
#include "platform/engine/Clock.hpp"

#include <chrono>
#include <thread>

namespace platform {

double SystemClock::now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SystemSleeper::sleep(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace platform
