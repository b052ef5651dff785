/*
 * Translates a GameRecord into rows of texts and back, and checks the rows on the way back. toRows
 * writes the seats and the squares in order, and fromRows depends on that order, since a city row
 * carries no number of its square. Reading checks the numbers of rows first, then fills the board,
 * then each seat with its derived lists, and last applies the rules that span the whole game. Each
 * step relies on the ones before it. A value that does not fit throws a StoreError, so no partly
 * read game is returned.
 */
#include "saved_games/store/game_rows.h"

#include "common/board_tables.h"
#include "rules/holdings.h"
#include "rules/pairs.h"
#include "saved_games/store/store_error.h"

#include <algorithm>
#include <charconv>

namespace vendaro {
namespace {

// Seats are stored by their number, which starts at 1, so no seat can be mistaken for this value.
constexpr int noOwner = -1;

// Far beyond any real game, and so far below the 32-bit limit that playing on cannot overflow.
constexpr int highestPrice = 1'000'000;
// Limits debts as well as credit: a stored score may lie from -100,000,000 to 100,000,000, and the
// 32-bit limit is about 21 times as far out.
constexpr int highestBalance = 100'000'000;

// Bytes are not letters: 64 characters of four bytes each in UTF-8 already reach the limit.
constexpr std::size_t longestName = 256; ///< in bytes

// cityRow and readCity both walk this table, so a price is written to and read from the same
// column. A price that is not listed here is neither stored nor restored.
constexpr std::array<std::pair<std::string VendaroCity::*, int vendaro_city::*>, 9> priceColumns = {
    {
        {&VendaroCity::CITY_PRICE, &vendaro_city::price},
        {&VendaroCity::CITY_RENT, &vendaro_city::rent},
        {&VendaroCity::CITY_RENTWITHONEHOUSE, &vendaro_city::rentWithOneHouse},
        {&VendaroCity::CITY_RENTWITHTWOHOUSE, &vendaro_city::rentWithTwoHouse},
        {&VendaroCity::CITY_RENTWITHTHREEHOUSE, &vendaro_city::rentWithThreeHouse},
        {&VendaroCity::CITY_RENTWITHHOTEL, &vendaro_city::rentWithHotel},
        {&VendaroCity::CITY_COSTOFEACHHOUSE, &vendaro_city::costOfEachHouse},
        {&VendaroCity::CITY_COSTOFHOTEL, &vendaro_city::costOfHotel},
        {&VendaroCity::CITY_MORTGAGE_VALUE, &vendaro_city::mortgage_value},
    }};

/// In the order of CityColor.
constexpr std::array<std::string VendaroPlayer::*, cityColorCount> countColumns = {
    &VendaroPlayer::Count_AtLightGray, &VendaroPlayer::Count_AtOrange,
    &VendaroPlayer::Count_AtGray,      &VendaroPlayer::Count_AtGreen,
    &VendaroPlayer::Count_AtYellow,    &VendaroPlayer::Count_AtBlue,
    &VendaroPlayer::Count_AtBrown,     &VendaroPlayer::Count_AtPink,
    &VendaroPlayer::Count_AtPurple};

/// The order in which a resumed seat's pairs are listed, and so built on by the computer.
constexpr std::array buildOrder = {CityColor::CITY_COLOR_ORANGE, CityColor::CITY_COLOR_GREEN,
                                   CityColor::CITY_COLOR_YELLOW, CityColor::CITY_COLOR_BROWN,
                                   CityColor::CITY_COLOR_BLUE,   CityColor::CITY_COLOR_PINK,
                                   CityColor::CITY_COLOR_PURPLE};

// Going through int lets enumerators be written as well as numbers. They are stored by value, so
// renumbering an enum changes what the rows of existing saves mean.
template <class Number>
std::string decimal(Number number)
{
    return std::to_string(static_cast<int>(number));
}

void require(bool holds, const char* otherwise)
{
    if (!holds)
        throw StoreError(otherwise);
}

/// The whole number or enumerator that `text` spells, which must lie between the two given.
template <class Number>
Number parse(const std::string& text, Number lowest, Number highest)
{
    int value = 0;
    const char* const end = text.data() + text.size();
    // The whole text must be used up: "12a" stops at the a and is refused, as are an empty text
    // and a number too large for int.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    require(error == std::errc{} && stop == end, "a value is not a number");
    // The range is checked on the int, before the cast, so that no value outside the enumerators
    // asked for is ever made.
    require(value >= static_cast<int>(lowest) && value <= static_cast<int>(highest),
            "a number is out of range");
    return static_cast<Number>(value);
}

// Gives back the same reference, so that the check can stand inside an initializer.
const std::string& checkedName(const std::string& name)
{
    require(name.size() <= longestName, "a name is too long");
    return name;
}

VendaroCity cityRow(const vendaro_city& city, gamemode mode)
{
    VendaroCity row{.CITY_NAME = city.name,
                    .CITY_AVAILABILITY_STATUS = decimal(city.availability_status),
                    .CITY_BUILD_STATUS = decimal(city.build_status),
                    .CITY_PROPERTY_COUNT = decimal(city.property_count),
                    .CITY_OWNER = decimal(city.owner ? city.owner->number() : noOwner),
                    .CITY_CITYCOLOR = decimal(city.cityColor),
                    .GAMEMODE = modeText(mode)};
    for (const auto& [column, field] : priceColumns)
        row.*column = decimal(city.*field);
    return row;
}

vendaro_city readCity(const VendaroCity& row, Square square)
{
    // This color is passed to parse as both the lowest and the highest value, so a row is accepted
    // only with the color that belongs to its square. Rows that have changed places are refused
    // wherever their colors differ.
    const CityColor color = boardTable(0)[square].cityColor; // the same on every board
    vendaro_city city{.name = checkedName(row.CITY_NAME),
                      .availability_status = parse(row.CITY_AVAILABILITY_STATUS,
                                                   city_status::AVAILABLE, city_status::SOLD_OUT),
                      .build_status = parse(row.CITY_BUILD_STATUS, build_status::UNDEVELOPED,
                                            build_status::DEVELOPED),
                      .property_count = parse(row.CITY_PROPERTY_COUNT, property_status::ONLY_CITY,
                                              property_status::HOTEL),
                      .cityColor = parse(row.CITY_CITYCOLOR, color, color)};
    for (const auto& [column, field] : priceColumns)
        city.*field = parse(row.*column, 0, highestPrice);
    // An unowned square is recognized by its exact text, "-1", and its owner stays unset. Any
    // other text has to be a seat number from 1 to maxSeats.
    if (row.CITY_OWNER != decimal(noOwner))
        city.owner = Seat::fromNumber(parse(row.CITY_OWNER, 1, maxSeats));
    return city;
}

VendaroPlayer playerRow(const GameRecord& game, Seat seat, gamemode mode)
{
    const vendaro_player& player = game.players[seat];
    // The seat's index is written twice and the seat on turn is repeated in each player's row.
    // Reading uses these repetitions to notice rows that are out of order or come from different
    // saves. The index counts from 0, the number from 1.
    VendaroPlayer row{.Player_Name = game.names[seat],
                      .Player_Score = decimal(game.ledger.scoreArr[seat]),
                      .TOKEN_TAG = decimal(player.Token.tag),
                      .TOKEN_NAME = player.Token.name,
                      .Player_TurnIndex = decimal(seat.index()),
                      .Player_Color = decimal(seat.index()),
                      .token_CurrentPosition = decimal(player.Token.currentPosition),
                      .Player_status = decimal(player.status),
                      .GAMEMODE = modeText(mode),
                      .CurrentPlayer_TurnIndex = decimal(game.onTurn.number())};
    for (std::size_t color = 0; color < countColumns.size(); ++color)
        row.*countColumns[color] = decimal(game.ledger.ownedPropertyCountArray[seat].counts[color]);
    return row;
}

// Must be called for the seats in order, because players and names are appended while the ledger,
// already sized for all seats, is indexed.
void readSeat(const VendaroPlayer& row, Seat seat, GameRecord& game)
{
    const std::string index = decimal(seat.index());
    // The row at index 0 must carry 0 in all three columns and the token name "Player1".
    require(row.TOKEN_TAG == index && row.Player_TurnIndex == index && row.Player_Color == index &&
                row.TOKEN_NAME == "Player" + decimal(seat.number()),
            "a seat is out of its place");

    // The status of the token is not stored but follows from that of the player.
    const auto status = parse(row.Player_status, player_status::PLAYING, player_status::BANKRUPT);
    const bool plays = status == player_status::PLAYING;
    game.players.append(
        {.Token = {.status = plays ? TokenStatus::InPlay : TokenStatus::OutOfPlay,
                   .tag = seat.index(),
                   .name = row.TOKEN_NAME,
                   .currentPosition = parse(row.token_CurrentPosition, 0, squareCount - 1)},
         .status = status});
    game.names.append(checkedName(row.Player_Name));
    // Each call sets the same seat, since fromRows has compared the rows. The upper bound is the
    // number of seats in this game, so "3" is refused in a game of two.
    game.onTurn =
        Seat::fromNumber(parse(row.CurrentPlayer_TurnIndex, 1, game.ledger.scoreArr.size()));

    game.ledger.scoreArr[seat] = parse(row.Player_Score, -highestBalance, highestBalance);
    // The mark of a complete pair is the low end of the range and 1 is the high end, so a stored 2
    // is refused.
    for (std::size_t color = 0; color < countColumns.size(); ++color)
        game.ledger.ownedPropertyCountArray[seat].counts[color] =
            parse(row.*countColumns[color], ColorCounts::completePair, 1);
}

/// Works out the two lists that are not stored.
void listSquares(const Board& board, Ledger& ledger, Seat seat)
{
    // Walking the board gives each seat its squares in board order, whatever order they were
    // bought in. The board must already be filled.
    for (Square square : allSquares)
        if (board[square].owner == seat)
            ledger.ownerPropertyArray[seat].push_back(square);
    // Light gray and gray are not in buildOrder, so a complete pair of either adds nothing to
    // cityReadyToBuild.
    for (CityColor color : buildOrder)
        if (ledger.ownedPropertyCountArray[seat][color] == ColorCounts::completePair)
            std::ranges::copy(rules::getCityIndexArrayByColor(board, color),
                              std::back_inserter(ledger.cityReadyToBuild[seat]));
}

// Runs after the last seat has been read, because it compares seats with one another and needs the
// lists that listSquares fills.
void requirePlayable(const GameRecord& game, gamemode mode)
{
    if (const auto fault = rules::findInconsistency(game.board, game.ledger))
        throw StoreError(*fault);

    const auto plays = [&](Seat seat) {
        return game.players[seat].status == player_status::PLAYING;
    };
    require(plays(game.onTurn), "the seat on turn is bankrupt");
    // Three seats with one bankrupt can go on, as two still play. Against the computer, Seat() has
    // to be one of those that play.
    require(std::ranges::count(game.players, player_status::PLAYING, &vendaro_player::status) >=
                    minSeats &&
                (mode != gamemode::VS_COMPUTER_MODE || plays(Seat())),
            "the game is over");
    for (Seat seat : game.ledger.seats()) {
        // A seat that is out stays in debt, and a debt holds the turn until it is paid.
        const bool isInDebt = game.ledger.scoreArr[seat] < 0;
        // The seat on turn may have any balance within the limits. For the others, a player with
        // -50 or a bankrupt seat with 0 is refused, while a player with 0 or a bankrupt seat with
        // -50 passes.
        require(seat == game.onTurn || isInDebt != plays(seat), "a balance does not fit its seat");
        // The squares of a bankrupt seat must be sold out, and those of a playing seat must not
        // be.
        for (Square square : game.ledger.ownerPropertyArray[seat])
            require(game.board[square].isSoldOut() != plays(seat),
                    "a square does not fit its owner");
    }
}

} // namespace

std::string modeText(gamemode mode)
{
    return decimal(mode);
}

// The row keys are left out, so storing the same game again under new keys gives the same digest.
// The order of rows and columns counts, and both sides of a comparison must hold their texts in
// the same form, plain or encrypted.
std::string digestOf(const GameRows& rows)
{
    // 64-bit FNV-1a over every value, each ended by a byte that no text holds.
    std::uint64_t hash = 0xcbf29ce484222325;
    // The end byte keeps neighbors apart: without it "1", "23" and "12", "3" would give the same
    // digest. The cast stops bytes above 127 from being sign-extended where char is signed.
    const auto add = [&hash](const std::string& value) {
        for (const char byte : value + '\0')
            hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    };
    for (const VendaroPlayer& player : rows.players)
        for (const auto& column : Table<VendaroPlayer>::columns)
            add(player.*column.field);
    for (const VendaroCity& city : rows.cities)
        for (const auto& column : Table<VendaroCity>::columns)
            add(city.*column.field);

    // Sixteen hexadecimal digits hold any 64-bit value. Leading zeros are not written, so the
    // digest can be shorter.
    std::array<char, 16> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), hash, 16).ptr;
    return {text.data(), end};
}

