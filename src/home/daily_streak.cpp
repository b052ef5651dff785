/*
 * Keeps the streak in the settings and works out from them which day may be claimed. check() reads
 * the stored claim afresh and compares it with now(), the start time plus the seconds and debug
 * hours added to it; claim() writes and then calls check(), so the settings stay the one source.
 */
#include "home/daily_streak.h"

#include "platform/settings.h"

#include <cassert>

namespace vendaro {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view lastRewardTimeKey = "LastRewardTime";
constexpr std::string_view lastRewardKey = "LastReward";
constexpr std::string_view debugTimeKey = "DebugTime";

constexpr auto day = 24h;

/// ISO 8601 with seven decimals of the second and the offset from UTC.
QString storedForm(const QDateTime& time)
{
    // The sign is added apart, since a negative offset would wrap the time of day: -19800 seconds
    // gives -05:30.
    const int offset = time.offsetFromUtc();
    const QString zone = QTime(0, 0).addSecs(std::abs(offset)).toString("HH:mm");
    return time.toString("yyyy-MM-dd'T'HH:mm:ss.zzz") + "0000" + (offset < 0 ? '-' : '+') + zone;
}

std::optional<QDateTime> readTime(const QString& stored)
{
    const QDateTime time = QDateTime::fromString(stored, Qt::ISODateWithMs);
    return time.isValid() ? std::optional(time) : std::nullopt;
}

} // namespace

DailyStreak::DailyStreak(Settings& settings, QDateTime now)
    : settings_(settings), startTime_(now.toOffsetFromUtc(now.offsetFromUtc())),
      debugHours_(settings.getInt(debugTimeKey))
{
    check();
}

void DailyStreak::check()
{
    lastRewardTime_ = readTime(settings_.getString(lastRewardTimeKey));
    lastReward_ = std::clamp(settings_.getInt(lastRewardKey), 0, length);

    // A clock that was set back counts like one that has moved on.
    const auto daysApart = std::chrono::abs(day - timeToNextReward()) / day;
    // With day 3 claimed 30 hours ago, daysApart is 1 and day 4 is available; after 50 hours it is
    // 2 and day 1 is. With no claim stored, the remaining time of 0 gives 1, so day 1 is available
    // at once.
    if (!lastRewardTime_ || daysApart > 1 || (daysApart == 1 && lastReward_ == length))
        lastReward_ = 0;
    availableReward_ = daysApart == 0 ? 0 : lastReward_ + 1;
}

void DailyStreak::claim()
{
    assert(availableReward_ > 0);
    settings_.setInt(lastRewardKey, availableReward_);
    settings_.setString(lastRewardTimeKey, storedForm(now()));
    // Skipped hours are stored only here; those added without a later claim are gone with the
    // object.
    settings_.setInt(debugTimeKey, debugHours_);
    check();
}

std::chrono::milliseconds DailyStreak::timeToNextReward() const
{
    if (!lastRewardTime_)
        return 0ms;
    return day - std::chrono::milliseconds(lastRewardTime_->msecsTo(now()));
}

QDateTime DailyStreak::now() const
{
    return startTime_.addMSecs(qRound64(elapsedSeconds_ * 1000)).addSecs(debugHours_ * 3600LL);
}

} // namespace vendaro
