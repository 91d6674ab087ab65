// SPDX-License-Identifier: MIT
// Stop signals reach the game as a close from its event loop, once per signal; an ignored one
// stays ignored, the handlers before come back, and an unanswered first one lets a second kill.
#include <gtest/gtest.h>

#include <csignal>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "ui/stop_signals.h"

namespace tumbix::ui::testing {
namespace {

// Runs the event loop until `done` holds or `ms` have passed.
template <typename Done>
bool Await(Done done, int ms = 1000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

void (*Handler(int signal))(int) {
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

TEST(StopSignals, EachSignalClosesOnceFromTheEventLoop) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        int closes = 0;
        StopSignals stop([&] { ++closes; });
        std::raise(signal);
        EXPECT_EQ(closes, 0) << "closed inside the signal handler";
        ASSERT_TRUE(Await([&] { return closes > 0; }));
        // A close that left the game running (a refused close) answers the next signal too.
        std::raise(signal);
        ASSERT_TRUE(Await([&] { return closes > 1; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(closes, 2);
    }
}

TEST(StopSignals, AnIgnoredSignalStaysIgnoredAndTheOldHandlersReturn) {
    std::signal(SIGHUP, SIG_IGN);
    const auto before = Handler(SIGTERM);
    {
        int closes = 0;
        StopSignals stop([&] { ++closes; });
        EXPECT_EQ(Handler(SIGHUP), SIG_IGN);
        EXPECT_NE(Handler(SIGTERM), before);
        std::raise(SIGHUP);
        EXPECT_FALSE(Await([&] { return closes > 0; }, 200));
    }
    EXPECT_EQ(Handler(SIGTERM), before);
    std::signal(SIGHUP, SIG_DFL);
}

TEST(StopSignalsDeathTest, ASecondSignalBeforeTheFirstIsAnsweredEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            StopSignals stop([] {});
            std::raise(SIGTERM);  // waits for an event loop that never runs
            std::raise(SIGTERM);
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
}  // namespace tumbix::ui::testing
