/*
 * Raises real signals in the test process and checks that QuitSignals passes them on through the
 * main loop, then gives up its hold on them when destroyed. Each raise has to happen while the
 * watcher lives, since the default handling of either signal would end the process.
 */
#include "platform/desktop/quit_signals.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <csignal>
#include <gtest/gtest.h>

namespace vendaro {
namespace {

/// Runs the main loop until `condition` holds, for as long as a busy machine may need.
bool loopUntil(const std::function<bool()>& condition)
{
    constexpr int patienceMs = 30'000;
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < patienceMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Asked once more, so that a condition met in the very last round still counts.
    return condition();
}

bool isHandledAsUsual(int signal)
{
    struct sigaction action {};
    // A null new action makes this a pure query that leaves the handling as it is.
    sigaction(signal, nullptr, &action);
    return action.sa_handler == SIG_DFL;
}

TEST(QuitSignals, ReachTheMainLoopOnceForABurstAndLeaveTheUsualHandlingBehind)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        int calls = 0;
        {
            const QuitSignals watcher([&calls] { ++calls; });
            std::raise(signal);
            std::raise(signal);
            EXPECT_EQ(calls, 0); // nothing runs inside the handler
            EXPECT_TRUE(loopUntil([&calls] { return calls > 0; }));
            // loopUntil stops at the first call. One more round would bring out a second call left
            // over from the burst.
            QCoreApplication::processEvents();
            EXPECT_EQ(calls, 1);

            // The watcher must still work after a burst has been delivered.
            std::raise(signal);
            EXPECT_TRUE(loopUntil([&calls] { return calls == 2; }));
        }
        EXPECT_TRUE(isHandledAsUsual(signal));
    }
}

} // namespace
} // namespace vendaro
