/*
 * Turns the board definitions built into the program into square records, and converts single
 * records to and from comma-separated rows. The definitions are parsed once, on the first call of
 * boardTable, and later calls hand out references to the same boards. Writing and reading a row
 * share one fixed column order, so a change to either must be made in both.
 */
#include "common/board_tables.h"

#include "common/resource_manager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace vendaro {
namespace {

constexpr std::string_view boardsJson =
#include "boards_json.inc"
    ;

// Cannot clash with an owner, since seat numbers start at 1.
constexpr int noOwner = -1;

CityColor colorNamed(std::string_view name)
{
    // The position of a name is its CityColor value, so the order must follow the enumeration:
    // "green" is at 3, as is CITY_COLOR_GREEN.
    constexpr std::array<std::string_view, cityColorCount> names = {
        "light gray", "orange", "gray", "green", "yellow", "blue", "brown", "pink", "purple"};
    return static_cast<CityColor>(std::ranges::find(names, name) - names.begin());
}

vendaro_city readSquare(const nlohmann::json& row)
{
    auto rents = row.value("rents", std::vector<int>{});
    // Pads with zeros to five entries, so the fixed indexes below exist even for a square without
    // rents.
    rents.resize(property_status::HOTEL + 1);
    // Only the name is required; at() throws without it. Owner, availability and building state
    // keep their defaults, which describe an unsold square.
    return {.name = row.at("name"),
            .price = row.value("price", 0),
            .rent = rents[0],
            .rentWithOneHouse = rents[1],
            .rentWithTwoHouse = rents[2],
            .rentWithThreeHouse = rents[3],
            .rentWithHotel = rents[4],
            .costOfEachHouse = row.value("house", 0),
            .costOfHotel = row.value("hotel", 0),
            .mortgage_value = row.value("mortgage", 0),
            .cityColor = colorNamed(row.value("colour", "light gray"))};
}

std::array<Board, boardCount> readBoards()
{
    std::array<Board, boardCount> boards;
    for (const auto& entry : nlohmann::json::parse(boardsJson)) {
        // The key chooses the slot, so the order of entries in the JSON does not matter. An
        // unknown key makes value() throw.
        Board& board = boards.at(boardIndexOf(entry.at("board").get<std::string>()).value());
        for (Square square : allSquares)
            board[square] = readSquare(entry.at("squares").at(square));
    }
    return boards;
}

} // namespace

const Board& boardTable(int index)
{
    // Lives until the program ends, so callers may keep the reference. An index outside 0 to 4
    // throws.
    static const auto boards = readBoards();
    return boards.at(index);
}

std::optional<int> boardIndexOf(std::string_view key)
{
    const auto& keys = ResourceManager::BOARD_KEYS;
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end())
        return std::nullopt;
    return static_cast<int>(found - keys.begin());
}

std::string formatBoardRow(const vendaro_city& city)
{
    // The name is written without quoting and ends at the first comma when read back, so it must
    // not contain one.
    std::string row = city.name;
    for (int column :
         {city.price, city.rent, city.rentWithOneHouse, city.rentWithTwoHouse,
          city.rentWithThreeHouse, city.rentWithHotel, static_cast<int>(city.availability_status),
          static_cast<int>(city.build_status), city.property_count, city.costOfEachHouse,
          city.costOfHotel, city.mortgage_value, city.owner ? city.owner->number() : noOwner,
          static_cast<int>(city.cityColor)})
        row += ',' + std::to_string(column);
    return row;
}

std::optional<vendaro_city> parseBoardRow(std::string_view row)
{
    // Without a comma the whole row becomes the name, and the first pass of the loop then finds
    // the end and returns nothing.
    const std::string_view name = row.substr(0, row.find(','));
    const char* at = row.data() + name.size();
    const char* const end = row.data() + row.size();

    std::array<int, 14> columns{};
    for (int& column : columns) {
        if (at == end || *at != ',')
            return std::nullopt;
        // Reads from just after the comma and stops at the next one: in "A,200,15" the first pass
        // yields 200 and leaves `at` before ",15". A minus sign is accepted, as noOwner needs; a
        // leading space or a number too large for int is an error.
        const auto [next, error] = std::from_chars(at + 1, end, column);
        if (error != std::errc{})
            return std::nullopt;
        at = next;
    }

    // These are all plain ints, so the compiler would not notice two swapped names. An owner
    // column of 2 becomes the seat with index 1.
    const auto [price, rent, one, two, three, hotel, availability, built, level, houseCost,
                hotelCost, mortgage, owner, color] = columns;
    return vendaro_city{std::string(name),
                        price,
                        rent,
                        one,
                        two,
                        three,
                        hotel,
                        static_cast<city_status>(availability),
                        static_cast<build_status>(built),
                        level,
                        houseCost,
                        hotelCost,
                        mortgage,
                        owner == noOwner ? std::nullopt : std::optional(Seat::fromNumber(owner)),
                        static_cast<CityColor>(color)};
}

} // namespace vendaro
