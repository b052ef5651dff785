#pragma once

#include <QSocketNotifier>

#include <array>
#include <functional>
#include <memory>

namespace vendaro {

/// Hands SIGTERM and SIGHUP, by which the system ends a program, to the main loop. The handler
/// only writes a byte into a pipe, whose other end the loop watches. One may exist at a time; it
/// puts the usual handling back when it ends.
class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> onSignal);
    ~QuitSignals();

    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    void drain();

    std::array<int, 2> pipe_{-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> onSignal_;
};

} // namespace vendaro
