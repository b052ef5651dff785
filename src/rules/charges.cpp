/*
 * Works out rents, card and tax outcomes, and the prices of redeeming, building and selling. Rent
 * is settled in steps: a square that earns none gives 0, a utility takes its rent from the
 * partnership table, and any other square is charged by its buildings. All amounts are whole
 * numbers, so the order of multiplying and dividing decides the rounding.
 */
#include "rules/charges.h"

#include "rules/movement.h"

namespace vendaro::rules {
namespace {

using namespace TaxableProperties;

/// A utility earns more while its owner also holds its partner. Partnership is one-sided.
struct Partnership {
    Square utility;
    Square partner;
    int rent;
};

// A seat with AIRWAYS and ELECTRICITY alone gets 400 on AIRWAYS but the plain rent on ELECTRICITY,
// whose partner is RAILWAY.
constexpr std::array<Partnership, 3> partnerships = {{
    {ELECTRICITY, RAILWAY, 400},
    {AIRWAYS, ELECTRICITY, 400},
    {RAILWAY, ELECTRICITY, 350},
}};

using Deck = std::array<TaxOutcome, dieFaces>;

// The entry for a roll stands at the roll less one. A forgotten entry would still compile, as an
// amount of 0 with no message.
constexpr Deck chance = {{
    {-400, "deductscorebydicevalue_msg1_lbl"},
    {+150, "deductscorebydicevalue_msg2_lbl"},
    {-350, "deductscorebydicevalue_msg3_lbl"},
    {-380, "deductscorebydicevalue_msg5_lbl"},
    {+200, "deductscorebydicevalue_msg6_lbl"},
    {+100, "deductscorebydicevalue_msg11_lbl", true},
}};

constexpr Deck communityChest = {{
    {+200, "deductscorebydicevalue_communitychest_msg1_lbl"},
    {+250, "deductscorebydicevalue_communitychest_msg2_lbl"},
    {-400, "deductscorebydicevalue_communitychest_msg3_lbl"},
    {+200, "deductscorebydicevalue_communitychest_msg4_lbl"},
    {-350, "deductscorebydicevalue_communitychest_msg5_lbl"},
    {-450, "deductscorebydicevalue_communitychest_msg6_lbl"},
}};

// `rents` is indexed by level, so level 2 while developing gives `rentWithTwoHouse`. A level that
// does not fit the build status earns 0.
int rentOfBuildings(const vendaro_city& city)
{
    const std::array rents = {city.rent, city.rentWithOneHouse, city.rentWithTwoHouse,
                              city.rentWithThreeHouse, city.rentWithHotel};
    const int level = city.property_count;
    switch (city.build_status) {
    case build_status::UNDEVELOPED: return level == property_status::ONLY_CITY ? city.rent : 0;
    case build_status::DEVELOPING:
        return level > 0 && level < property_status::HOTEL ? rents[level] : 0;
    case build_status::DEVELOPED: return city.rentWithHotel;
    }
    return 0;
}

} // namespace

int rentInForce(const Board& board, Square square)
{
    const vendaro_city& city = board[square];
    if (!city.earnsRent())
        return 0;
    for (const auto& [utility, partner, rent] : partnerships)
        if (square == utility)
            return board[partner].owner == city.owner ? rent : city.rent;
    return rentOfBuildings(city);
}

TaxOutcome taxOutcome(Square square, int dieValue)
{
    switch (square) {
    case WEALTH_TAX: return {-500, "wealthtax_msg_lbl"};
    case PRISON: return {-500, "prison_msg_lbl"};
    case INCOME_TAX: return {-500, "incometax_msg_lbl"};
    case CLUB: return {-100, "club_msg_lbl"};
    case REST_HOUSE: return {+100, "resthouse_msg_lbl"};
    // `at` throws for a roll outside 1 to 6.
    case COMMUNITY_CHEST: return communityChest.at(dieValue - 1);
    default: assert(square == CHANCE || square == CHANCE_2); return chance.at(dieValue - 1);
    }
}

int redeemCost(const vendaro_city& city)
{
    const int tenth = city.mortgage_value / 10;
    const int rest = city.mortgage_value % 10;
    // A rest of 5 rounds up only from an odd tenth: 135 costs 135 + 13 + 1 = 149, but 125 costs
    // 125 + 12 = 137.
    const bool roundsUp = rest > 5 || (rest == 5 && tenth % 2 == 1);
    return city.mortgage_value + tenth + (roundsUp ? 1 : 0);
}

int buildCost(const vendaro_city& city, int level)
{
    // From level 1 to 3 is two house prices. From level 3 to a hotel is one house price, as the
    // hotel price needs the full difference.
    const int levels = level > city.property_count ? level - city.property_count : level;
    return levels == property_status::HOTEL ? city.costOfHotel : levels * city.costOfEachHouse;
}

int saleRefund(const vendaro_city& city, int levels)
{
    // Halving comes last: 3 levels at 25 give 75 / 2 = 37, where halving each first would give 36.
    return levels * city.costOfEachHouse / 2;
}

} // namespace vendaro::rules
