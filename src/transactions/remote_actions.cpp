/*
 * Applies to this board what a seat on another device has done. Each handler first lets settled()
 * finish pending replays, then tests with fits() whether the action agrees with the board, and
 * only after that announces it or hands it to Mortgages, Construction or Trading, which serve
 * local moves too. Amounts are taken from the message and not worked out again, except for a
 * mortgage, whose value is read from the square.
 */
#include "transactions/remote_actions.h"

#include "board/game_conroller.h"
#include "board/square_painter.h"
#include "game_screen/board_dimming.h"
#include "game_screen/money_animation.h"
#include "home/player_text.h"
#include "online/turn_replays.h"
#include "transactions/construction.h"
#include "transactions/mortgages.h"
#include "transactions/trading.h"

namespace vendaro {
namespace {

namespace at {
constexpr double buildingsShrink = 0.3;
constexpr double chainChanges = 1;
constexpr double moneyMoves = 1.1;
} // namespace at

// The buildings' time counts from the builder's leaving, so 0 puts them at 2.5 s after the start,
// just as the builder goes.
constexpr BuildTimes buildTimes{
    .dustSettles = 2, .builderLeaves = 2.5, .buildingsShow = 0, .vibrates = true};

bool fits(bool isPossible, const char* action, Square square)
{
    if (!isPossible)
        qWarning("Dropped a %s on square %d, which does not fit the board", action, square);
    return isPossible;
}

} // namespace

const vendaro_city& RemoteActions::settled(Square square)
{
    // Must come before the read: until a replayed purchase has taken effect the square still has
    // its old owner, and a valid action on it would fail the tests.
    instance<TurnReplays>().catchUp();
    return board()[square];
}

void RemoteActions::report(Seat seat, const char* deed, Square square, bool isWait)
{
    instance<GameConroller>().setBankPopUpactive(
        nameInSentence(nameOf(seat)) + deed + nameOf(square) + '.', isWait);
}

void RemoteActions::onlinePlayer_OnMortgagedProperty(Seat seat, Square square)
{
    const vendaro_city& city = settled(square);
    // An unowned square fails as well, since an empty optional equals no seat.
    if (!fits(city.owner == seat && city.earnsRent(), "mortgage", square))
        return;
    report(seat, " has mortgaged ", square, true);
    instance<Mortgages>().applyMortgage(square, at::moneyMoves);
    instance<BoardDimming>().restore();
    after(at::chainChanges, [this, square] { instance<SquarePainter>().paintMortgage(square); });
    afterInTurn(at::moneyMoves, [this, seat, value = city.mortgage_value] {
        instance<MoneyAnimation>().flyFromBank(seat, value);
    });
}

void RemoteActions::onlinePlayer_OnRedeemedProperty(Seat seat, Square square, int redeemedAmount)
{
    const vendaro_city& city = settled(square);
    if (!fits(city.owner == seat && city.isMortgaged(), "redeem", square))
        return;
    report(seat, " has redeemed ", square, true);
    // A utility's delay of 0 puts its refresh before the chain changes at 1 s; another square's
    // label waits until 1.1 s, with the notes.
    instance<Mortgages>().applyRedeem(square, redeemedAmount,
                                      checkForUtilityProperty(square) ? 0 : at::moneyMoves);
    after(at::chainChanges, [this, square] { instance<SquarePainter>().paintMortgage(square); });
    afterInTurn(at::moneyMoves, [this, seat, redeemedAmount] {
        instance<MoneyAnimation>().flyToBank(seat, redeemedAmount);
    });
}

void RemoteActions::onlinePlayer_OnBuiltHouseHotelOnProperty(Seat seat, Square square, int level,
                                                             int amountToBuild)
{
    const vendaro_city& city = settled(square);
    if (!fits(city.owner == seat && kindOf(square) == SquareKind::City, "build", square))
        return;
    instance<BoardDimming>().disableBuildAnim();
    report(seat, " has built house/hotel on ", square, false);
    if (amountToBuild <= balance(seat))
        instance<Construction>().build(square, level, amountToBuild, buildTimes);
}

void RemoteActions::onlinePlayer_OnSoldHouseHotelOnProperty(Seat seat, Square square, int levels,
                                                            int sellAmount)
{
    const vendaro_city& city = settled(square);
    // Taking 3 levels from a city with 2 would leave a negative count, so it is dropped.
    if (!fits(city.owner == seat && levels <= city.property_count, "sale", square))
        return;
    report(seat, " has sold house/hotel from ", square, false);
    instance<Construction>().sell(square, levels, sellAmount, at::buildingsShrink);
    instance<MoneyAnimation>().flyFromBank(seat, sellAmount);
}

void RemoteActions::onlinePlayer_OnTradeCityRequestReceived(Seat buyer, Square square, Seat owner,
                                                            int offerAmount)
{
    // Trading takes the seat on turn for the buyer when it shows and answers an offer, so one from
    // another seat can't be handled.
    if (!fits(settled(square).owner == owner && buyer == seatOnTurn(), "trade offer", square))
        return;
    if (getIsCurrentPlayer(owner))
        instance<Trading>().askOwner(square, offerAmount);
    else
        instance<GameConroller>().setBankPopUpactive("Trade is Running between " +
                                                         nameInSentence(nameOf(buyer)) + " and " +
                                                         nameInSentence(nameOf(owner)),
                                                     false);
}

void RemoteActions::onlinePlayer_OnTradeDecisionReceived(Seat owner, Seat buyer, Square square,
                                                         int offerAmount, bool tradeDecision)
{
    // A denial passes whoever owns the square: if this device accepted and the server then denied,
    // the buyer already stands as owner here, and the take-back below has to be reached.
    if (!fits(settled(square).owner == owner || !tradeDecision, "trade", square))
        return;
    report(owner, tradeDecision ? " has accepted trade offer for " : " has denied trade offer for ",
           square, tradeDecision);
    if (!tradeDecision)
        instance<Trading>().takeBackAcceptance(buyer, square, offerAmount);
    instance<Trading>().conclude(buyer, square, offerAmount, tradeDecision);
}

} // namespace vendaro