GameRows toRows(const GameRecord& game, gamemode mode)
{
    GameRows rows;
    for (Seat seat : game.players.seats())
        rows.players.push_back(playerRow(game, seat, mode));
    for (const vendaro_city& city : game.board)
        rows.cities.push_back(cityRow(city, mode));
    return rows;
}

GameRecord fromRows(const GameRows& rows, gamemode mode)
{
    const auto seatCount = std::ssize(rows.players);
    // Both counts are checked before anything is indexed: the loops below take rows by position,
    // and front() needs at least one player.
    require(seatCount >= minSeats && seatCount <= maxSeats, "there are not two to four seats");
    require(std::ssize(rows.cities) == squareCount, "the board is not whole");

    GameRecord game{.ledger = Ledger(static_cast<int>(seatCount), 0)};
    // The whole board is read before the first seat, since listSquares looks for a seat's squares
    // and pairs all over it.
    for (Square square : allSquares)
        game.board[square] = readCity(rows.cities[square], square);
    for (Seat seat : game.ledger.seats()) {
        const VendaroPlayer& row = rows.players[seat.index()];
        require(row.CurrentPlayer_TurnIndex == rows.players.front().CurrentPlayer_TurnIndex,
                "the seats disagree about the turn");
        readSeat(row, seat, game);
        listSquares(game.board, game.ledger, seat);
    }
    requirePlayable(game, mode);
    return game;
}

} // namespace vendaro
