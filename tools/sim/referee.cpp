/*
 * Follows a game from outside and throws a Violation as soon as the screen or the ledger breaks a
 * rule. It keeps its own account of the turn (whose it is, when it began, whether its roll is
 * still due, which die is spinning) and compares the game with that. Each check audits the money,
 * closes a turn that has passed on, then looks at the dice, the labels and either the result or
 * the signs of progress. The dice must come after the turn's end, which resets the seat and the
 * roll that they are judged by.
 */
#include "sim/referee.h"

#include "game_screen/ui_manager.h"
#include "sim/controls.h"
#include "sim/violation.h"

namespace vendaro::sim {
namespace {

constexpr double longestTurn = 3600;
constexpr int mostTurns = 5000;
constexpr double progressInterval = 5;

} // namespace

Referee::Referee(test::TestDevice& device, Journal& journal, Tally& tally)
    : engine_(device.engine), game_(device), journal_(journal), tally_(tally),
      money_(device, tally), labels_(device), onTurn_(game_.onTurn()), turnStart_(engine_.time())
{
}

bool Referee::isGameOver() const
{
    return game_.screen().winnerPanel.shown() || game_.screen().bankruptPanel.shown();
}

void Referee::noteResumption()
{
    note("resume");
    ++tally_[Event::Resume];
    require(game_.onTurn() == onTurn_, "the resumed game has another seat on turn");
    money_.noteResumption(onTurn_);
    // A turn keeps its roll across a leave, unless the die was left spinning before it showed.
    if (std::exchange(spinning_, std::nullopt))
        ++rollsLeft_;
    check(After::Frame);
}

bool Referee::plays(Seat seat) const
{
    return engine_.instance<uiManager>()._playerArr[seat].status == player_status::PLAYING;
}

void Referee::check(After after)
{
    // onTurn_ still names the seat from the last check, so money that moved as a turn ended is
    // audited under that seat before checkTurnEnd moves on.
    money_.check(onTurn_);
    if (game_.onTurn() != onTurn_)
        checkTurnEnd(after);
    checkRoll();
    labels_.check();
    if (isGameOver())
        checkResult();
    else
        checkProgress();
}

void Referee::checkRoll()
{
    const auto& seats = game_.view().seats;
    // A roll is followed by its animation alone: the die counts as spinning from the check that
    // first sees the animation until one that finds it gone. Only then is the value read, from the
    // last character of the sprite's name.
    if (spinning_ && !seats[*spinning_].die.rollingDiceAnim.shown()) {
        const int value = seats[*spinning_].die.diceBtn.sprite().back().digitValue();
        note(QString("seat %1 rolls %2 from square %3")
                 .arg(spinning_->number())
                 .arg(value)
                 .arg(game_.squareOf(*spinning_)));
        money_.noteRoll(*std::exchange(spinning_, std::nullopt), value);
    }
    for (Seat seat : game_.ledger().seats()) {
        // A spin lasts over many checks, and skipping the seat already noted counts it once.
        if (seat == spinning_ || !seats[seat].die.rollingDiceAnim.shown())
            continue;
        require(seat == onTurn_, "a die is rolled out of turn");
        // A turn starts with one roll left, so its first spin brings the count to 0 and a second
        // would bring it to -1 and fail. noteResumption gives back a roll that was cut short.
        require(--rollsLeft_ == 0, "a turn has a roll too many");
        spinning_ = seat;
    }
}

void Referee::checkTurnEnd(After after)
{
    const bool isComputer = engine_.record.isVirtualPlayer && onTurn_ != Seat();
    require(rollsLeft_ == 0 && !spinning_, "a turn has ended without its roll");
    // A computer's turn must end during a frame and a person's through a press; the default Seat
    // is the person in a game with virtual players.
    require((after == After::Frame) == isComputer, "a turn was not ended by its own player");
    // Balance and status must agree: a seat at -50 must have left play, and one at 0 or more must
    // still be in it.
    require((game_.money(onTurn_) >= 0) == plays(onTurn_), "a turn has ended in an open debt");
    money_.closeTurn();

    const TransactionView& panels = game_.panels();
    for (const Panel* panel : std::initializer_list<const Panel*>{
             &game_.screen().AuctionPanel, &panels.buildOuterPanel, &panels.sellOuterPanel,
             &panels.mortgageOuterPanel, &panels.redeemOuterPanel, &panels.tradeOuterPanel,
             &panels.InufficeintFundPanel, &panels.buildHouseOrHotelCityPanel,
             &panels.sellHouseOrHotelCityPanel, &panels.tradeCityPanel, &panels.passChacePanel,
             &panels.AcceptOrDenyTradePanel})
        if (panel->shown())
            throw Violation("a turn has ended under " + panel->path());

    // Steps at least once and then past seats that are out of play. It relies on some seat still
    // playing, or the loop would not stop.
    do
        onTurn_ = onTurn_.next(game_.ledger().scoreArr.size());
    while (!plays(onTurn_));
    require(game_.onTurn() == onTurn_, "the turn has gone to the wrong seat");
    // The count is raised before the comparison, so the 5000th change of turn is the one that
    // fails.
    require(++tally_[Event::Turn] < mostTurns, "the game does not end");

    note(QString("turn of seat %1 with $%2").arg(onTurn_.number()).arg(game_.money(onTurn_)));
    turnStart_ = engine_.time();
    rollsLeft_ = 1;
}

void Referee::checkResult() const
{
    const GameView& screen = game_.screen();
    require(game_.money(onTurn_) < 0 && !plays(onTurn_), "the game has ended without a bankruptcy");
    require(!screen.ExitPanel.shown(), "a finished game can be saved");

    const auto solvent =
        std::ranges::count_if(game_.ledger().scoreArr, [](int money) { return money >= 0; });
    // The bankrupt panel may come up while several computer seats are solvent, so this case
    // returns before the count of solvent seats is tested.
    if (screen.bankruptPanel.shown()) {
        require(engine_.record.isVirtualPlayer && onTurn_ == Seat(),
                "the game has ended too early");
        return;
    }
    require(solvent == 1, "there is a winner while two seats still play");
    for (Seat seat : game_.ledger().seats())
        if (game_.money(seat) >= 0)
            require(screen.winnerPanel.winner.name.text() == game_.view().seats[seat].name.text(),
                    "the last seat in play has not won");
}

void Referee::checkProgress()
{
    // Searching the controls is limited to once in each progressInterval of engine time, however
    // many frames and presses come between.
    const double now = engine_.time();
    if (now < nextProgressCheck_)
        return;
    nextProgressCheck_ = now + progressInterval;

    // A square alone leads nowhere: a panel that asks for one also has a Cancel button.
    require(engine_.pendingSteps() > 0 || game_.screen().ExitPanel.shown() ||
                !usableControls(engine_).others.empty(),
            "nothing is pending, and there is nothing to press but the exit");
    require(now - turnStart_ < longestTurn, "a turn does not end");
}

} // namespace vendaro::sim
