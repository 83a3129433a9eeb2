// SIGINT and SIGTERM become a request to quit while the signals are taken,
// and end the process again as before once they are given back.

#include <gtest/gtest.h>

#include <csignal>

#include "platform/services/QuitSignals.hpp"

namespace {

TEST(QuitSignals, EitherSignalIsARequestAndNotAnEnd) {
    for (int signal : {SIGINT, SIGTERM}) {
        platform::QuitSignals quit;
        EXPECT_FALSE(quit.requested());
        std::raise(signal);
        EXPECT_TRUE(quit.requested()) << signal;
    }
}

TEST(QuitSignals, ThePreviousHandlersComeBack) {
    struct sigaction before {};
    sigaction(SIGTERM, nullptr, &before);
    { platform::QuitSignals quit; }
    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
