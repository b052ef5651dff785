/*
 * Plays games on a simulated device, leaves, ends or kills them at chosen moments, and checks what
 * can be resumed and what the player is told. A saved game has two halves that must agree: rows in
 * a database file, and settings that say whether a mode has a game to offer, its board and its
 * number of players. Leaving saves at once, while the end of a turn hands its save to a background
 * writer, so tests call finishWrites before they look at the result. Failures are provoked by a
 * second connection that locks the file, by damaged content, or by a full disk.
 */
#include "board/game_conroller.h"
#include "game_screen/game_over.h"
#include "game_screen/ui_manager.h"
#include "platform/language_manager.h"
#include "rules/movement.h"
#include "saved_games/save_file.h"
#include "saved_games/save_writer.h"
#include "saved_games/saved_games.h"
#include "saved_games/store/data_service.h"
#include "saved_games/store/store_error.h"
#include "support/full_disk.h"
#include "support/sample_game.h"
#include "support/test_game.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace vendaro::test {
namespace {

using namespace ResourceManager;

// The device outlives the games played on it. A TestGame made from a device alone attaches to
// whatever runs there, while one made with a mode and a number of players starts a new game. That
// is why a temporary TestGame(device, mode, 2) can be followed by calls on the member game.
struct SavedGame : testing::Test {
    SavedGame() { useBlankHomeScene(device); }

    /// Answers the exit confirmation with Yes, and tells whether the game screen was left.
    bool leave()
    {
        // The step after the key brings up the question before Yes is pressed, and the step after
        // Yes lets the scene change. False means that the game screen stayed, as it does when a
        // message has to be shown first.
        device.engine.pressBackKey();
        device.step();
        EXPECT_TRUE(game.screen().ExitPanel.yesButton.press());
        device.step();
        return !device.engine.isActiveScene(SceneId::GameScene);
    }

    /// Stores a game as if it had been played on the first board and left.
    void plant(Mode mode, const GameRecord& record)
    {
        // Playing and leaving a real game sets the flag, the board and the player count in the
        // settings. The rows are replaced afterwards; writing them alone would leave a game that
        // is not offered.
        TestGame(device, mode, record.players.size());
        ASSERT_TRUE(leave());
        // A write that fails throws StoreError, so the false expected here does not stand for a
        // failure.
        ASSERT_FALSE(
            file.write(mode == Mode::Local ? gamemode::LOCAL_MODE : gamemode::VS_COMPUTER_MODE,
                       record, OtherRows::Keep));
    }

    QByteArray fileContent() const
    {
        QFile stored(file.path());
        return stored.open(QFile::ReadOnly) ? stored.readAll() : QByteArray();
    }

    /// Runs a statement on the file, as another program could.
    void change(const char* sql) const { Database(file.path().toStdString()).run(sql); }

    /// Another program's transaction on the file, begun with `begin`. The game waits for it only
    /// briefly from now on.
    Database holdFile(const char* begin)
    {
        // The wait is shortened before the lock is taken, or a save that meets the lock would hold
        // up the test. The lock lasts until the caller rolls back or lets go of the returned
        // connection.
        device.config.set("savedGameLockSeconds", 0.05);
        Database rival(file.path().toStdString());
        rival.run(begin);
        return rival;
    }

    void overwriteFile(const QByteArray& content) const
    {
        QFile stored(file.path());
        // Opening with WriteOnly cuts the file to nothing first, so an empty content leaves a file
        // of zero bytes.
        ASSERT_TRUE(stored.open(QFile::WriteOnly));
        stored.write(content);
    }

    /// What a program killed now would leave: the file, and the settings stored so far.
    TestDevice& killAndRestart(const Settings::Values& stored)
    {
        // The new device works on the same folder as the old one. A further call destroys the
        // device made before, so games attached to that one must not be used any longer.
        return restarted_.emplace(
            DeviceOptions{.settings = stored, .dataFolder = device.device.folder});
    }

    /// Lets the saves of ended turns reach the file and the settings.
    void finishWrites()
    {
        // The first call waits for the writer, and the step gives the main loop a chance to take
        // in the outcome.
        device.instance<SavedGames>().finishWrites();
        device.step();
    }

    /// Ends the turn on screen and lets its save reach the file.
    void endTurn()
    {
        // Waiting for an earlier message to go makes sure that errorShown afterwards speaks of
        // this turn's save and not of the last one's.
        ASSERT_TRUE(device.runUntil([&] { return !game.screen().messagePanel.shown(); }));
        game.skipTurn();
        finishWrites();
    }

    /// The error message on the game screen, empty when none is shown.
    std::string errorShown() const
    {
        const MessageView& panel = game.screen().messagePanel;
        return panel.shown() ? panel.body.text().toStdString() : std::string();
    }

    static std::string textOf(const char* key)
    {
        return LanguageManager().getLanguageCode(0, key).toStdString();
    }

    /// Puts a folder where the file would be, so that it can be neither read nor written.
    void makeFileAFolder() const
    {
        // The file has to go first, since mkpath cannot make a folder where a file stands.
        QFile::remove(file.path());
        ASSERT_TRUE(QDir().mkpath(file.path()));
    }

