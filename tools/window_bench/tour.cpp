/*
 * Drives the game's own widgets through a fixed visit and leaves the waiting to the Visitor, whose
 * press() returns once the control was usable, was pressed and had a moment to react. The legs
 * build on each other: startGameForFour() needs the home scene that arriveHome() waits for, and
 * the legs that play need the game scene in which it ends. Rolls are aimed through TestGame, so
 * the visit does not hang on chance.
 */
#include "tour.h"

#include "support/test_game.h"
#include "support/test_home.h"
#include "visitor.h"

namespace vendaro::bench {
namespace {

using namespace test;
using namespace TaxableProperties;

void waitForScene(Visitor& visitor, SceneId scene)
{
    visitor.waitUntil("the next scene", [&] { return visitor.device.engine.isActiveScene(scene); });
}

void rollOnto(Visitor& visitor, Seat seat, Square square, int value = 4)
{
    TestGame game(visitor.device);
    Button& die = game.view().seats[seat].die.diceBtn;
    // Waits before aiming, not just in press(), so that the game is ready for this seat's roll
    // when aimAt() sets it up.
    visitor.waitUntil(die.path(), [&die] { return die.isUsable(); });
    game.aimAt(seat, square, value);
    visitor.press(die);
}

void auctionOff(Visitor& visitor, GameView& screen)
{
    constexpr int otherBidders = 3;
    visitor.press(screen.buyPanel.auctionButton);
    visitor.press(screen.AuctionPanel.Bidbtn);
    // The device is handed on before each fold. The count fits a game of four: one seat bids and
    // the other three fold.
    for (int bidder = 0; bidder < otherBidders; ++bidder) {
        visitor.press(screen.PassChaneAuctionPanel.passButton);
        visitor.press(screen.AuctionPanel.Foldbtn);
    }
}

/// For a seat that holds squares 1 and 2 and the railway, while another holds square 22.
void makeEveryTransaction(Visitor& visitor, const TestGame& game)
{
    TransactionView& panels = game.panels();
    const auto choose = [&](Button& action, Square square) {
        visitor.press(action);
        visitor.press(game.view().squares[square].button);
    };

    // The order matters: the sale needs the building made just before it, and the redemption needs
    // the mortgage.
    choose(panels.actionBar.build.button, 2);
    visitor.press(panels.buildHouseOrHotelCityPanel.toggles[1]);
    visitor.press(panels.buildHouseOrHotelCityPanel.doneButton);
    choose(panels.actionBar.sell.button, 2);
    visitor.press(panels.sellHouseOrHotelCityPanel.toggles[0]);
    visitor.press(panels.sellHouseOrHotelCityPanel.doneButton);
    choose(panels.actionBar.mortgage.button, RAILWAY);
    visitor.press(panels.mortgageOuterPanel.doneButton);
    choose(panels.actionBar.redeem.button, RAILWAY);
    visitor.press(panels.redeemOuterPanel.doneButton);
    choose(panels.actionBar.trade.button, 22);
    visitor.press(panels.tradeCityPanel.offerButton);
    // The same visitor plays both sides, so the device is passed on and the offer accepted here.
    visitor.press(panels.passChacePanel.passButton);
    visitor.press(panels.AcceptOrDenyTradePanel.acceptButton);
}

} // namespace

void arriveHome(Visitor& visitor)
{
    waitForScene(visitor, SceneId::InitialScene);
}

void visitHomePanels(Visitor& visitor)
{
    HomeView& home = homeScene(visitor.device).home;
    // Pointers, because a pair deduced from the buttons themselves would try to copy them.
    for (const auto& [opener, closer] : {
             std::pair{&home.menu.profileButton, &home.EditUserProfilePanel.closeButton},
             std::pair{&home.menu.settingsButton, &home.settingPanel.closeButton},
             std::pair{&home.menu.languageButton, &home.LanguageSelectionPanel.closeButton},
             std::pair{&home.menu.helpButton, &home.HelpPanel.closeButton},
             std::pair{&home.menu.ComputerMode, &home.boardSeletionObj.closeButton},
         }) {
        visitor.press(*opener);
        visitor.press(*closer);
    }
}

void startGameForFour(Visitor& visitor)
{
    HomeView& home = homeScene(visitor.device).home;
    visitor.press(home.menu.MultiPlayerOfflineMode);
    visitor.press(home.PlayerSelectionPanel.fourPlayer);
    visitor.press(home.PlayerSelectionPanel.playButton);
    waitForScene(visitor, SceneId::GameScene);
}

void walkSixSquares(Visitor& visitor, const std::function<void()>& onArrival)
{
    constexpr int six = 6;
    TestGame game(visitor.device);
    BuyCardView& card = game.screen().buyPanel;
    const QObject watcher;
    // Connected before the roll, so that the signal cannot be missed; waitUntil() looks only every
    // 0.1 s and would tell of the arrival too late. The connection ends with the watcher, so
    // onArrival is not called after this function returns.
    QObject::connect(&card, &Widget::shownChanged, &watcher, onArrival);
    rollOnto(visitor, seat1, 22, six);
    visitor.waitUntil("the buy card", [&card] { return card.shown(); });
}

void playOneRound(Visitor& visitor)
{
    TestGame game(visitor.device);
    GameView& screen = game.screen();

    // This purchase gives square 22 an owner, on which the fourth seat's rent and trade depend.
    rollOnto(visitor, seat1, 22);
    visitor.press(screen.buyPanel.buyButton);
    visitor.press(screen.doneButton);

    rollOnto(visitor, seat2, 9);
    auctionOff(visitor, screen);
    visitor.press(screen.doneButton);

    rollOnto(visitor, seat3, CHANCE);
    visitor.press(screen.doneButton);

    game.give(seat4, {1, 2, RAILWAY});
    rollOnto(visitor, seat4, 22);
    // The transactions come before the turn is ended, so the wait that press() would do for the
    // done button is needed here already.
    visitor.waitUntil("the rent", [&screen] { return screen.doneButton.isUsable(); });
    makeEveryTransaction(visitor, game);
    visitor.press(screen.doneButton);

    // Opens the exit panel and declines, so the game is still there for what the caller measures
    // next.
    visitor.press(screen.backButton);
    visitor.press(screen.ExitPanel.noButton);
}

} // namespace vendaro::bench
