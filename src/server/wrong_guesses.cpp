/*
 * Keeps a queue of recent wrong codes for each client. admits records nothing, so a failed try has
 * to be reported through count; both sweep out idle clients first.
 */
#include "server/wrong_guesses.h"

#include <algorithm>
#include <iterator>

namespace vendaro::server {

bool WrongGuesses::admits(const std::string& client, Time now)
{
    forget(now);
    const auto found = recent_.find(client);
    if (found == recent_.end())
        return true;
    std::deque<Guess>& guesses = found->second;
    while (!guesses.empty() && guesses.front().at <= now - window_)
        guesses.pop_front();
    // With 5 allowed in 60 seconds, guesses at 0, 10, 20, 30 and 40 shut the client out until 60,
    // when the first one drops off.
    return std::ssize(guesses) < allowed_;
}

void WrongGuesses::count(const std::string& client, const std::string& code, Time now)
{
    forget(now);
    std::deque<Guess>& guesses = recent_[client];
    // A repeated code keeps its first time, so it does not lengthen the wait.
    if (std::ranges::any_of(guesses, [&code](const Guess& guess) { return guess.code == code; }))
        return;
    guesses.push_back({now, code});
    if (std::ssize(guesses) > allowed_)
        guesses.pop_front();
}

void WrongGuesses::forget(Time now)
{
    // Once a window, so that the map holds only the addresses of the last two.
    if (now < swept_ + window_)
        return;
    swept_ = now;
    std::erase_if(recent_, [this, now](const auto& entry) {
        return entry.second.empty() || entry.second.back().at <= now - window_;
    });
}

} // namespace vendaro::server
