/*
 * Plays set pieces of the board game and pictures the board, cards, panels and messages they lead
 * to. A TestGame arranges money, cities and landings directly, and from there the script goes on
 * by clicking as a player would. Local games are played by people who pass one device around, so
 * prompts to hand it over come between their moves; in Computer games the script waits for the
 * other seats or steers them. The scenes about saving also change the file of saved games from
 * outside, between one click and the next, to bring about each message.
 */
#include "studio.h"

#include "common/board_tables.h"
#include "game_screen/bankruptcy.h"
#include "game_screen/messages.h"
#include "saved_games/save_file.h"
#include "saved_games/saved_games.h"
#include "saved_games/store/database.h"
#include "support/test_game.h"

#include <QDir>
#include <QFile>

namespace vendaro::shots {
namespace {

using namespace test;
using namespace TaxableProperties;

void boards(Studio& studio)
{
    // Each board gets a game of its own on the same device. Boards with an even index have four
    // seats and the others two, so both layouts are pictured.
    for (int index = 0; index < boardCount; ++index) {
        const TestGame game(studio.device, Mode::Computer, index % 2 == 0 ? 4 : 2, index);
        studio.shoot(QString("game-board-%1").arg(index));
    }
}

void landings(Studio& studio)
{
    TestGame game(studio.device, Mode::Computer, 2);
    GameView& screen = game.screen();
    // Clicking a square without landing on it opens the same panel as a purchase, but only to
    // read. It is cancelled so that the landing on 22 can use the panel for its buy card.
    studio.click(game.view().squares[PRISON].button);
    studio.shoot("game-information-card", screen.buyPanel);
    studio.click(screen.buyPanel.cancelButton);

    game.landOn(22);
    studio.shoot("game-buy-card", screen.buyPanel);
    studio.click(screen.buyPanel.buyButton);
    // Long enough for the notes to be on their way to the bank, and short enough that they have
    // not gone.
    studio.device.run(0.65);
    studio.shoot("game-notes");
    studio.shoot("game-marker-at-bank", game.view().squares[22].marker);
    studio.shoot("game-done", screen.doneButton);

    // Has to come before Done, which hands the turn to the computer: its landing is settled by
    // then, and the railway is still unowned for it to buy.
    game.aimAt(seat2, RAILWAY);
    studio.click(screen.doneButton);
    studio.shoot("game-computer-buys", screen.buyPanelForUtilityProperties);
    // The computer's turn takes as long as it takes, so the script waits for the person's turn to
    // come round before it lands on Chance.
    studio.device.runUntil([&] { return game.onTurn() == seat1; });
    game.landOn(CHANCE, 6);
    studio.shoot("game-chance", screen.taxPanel);

    studio.device.run(2);
    studio.click(screen.backButton);
    studio.shoot("game-exit", screen.ExitPanel);
    studio.click(screen.ExitPanel.noButton);
    // Raises the message directly, as no click in this scene would lead to it.
    studio.device.instance<Messages>().displayErrorMsgtoUSer("It is not your turn.", false);
    studio.shoot("game-error", screen.messagePanel);
}

/// The message of each tax and card square but Chance, and the one for a seat that has no money
/// to buy or auction with, each landed on by the person on turn of a pass-and-play game.
void taxSquares(Studio& studio)
{
    TestGame game(studio.device, Mode::Local, 2);
    GameView& screen = game.screen();
    const std::pair<Square, const char*> squares[] = {{COMMUNITY_CHEST, "game-community-chest"},
                                                      {WEALTH_TAX, "game-wealth-tax"},
                                                      {INCOME_TAX, "game-income-tax"},
                                                      {REST_HOUSE, "game-rest-house"},
                                                      {PRISON, "game-prison"},
                                                      {CLUB, "game-club"}};
    for (const auto& [square, name] : squares) {
        // Done passes the turn on, so the seat is asked for anew on each round and not counted
        // along. Its money is set back to 2000 so that what earlier squares took or gave cannot
        // leave it short.
        game.setMoney(game.onTurn(), 2000);
        game.landOn(square, 3);
        studio.shoot(name, screen.taxPanel);
        studio.click(screen.doneButton);
    }
    // With no money the same square that offers a buy card in the landings scene shows a message
    // on the tax panel instead.
    game.setMoney(game.onTurn(), 0);
    game.landOn(22);
    studio.shoot("game-no-money-to-buy", screen.taxPanel);
}

void auction(Studio& studio)
{
    TestGame game(studio.device, Mode::Local, 4);
    GameView& screen = game.screen();
    game.landOn(9);
    studio.click(screen.buyPanel.auctionButton);
    studio.window.drag(screen.AuctionPanel.AuctionSlider, 0.04, 0.1);
    // Gives the game one step to take in the slider's new place before the bid is made.
    studio.device.step();
    studio.click(screen.AuctionPanel.Bidbtn);
    studio.shoot("game-auction-prompt", screen.PassChaneAuctionPanel);
    // After a bid or a fold the prompt stands between one person and the next, and has to be
    // answered before the next can act. The last picture so shows an auction after one bid and one
    // fold.
    studio.click(screen.PassChaneAuctionPanel.passButton);
    studio.click(screen.AuctionPanel.Foldbtn);
    studio.click(screen.PassChaneAuctionPanel.passButton);
    studio.shoot("game-auction", screen.AuctionPanel);
}

// The steps in transactions count on these holdings: seat1 has buildings on 1 and 2, a free
// railway and a mortgaged 14, and seat3 has a free 11 to trade for. Cities are given before they
// are mortgaged, and seat4 gets its cities before it is taken out of play.
void setUpLateGame(Studio& studio, TestGame& game)
{
    game.give(seat1, {1}, 3);
    game.give(seat1, {2}, 1);
    game.give(seat1, {RAILWAY, 14});
    game.give(seat2, {8}, 4);
    game.give(seat2, {9}, 2);
    game.give(seat2, {ELECTRICITY, AIRWAYS});
    game.give(seat3, {22, 24}, 1);
    game.give(seat3, {11, 18});
    game.give(seat4, {15, 16}, 2);
    game.mortgage(14);
    game.mortgage(18);
    game.setMoney(seat4, -320);
    studio.device.instance<Bankruptcy>().takeOutOfPlay(seat4);
    // Puts seat2 on the square where transactions then lands the person on turn, so two tokens
    // share it in the pictures.
    game.place(seat2, 2);
    game.place(seat3, 20);
}

void transactions(Studio& studio)
{
    TestGame game(studio.device, Mode::Local, 4);
    TransactionView& panels = game.panels();
    ActionBarView& bar = panels.actionBar;
    const auto tap = [&](Square square) { studio.click(game.view().squares[square].button); };
    // Comes before the landing, so that 2 already belongs to the person who lands there and no buy
    // card stands in the way of the action bar.
    setUpLateGame(studio, game);
    game.landOn(2);
    studio.shoot("game-late", game.screen().doneButton);

    studio.click(bar.build.button);
    studio.shoot("game-build-pick", panels.buildOuterPanel);
    tap(2);
    // The toggles count from 0, so this picks the third. Nothing is built until Done is clicked,
    // which is why the builder is pictured after it.
    studio.click(panels.buildHouseOrHotelCityPanel.toggles[2]);
    studio.shoot("game-build", panels.buildHouseOrHotelCityPanel);
    studio.click(panels.buildHouseOrHotelCityPanel.doneButton);
    studio.shoot("game-building", game.view().squares[2].buildings.builder);

    studio.click(bar.sell.button);
    tap(1);
    studio.click(panels.sellHouseOrHotelCityPanel.toggles[0]);
    studio.shoot("game-sell", panels.sellHouseOrHotelCityPanel);
    studio.click(panels.sellHouseOrHotelCityPanel.doneButton);

    studio.click(bar.mortgage.button);
    tap(RAILWAY);
    studio.shoot("game-mortgage", panels.mortgageOuterPanel);
    studio.click(panels.mortgageOuterPanel.doneButton);

    studio.click(bar.redeem.button);
    // Taken before a city is picked, while the railway mortgaged a moment ago and 14 from the
    // set-up are both there to redeem.
    studio.shoot("game-redeem", panels.redeemOuterPanel);
    tap(14);
    studio.click(panels.redeemOuterPanel.doneButton);

    studio.click(bar.trade.button);
    tap(11);
    studio.shoot("game-trade", panels.tradeCityPanel);
    // The offer goes to another person at the same device, so it is answered only after the device
    // has been handed over.
    studio.click(panels.tradeCityPanel.offerButton);
    studio.shoot("game-trade-pass", panels.passChacePanel);
    studio.click(panels.passChacePanel.passButton);
    studio.shoot("game-trade-answer", panels.AcceptOrDenyTradePanel);
    studio.click(panels.AcceptOrDenyTradePanel.acceptButton);
    studio.click(game.screen().doneButton);
}

/// Mortgaged and sold-out cities, some of whose names take two lines, beside unmarked ones.
void marks(Studio& studio)
{
    // The last argument chooses the board, as in boards.
    TestGame game(studio.device, Mode::Local, 3, 2);
    game.give(seat1, {2, 20, 22, 24});
    game.give(seat2, {1, 18});
    game.give(seat3, {11, 14});
    game.give(seat3, {15, 16}, 2);
    game.mortgage(2);
    game.mortgage(22);
    game.mortgage(18);
    // Taking seat3 out of play is what marks 11, 14, 15 and 16. Cities 2, 22 and 18 are mortgaged,
    // which leaves 20, 24 and 1 without a mark.
    game.setMoney(seat3, -1);
    studio.device.instance<Bankruptcy>().takeOutOfPlay(seat3);
    studio.shoot("game-marks");
}

void computerTrades(Studio& studio)
{
    TestGame game(studio.device, Mode::Computer, 3);
    TransactionView& panels = game.panels();
    game.give(seat2, {1, AIRWAYS});
    game.give(seat3, {2});
    game.landOn(START);
    studio.click(panels.actionBar.trade.button);
    studio.click(game.view().squares[AIRWAYS].button);
    // Seat1 owns nothing and asks for the airways without putting anything in return, so the
    // computer turns the offer down.
    studio.click(panels.tradeCityPanel.offerButton);
    studio.shoot("game-trade-refused", panels.tradeCityPanel.TradeAccep_denyText);
    studio.click(panels.tradeCityPanel.cancelButton);

    // Seat2 is sent to a city of its own, so its turn brings no purchase or rent before the trade.
    // Seat2 holds 1 and seat3 holds 2, which gives the two computers something to exchange.
    game.aimAt(seat2, 1);
    studio.click(game.screen().doneButton);
    studio.shoot("game-trade-notice", panels.VirtualPlayerAcceptTradePanel);
}

void refusedRedeem(Studio& studio)
{
    TestGame game(studio.device, Mode::Computer, 2);
    TransactionView& panels = game.panels();
    game.give(seat1, {14});
    game.mortgage(14);
    game.landOn(START);
    // Set after the landing, so that the sum is exactly 100 whatever passing or reaching the start
    // does to it.
    game.setMoney(seat1, 100);
    studio.click(panels.actionBar.redeem.button);
    studio.click(game.view().squares[14].button);
    studio.shoot("game-redeem-short", panels.redeemOuterPanel.shortfall);
    studio.click(panels.redeemOuterPanel.doneButton);
    studio.device.run(0.3);
    studio.shoot("game-redeem-refused");
}

void rentReceived(Studio& studio)
{
    TestGame game(studio.device, Mode::Computer, 2);
    game.give(seat2, {8});
    game.landOn(8);
    studio.shoot("game-rent-received", game.view().seats[seat2].floatingAmount);
}

void ruin(Studio& studio)
{
    TestGame game(studio.device, Mode::Computer, 4);
    TransactionView& panels = game.panels();
    // This city is all that seat1 can raise money on. Its mortgage together with the 40 still
    // falls short of what the prison costs, so once it is mortgaged only the bankruptcy button is
    // left.
    game.give(seat1, {1});
    game.setMoney(seat1, 40);
    game.landOn(PRISON);
    studio.shoot("game-debt", panels.InufficeintFundPanel);
    studio.click(panels.actionBar.mortgage.button);
    studio.click(game.view().squares[1].button);
    studio.click(panels.mortgageOuterPanel.doneButton);
    studio.shoot("game-declare-bankruptcy", game.screen().bankruptButton);
    studio.click(game.screen().bankruptButton);
    studio.shoot("game-bankrupt", game.screen().bankruptPanel);
}

/// Ends a pass-and-play game of `seatCount` seats, all but the last of which go bankrupt on
/// Income Tax in turn, on its winner panel.
void playToTheEnd(Studio& studio, int seatCount, const QString& name)
{
    TestGame game(studio.device, Mode::Local, seatCount);
    for (int number = 1; number < seatCount; ++number) {
        const Seat seat = Seat::fromNumber(number);
        // Money is set by seat number, but landOn moves whoever is on turn. The two agree because
        // each bankruptcy passes the turn to the next number. With four seats the sums are 100,
        // 200 and 300, all too little for the tax.
        game.setMoney(seat, 100 * number);
        game.landOn(INCOME_TAX);
        studio.click(game.screen().bankruptButton);
    }
    for (int pause = 0; pause < 5; ++pause) // for the confetti to come down
        studio.window.settle();
    studio.shoot(name, game.screen().winnerPanel);
}

void victory(Studio& studio)
{
    playToTheEnd(studio, 4, "game-winner");
}

void victoryOfThree(Studio& studio)
{
    playToTheEnd(studio, 3, "game-winner-three-seats");
}

/// Leaves a game through its exit confirmation.
void leave(Studio& studio, const TestGame& game)
{
    // Returns as soon as Yes is clicked, when the home scene may not be up yet. Callers that start
    // another game wait for that scene themselves.
    studio.device.run(2);
    studio.click(game.screen().backButton);
    studio.click(game.screen().ExitPanel.yesButton);
}

/// A pass-and-play game left after the file of saved games, which held one against the computer,
/// was taken away and something that is no database put in its place.
void saveFailed(Studio& studio)
{
    // Leaves a saved game behind, so that there is a file to take away. The temporary game lives
    // until leave returns.
    leave(studio, TestGame(studio.device, Mode::Computer, 2));
    studio.device.runUntil(
        [&] { return studio.device.engine.isActiveScene(SceneId::InitialScene); });

    TestGame game(studio.device, Mode::Local, 2);
    const QString path = SaveFile(studio.device.device, studio.device.config).path();
    QFile::remove(path);
    // A folder in the file's place cannot be opened as a database. It is put there after the
    // second game has started, so that it is the save on leaving that fails, and it is removed at
    // the end.
    QDir().mkpath(path);
    leave(studio, game);
    studio.shoot("game-save-failed", game.screen().messagePanel);
    QDir(path).removeRecursively();
}

/// A pass-and-play game whose last turn was saved, asked to be left again after another program
/// kept the file from being written.
void leftAgainAfterAFailedSave(Studio& studio)
{
    TestGame game(studio.device, Mode::Local, 2);
    game.skipTurn();
    // Waits until the turn is in the file. Without this the lock taken below could stop that write
    // too, and there would be no earlier save for the exit panel to speak of.
    studio.device.instance<SavedGames>().finishWrites();
    studio.device.run(2);
    Database rival(SaveFile(studio.device.device, studio.device.config).path().toStdString());
    // Takes the database's write lock at once, without changing anything, so the game's own save
    // cannot get it until the rollback.
    rival.run("begin immediate");
    studio.click(game.screen().backButton);
    studio.click(game.screen().ExitPanel.yesButton);
    // Lets the message about the failed save go before the back button is clicked a second time.
    studio.device.run(4);
    studio.click(game.screen().backButton);
    studio.shoot("game-exit-unsaved-kept", game.screen().ExitPanel);
    rival.run("rollback");
}

/// A pass-and-play game whose save failed at the end of a turn, after one turn of it was saved and
/// another program then kept the file from being written, and which is then asked to be left.
void turnSaveFailed(Studio& studio)
{
    TestGame game(studio.device, Mode::Local, 2);
    game.skipTurn();
    studio.device.instance<SavedGames>().finishWrites();
    Database rival(SaveFile(studio.device.device, studio.device.config).path().toStdString());
    rival.run("begin immediate");
    // Unlike in the scene above, the lock is already held when this turn ends, so the failure
    // comes during play and not on leaving. Finishing the writes makes sure that it has been met
    // before the picture.
    game.skipTurn();
    studio.device.instance<SavedGames>().finishWrites();
    studio.shoot("game-turn-save-failed", game.screen().messagePanel);
    studio.device.run(4);
    studio.click(game.screen().backButton);
    studio.shoot("game-exit-unsaved-earlier", game.screen().ExitPanel);
    rival.run("rollback");
}

} // namespace

/// A pass-and-play game left after the file that held the saved game against the computer was
/// emptied.
void savedOverLostGame(Studio& studio)
{
    leave(studio, TestGame(studio.device, Mode::Computer, 2));
    studio.device.runUntil(
        [&] { return studio.device.engine.isActiveScene(SceneId::InitialScene); });
    // An empty file counts as a new, empty database, so the next save can go through here, where
    // the folder in saveFailed makes it fail. What is lost is the game saved earlier.
    QFile(SaveFile(studio.device.device, studio.device.config).path()).resize(0);

    TestGame game(studio.device, Mode::Local, 2);
    leave(studio, game);
    studio.shoot("game-saved-over-lost-game", game.screen().messagePanel);
}

Scenarios gameScenarios()
{
    // These names pick a scenario, while the pictures carry the names given to shoot, so one entry
    // can yield many: game-transactions makes ten, from game-late to game-trade-answer.
    return {{"game-boards", boards},
            {"game-landings", landings},
            {"game-tax-squares", taxSquares},
            {"game-auction", auction},
            {"game-transactions", transactions},
            {"game-marks", marks},
            {"game-computer-trades", computerTrades},
            {"game-refused-redeem", refusedRedeem},
            {"game-rent-received", rentReceived},
            {"game-ruin", ruin},
            {"game-saved-over-lost-game", savedOverLostGame},
            {"game-save-failed", saveFailed},
            {"game-exit-unsaved-kept", leftAgainAfterAFailedSave},
            {"game-turn-save-failed", turnSaveFailed},
            {"game-victory", victory},
            {"game-victory-of-three", victoryOfThree}};
}

} // namespace vendaro::shots