    // Declared before game and file, which are built from it, and so destroyed after them.
    TestDevice device;
    TestGame game{device};
    SaveFile file{device.device, device.config};

private:
    // Kept in the fixture so that the reference returned by killAndRestart stays valid after the
    // call.
    std::optional<TestDevice> restarted_;
};

TEST_F(SavedGame, OfEachModeComesBackOnItsOwnBoardAfterARestart)
{
    // Three players on board 2. The computer game further down uses four players on board 4, so a
    // mix-up of the two modes would show in the names, the prices and the number of seats.
    TestGame(device, Mode::Local, 3, 2);
    game.give(seat2, {1, 2}, property_status::TWO_HOUSE);
    game.setMoney(seat3, 777);
    game.place(seat3, 9);
    game.skipTurn();
    // These are copies, because the computer game started below replaces the board and ledger of
    // this one.
    const Board board = game.board();
    const Ledger ledger = game.ledger();
    const QString picture = game.view().squares[1].picture.sprite();
    ASSERT_TRUE(leave());
    TestGame(device, Mode::Computer, 4, 4);
    ASSERT_TRUE(leave());

    // Settings and folder are what a restart carries over; the rest of the device is new.
    TestDevice restarted(
        {.settings = device.settings.values(), .dataFolder = device.device.folder});
    TestGame resumed(restarted);
    resumed.resume(Mode::Local);
    EXPECT_EQ(resumed.board(), board);
    EXPECT_EQ(resumed.ledger(), ledger);
    EXPECT_EQ(resumed.onTurn(), seat2);
    EXPECT_EQ(resumed.view().squares[1].picture.sprite(), picture);
    EXPECT_EQ(resumed.view().squares[1].name.text().toStdString(), boardTable(2)[1].name);
    EXPECT_EQ(resumed.view().seats[seat3].score.text(), "$777");
    EXPECT_FALSE(resumed.view().seats[seat4].shown());
    EXPECT_FALSE(resumed.panels().actionBar.sell.button.isUsable());

    // Seat 2 goes from START to square 1 while seat 3 stays on 9, so the resumed tokens walk from
    // their stored squares.
    ASSERT_TRUE(resumed.roll(1));
    restarted.run(2);
    EXPECT_EQ(resumed.squareOf(seat2), 1);
    EXPECT_EQ(resumed.squareOf(seat3), 9);

    resumed.resume(Mode::Computer);
    EXPECT_EQ(resumed.board(), boardTable(4));
    EXPECT_TRUE(restarted.engine.record.isVirtualPlayer);
    EXPECT_EQ(restarted.engine.record.player_Count, 4);
}

TEST_F(SavedGame, ShowsBuildingsMortgagesAndBankruptsAndGoesOnWithADebt)
{
    GameRecord saved = sampleGame();
    // The square keeps its houses under the mortgage, so the marker has to show $0 while the house
    // pictures stay.
    saved.board[1].availability_status = city_status::MORTGAGE;
    plant(Mode::Local, saved);
    game.resume(Mode::Local);

    const auto& squares = game.view().squares;
    EXPECT_EQ(squares[1].marker.rent.text(), "$0");
    EXPECT_TRUE(squares[1].mortgageMark.shown() && squares[1].buildings.houses[1].shown());
    EXPECT_EQ(squares[2].marker.rent.text(), dollars(saved.board[2].rentWithHotel));
    EXPECT_TRUE(squares[2].buildings.hotel.shown() && squares[2].marker.shown());
    EXPECT_TRUE(squares[8].soldOutMark.shown() && squares[8].overlay.shown());
    EXPECT_TRUE(game.view().seats[seat3].bankruptMark.shown());
    EXPECT_FALSE(game.view().tokens[seat3].shown());
    EXPECT_EQ(device.instance<uiManager>().looserArray, std::vector{seat3});

    // The seat in debt is still in play, and so shares its square.
    EXPECT_EQ(game.view().seats[seat2].score.text(), "$-350");
    EXPECT_NE(game.view().tokens[seat1].position(), game.view().tokens[seat2].position());
    EXPECT_TRUE(game.panels().InufficeintFundPanel.shown());
    // The roll is refused while the debt is open, so the seat cannot play on without settling it.
    EXPECT_FALSE(game.roll(1));
}

TEST_F(SavedGame, KeepsTheCardOfAMortgagedSquareAndLocksASoldOutOneAfterARepaint)
{
    GameRecord saved = sampleGame();
    // Lifts seat 2 out of debt, as the panel for missing funds would otherwise stand in the way of
    // the presses below.
    saved.ledger.scoreArr[seat2] = 500;
    plant(Mode::Local, saved);
    game.resume(Mode::Local);
    const auto& squares = game.view().squares;
    // Run twice, because the locks are painted by two paths: once on resuming, and again when a
    // panel closes. Both must leave the mortgaged square 4 open to a press and the sold-out square
    // 8 closed.
    const auto expectOneRule = [&] {
        BuyCardView& card = game.screen().buyPanel;
        EXPECT_TRUE(squares[4].button.press());
        EXPECT_TRUE(card.shown() && card.cancelButton.shown());
        EXPECT_TRUE(card.cancelButton.press());
        EXPECT_FALSE(squares[8].button.press());
        EXPECT_TRUE(squares[4].overlay.shown() && squares[8].overlay.shown());
    };
    expectOneRule();

    // Closing a panel repaints every square's lock.
    game.landOn(TaxableProperties::START);
    ASSERT_TRUE(game.pressWhenReady(game.panels().actionBar.mortgage.button));
    ASSERT_TRUE(game.panels().mortgageOuterPanel.cancelButton.press());
    expectOneRule();
}

TEST_F(SavedGame, LetsAComputerInDebtPayItByItself)
{
    GameRecord saved = sampleGame();
    saved.ledger.scoreArr[seat2] = -1;
    plant(Mode::Computer, saved);
    game.resume(Mode::Computer);

    // The check inside the condition runs at every step of the wait, so the panel would be noticed
    // even if it showed just briefly.
    EXPECT_TRUE(device.runUntil([&] {
        EXPECT_FALSE(game.panels().InufficeintFundPanel.shown());
        return game.onTurn() == seat1;
    }));
    // The debt of 1 is paid by mortgaging square 5, which leaves its mortgage value less 1.
    EXPECT_EQ(game.money(seat2), saved.board[5].mortgage_value - 1);
    EXPECT_FALSE(device.settings.isSet(RESUMED_IN_DEBT));
}

TEST_F(SavedGame, ChargesAComputerForThePurchaseThatIsBeingShown)
{
    TestGame(device, Mode::Computer, 2);
    game.landOn(TaxableProperties::START);
    game.aimAt(seat2, 4);
    ASSERT_TRUE(game.pressWhenReady(game.screen().doneButton));
    // Stops between the two halves of a purchase: the square already belongs to seat 2, but its
    // money is still untouched. A save that took this state as it is would give the city away for
    // nothing.
    ASSERT_TRUE(device.runUntil([&] { return game.board()[4].owner == seat2; }));
    ASSERT_EQ(game.money(seat2), GAME_ENTRY_SCORE);
    ASSERT_TRUE(leave());

    game.resume(Mode::Computer);
    EXPECT_EQ(game.board()[4].owner, seat2);
    EXPECT_EQ(game.money(seat2), GAME_ENTRY_SCORE - game.board()[4].price);
}

TEST_F(SavedGame, LeftAfterARollGoesOnWithThatRollsLandingAndNoOther)
{
    // Seat 1 rolls 6 from square 24, passes START and owes seat 2 the rent of square 4.
    struct Moment {
        const char* when;
        double seconds; ///< after the press of the die
        bool isRollToCome;
    };
    // The seconds follow the lengths of the animations. At 0.3 the roll does not count yet and is
    // made again after resuming; from 0.55 on it is kept, and only its walk and landing are still
    // to come. If an animation changes its length, these moments have to move with it.
    const Moment moments[] = {
        {"while the die spins", 0.3, true}, {"before the token passes START", 0.55, false},
        {"before the landing", 1.5, false}, {"after the rent", 3, false},
        {"with Done shown", 6, false},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.when);
        TestGame(device, Mode::Local, 2);
        game.give(seat2, {4});
        const int rent = game.board()[4].rent;
        game.place(seat1, 24);
        ASSERT_TRUE(game.roll(6));
        device.run(moment.seconds);
        const int presses = device.instance<GameConroller>().diceclickCount;
        ASSERT_TRUE(leave());

        game.resume(Mode::Local);
        Button& die = game.view().seats[seat1].die.diceBtn;
        EXPECT_EQ(die.isUsable(), moment.isRollToCome);
        if (moment.isRollToCome) {
            ASSERT_TRUE(game.roll(6));
        }
        ASSERT_TRUE(device.runUntil([&] {
            // The die is watched at every step until Done appears, since a die that is usable for
            // a moment would allow a second roll.
            EXPECT_FALSE(die.isUsable());
            return game.screen().doneButton.isUsable();
        }));
        EXPECT_EQ(game.squareOf(seat1), 4);
        // The bonus and the rent are each counted once, whether the game was left before or after
        // they were paid. From 24 a roll of 6 gives 30, and 30 - 26 is square 4.
        EXPECT_EQ(game.money(seat1), GAME_ENTRY_SCORE + rules::startBonus - rent);
        EXPECT_EQ(game.money(seat2), GAME_ENTRY_SCORE + rent);
        // The press that was cut short while the die was spinning stays counted, so rolling again
        // adds one more.
        EXPECT_EQ(device.instance<GameConroller>().diceclickCount,
                  presses + (moment.isRollToCome ? 1 : 0));
        ASSERT_TRUE(game.screen().doneButton.press());
        EXPECT_EQ(game.onTurn(), seat2);
    }
}

