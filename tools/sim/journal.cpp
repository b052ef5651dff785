/*
 * Keeps the latest lines of a game in order of arrival and prints them with their times, oldest
 * first.
 */
#include "sim/journal.h"

#include <ostream>

namespace vendaro::sim {

void Journal::note(double time, QString line)
{
    constexpr std::size_t length = 60;
    // The 61st line pushes out the first.
    if (entries_.size() == length)
        entries_.pop_front();
    entries_.push_back({time, std::move(line)});
}

void Journal::print(std::ostream& out) const
{
    for (const auto& [time, line] : entries_)
        out << QString("%1 s  %2\n").arg(time, 10, 'f', 2).arg(line).toStdString();
}

} // namespace vendaro::sim
