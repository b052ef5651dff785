#pragma once

#include <QString>

#include <deque>
#include <iosfwd>

namespace vendaro::sim {

/// The last things that happened in a game, to be printed when it goes wrong.
class Journal {
public:
    void note(double time, QString line);
    void print(std::ostream& out) const;

private:
    struct Entry {
        double time;
        QString line;
    };

    std::deque<Entry> entries_;
};

} // namespace vendaro::sim
