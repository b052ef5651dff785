#pragma once

#include <QString>

#include <stdexcept>

namespace vendaro::sim {

/// Something that must never happen in a game. It ends that game.
struct Violation : std::runtime_error {
    explicit Violation(const QString& what) : std::runtime_error(what.toStdString()) {}
};

inline void require(bool holds, const char* otherwise)
{
    if (!holds)
        throw Violation(otherwise);
}

} // namespace vendaro::sim
