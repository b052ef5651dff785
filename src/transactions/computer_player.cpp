/*
 * Makes the property moves of a computer seat: raising money in debt, redeeming, building and
 * offering for a city. A move picks a square by the rules, applies it at once through Mortgages,
 * Construction or Trading, and leaves messages and redraws to timers. A debt is a chain in which
 * mortgageVirtualPlayerCity schedules itself. Building presses Done afterwards, while redeeming
 * only reports whether it did something and leaves the turn open.
 */
#include "transactions/computer_player.h"

#include "board/square_painter.h"
#include "game_screen/bankruptcy.h"
#include "game_screen/done_step.h"
#include "game_screen/messages.h"
#include "game_screen/money_animation.h"
#include "home/player_text.h"
#include "rules/charges.h"
#include "rules/holdings.h"
#include "transactions/construction.h"
#include "transactions/mortgages.h"
#include "transactions/trading.h"
#include "transactions/transaction_manager.h"

#include <algorithm>

namespace vendaro {
namespace {

using property_status::HOTEL;

namespace debt {
constexpr double nextStep = 3.2;
constexpr double done = 5.2;
constexpr double bankruptWithMortgages = 3.5;
constexpr double bankruptWithNothing = 4.9;
} // namespace debt

/// When the rent label counts, the message shows, and the square is redrawn.
struct ShowTimes {
    double label;
    double message;
    double redraw;
};

// In a debt, the message at 2.5 comes before the next step at 3.2, and the redraw at 3.3 just
// after that step has begun.
constexpr ShowTimes mortgageTimes{1, 2.5, 3.3};
constexpr ShowTimes redeemTimes{0.5, 3.5, 4};
constexpr double saleMessage = 3;
constexpr double saleRedraw = 5;

// The buildings are drawn at 3 + 0.2 = 3.2, so the message at 4 and Done at 6.1 follow the
// finished picture.
constexpr BuildTimes buildTimes{
    .dustSettles = 3, .builderLeaves = 3, .buildingsShow = 0.2, .vibrates = false};
constexpr double buildMessage = 4;
constexpr double doneAfterBuild = 6.1;

template <class Test>
std::optional<Square> firstOf(const std::vector<Square>& squares, Test test)
{
    const auto found = std::ranges::find_if(squares, test);
    return found == squares.end() ? std::nullopt : std::optional(*found);
}

} // namespace

void ComputerPlayer::mortgageVirtualPlayerCity(Seat seat)
{
    instance<TransactionManager>().isVpMortgageProperty = true;
    const auto& owned = ledger().ownerPropertyArray[seat];
    const auto square =
        firstOf(owned, [&](Square s) { return rules::canMortgage(board(), seat, s); });
    if (!square) {
        // Owning squares of which none can be mortgaged is bankruptcy too; only the delay differs.
        afterInTurn(owned.empty() ? debt::bankruptWithNothing : debt::bankruptWithMortgages,
                    [this] { instance<Bankruptcy>().bankruptBtnClicked(); });
        return;
    }

    // Buildings go first, one level in a step. A city two levels above ONLY_CITY takes two sales
    // before it can be mortgaged, if the debt lasts that long.
    if (board()[*square].property_count == property_status::ONLY_CITY)
        mortgage(seat, *square);
    else
        sellOneLevel(seat, *square);

    // The step must have credited its money by now. A debt of 100 with steps that raise 60 each
    // goes to -40, repeats after 3.2, reaches 20 and then presses Done after 5.2.
    if (balance(seat) < 0)
        afterInTurn(debt::nextStep, [this, seat] { mortgageVirtualPlayerCity(seat); });
    else
        instance<DoneStep>().pressAfter(debt::done);
}

void ComputerPlayer::mortgage(Seat seat, Square square)
{
    instance<Mortgages>().applyMortgage(square, mortgageTimes.label);
    announce(mortgageTimes.message,
             nameInSentence(nameOf(seat)) + text("hasmortgagedproperty_lbl"));
    after(mortgageTimes.redraw,
          [this, square] { instance<SquarePainter>().paintMortgage(square); });
}

void ComputerPlayer::sellOneLevel(Seat seat, Square square)
{
    // A reference into the board, so the wording and the refund are both taken before the sale
    // changes the level.
    const vendaro_city& city = board()[square];
    const char* sold =
        city.property_count == HOTEL ? " has sold 1 house on " : " has sold 1 house  on ";
    announce(saleMessage, nameInSentence(nameOf(seat)) + sold + nameOf(square) + '.');
    instance<Construction>().sell(square, 1, rules::saleRefund(city, 1), saleRedraw);
}

bool ComputerPlayer::redeemVirtualPlayerCity(Seat seat)
{
    bool hasRedeemed = false;
    for (Square square : ledger().ownerPropertyArray[seat]) {
        const int cost = rules::redeemCost(board()[square]);
        // The balance is read anew for each square, in the array's order: with 500 and costs of
        // 300, 250 and 150, the first and third are redeemed and 50 is left.
        if (!rules::canRedeem(board(), seat, square) || balance(seat) < cost)
            continue;
        instance<Mortgages>().applyRedeem(square, cost,
                                          checkForUtilityProperty(square) ? 0 : redeemTimes.label);
        instance<MoneyAnimation>().flyToBank(seat, cost);
        after(redeemTimes.redraw,
              [this, square] { instance<SquarePainter>().paintMortgage(square); });
        hasRedeemed = true;
    }
    if (hasRedeemed)
        announce(redeemTimes.message, nameInSentence(nameOf(seat)) + text("hasredeemproperty_lbl"));
    return hasRedeemed;
}

bool ComputerPlayer::buildVirtualPlayerHouseOrHotel(Seat seat)
{
    // The comparison is strict: a seat with exactly 100 does not build where a house costs 100.
    const auto square = firstOf(ledger().cityReadyToBuild[seat], [&](Square s) {
        return rules::canBuildOn(board(), ledger(), seat, s) &&
               board()[s].costOfEachHouse < balance(seat);
    });
    if (!square)
        return false;

    const vendaro_city& city = board()[*square];
    const int level = city.property_count + 1;
    instance<Construction>().build(*square, level, rules::buildCost(city, level), buildTimes);
    announce(buildMessage, nameInSentence(nameOf(seat)) + " has built " +
                               (level == HOTEL ? "hotel" : "house") + " on " + nameOf(*square) +
                               " city ");
    instance<DoneStep>().pressAfter(doneAfterBuild);
    return true;
}

bool ComputerPlayer::TradeVirtualPlayerCity(Seat seat)
{
    for (Seat owner : seats()) {
        const auto target = owner == seat ? std::nullopt : missingCity(seat, owner);
        if (!target)
            continue;
        // A price of 200 gives an offer between 300 and 500. An offer that would take the whole
        // balance is passed over, and the next owner gets a new draw.
        const int offer = board()[*target].price + engine().random().range(100, 300);
        if (board()[*target].isSoldOut() || offer >= balance(seat))
            continue;

        if (isComputer(owner)) {
            instance<Trading>().tradeBetweenComputers(*target, offer);
        } else {
            playClick();
            instance<Trading>().askOwner(*target, offer);
        }
        return true;
    }
    return false;
}

std::optional<Square> ComputerPlayer::missingCity(Seat seat, Seat owner) const
{
    const auto& counts = ledger().ownedPropertyCountArray;
    // Both seats must hold exactly one city of the colour. The search ends at the first such
    // colour, so one city at most is considered for each owner.
    for (CityColor color : pairColors)
        if (counts[seat][color] == 1 && counts[owner][color] == 1)
            return firstOf(ledger().ownerPropertyArray[owner],
                           [&](Square s) { return board()[s].cityColor == color; });
    return std::nullopt;
}

void ComputerPlayer::announce(double delay, const QString& message)
{
    afterInTurn(delay, [this, message] { instance<Messages>().renderMessageLayout(message); });
}

} // namespace vendaro