TEST_F(SavedGame, LeftUnderTheBuyCardOffersTheCityAgain)
{
    TestGame(device, Mode::Local, 2);
    game.landOn(7);
    ASSERT_TRUE(game.screen().buyPanel.buyButton.isUsable());
    ASSERT_TRUE(leave());

    game.resume(Mode::Local);
    // The roll to square 7 has been used up, so the card comes back without a new roll.
    EXPECT_FALSE(game.view().seats[seat1].die.diceBtn.isUsable());
    ASSERT_TRUE(game.pressWhenReady(game.screen().buyPanel.buyButton, 3));
    EXPECT_EQ(game.board()[7].owner, seat1);
    EXPECT_EQ(game.money(seat1), GAME_ENTRY_SCORE - game.board()[7].price);
}

TEST_F(SavedGame, LeftDuringAComputersWalkLetsItLandWithoutRollingAgain)
{
    TestGame(device, Mode::Computer, 2);
    game.give(seat1, {1});
    game.landOn(TaxableProperties::START);
    game.aimAt(seat2, 1, 3);
    ASSERT_TRUE(game.pressWhenReady(game.screen().doneButton));
    // Long enough for the computer to have rolled, and too short for it to have landed.
    device.run(0.7);
    const int presses = device.instance<GameConroller>().diceclickCount;
    ASSERT_TRUE(leave());

    game.resume(Mode::Computer);
    ASSERT_TRUE(device.runUntil([&] { return game.onTurn() == seat1; }));
    EXPECT_EQ(device.instance<GameConroller>().diceclickCount, presses);
    EXPECT_EQ(game.squareOf(seat2), 1);
    // The bonus shows that the walk passed START, and the single rent that the landing was settled
    // once, after the resume.
    EXPECT_EQ(game.money(seat2), GAME_ENTRY_SCORE + rules::startBonus - game.board()[1].rent);
}

