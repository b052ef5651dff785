#pragma once

#include "sim/hands.h"

namespace vendaro::sim {

/// What goes wrong around one player of an online game: slow and lost connections, pauses, spells
/// of silence, and the wish to leave. One thing at a time, at random moments.
class Mishaps {
public:
    Mishaps(Hands hands, Journal& journal, QString name, std::uint64_t seed);

    /// Call once a frame. Tells whether the connection is being disturbed.
    bool step();

    bool isPlayerAway() const { return current_ && current_->isPlayerAway; }

private:
    struct Kind {
        const char* name;
        int weight;
        int longestSeconds;
        bool disturbsConnection;
        bool isPlayerAway;
        void (*apply)(Hands& hands, bool begins);
    };

    static const std::array<Kind, 8> kinds;

    const Kind& draw();
    void waitUpTo(int seconds);

    Hands hands_;
    Journal& journal_;
    QString name_;
    SeededRandom random_;
    const Kind* current_ = nullptr;
    double nextChange_ = 0;
};

} // namespace vendaro::sim
