#pragma once

#include "common/seat.h"
#include "common/square.h"

#include <array>
#include <optional>
#include <string>

namespace vendaro {

// The values of these enumerations are written to language files, saved games and the wire.

enum class CityColor {
    CITY_COLOR_LIGHT_GRAY,
    CITY_COLOR_ORANGE,
    CITY_COLOR_GRAY,
    CITY_COLOR_GREEN,
    CITY_COLOR_YELLOW,
    CITY_COLOR_BLUE,
    CITY_COLOR_BROWN,
    CITY_COLOR_PINK,
    CITY_COLOR_PURPLE,
};

inline constexpr int cityColorCount = 9;

/// The colours that two cities share, and on which a seat that holds both may build.
inline constexpr std::array pairColors = {CityColor::CITY_COLOR_ORANGE, CityColor::CITY_COLOR_GREEN,
                                          CityColor::CITY_COLOR_YELLOW, CityColor::CITY_COLOR_BLUE,
                                          CityColor::CITY_COLOR_BROWN,  CityColor::CITY_COLOR_PINK,
                                          CityColor::CITY_COLOR_PURPLE};

constexpr bool isPairColor(CityColor color)
{
    return color != CityColor::CITY_COLOR_LIGHT_GRAY && color != CityColor::CITY_COLOR_GRAY;
}

enum class city_status {
    AVAILABLE,   ///< for sale
    UNAVAILABLE, ///< owned
    MORTGAGE,    ///< owned and mortgaged
    SOLD_OUT,    ///< out of play with its bankrupt owner
};

enum class build_status { UNDEVELOPED, DEVELOPING, DEVELOPED };

/// The building levels. They are counted with, so they are plain numbers.
namespace property_status {
inline constexpr int ONLY_CITY = 0;
inline constexpr int ONE_HOUSE = 1;
inline constexpr int TWO_HOUSE = 2;
inline constexpr int THREE_HOUSE = 3;
inline constexpr int HOTEL = 4;
} // namespace property_status

/// The record of one square. Money is in whole dollars.
struct vendaro_city {
    std::string name;
    int price = 0;
    int rent = 0;
    int rentWithOneHouse = 0;
    int rentWithTwoHouse = 0;
    int rentWithThreeHouse = 0;
    int rentWithHotel = 0;
    city_status availability_status = city_status::AVAILABLE;
    vendaro::build_status build_status = vendaro::build_status::UNDEVELOPED;
    int property_count = property_status::ONLY_CITY;
    int costOfEachHouse = 0;
    int costOfHotel = 0;
    int mortgage_value = 0;
    std::optional<Seat> owner;
    CityColor cityColor = CityColor::CITY_COLOR_LIGHT_GRAY;

    bool isForSale() const { return availability_status == city_status::AVAILABLE; }
    /// Owned, and neither mortgaged nor out of play.
    bool earnsRent() const { return availability_status == city_status::UNAVAILABLE; }
    bool isMortgaged() const { return availability_status == city_status::MORTGAGE; }
    bool isSoldOut() const { return availability_status == city_status::SOLD_OUT; }

    bool operator==(const vendaro_city&) const = default;
};

/// The square records in board order.
using Board = std::array<vendaro_city, squareCount>;

} // namespace vendaro