TEST_F(SavedGame, ThatFailsIsReportedAndStoresNothingUntilASecondYesLeaves)
{
    plant(Mode::Computer, sampleGame());
    TestGame(device, Mode::Local, 2);
    const QByteArray before = fileContent();

    // Taken after the content was read, as an exclusive transaction may keep out readers too.
    Database rival = holdFile("begin exclusive");
    EXPECT_FALSE(leave());
    EXPECT_TRUE(game.screen().messagePanel.shown());
    EXPECT_FALSE(game.screen().ExitPanel.shown());
    // Lets the message go, so that the next back key brings up the question again.
    device.run(4);
    EXPECT_TRUE(leave());

    // Leaving without a save must not set the flag or the player count. Either would offer a game
    // that the file does not hold, and the computer game stored before has to stay untouched as
    // well.
    EXPECT_FALSE(device.settings.isSet(ISLOCALGAMESAVED));
    EXPECT_FALSE(device.settings.has("saved_game_player_size_local_mode"));
    EXPECT_EQ(fileContent(), before);
}

TEST_F(SavedGame, ThatFailsSpeaksOfAnEarlierSaveOnlyWhenOneWasReadBackWhole)
{
    struct Case {
        const char* what;
        std::function<void()> before; ///< ahead of the new pass-and-play game
        std::function<void()> during; ///< while it is played
        const char* message;
    };
    // One text speaks of an earlier save and the other of none. With the emptied file the flag
    // still claims a game, so the flag alone must not decide: the game has to be read back from
    // the file.
    const Case cases[] = {
        {"with no earlier save", [] {}, [] {}, "save_failed_alone_lbl"},
        {"with a game of the other mode", [&] { plant(Mode::Computer, sampleGame()); }, [] {},
         "save_failed_lbl"},
        {"with the file emptied while the game ran", [&] { plant(Mode::Computer, sampleGame()); },
         [&] { overwriteFile({}); }, "save_failed_alone_lbl"},
        {"with a save of this game's last turn", [] {},
         [&] {
             game.skipTurn();
             finishWrites();
         },
         "save_failed_lbl"},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.what);
        // Clears what the case before left behind, so that an earlier save exists only where the
        // case itself makes one.
        device.settings.setInt(ISCOMPUTERGAMESAVED, 0);
        QFile::remove(file.path());
        tried.before();
        TestGame(device, Mode::Local, 2);
        tried.during();

        // Another program keeps the file from being written, but not from being read.
        Database rival = holdFile("begin immediate");
        EXPECT_FALSE(leave());
        EXPECT_EQ(game.screen().messagePanel.body.text().toStdString(),
                  LanguageManager().getLanguageCode(0, tried.message).toStdString());
        rival.run("rollback");
        device.run(4);
    }
}

TEST_F(SavedGame, ThatFailsAsksToLeaveSayingWhetherTheGameIsLost)
{
    const struct {
        const char* what;
        std::function<void()> start;
        const char* question;
    } cases[] = {
        {"with no save of this game", [&] { TestGame(device, Mode::Local, 2); },
         "exit_unsaved_msg"},
        {"with a save of this game's last turn",
         [&] {
             TestGame(device, Mode::Local, 2);
             game.skipTurn();
             finishWrites();
         },
         "exit_unsaved_kept_msg"},
        // It goes on from where it was when it was left before, which may be within a turn.
        {"resumed", [&] { game.resume(Mode::Local); }, "exit_unsaved_earlier_msg"},
    };
    // The three questions differ in what a Yes costs: the game as a whole, nothing because the
    // last turn's end is stored, or the play since an earlier save.
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.what);
        plant(Mode::Local, sampleGame()); // an earlier game of the mode, which a new one replaces
        tried.start();
        Database rival = holdFile("begin immediate");
        EXPECT_FALSE(leave());
        device.run(4);
        device.engine.pressBackKey();
        device.step();
        EXPECT_EQ(game.screen().ExitPanel.message.text().toStdString(),
                  LanguageManager().getLanguageCode(0, tried.question).toStdString());
        EXPECT_TRUE(game.screen().ExitPanel.yesButton.press());
        device.step();
        // Frees the file for the save that plant makes in the next round.
        rival.run("rollback");
    }
}

TEST_F(SavedGame, ThatFailsAtATurnsEndIsToldOnceUntilOneSucceeds)
{
    TestGame(device, Mode::Local, 2);
    endTurn();
    ASSERT_EQ(errorShown(), "");

    // Another program keeps the file from being written, but not from being read.
    Database rival(file.path().toStdString());
    rival.run("begin immediate");
    endTurn();
    EXPECT_EQ(errorShown(), textOf("save_failed_lbl"));
    // The second failure in a row stays silent, so a lasting fault does not interrupt the game at
    // each turn. The success further down resets this, and the next failure is told again.
    endTurn();
    EXPECT_EQ(errorShown(), "");

    rival.run("rollback");
    endTurn();
    EXPECT_EQ(errorShown(), "");
    rival.run("begin immediate");
    endTurn();
    EXPECT_EQ(errorShown(), textOf("save_failed_lbl"));
    rival.run("rollback");
}

