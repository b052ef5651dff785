#pragma once

#include <QDateTime>

#include <chrono>
#include <optional>

namespace vendaro {

class Settings;

/// Which day of the daily bonus may be claimed. A day follows the one before it from 24 up to 48
/// hours after that was claimed; any later, and the streak starts again.
class DailyStreak {
public:
    static constexpr int length = 7;

    /// The streak's clock starts at `now` and then moves only as it is told.
    DailyStreak(Settings& settings, QDateTime now);

    void advance(double seconds) { elapsedSeconds_ += seconds; }
    void addDebugHours(int hours) { debugHours_ += hours; }

    /// Works `availableReward` and `lastReward` out from the stored claim and the clock.
    void check();

    /// Stores the claim of the available day, which there must be.
    void claim();

    /// The day that may be claimed, from 1 to `length`, or 0.
    int availableReward() const { return availableReward_; }

    /// The last day claimed in the present streak, or 0.
    int lastReward() const { return lastReward_; }

    /// The time until 24 hours after the last claim; not positive once that has come.
    std::chrono::milliseconds timeToNextReward() const;

private:
    QDateTime now() const;

    Settings& settings_;
    QDateTime startTime_;
    double elapsedSeconds_ = 0;
    int debugHours_;
    std::optional<QDateTime> lastRewardTime_;
    int availableReward_ = 0;
    int lastReward_ = 0;
};

} // namespace vendaro
