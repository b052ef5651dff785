#pragma once

#include <array>

namespace vendaro {

/// A position on the ring, from 0 to 25 in walking order.
using Square = int;

inline constexpr int squareCount = 26;

/// The twelve squares that are the same on every board. The other fourteen are cities.
namespace TaxableProperties {
inline constexpr Square START = 0;
inline constexpr Square WEALTH_TAX = 3;
inline constexpr Square ELECTRICITY = 5;
inline constexpr Square PRISON = 6;
inline constexpr Square CHANCE = 10;
inline constexpr Square AIRWAYS = 12;
inline constexpr Square CLUB = 13;
inline constexpr Square INCOME_TAX = 17;
inline constexpr Square REST_HOUSE = 19;
inline constexpr Square COMMUNITY_CHEST = 21;
inline constexpr Square RAILWAY = 23;
inline constexpr Square CHANCE_2 = 25;
} // namespace TaxableProperties

inline constexpr std::array utilitySquares = {
    TaxableProperties::ELECTRICITY, TaxableProperties::AIRWAYS, TaxableProperties::RAILWAY};

inline constexpr auto allSquares = [] {
    std::array<Square, squareCount> squares{};
    for (Square square = 0; square < squareCount; ++square)
        squares[square] = square;
    return squares;
}();

enum class SquareKind { Start, City, Utility, TaxOrCard };

constexpr bool isSquare(int number)
{
    return number >= 0 && number < squareCount;
}

constexpr SquareKind kindOf(Square square)
{
    using namespace TaxableProperties;
    switch (square) {
    case START: return SquareKind::Start;
    case ELECTRICITY:
    case AIRWAYS:
    case RAILWAY: return SquareKind::Utility;
    case WEALTH_TAX:
    case PRISON:
    case CHANCE:
    case CLUB:
    case INCOME_TAX:
    case REST_HOUSE:
    case COMMUNITY_CHEST:
    case CHANCE_2: return SquareKind::TaxOrCard;
    default: return SquareKind::City;
    }
}

/// Whether the square is one of the three utilities.
constexpr bool checkForUtilityProperty(Square square)
{
    return kindOf(square) == SquareKind::Utility;
}

/// Whether the square can be owned: a city or a utility.
constexpr bool isProperty(Square square)
{
    return kindOf(square) == SquareKind::City || kindOf(square) == SquareKind::Utility;
}

} // namespace vendaro