TEST_F(SavedGame, ThatFailsAtATurnsEndIsLeftAtOnceAsTheQuestionSaysAndWhatIsLostIsOfferedNoMore)
{
    // Optional, so that one case can do without a lock and reset() can end the others' connection,
    // and their lock with it.
    std::optional<Database> rival;
    const auto lock = [&] {
        rival.emplace(file.path().toStdString());
        rival->run("begin immediate");
    };
    // When a turn was saved before the fault, seat 2 is on turn in the stored game, and the turn
    // lost afterwards is seat 2's own. The resumed case was left within seat 1's turn, so it comes
    // back there.
    const struct {
        const char* what;
        std::function<void()> start; ///< the game, until its saves begin to fail
        const char* notice;
        const char* question;
        std::optional<Seat> resumedOnTurn; ///< none when it is offered no more
    } cases[] = {
        {"with the settings kept from the disk from the start",
         [&] {
             TestGame(device, Mode::Local, 2);
             device.settings.fill();
         },
         "save_failed_alone_lbl", "exit_unsaved_msg", std::nullopt},
        {"locked from the start",
         [&] {
             TestGame(device, Mode::Local, 2);
             lock();
         },
         "save_failed_alone_lbl", "exit_unsaved_msg", std::nullopt},
        {"locked after a turn was saved",
         [&] {
             TestGame(device, Mode::Local, 2);
             endTurn();
             lock();
         },
         "save_failed_lbl", "exit_unsaved_earlier_msg", seat2},
        {"made a folder after a turn was saved",
         [&] {
             TestGame(device, Mode::Local, 2);
             endTurn();
             ASSERT_TRUE(device.settings.isSet(ISLOCALGAMESAVED));
             makeFileAFolder();
         },
         "save_failed_alone_lbl", "exit_unsaved_msg", std::nullopt},
        {"locked once resumed",
         [&] {
             TestGame(device, Mode::Local, 2);
             ASSERT_TRUE(leave());
             game.resume(Mode::Local);
             lock();
         },
         "save_failed_lbl", "exit_unsaved_earlier_msg", seat1},
    };
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.what);
        // The case before may have left a folder at this path, which QFile::remove does not
        // delete; the second call deals with a plain file.
        QDir(file.path()).removeRecursively();
        QFile::remove(file.path());
        tried.start();
        endTurn();
        EXPECT_EQ(errorShown(), textOf(tried.notice));
        ASSERT_TRUE(device.runUntil([&] { return !game.screen().messagePanel.shown(); }));

        device.engine.pressBackKey();
        device.step();
        EXPECT_EQ(game.screen().ExitPanel.message.text().toStdString(), textOf(tried.question));
        EXPECT_TRUE(game.screen().ExitPanel.yesButton.press());
        device.step();
        // A single Yes is enough here: the failure was already told at the turn's end, and the
        // question named what is lost.
        EXPECT_FALSE(device.engine.isActiveScene(SceneId::GameScene));
        rival.reset();
        // The lock and the full disk are lifted before the flag is checked, so it shows what
        // leaving made of it and the resume can read the file.
        device.settings.makeRoom();
        ASSERT_EQ(device.settings.isSet(ISLOCALGAMESAVED), tried.resumedOnTurn.has_value());
        if (tried.resumedOnTurn) {
            game.resume(Mode::Local);
            EXPECT_EQ(game.onTurn(), *tried.resumedOnTurn);
        }
    }
}

TEST_F(SavedGame, ClearsTheRowsOfGamesNoLongerOfferedAtItsFirstSavedTurnsEnd)
{
    // In the second round the first save fails. The clearing has to wait for one that succeeds, or
    // the old rows would stay for good.
    for (const bool isFirstSaveFailed : {false, true}) {
        SCOPED_TRACE(isFirstSaveFailed ? "after a save that failed" : "at its first turn's end");
        device.settings.setInt(ISLOCALGAMESAVED, 0);
        QFile::remove(file.path());
        plant(Mode::Computer, sampleGame());
        device.settings.setInt(ISCOMPUTERGAMESAVED, 0); // as a new game of that mode leaves it
        TestGame(device, Mode::Local, 2);
        if (isFirstSaveFailed) {
            Database rival(file.path().toStdString());
            rival.run("begin immediate");
            endTurn();
            rival.run("rollback");
        }
        endTurn();
        // Reading a mode without rows throws, which is how the test tells that they are gone.
        EXPECT_THROW(file.read(gamemode::VS_COMPUTER_MODE), StoreError);
        EXPECT_NO_THROW(file.read(gamemode::LOCAL_MODE));
    }
}

