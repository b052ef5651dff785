/*
 * Applies a build or a sale to the board and the ledger at once, then plays it out on the screen
 * through timers. During a build the tokens on the square are veiled, startWork brings on the
 * builder, and the times in BuildTimes decide when each part goes away again. The timers change
 * only what is seen.
 */
#include "transactions/construction.h"

#include "board/board_view.h"
#include "board/square_painter.h"
#include "game_screen/money_animation.h"
#include "game_screen/owner_markers.h"
#include "game_screen/ui_manager.h"
#include "platform/device.h"
#include "rules/transfers.h"

namespace vendaro {
namespace {

constexpr double workStarts = 0.5;
constexpr double labelCounts = 0.5;

} // namespace

void Construction::build(Square square, int level, int cost, const BuildTimes& at)
{
    const Seat owner = board()[square].owner.value();
    rules::build(board(), ledger(), square, level, cost);
    instance<MoneyAnimation>().countChange(owner, -cost);
    instance<MoneyAnimation>().flyToBank(owner, cost);
    instance<OwnerMarkers>().countRent(labelCounts, square, OwnerMarkers::Tokens::Stay);

    // The timers below keep this reference, so the squares of the board view must stay in place
    // until the last one has run.
    BuildingsView& site = boardView().squares[square].buildings;
    after(workStarts, [this, square, at] { startWork(square, at.vibrates); });
    after(at.dustSettles, [&site] { site.explosion.hide(); });
    // steppedAside is filled when this timer is set, so the tokens are veiled at once and not when
    // the builder leaves. Keeping the list brings back exactly those tokens, even if one has moved
    // on since.
    after(at.builderLeaves,
          [this, &site, square, at, steppedAside = Settoken_cityImageInvisibleWhenBuid(square)] {
              site.builder.hide();
              showTokens(steppedAside);
              after(at.buildingsShow,
                    [this, square] { instance<SquarePainter>().paintBuildings(square); });
          });
}

void Construction::startWork(Square square, bool vibrates)
{
    BuildingsView& site = boardView().squares[square].buildings;
    site.explosion.setShown(!instance<uiManager>().isCovered());
    site.builder.show();
    // Nothing here shows the houses again; that is left to paintBuildings, which must therefore
    // run later than this.
    for (Image& house : site.houses.all())
        house.hide();
    playSound(Sound::Hammer);
    if (vibrates && mayVibrate())
        run(VibrateOnBuildHouse());
}

void Construction::sell(Square square, int levels, int refund, double redrawDelay)
{
    rules::sell(board(), ledger(), square, levels, refund);
    // The owner is read after the sale, so the sale must leave the square owned.
    instance<MoneyAnimation>().countChange(*board()[square].owner, refund);
    instance<OwnerMarkers>().countRent(labelCounts, square, OwnerMarkers::Tokens::StepAside);
    after(redrawDelay, [this, square] { instance<SquarePainter>().paintBuildings(square); });
}

Routine Construction::VibrateOnBuildHouse()
{
    // Each pulse counts for one frame, which makes twelve pulses at sixty frames a second.
    constexpr double framesWorth = 0.2;
    constexpr int pulseMilliseconds = 100;
    constexpr double pulseInterval = 0.3;
    double time = 0;
    while (time < framesWorth) {
        device().vibrate(pulseMilliseconds);
        co_await Wait{pulseInterval};
        device().cancelVibration();
        // Adds one frame's length and not the 0.3 seconds waited, so twelve pulses last about 3.6
        // seconds. At thirty frames a second there are about six, over 1.8 seconds.
        time += engine().deltaTime();
    }
}

std::vector<Seat> Construction::Settoken_cityImageInvisibleWhenBuid(Square square)
{
    const auto& players = instance<uiManager>()._playerArr;
    std::vector<Seat> owners;
    for (Seat seat : players.seats()) {
        if (players[seat].Token.currentPosition == square) {
            boardView().tokens[seat].setVeiled(true);
            owners.push_back(seat);
        }
    }
    return owners;
}

void Construction::showTokens(const std::vector<Seat>& owners)
{
    for (Seat seat : owners)
        boardView().tokens[seat].setVeiled(false);
}

} // namespace vendaro
