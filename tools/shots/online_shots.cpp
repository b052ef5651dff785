#include "studio.h"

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

} // namespace

Scenarios onlineScenarios()
{
    return {{"online-match", match},
            {"online-private", privateRoom},
            {"online-table", fullTable},
            {"online-time-up", timeUp}};
}

} // namespace vendaro::shots