TEST_F(SavedGame, KilledAfterATurnGoesOnFromTheStartOfTheNext)
{
    // Seat 1 buys square 7; the computer pays its rent there, and seat 1 is on turn again.
    TestGame(device, Mode::Computer, 2);
    game.landOn(7);
    ASSERT_TRUE(game.pressWhenReady(game.screen().buyPanel.buyButton));
    game.aimAt(seat2, 7);
    ASSERT_TRUE(game.pressWhenReady(game.screen().doneButton));
    ASSERT_TRUE(device.runUntil([&] { return game.onTurn() == seat1; }));
    const int rent = game.board()[7].rent;
    const int presses = device.instance<GameConroller>().diceclickCount;
    // The file gets the start of seat 1's turn here. The roll of the second round is carried by
    // the settings alone, as no turn ends after it.
    finishWrites();

    // Killed at the start of the turn, and again once its roll has been made, which is kept.
    for (const bool isRolled : {false, true}) {
        SCOPED_TRACE(isRolled ? "after the roll" : "before the roll");
        if (isRolled) {
            ASSERT_TRUE(game.roll(3));
            device.run(3);
        }
        TestDevice& restarted = killAndRestart(device.settings.values());
        TestGame resumed(restarted);
        resumed.resume(Mode::Computer);
        EXPECT_EQ(resumed.board()[7].owner, seat1);
        EXPECT_EQ(resumed.money(seat1), GAME_ENTRY_SCORE - game.board()[7].price + rent);
        EXPECT_EQ(resumed.money(seat2), GAME_ENTRY_SCORE - rent);
        EXPECT_EQ(resumed.squareOf(seat2), 7);
        EXPECT_EQ(resumed.onTurn(), seat1);
        // The flag adds 0 or 1: a stored roll brings its press with it, and the line below shows
        // that it cannot be rolled again.
        EXPECT_EQ(restarted.instance<GameConroller>().diceclickCount, presses + isRolled);
        EXPECT_EQ(resumed.roll(2), !isRolled);
    }
}

TEST_F(SavedGame, KilledAfterARollGoesOnWithThatRollAndSettlesItsLandingOnce)
{
    // Seat 1 rolls 6 from square 24, passes START and owes seat 2 the rent of square 4.
    struct Moment {
        const char* when;
        double seconds; ///< after the press of the die
        bool isRollToCome;
        bool isKilledAgain; ///< once more, while the resumed token walks
    };
    const Moment moments[] = {
        {"while the die spins", 0.3, true, false},
        {"before the landing", 1.5, false, false},
        {"after the rent", 3, false, false},
        {"with Done shown", 6, false, false},
        {"after the rent, and again in the resumed walk", 3, false, true},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.when);
        TestGame(device, Mode::Local, 2);
        game.give(seat2, {4});
        const int rent = game.board()[4].rent;
        game.skipTurn();
        game.place(seat1, 24);
        // This ends seat 2's turn, and its save is the one that holds seat 1 on square 24. Placing
        // the token without it would leave the file with the old square.
        game.skipTurn();
        finishWrites(); // the file holds the start of seat 1's turn
        ASSERT_EQ(game.onTurn(), seat1);
        const int money1 = game.money(seat1);
        const int money2 = game.money(seat2);
        ASSERT_TRUE(game.roll(6));
        device.run(moment.seconds);
        const int presses = device.instance<GameConroller>().diceclickCount;

        TestDevice* restarted = &killAndRestart(device.settings.values());
        // The temporary only starts the resume; the game goes on in the device, and resumed
        // attaches to it further down.
        TestGame(*restarted).resume(Mode::Local);
        if (moment.isKilledAgain) {
            // Half a second into the resumed walk, before it lands. The second restart must find
            // the same roll still to be settled.
            restarted->run(0.5);
            const Settings::Values stored = restarted->settings.values();
            restarted = &killAndRestart(stored);
            TestGame(*restarted).resume(Mode::Local);
        }
        TestGame resumed(*restarted);
        EXPECT_EQ(resumed.onTurn(), seat1);
        // The money is that of the turn's start even when the rent had been paid before the kill.
        // The landing is then settled again from there, so bonus and rent count once.
        EXPECT_EQ(resumed.money(seat1), money1);
        Button& die = resumed.view().seats[seat1].die.diceBtn;
        EXPECT_EQ(die.isUsable(), moment.isRollToCome);
        if (moment.isRollToCome) {
            ASSERT_TRUE(resumed.roll(6));
        }
        bool isRolledAgain = false;
        ASSERT_TRUE(restarted->runUntil([&] {
            isRolledAgain = isRolledAgain || die.isUsable();
            return resumed.screen().doneButton.isUsable();
        }));
        EXPECT_FALSE(isRolledAgain);
        EXPECT_EQ(resumed.squareOf(seat1), 4);
        EXPECT_EQ(resumed.money(seat1), money1 + rules::startBonus - rent);
        EXPECT_EQ(resumed.money(seat2), money2 + rent);
        // No extra press here, unlike after a leave: the press that was cut short was lost with
        // the killed program, and rolling again makes up for it.
        EXPECT_EQ(restarted->instance<GameConroller>().diceclickCount, presses);
        ASSERT_TRUE(resumed.screen().doneButton.press());
        EXPECT_EQ(resumed.onTurn(), seat2);
        // Both devices share one file, so the restarted one's save has to be finished before the
        // old game is left and writes there too.
        restarted->instance<SavedGames>().finishWrites();
        ASSERT_TRUE(leave());        // the killed program's game, for the next one
        device.random.draws.clear(); // a roll that it had yet to draw
    }
}

TEST_F(SavedGame, AtATurnsEndStoresItsSettingsWithoutWaitingForTheDiskWhileALeaveWaits)
{
    TestGame(device, Mode::Local, 2);
    // One counter is for flushes that wait for the disk, the other for those that are merely
    // started. A turn's end may do only the second, since a wait would stall the game on screen.
    const int waits = device.settings.flushes;
    const int writes = device.settings.startedFlushes;
    game.skipTurn();
    finishWrites();
    EXPECT_TRUE(device.settings.isSet(ISLOCALGAMESAVED));
    EXPECT_EQ(device.settings.flushes, waits);
    EXPECT_GT(device.settings.startedFlushes, writes);

    ASSERT_TRUE(leave());
    EXPECT_GT(device.settings.flushes, waits);
}

