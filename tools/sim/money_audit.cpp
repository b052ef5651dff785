#include "sim/money_audit.h"

#include "game_screen/ui_manager.h"
#include "rules/charges.h"
#include "rules/holdings.h"
#include "rules/movement.h"
#include "sim/labels.h"
#include "sim/violation.h"

namespace vendaro::sim {
namespace {

// How far above the price a computer offers, and must be offered.
constexpr int computersLowestMarkup = 100;
constexpr int computersHighestMarkup = 299;
constexpr int computersMargin = 150;

} // namespace

void MoneyAudit::Payment::operator-=(const Payment& other)
{
    std::ranges::transform(gains, other.gains, gains.begin(), std::minus{});
}

MoneyAudit::MoneyAudit(test::TestDevice& device, Tally& tally)
    : device_(device), game_(device), tally_(tally),
      isAgainstComputer_(device.engine.record.isVirtualPlayer), board_(game_.board()),
      ledger_(game_.ledger())
{
    notePositions();
}

void MoneyAudit::notePositions()
{
    positions_ = {};
    for (Seat seat : ledger_.seats())
        positions_.append(game_.squareOf(seat));
}

void MoneyAudit::expect(const char* reason, Seat seat, int gain, std::optional<Seat> from)
{
    Due& due = dues_.emplace_back(Due{reason});
    due.payment[seat] = gain;
    if (from)
        due.payment[*from] = -gain;
}

void MoneyAudit::noteRoll(Seat seat, int value)
{
    require(game_.squareOf(seat) == positions_[seat], "a token is not where its rolls have led");
    const auto walkTo = [&](Square square) {
        if (rules::passesStart(std::exchange(positions_[seat], square), square))
            expect("passing START", seat, rules::startBonus);
    };

    const Square square = rules::advance(positions_[seat], value);
    landing_ = square;
    const bool passesStart = rules::passesStart(positions_[seat], square);
    isLandingToBeOffered_ = isProperty(square) && board_[square].isForSale() &&
                            ledger_.scoreArr[seat] + (passesStart ? rules::startBonus : 0) > 0;
    walkTo(square);
    if (kindOf(square) == SquareKind::TaxOrCard) {
        const rules::TaxOutcome outcome = rules::taxOutcome(square, value);
        expect("a tax or card", seat, outcome.amount);
        if (outcome.goesToRestHouse)
            walkTo(TaxableProperties::REST_HOUSE);
    } else if (board_[square].earnsRent() && board_[square].owner != seat) {
        expect("a rent", seat, -rules::rentInForce(board_, square), board_[square].owner);
    }
}

void MoneyAudit::check(Seat onTurn)
{
    noteOffer();
    noteOfferOfLanding();
    const Board& board = game_.board();
    const Ledger& ledger = game_.ledger();
    if (board == board_ && ledger == ledger_)
        return;
    if (const auto fault = rules::findInconsistency(board, ledger))
        throw Violation(QString::fromStdString(*fault));

    Payment rest;
    for (Seat seat : ledger.seats())
        rest[seat] = ledger.scoreArr[seat] - ledger_.scoreArr[seat];
    for (Square square : allSquares)
        if (board[square] != board_[square])
            rest -= explainChange(square, onTurn);

    // Only a landing can lead into debt: everything else is paid from what the seat has.
    const bool isLanding = rest != Payment{};
    if (ledger.scoreArr[onTurn] < std::min(0, ledger_.scoreArr[onTurn]))
        require(isLanding, "a seat has spent more than it had");
    tally_[Event::Debt] += ledger_.scoreArr[onTurn] + rest[onTurn] < 0 && rest[onTurn] < 0;

    matchDues(rest);
    board_ = board;
    ledger_ = ledger;
}

void MoneyAudit::noteOffer()
{
    const TransactionView& panels = game_.panels();
    if (panels.tradeCityPanel.offerButton.isUsable())
        offer_ = panels.tradeCityPanel.tradeSlider.wholeValue();
    else if (panels.AcceptOrDenyTradePanel.shown() && isAgainstComputer_)
        offer_ = amountIn(panels.AcceptOrDenyTradePanel.offeredAmount);
}

void MoneyAudit::noteOfferOfLanding()
{
    // A card that a square's tap opens has a Cancel button; one that offers the square has none.
    const GameView& screen = game_.screen();
    for (const BuyCardView* card : {&screen.buyPanel, &screen.buyPanelForUtilityProperties})
        if (card->shown() && !card->cancelButton.shown())
            isLandingToBeOffered_ = false;
    if (screen.AuctionPanel.shown() || (landing_ && !game_.board()[*landing_].isForSale()))
        isLandingToBeOffered_ = false;
}

MoneyAudit::Payment MoneyAudit::explainChange(Square square, Seat onTurn)
{
    const vendaro_city& before = board_[square];
    const vendaro_city& after = game_.board()[square];

    vendaro_city unchanged = after;
    unchanged.owner = before.owner;
    unchanged.availability_status = before.availability_status;
    unchanged.property_count = before.property_count;
    unchanged.build_status = before.build_status;
    require(unchanged == before, "the prices of a square have changed");
    require(after.owner && !before.isSoldOut(), "a square has come back into play");

    if (before.isForSale())
        return explainAcquisition(square, onTurn);
    require(after.owner == onTurn, "a square has changed for a seat that is not on turn");
    if (after.owner != before.owner)
        return explainTrade(square, onTurn);
    Payment payment;
    payment[onTurn] = explainOwnersMove(square);
    return payment;
}

MoneyAudit::Payment MoneyAudit::explainAcquisition(Square square, Seat onTurn)
{
    const vendaro_city& city = game_.board()[square];
    const Seat buyer = *city.owner;
    require(landing_ == square, "a square was bought that the turn has not landed on");
    require(city.earnsRent() && city.property_count == 0, "a square was not bought bare");

    const AuctionView& auction = game_.screen().AuctionPanel;
    const int price = auction.shown() ? amountIn(auction.suggestedBidAmtText) : city.price;
    require(price > 0 && price <= ledger_.scoreArr[buyer], "a buyer cannot pay the price");
    if (auction.shown())
        require(amountIn(auction.bidLabelArray[buyer]) == price, "the last bidder has not won");
    else
        require(buyer == onTurn, "a square was bought out of turn");
    ++tally_[auction.shown() ? Event::Auction : Event::Purchase];

    Payment payment;
    payment[buyer] = -price;
    if (auction.shown() || !isComputer(buyer))
        return payment;
    dues_.push_back({.reason = "a computer's purchase", .payment = payment, .isPrice = true});
    return {};
}

MoneyAudit::Payment MoneyAudit::explainTrade(Square square, Seat buyer)
{
    vendaro_city city = board_[square];
    const Seat owner = *std::exchange(city.owner, buyer);
    require(city == game_.board()[square], "a trade has changed more than the owner");

    // Two computers show their amount only afterwards.
    const int amount = isComputer(buyer) && isComputer(owner)
                           ? game_.money(owner) - ledger_.scoreArr[owner]
                           : offer_;
    const int markup = amount - city.price;
    if (isComputer(buyer))
        require(markup >= computersLowestMarkup && markup <= computersHighestMarkup,
                "a computer has made an offer that it never makes");
    else if (isComputer(owner))
        require(markup >= computersMargin, "a computer has taken too low an offer");
    ++tally_[Event::Trade];

    Payment payment;
    payment[buyer] = -amount;
    payment[owner] = amount;
    return payment;
}

int MoneyAudit::explainOwnersMove(Square square)
{
    const vendaro_city& before = board_[square];
    const vendaro_city& after = game_.board()[square];
    const Seat owner = *before.owner;
    const int levels = after.property_count - before.property_count;
    require(levels == 0 || after.earnsRent(), "buildings have changed together with a status");

    if (levels > 0) {
        require(rules::canBuildOn(board_, ledger_, owner, square), "a building is not allowed");
        ++tally_[Event::Building];
        return -rules::buildCost(before, after.property_count);
    }
    if (levels < 0) {
        require(rules::canSellFrom(board_, ledger_, owner, square), "a sale is not allowed");
        ++tally_[Event::Sale];
        return rules::saleRefund(before, -levels);
    }
    if (after.isSoldOut()) {
        require(before.isMortgaged(), "a seat is bankrupt that could still have raised money");
        return 0;
    }
    ++tally_[after.isMortgaged() ? Event::Mortgage : Event::Redeem];
    return after.isMortgaged() ? before.mortgage_value : -rules::redeemCost(before);
}

void MoneyAudit::matchDues(const Payment& rest)
{
    // Several may be paid on one frame. There are three at most, so every choice of them is tried.
    for (unsigned choice = 0; choice < 1U << dues_.size(); ++choice) {
        Payment left = rest;
        std::vector<Due> unpaid;
        for (std::size_t due = 0; due < dues_.size(); ++due) {
            if (choice >> due & 1)
                left -= dues_[due].payment;
            else
                unpaid.push_back(dues_[due]);
        }
        if (left == Payment{}) {
            dues_ = std::move(unpaid);
            return;
        }
    }

    QString amounts;
    for (int gain : rest.gains)
        amounts += ' ' + QString::number(gain);
    throw Violation("no rule explains that the seats have gained" + amounts);
}

void MoneyAudit::closeTurn()
{
    if (!dues_.empty())
        throw Violation(
            QString("the turn has ended without the money for %1").arg(dues_[0].reason));
    require(!isLandingToBeOffered_, "a turn has ended without an offer of the free square it "
                                    "landed on");
    landing_.reset();
}

void MoneyAudit::noteResumption(Seat onTurn)
{
    for (Due& due : dues_)
        for (Seat seat : ledger_.seats())
            ledger_.scoreArr[seat] += due.isPrice ? due.payment[seat] : 0;
    std::erase_if(dues_, [](const Due& due) { return due.isPrice; });

    // The landing of a chance square may still be to come, and send the token on from there.
    const auto& players = device_.instance<uiManager>()._playerArr;
    for (Seat seat : ledger_.seats()) {
        if (players[seat].Token.status != TokenStatus::InPlay)
            continue;
        const Square square = game_.squareOf(seat);
        require(square == positions_[seat] || (seat == onTurn && square == landing_),
                "a resumed token is not where its rolls have led");
    }
}

} // namespace vendaro::sim
