#include "sim/offline_game.h"

#include "game_screen/ui_manager.h"
#include "rules/holdings.h"
#include "sim/referee.h"
#include "sim/violation.h"

namespace vendaro::sim {
namespace {

using After = Referee::After;

/// What a player who comes back expects to find.
struct Position {
    Board board;
    PerSeat<vendaro_player> players;
    QStringList looks; ///< the names and pictures of the seats and squares
};

class OfflineGame {
public:
    OfflineGame(test::Mode mode, const GameSetup& setup, Journal& journal, Tally& tally)
        : mode_(mode), tally_(tally), device_({.seed = setup.seed}),
          game_(device_, mode, setup.seatCount, setup.boardIndex), hands_(device_, journal),
          random_(~setup.seed),
          person_(makePerson(setup.temper, hands_, random_.range(0, INT_MAX))),
          referee_(device_, journal, tally)
    {
        device_.frame = 1.0 / setup.framesPerSecond;
        test::useBlankHomeScene(device_);
    }

    void play()
    {
        while (playFor(random_.range(0, 2000) / 1000.0)) {
            // Debts, and the end of a game that may follow, are where leaving is most delicate.
            const int meanStay = game_.money(game_.onTurn()) < 0 ? 20 : 400;
            if (random_.range(0, meanStay) == 0)
                considerLeaving();
        }
        goHome();
        tally_.gameSeconds = device_.engine.time();
    }

private:
    static constexpr int longestHesitation = 6; ///< seconds in front of the confirmation

    /// Lets at least one frame pass, and tells whether the game is still on.
    bool playFor(double seconds)
    {
        const double end = device_.engine.time() + seconds;
        do {
            device_.step();
            referee_.check(After::Frame);
            if (!referee_.isGameOver() && person_->act())
                referee_.check(After::Press);
        } while (!referee_.isGameOver() && device_.engine.time() < end);
        return !referee_.isGameOver();
    }

    void considerLeaving()
    {
        GameView& screen = game_.screen();
        if (random_.range(0, 2) == 0 || !hands_.press(screen.backButton))
            hands_.pressBackKey();
        if (!playFor(random_.range(0, 2) * random_.range(0, longestHesitation)))
            return;
        if (random_.range(0, 3) == 0)
            hands_.press(screen.ExitPanel.noButton);
        else if (hands_.press(screen.ExitPanel.yesButton))
            comeBack();
    }

    void comeBack()
    {
        const Position left = position();
        const bool isComputersDebt = mode_ == test::Mode::Computer && game_.onTurn() != Seat() &&
                                     game_.money(game_.onTurn()) < 0;
        device_.step();
        require(device_.engine.isActiveScene(SceneId::InitialScene) && isSaved(),
                "the game could not be saved");

        game_.resume(mode_);
        require(!game_.screen().messagePanel.shown(), "the saved game was refused");
        require(!rules::findInconsistency(game_.board(), game_.ledger()),
                "the lists of the resumed game do not fit its board");

        // A computer takes its first debt step at once. That, the money and the squares that the
        // tokens are bound for are for the referee, which knows the rolls.
        const Position found = position();
        require(withoutSquares(found.players) == withoutSquares(left.players) &&
                    found.looks == left.looks && (found.board == left.board || isComputersDebt),
                "the resumed game is not the one that was left");
        referee_.noteResumption();
    }

    void goHome()
    {
        GameView& screen = game_.screen();
        Button& winnersButton = random_.range(0, 2) == 0 ? screen.winnerPanel.backButton
                                                         : screen.winnerPanel.continueButton;
        const bool isLeft = device_.runUntil([&] {
            return hands_.press(winnersButton) || hands_.press(screen.bankruptPanel.backButton) ||
                   (person_->act(), false);
        });
        device_.step();
        require(isLeft && device_.engine.isActiveScene(SceneId::InitialScene),
                "the end of the game does not lead home");
        require(!isSaved(), "a finished game can be resumed");
    }

    bool isSaved() const
    {
        return device_.settings.isSet(mode_ == test::Mode::Local
                                          ? ResourceManager::ISLOCALGAMESAVED
                                          : ResourceManager::ISCOMPUTERGAMESAVED);
    }

    static PerSeat<vendaro_player> withoutSquares(PerSeat<vendaro_player> players)
    {
        for (vendaro_player& player : players)
            player.Token.currentPosition = TaxableProperties::START;
        return players;
    }

    Position position() const
    {
        Position position{game_.board(), device_.instance<uiManager>()._playerArr};
        for (const SeatView& seat : game_.view().seats.all())
            position.looks << seat.name.text() << seat.picture.sprite();
        for (const SquareView& square : game_.view().squares.all())
            position.looks << square.name.text() << square.picture.sprite() << square.price.text();
        return position;
    }

    test::Mode mode_;
    Tally& tally_;
    test::TestDevice device_;
    test::TestGame game_;
    Hands hands_;
    SeededRandom random_;
    std::unique_ptr<Person> person_;
    Referee referee_;
};

} // namespace

void playOfflineGame(test::Mode mode, const GameSetup& setup, Journal& journal, Tally& tally)
{
    OfflineGame(mode, setup, journal, tally).play();
}

} // namespace vendaro::sim