TEST_F(SavedGame, KilledBeforeTheSettingsOfATurnsSaveWereStoredStillRollsOnce)
{
    // Left after seat 1's roll, resumed, and ended there: seat 2 is to roll next.
    TestGame(device, Mode::Local, 2);
    game.landOn(TaxableProperties::START);
    ASSERT_TRUE(leave());
    game.resume(Mode::Local);
    // Taken after the resume and before the turn ends, so these settings are one step behind the
    // file written next.
    const Settings::Values stored = device.settings.values();
    ASSERT_TRUE(game.pressWhenReady(game.screen().doneButton));
    finishWrites();

    // The file holds the end of the turn, the settings still speak of its roll.
    TestGame resumed(killAndRestart(stored));
    resumed.resume(Mode::Local);
    // The file wins over the older settings: if seat 1's roll were applied to the new turn, seat 2
    // would lose its own roll and be shown Done.
    EXPECT_EQ(resumed.onTurn(), seat2);
    EXPECT_TRUE(resumed.view().seats[seat2].die.diceBtn.isUsable());
    EXPECT_FALSE(resumed.screen().doneButton.shown());
}

TEST_F(SavedGame, IsReadOnTheMainLoopWhileATurnsSaveIsWrittenAndNeitherFails)
{
    // So the exit question and the end of a game ask of the file while the save thread writes.
    const GameRecord game = sampleGame();
    // Gives the first reads a game to find, as they may come before the writer has stored
    // anything.
    static_cast<void>(file.write(gamemode::LOCAL_MODE, game, OtherRows::Keep));
    SaveWriter writer(SaveFile(device.device, device.config));
    int failedWrites = 0;
    int failedReads = 0;
    // Many saves, each with reads repeated until it is reported, make it likely that the two meet
    // in the file.
    for (int save = 0; save < 40; ++save) {
        bool isDone = false;
        // The report arrives through deliver(), called on this thread, so plain counters are
        // enough.
        writer.post({.mode = gamemode::LOCAL_MODE, .game = game}, [&](const WriteReport& report) {
            failedWrites += report.outcome != WriteReport::Outcome::Written;
            isDone = true;
        });
        while (!isDone) {
            try {
                static_cast<void>(file.read(gamemode::LOCAL_MODE));
            } catch (const StoreError&) {
                ++failedReads;
            }
            writer.deliver();
        }
    }
    EXPECT_EQ(failedWrites, 0);
    EXPECT_EQ(failedReads, 0);
}

TEST_F(SavedGame, SavedAtATurnsEndIsNotOfferedOnceTheGameIsOver)
{
    for (const bool isWritten : {true, false}) {
        SCOPED_TRACE(isWritten ? "written before the end" : "still being written at the end");
        TestGame(device, Mode::Local, 2);
        game.skipTurn();
        if (isWritten) {
            finishWrites();
            ASSERT_TRUE(device.settings.isSet(ISLOCALGAMESAVED));
        }
        device.instance<GameOver>().renderWinnerLayout(seat1);
        // In the second round the save is reported after the game has ended, and the late report
        // must not set the flag again.
        finishWrites();
        EXPECT_FALSE(device.settings.isSet(ISLOCALGAMESAVED));
    }
}

TEST_F(SavedGame, ThatIsMissingOrDamagedGivesAMessageAndLeadsHome)
{
    struct OfMode {
        Mode mode;
        const char* keySuffix;
        Key isSaved;
    };
    for (const auto& [mode, keySuffix, isSaved] :
         {OfMode{Mode::Local, "local_mode", ISLOCALGAMESAVED},
          OfMode{Mode::Computer, "vs_com", ISCOMPUTERGAMESAVED}}) {
        SCOPED_TRACE(keySuffix);
        const std::string suffix = keySuffix;
        // The third damage empties one value in 26 rows, so a single bad square is enough to
        // refuse the game. The two settings after it contradict or overstep what the rows hold.
        const std::vector<std::function<void()>> damages = {
            [&] { change("delete from VendaroPlayer"); },
            [&] { change("drop table VendaroCity"); },
            [&] { change("update VendaroCity set CITY_RENT = null where CITY_ID % 26 = 0"); },
            [&] { device.settings.setInt("saved_game_player_size_" + suffix, 4); },
            [&] { device.settings.setInt("saved_game_board_" + suffix, 5); },
            [&] { overwriteFile(fileContent().left(5000)); },
        };
        for (const auto& damage : damages) {
            SCOPED_TRACE(&damage - damages.data());
            plant(mode, sampleGame());
            damage();
            const QByteArray before = fileContent();

            game.resume(mode);
            EXPECT_TRUE(game.screen().messagePanel.shown());
            // No seat may show, so the game is refused before parts of it are put on the board.
            EXPECT_FALSE(game.view().seats[seat1].shown());
            EXPECT_TRUE(device.runUntil(
                [&] { return device.engine.isActiveScene(SceneId::InitialScene); }));
            // A failed resume leaves the file as it was; just the flag is withdrawn.
            EXPECT_EQ(fileContent(), before);
            EXPECT_FALSE(device.settings.isSet(isSaved)); // so it is offered no more
        }
    }
}

TEST_F(SavedGame, TakesThePlaceOfAFileThatIsNoDatabase)
{
    overwriteFile(QByteArray(4096, 'x'));
    TestGame(device, Mode::Local, 2);
    game.setMoney(seat2, 5);
    ASSERT_TRUE(leave());

    game.resume(Mode::Local);
    EXPECT_EQ(game.money(seat2), 5);
    // The old content is kept under another name and not deleted, and the new game goes into a
    // fresh file.
    EXPECT_TRUE(QFile::exists(file.path() + ".damaged"));
}

