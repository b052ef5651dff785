/*
 * Holds the rows of a saved game as plain structs, and describes at compile time how each struct
 * maps to its table. A Table specialisation gives the table's name, its key, and a list that pairs
 * each column's name with a pointer to its field, so one template can store or load either record.
 * Values other than the key are text, which lets a single element type cover the whole list. A new
 * stored field therefore needs both a struct member and an entry in that list.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vendaro {

/// The row of one square. Numbers are decimal texts.
struct VendaroCity {
    // A number, unlike the other fields, so it cannot stand in the column list, whose pointers all
    // lead to strings.
    std::int64_t CITY_ID = 0;
    std::string CITY_NAME;
    std::string CITY_PRICE;
    std::string CITY_RENT;
    std::string CITY_RENTWITHONEHOUSE;
    std::string CITY_RENTWITHTWOHOUSE;
    std::string CITY_RENTWITHTHREEHOUSE;
    std::string CITY_RENTWITHHOTEL;
    std::string CITY_AVAILABILITY_STATUS;
    std::string CITY_BUILD_STATUS;
    std::string CITY_PROPERTY_COUNT;
    std::string CITY_COSTOFEACHHOUSE;
    std::string CITY_COSTOFHOTEL;
    std::string CITY_MORTGAGE_VALUE;
    std::string CITY_OWNER; ///< the seat's number, or -1
    std::string CITY_CITYCOLOR;
    // Holds what modeText gives. A table can keep rows of more than one mode, and saving a game
    // deletes the old rows by this text before inserting the new ones.
    std::string GAMEMODE;
};

/// The row of one seat. Numbers are decimal texts.
struct VendaroPlayer {
    std::int64_t Player_Id = 0;
    std::string Player_Name;
    std::string Player_Score;
    std::string TOKEN_TAG;
    std::string TOKEN_NAME;
    std::string Player_TurnIndex; ///< the seat's index
    std::string Player_Color;     ///< the seat's index too
    std::string token_CurrentPosition;
    std::string Player_status;
    std::string Count_AtLightGray;
    std::string Count_AtOrange;
    std::string Count_AtGray;
    std::string Count_AtGreen;
    std::string Count_AtYellow;
    std::string Count_AtBlue;
    std::string Count_AtBrown;
    std::string Count_AtPink;
    std::string Count_AtPurple;
    std::string GAMEMODE;
    std::string CurrentPlayer_TurnIndex; ///< the number of the seat on turn, in every row
};

/// A column's name, and the field of the record that holds its value.
template <class Record, class Value = std::string>
struct Column {
    const char* name;
    // Used as row.*field: with &VendaroCity::CITY_RENT and a row whose rent is "50" it yields
    // "50", and a value can be assigned through it as well.
    Value Record::*field;
};

/// How a record is stored: the table's name, its key, and its other columns in their order.
template <class Record>
struct Table;

// The primary template is only declared, so using Table with a record that has no specialisation
// fails to compile.
template <>
struct Table<VendaroCity> {
    static constexpr const char* name = "VendaroCity";
    static constexpr Column<VendaroCity, std::int64_t> key = {"CITY_ID", &VendaroCity::CITY_ID};
    // The array takes its length from the list, so there is no count to keep up to date. Names and
    // fields are paired by hand and share one type: a swapped pair would compile and put values
    // under the wrong column.
    static constexpr auto columns = std::to_array<Column<VendaroCity>>({
        {"CITY_NAME", &VendaroCity::CITY_NAME},
        {"CITY_PRICE", &VendaroCity::CITY_PRICE},
        {"CITY_RENT", &VendaroCity::CITY_RENT},
        {"CITY_RENTWITHONEHOUSE", &VendaroCity::CITY_RENTWITHONEHOUSE},
        {"CITY_RENTWITHTWOHOUSE", &VendaroCity::CITY_RENTWITHTWOHOUSE},
        {"CITY_RENTWITHTHREEHOUSE", &VendaroCity::CITY_RENTWITHTHREEHOUSE},
        {"CITY_RENTWITHHOTEL", &VendaroCity::CITY_RENTWITHHOTEL},
        {"CITY_AVAILABILITY_STATUS", &VendaroCity::CITY_AVAILABILITY_STATUS},
        {"CITY_BUILD_STATUS", &VendaroCity::CITY_BUILD_STATUS},
        {"CITY_PROPERTY_COUNT", &VendaroCity::CITY_PROPERTY_COUNT},
        {"CITY_COSTOFEACHHOUSE", &VendaroCity::CITY_COSTOFEACHHOUSE},
        {"CITY_COSTOFHOTEL", &VendaroCity::CITY_COSTOFHOTEL},
        {"CITY_MORTGAGE_VALUE", &VendaroCity::CITY_MORTGAGE_VALUE},
        {"CITY_OWNER", &VendaroCity::CITY_OWNER},
        {"CITY_CITYCOLOR", &VendaroCity::CITY_CITYCOLOR},
        {"GAMEMODE", &VendaroCity::GAMEMODE},
    });
};

template <>
struct Table<VendaroPlayer> {
    static constexpr const char* name = "VendaroPlayer";
    static constexpr Column<VendaroPlayer, std::int64_t> key = {"Player_Id",
                                                                &VendaroPlayer::Player_Id};
    // Leaving out an entry still compiles; code that walks the list would then pass over that
    // field, neither storing it nor filling it.
    static constexpr auto columns = std::to_array<Column<VendaroPlayer>>({
        {"Player_Name", &VendaroPlayer::Player_Name},
        {"Player_Score", &VendaroPlayer::Player_Score},
        {"TOKEN_TAG", &VendaroPlayer::TOKEN_TAG},
        {"TOKEN_NAME", &VendaroPlayer::TOKEN_NAME},
        {"Player_TurnIndex", &VendaroPlayer::Player_TurnIndex},
        {"Player_Color", &VendaroPlayer::Player_Color},
        {"token_CurrentPosition", &VendaroPlayer::token_CurrentPosition},
        {"Player_status", &VendaroPlayer::Player_status},
        {"Count_AtLightGray", &VendaroPlayer::Count_AtLightGray},
        {"Count_AtOrange", &VendaroPlayer::Count_AtOrange},
        {"Count_AtGray", &VendaroPlayer::Count_AtGray},
        {"Count_AtGreen", &VendaroPlayer::Count_AtGreen},
        {"Count_AtYellow", &VendaroPlayer::Count_AtYellow},
        {"Count_AtBlue", &VendaroPlayer::Count_AtBlue},
        {"Count_AtBrown", &VendaroPlayer::Count_AtBrown},
        {"Count_AtPink", &VendaroPlayer::Count_AtPink},
        {"Count_AtPurple", &VendaroPlayer::Count_AtPurple},
        {"GAMEMODE", &VendaroPlayer::GAMEMODE},
        {"CurrentPlayer_TurnIndex", &VendaroPlayer::CurrentPlayer_TurnIndex},
    });
};

} // namespace vendaro
