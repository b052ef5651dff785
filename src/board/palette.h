/*
 * Fixed colours and sprite paths, looked up by seat or by colour group.
 */
#pragma once

#include "common/city.h"

#include <QColor>

/// The colours and pictures that tell seats and squares apart.
namespace vendaro::palette {

inline constexpr QColor white(255, 255, 255);
inline constexpr QColor red(255, 0, 0);
inline constexpr QColor dimmedBuilding(92, 92, 92);

constexpr QColor DiceColor(Seat seat)
{
    // In order of seat index, with no range check on the lookup. Raising maxSeats without adding
    // an entry would leave an invalid QColor.
    constexpr std::array<QColor, maxSeats> colors = {
        QColor(222, 57, 42), QColor(255, 198, 85), QColor(28, 161, 252, 218), QColor(85, 210, 59)};
    return colors[static_cast<std::size_t>(seat.index())];
}

/// The same on all five boards.
constexpr QColor cityColors(CityColor color)
{
    // The order must match the enumerators of CityColor, whose value is the index.
    constexpr std::array<QColor, cityColorCount> colors = {
        QColor(255, 255, 255), QColor(232, 150, 106), QColor(135, 135, 135),
        QColor(56, 158, 87),   QColor(233, 226, 48),  QColor(107, 171, 235),
        QColor(100, 47, 25),   QColor(229, 82, 207),  QColor(148, 80, 180)};
    return colors[static_cast<std::size_t>(color)];
}

inline QString tokenSprite(Seat seat)
{
    // Built on number(), where the colour table uses index().
    return "Sprites/Player" + QString::number(seat.number());
}

} // namespace vendaro::palette