TEST_F(SavedGame, FileThatCannotBeCreatedOnAFullDiskLeavesNothingBehindAndIsCreatedLater)
{
    QFile::remove(file.path());
    {
        // The disk is full for the length of this block, and the write after it succeeds.
        const FullDisk full;
        EXPECT_THROW(
            static_cast<void>(file.write(gamemode::LOCAL_MODE, sampleGame(), OtherRows::Keep)),
            StoreError);
    }
    // Neither a half-made database nor a helper file may remain, as a later start would find it in
    // place of a game.
    EXPECT_EQ(QDir(device.device.folder).entryList(QDir::Files), QStringList{});
    EXPECT_FALSE(file.write(gamemode::LOCAL_MODE, sampleGame(), OtherRows::Keep));
    EXPECT_EQ(file.read(gamemode::LOCAL_MODE).players.size(), sampleGame().players.size());
}

TEST_F(SavedGame, ThatFailsSpeaksOfAnEarlierSaveOnlyWhenTheDiskTookItsSettings)
{
    // A game of the other mode is stored before the disk fills.
    plant(Mode::Computer, sampleGame());
    // The computer game's settings reached the disk before this, so it still counts as an earlier
    // save. Had they been held back too, the message would have to speak of none.
    device.settings.fill();
    TestGame(device, Mode::Local, 2);

    Database rival(file.path().toStdString());
    rival.run("begin immediate");
    EXPECT_FALSE(leave());
    EXPECT_EQ(errorShown(), textOf("save_failed_lbl"));
    rival.run("rollback");
    device.settings.makeRoom();
    device.run(4);
    EXPECT_TRUE(leave());
}

TEST_F(SavedGame, ThatTheFileNoLongerHoldsGivesWayToTheNextGameWhateverTheFlagsSay)
{
    struct Damage {
        const char* what;
        std::function<void()> apply;
        bool isMovedAside;
    };
    // Only the file that was cut short is moved aside. The others can still be opened as a
    // database and are filled again in place.
    const Damage damages[] = {
        {"cut short", [&] { overwriteFile(fileContent().left(5000)); }, true},
        {"emptied", [&] { overwriteFile({}); }, false},
        {"without its tables",
         [&] {
             change("drop table VendaroCity");
             change("drop table VendaroPlayer");
         },
         false},
        {"without its seats", [&] { change("delete from VendaroPlayer"); }, false},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        QFile::remove(file.path() + ".damaged");
        plant(Mode::Computer, sampleGame());
        damage.apply();
        TestGame(device, Mode::Local, 2);
        game.setMoney(seat2, 5);

        // Saved, and told before leaving that the other game is gone.
        EXPECT_FALSE(leave());
        EXPECT_EQ(game.screen().messagePanel.body.text(),
                  LanguageManager().getLanguageCode(0, "saved_other_lost_lbl"));
        EXPECT_FALSE(device.settings.isSet(ISCOMPUTERGAMESAVED));
        // The message leads home by itself, with no second Yes, because the game on screen was
        // saved.
        EXPECT_TRUE(
            device.runUntil([&] { return device.engine.isActiveScene(SceneId::InitialScene); }));
        EXPECT_EQ(QFile::exists(file.path() + ".damaged"), damage.isMovedAside);
        game.resume(Mode::Local);
        EXPECT_EQ(game.money(seat2), 5);
    }
}

TEST_F(SavedGame, InADamagedFileThatCannotBeMovedAsideIsReportedAsLost)
{
    plant(Mode::Computer, sampleGame());
    overwriteFile(fileContent().left(5000));
    // A folder with something in it takes the name that the damaged file would be moved to, so the
    // move fails and no new file can be made.
    ASSERT_TRUE(QDir().mkpath(file.path() + ".damaged/in the way"));
    TestGame(device, Mode::Local, 2);

    EXPECT_FALSE(leave());
    EXPECT_EQ(game.screen().messagePanel.body.text(),
              LanguageManager().getLanguageCode(0, "save_failed_damaged_lbl"));
    // Both flags are off, since neither the old game nor this one can be read back.
    EXPECT_FALSE(device.settings.isSet(ISCOMPUTERGAMESAVED));
    EXPECT_FALSE(device.settings.isSet(ISLOCALGAMESAVED));
}

TEST_F(SavedGame, IsKeptWhenTheApplicationIsEndedUnlessItIsOver)
{
    TestGame(device, Mode::Local, 2);
    game.landOn(7);
    // Ends the application while the buy card is open, without the question that leaving asks.
    device.engine.endRun();
    EXPECT_TRUE(device.settings.isSet(ISGAMESAVED));

    TestDevice restarted(
        {.settings = device.settings.values(), .dataFolder = device.device.folder});
    TestGame resumed(restarted);
    resumed.resume(Mode::Local);
    EXPECT_EQ(resumed.squareOf(seat1), 7);
    EXPECT_TRUE(resumed.pressWhenReady(resumed.screen().buyPanel.buyButton, 3));

    // Had the program gone on after the save, the end of the game would leave nothing to resume.
    device.instance<GameOver>().renderWinnerLayout(seat1);
    // Ending the run normally saves the game on screen; once there is a winner it must not bring
    // back the flag that the end of the game cleared.
    device.engine.endRun();
    EXPECT_FALSE(device.settings.isSet(ISLOCALGAMESAVED));
}

} // namespace
} // namespace vendaro::test
