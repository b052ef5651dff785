#include "sim/online_game.h"

#include "home/wallet.h"
#include "sim/agreement.h"
#include "sim/mishaps.h"
#include "sim/violation.h"
#include "support/test_home.h"

namespace vendaro::sim {
namespace {

constexpr int mostTurns = 5000;
constexpr double longestTurn = 3600;

/// While it lives, collects the warnings with which devices drop what makes no sense to them.
class WarningTrap {
public:
    WarningTrap()
        : former_(qInstallMessageHandler(
              [](QtMsgType, const QMessageLogContext&, const QString& line) { caught << line; }))
    {
    }
    ~WarningTrap() { qInstallMessageHandler(former_); }

    QStringList take() { return std::exchange(caught, {}); }

private:
    static inline QStringList caught; // Qt's handler takes no context
    QtMessageHandler former_;
};

/// One person with their device.
struct Player {
    Player(test::OnlineTable& table, const QString& name, const GameSetup& setup, Random& random,
           Journal& journal, Tally& tally)
        : device(table.addDevice(name, random.range(0, INT_MAX))),
          hands(device, journal, name + ": "),
          person(makePerson(setup.temper, hands, random.range(0, INT_MAX))),
          agreement(table, device, name + ": ", journal, tally)
    {
        if (setup.hasFaults)
            mishaps.emplace(hands, journal, name + ": ", random.range(0, INT_MAX));
        agreement.expectsNoRefusal = !setup.hasFaults;
        agreement.expectsNoIdleTurn = !setup.hasFaults && setup.temper == Temper::Sensible;
    }

    bool isPlaying() const { return device.engine.isActiveScene(SceneId::GameScene); }

    test::TestDevice& device;
    Hands hands;
    std::unique_ptr<Person> person;
    Agreement agreement;
    std::optional<Mishaps> mishaps;
};

class OnlineGame {
public:
    OnlineGame(const GameSetup& setup, Journal& journal, Tally& tally)
        : setup_(setup), journal_(journal), tally_(tally), random_(~setup.seed),
          table_({.seed = setup.seed}, 1.0 / setup.framesPerSecond)
    {
        for (Seat seat : Seats(setup.seatCount))
            players_.emplace_back(table_, QString("seat %1").arg(seat.number()), setup, random_,
                                  journal, tally);
    }

    void play()
    {
        const int coins = getMetaData(host().engine);
        gather(test::RoomKind(random_.range(0, 2)));
        const int fee = host().engine.record.gameEntryFeesBoardWise;

        while (std::ranges::any_of(players_, &Player::isPlaying)) {
            table_.step();
            followServer();
            for (Player& player : players_)
                if (player.isPlaying())
                    takePart(player);
        }
        tally_.gameSeconds = table_.time();
        checkCoins(coins, fee);
    }

private:
    test::TestDevice& host() { return players_.front().device; }

    void gather(test::RoomKind kind)
    {
        for (Player& player : players_) {
            require(table_.pressPlay(player.device, kind, setup_.seatCount, setup_.boardIndex),
                    "Play cannot be pressed");
            PrivateTableView& form = test::homeScene(player.device).lobby.privateTablePanel;
            form.codeField.edit(host().settings.getString("room_private_code"));
            player.hands.press(&player.device == &host() ? form.createButton : form.joinButton);
            table_.run(0.5);
        }
        require(table_.runUntilAllPlay(), "the game does not start");
    }

    void followServer()
    {
        for (const QString& warning : warnings_.take()) {
            journal_.note(table_.time(), warning);
            require(setup_.hasFaults, "a device has dropped something that the server sent");
        }
        require(table_.time() - turnStart_ < longestTurn && turns_ < mostTurns,
                "the game does not end");

        const server::GameState* game = table_.gameOf(host());
        if (!game)
            return;
        if (std::exchange(holder_, game->holder) != game->holder) {
            turnStart_ = table_.time();
            ++turns_;
        }
        if (game->playingCount() == 1)
            winner_ = game->nextPlaying(game->holder);
    }

    void takePart(Player& player)
    {
        player.agreement.check();
        winner_ = winner_ ? winner_ : player.agreement.winner();
        if (player.mishaps && player.mishaps->step())
            player.agreement.noteDisturbance();
        if (player.mishaps && player.mishaps->isPlayerAway())
            return;

        GameView& screen = player.device.instance<GameView>();
        if (player.hands.press(screen.winnerPanel.backButton) ||
            player.hands.press(screen.bankruptPanel.backButton) || player.person->act())
            player.agreement.notePress();
    }

    void checkCoins(int coins, int fee)
    {
        for (Player& player : players_) {
            player.device.sockets.holdsUp = false;
            player.device.device.reachable = true;
        }
        // Players who left while they were cut off are still seated, until their turns run out.
        require(
            table_.runUntil([this] { return followServer(), winner_.has_value(); }, longestTurn),
            "the server names no winner");

        Seat seat;
        for (Player& player : players_) {
            test::openHome(player.device);
            table_.run(0.5);
            const int prize = seat == winner_ ? fee * setup_.seatCount : 0;
            require(getMetaData(player.device.engine) == coins - fee + prize,
                    "the coins do not follow the result");
            seat = seat.next(setup_.seatCount);
        }
    }

    GameSetup setup_;
    Journal& journal_;
    Tally& tally_;
    SeededRandom random_;
    WarningTrap warnings_;
    test::OnlineTable table_;
    std::list<Player> players_;
    Seat holder_;
    double turnStart_ = 0;
    int turns_ = 0;
    std::optional<Seat> winner_;
};

} // namespace

void playOnlineGame(const GameSetup& setup, Journal& journal, Tally& tally)
{
    OnlineGame(setup, journal, tally).play();
}

} // namespace vendaro::sim
