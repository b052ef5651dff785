/*
 * Plays rounds of a game and the way back home in one window, and fails if the heap keeps growing
 * once the first rounds are over.
 */
#include "support/test_game.h"
#include "support/test_home.h"
#include "support/window/test_window.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vendaro::test {
namespace {

double heapInUse()
{
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer serves allocations itself, so glibc's statistics would miss them.
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const auto heap = mallinfo2();
    // Large blocks are mapped singly and counted in hblkhd alone, so the sum needs both.
    return static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
}

TEST(Window, FiftyRoundsOfHomeAndGameDoNotGrowMemory)
{
    TestDevice device;
    TestWindow window(device, {360, 640});
    storeGuestProfile(device);

    const auto heapAfterRounds = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            TestGame game(device, Mode::Computer, 4);
            game.landOn(4);
            window.window().grabWindow();
            openHome(device);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        // The recorded requests and sounds would pile up and count as growth.
        device.http.requests.clear();
        device.audio.played.clear();
        qmlEngine(&window.window())->collectGarbage();
        window.settle();
        return heapInUse();
    };

    // The limit is on all 50 rounds together: 20 kB kept in each would reach it.
    const double warm = heapAfterRounds(5);
    // One game screen takes megabytes, and its widgets alone over 200 kB.
    EXPECT_LT(heapAfterRounds(50) - warm, 1e6);
}

} // namespace
} // namespace vendaro::test
