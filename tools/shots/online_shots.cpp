#include "studio.h"

#include "online/lobby_view.h"
#include "online/socket_io_vendaro_board.h"
#include "support/online_table.h"
#include "support/test_game.h"
#include "support/test_home.h"

namespace vendaro::shots {
namespace {

using namespace test;

void match(Studio& studio)
{
    OnlineTable table;
    TestDevice& device = studio.device;
    table.adopt(device, "Asha");
    table.pressPlay(device, RoomKind::Match, 2);
    table.run(0.5);
    LobbyView& lobby = homeScene(device).lobby;
    studio.shoot("online-search", lobby.searchPanel);

    device.device.reachable = false;
    studio.shoot("online-search-offline", lobby.InternetLoadingPanel);
    device.device.reachable = true;
    table.run(3);

    table.pressPlay(table.addDevice("Maximiliane Groß", 2), RoomKind::Match, 2);
    table.run(0.5);
    studio.shoot("online-countdown", lobby.searchPanel.coineffector);

    table.runUntilAllPlay();
    table.run(12);
    studio.shoot("online-game");
    device.sockets.cut();
    studio.shoot("online-reconnecting", TestGame(device).screen().reconnectionPanel);
}

void privateRoom(Studio& studio)
{
    OnlineTable table;
    TestDevice& device = studio.device;
    table.adopt(device, "Asha");
    table.pressPlay(device, RoomKind::Private, 4, 1);
    LobbyView& lobby = homeScene(device).lobby;
    lobby.privateTablePanel.codeField.edit("123456");
    studio.shoot("online-private-table", lobby.privateTablePanel);
    studio.click(lobby.privateTablePanel.createButton);
    table.run(0.5);

    TestDevice& guest = table.addDevice("हर्षिता", 2);
    table.pressPlay(guest, RoomKind::Private, 4, 1);
    TextField& code = homeScene(guest).lobby.privateTablePanel.codeField;
    code.edit(lobby.searchPanel.invitation.roomCode.text());
    code.submit();
    table.run(0.5);
    studio.shoot("online-private-room", lobby.searchPanel.invitation);

    studio.click(lobby.searchPanel.cancelButton);
    studio.click(homeScene(device).home.ExitPanel.yesButton);
    device.sockets.server = {};
    table.pressPlay(device, RoomKind::Match, 4);
    studio.shoot("online-error", lobby.messagePanel);
}

/// The server turns Asha down, in her language: a room code that no room has, Ben's room on
/// another board, and a roll out of turn.
void refusals(Studio& studio)
{
    OnlineTable table;
    TestDevice& device = studio.device;
    table.adopt(device, "Asha");
    TestDevice& host = table.addDevice("Ben", 2);
    table.pressPlay(host, RoomKind::Private, 2, 1);
    table.press(homeScene(host).lobby.privateTablePanel.createButton);
    table.run(0.5);
    const QString code = host.settings.getString("room_private_code");

    table.pressPlay(device, RoomKind::Private, 2, 0);
    PrivateTableView& panel = homeScene(device).lobby.privateTablePanel;
    panel.codeField.edit(QString(code).replace(0, 1, code[0] == '1' ? "2" : "1"));
    panel.codeField.submit();
    table.run(0.5);
    studio.shoot("online-refused-code", panel);
    panel.codeField.edit(code);
    panel.codeField.submit();
    table.run(0.5);
    studio.shoot("online-refused-board", homeScene(device).lobby.messagePanel);
    table.run(5);

    // In the game the host has the first turn.
    table.pressPlay(device, RoomKind::Private, 2, 1);
    panel.codeField.edit(code);
    panel.codeField.submit();
    table.runUntilAllPlay();
    table.run(12);
    TestGame game(device);
    device.instance<SocketIO_VendaroBoard>().send(protocol::RollDice{3});
    table.run(0.5);
    studio.shoot("online-refused-turn", game.screen().messagePanel);
}

/// The fullest that the game screen gets: four seats with their chat buttons, and an auction.
void fullTable(Studio& studio)
{
    OnlineTable table;
    table.adopt(studio.device, "Asha");
    table.pressPlay(studio.device, RoomKind::Match, 4);
    std::uint64_t seed = 1;
    for (const char* name : {"Maximiliane Groß", "हर्षिता", "Yuki"}) {
        table.run(0.5);
        table.pressPlay(table.addDevice(name, ++seed), RoomKind::Match, 4);
    }
    table.runUntilAllPlay();
    table.run(12);
    studio.shoot("online-four-seats");

    TestGame game(studio.device);
    GameView& screen = game.screen();
    game.roll(4);
    table.press(screen.buyPanel.auctionButton);
    table.run(3);
    studio.shoot("online-auction", screen.AuctionPanel);
}

/// A turn whose time runs out while its card is still open.
void timeUp(Studio& studio)
{
    OnlineTable table;
    table.adopt(studio.device, "Asha");
    table.pressPlay(studio.device, RoomKind::Match, 2);
    table.run(0.5);
    table.pressPlay(table.addDevice("Ben", 2), RoomKind::Match, 2);
    table.runUntilAllPlay();

    TestGame game(studio.device);
    table.runUntil([&] { return game.view().seats[seat1].die.diceBtn.isUsable(); });
    game.roll(4);
    table.runUntil([&] { return game.screen().buyPanel.shown(); });
    table.runUntil([&] { return game.screen().taxPanel.shown(); });
    studio.shoot("online-time-up");
}

/// Starts a match between Asha, on this device and on turn, and the named rivals, and gives the
/// device of the last of them.
TestDevice& startMatch(OnlineTable& table, TestDevice& device,
                       std::initializer_list<const char*> rivals)
{
    const int seats = static_cast<int>(rivals.size()) + 1;
    table.adopt(device, "Asha");
    table.pressPlay(device, RoomKind::Match, seats);
    std::uint64_t seed = 1;
    TestDevice* last = &device;
    for (const char* name : rivals) {
        table.run(0.5);
        last = &table.addDevice(name, ++seed);
        table.pressPlay(*last, RoomKind::Match, seats);
    }
    table.runUntilAllPlay();
    table.run(12);
    return *last;
}

/// Waits for the turn of `seat` on `device`, leaves it $100 on the server and on every device that
/// shows it, and rolls it from START onto Wealth Tax, which it cannot pay.
void rollIntoDebt(OnlineTable& table, TestDevice& device, Seat seat,
                  std::initializer_list<TestDevice*> watchers = {})
{
    TestGame game(device);
    table.runUntil([&] { return game.view().seats[seat].die.diceBtn.isUsable(); });
    table.run(1); // for the others to take in the position that the turn began with
    const_cast<server::GameState*>(table.gameOf(device))->ledger.scoreArr[seat] = 100;
    game.setMoney(seat, 100);
    for (TestDevice* watcher : watchers)
        TestGame(*watcher).setMoney(seat, 100);
    game.roll(TaxableProperties::WEALTH_TAX - TaxableProperties::START);
}

/// Asha goes bankrupt in a match of four, which the other three play on.
void bankruptcy(Studio& studio)
{
    OnlineTable table;
    startMatch(table, studio.device, {"Maximiliane Groß", "हर्षिता", "Yuki"});
    GameView& screen = TestGame(studio.device).screen();
    rollIntoDebt(table, studio.device, seat1);
    table.runUntil([&] { return screen.bankruptButton.isUsable(); });
    studio.shoot("online-declare-bankruptcy", screen.bankruptButton);
    table.press(screen.bankruptButton);
    table.run(0.5);
    studio.shoot("online-bankrupt", screen.bankruptPanel);
}

/// Asha's rival goes bankrupt in a match of two, which Asha wins.
void gameOver(Studio& studio)
{
    OnlineTable table;
    TestDevice& rival = startMatch(table, studio.device, {"Maximiliane Groß"});
    TestGame game(studio.device);
    game.roll(4);
    table.press(game.screen().buyPanel.buyButton);
    table.press(game.screen().doneButton);

    rollIntoDebt(table, rival, seat2, {&studio.device});
    table.press(TestGame(rival).screen().bankruptButton);
    table.run(1);
    for (int pause = 0; pause < 5; ++pause) // for the confetti to come down
        studio.window.settle();
    studio.shoot("online-winner", game.screen().winnerPanel);
}

} // namespace

Scenarios onlineScenarios()
{
    return {{"online-match", match},           {"online-private", privateRoom},
            {"online-table", fullTable},       {"online-time-up", timeUp},
            {"online-bankruptcy", bankruptcy}, {"online-game-over", gameOver},
            {"online-refusals", refusals}};
}

} // namespace vendaro::shots
