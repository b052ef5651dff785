#pragma once

#include "common/seat.h"
#include "common/square.h"

#include <QPointF>

/// Where things stand on the 720 by 1280 canvas. The game moves tokens, markers and notes between
/// these points, and QML lays the board out around them.
namespace vendaro::geometry {

inline constexpr double pixelsPerUnit = 125;

/// A step in world units, whose y axis points up, as a step on the canvas.
constexpr QPointF units(double x, double y)
{
    return {x * pixelsPerUnit, -y * pixelsPerUnit};
}

inline constexpr double cellSize = 100;
inline constexpr int lastColumn = 6;
inline constexpr int lastRow = 7;
inline constexpr QPointF boardOrigin(10, 174);

/// The middle of a square. START is at the bottom right, and the ring runs clockwise.
constexpr QPointF centreOf(Square square)
{
    using namespace TaxableProperties;
    const auto cell = [](int column, int row) {
        return boardOrigin + QPointF(column + 0.5, row + 0.5) * cellSize;
    };
    if (square <= PRISON)
        return cell(lastColumn - square, lastRow);
    if (square <= CLUB)
        return cell(0, CLUB - square);
    if (square <= REST_HOUSE)
        return cell(square - CLUB, 0);
    return cell(lastColumn, square - REST_HOUSE);
}

/// Where a lone token stands on a square.
constexpr QPointF wayPoint(Square square)
{
    return centreOf(square);
}

/// The home of a square's owner marker, which covers its price.
constexpr QPointF tokenImagePos(Square square)
{
    return centreOf(square) + QPointF(0, 37);
}

/// The middle of a seat's panel. Seat 1 is at the bottom left, and the others follow clockwise.
constexpr QPointF playerLayout(Seat seat)
{
    constexpr std::array<QPointF, maxSeats> centres = {
        {{182, 1028}, {182, 120}, {538, 120}, {538, 1028}}};
    return centres[static_cast<std::size_t>(seat.index())];
}

/// Where notes reach and leave the bank.
inline constexpr QPointF bankMoneyObj(360, 500);

/// Where a new owner marker appears before it flies to its square.
inline constexpr QPointF markerAtBank = bankMoneyObj + units(0.55, 0.8);

} // namespace vendaro::geometry
