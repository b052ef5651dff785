/*
 * Follows the menu from a mode button to the start of a game and checks what each choice leaves
 * behind. With a save of that mode the button leads to the choice between resuming and a new game;
 * without one it leads to the board list and then the seat panel. The tests read the results from
 * the stored settings, which outlast a new visit, and from engine.record, which holds the seats
 * and the fee. The Boards tests cover the list itself: its fees, its wait for the server and its
 * carousel.
 */
#include "home_fixture.h"

#include "home/board_list.h"

namespace vendaro::test {
namespace {

using ModeButtons = HomeTest;

TEST_F(ModeButtons, AComputerGameStartsWithNoNetworkAfterNineStepsOfLoading)
{
    // With no network the online button only opens the connection notice and stores no online
    // game, and a computer game must still start afterwards.
    device.reachable = false;
    visitAsGuest();
    ASSERT_TRUE(menu().MultiPlayerOnlineMode.press());
    EXPECT_FALSE(settings.isSet(PLAY_ONLINE_GAME));
    ASSERT_TRUE(home().InternetConnectivityPanel.okButton.press());

    ASSERT_TRUE(menu().ComputerMode.press());
    ASSERT_TRUE(boards().cards[0].button.press());
    ASSERT_TRUE(home().Online_PlayerSelectionPanel.playButton.press());

    QStringList steps;
    while (engine.isActiveScene(SceneId::InitialScene)) {
        steps.append(home().LoadscenePanel.LoadText.text());
        // Counts one frame per entry, so a load that does not end fails after 1.2 simulated
        // seconds and the loop cannot run forever.
        ASSERT_LT(steps.size() * frame, 1.2);
        step();
    }
    // The text was noted once a frame and repeats. Nine different texts remain, because the count
    // goes from 80% straight to 100%.
    steps.removeDuplicates();
    EXPECT_EQ(steps.join(' '), "10% 20% 30% 40% 50% 60% 70% 80% 100%");
    EXPECT_TRUE(engine.isActiveScene(SceneId::GameScene));
    EXPECT_TRUE(engine.record.isVirtualPlayer);
    EXPECT_EQ(engine.record.player_Count, 2);
}

TEST_F(ModeButtons, ASaveIsOfferedUntilANewGameOfItsOwnModeStarts)
{
    // Both modes get a save, so the test can show that a new game removes only the save of its own
    // mode.
    for (Key key :
         {isLocalGameFirstLoad, ISLOCALGAMESAVED, isVirtualGameFirstLoad, ISCOMPUTERGAMESAVED})
        settings.setInt(key, 1);
    visitAsGuest();
    menu().MultiPlayerOfflineMode.press();
    ASSERT_TRUE(home().GameSelectionPanel.resumeButton.press());
    EXPECT_EQ(settings.getInt(GAME_SELECTION_TYPE), 1);

    visit();
    menu().ComputerMode.press();
    ASSERT_TRUE(home().GameSelectionPanel.newGameButton.press());
    ASSERT_TRUE(home().PlayerSelectionPanel.threePlayer.press());
    // Choosing a new game and its seats does not touch the save yet; it goes when Play is pressed.
    EXPECT_TRUE(settings.isSet(ISCOMPUTERGAMESAVED));
    home().PlayerSelectionPanel.playButton.press();
    // Three seats are one person and two computers.
    EXPECT_EQ(engine.record.virtualPlayerCount, 2);
    EXPECT_EQ(settings.getInt(GAME_SELECTION_TYPE), 0);
    EXPECT_FALSE(settings.isSet(ISCOMPUTERGAMESAVED));
    EXPECT_TRUE(settings.isSet(ISLOCALGAMESAVED));
}

TEST_F(ModeButtons, CloseHidesWhicheverCountPanelShowsAndThreeSeatsDoNotCarryOver)
{
    settings.setInt(isVirtualGameFirstLoad, 1);
    settings.setInt(ISCOMPUTERGAMESAVED, 1);
    visitAsGuest();
    menu().ComputerMode.press();
    home().GameSelectionPanel.newGameButton.press();
    CountPanelView& local = home().PlayerSelectionPanel;
    local.threePlayer.press();
    // A second press on the chosen count must leave it on, not switch it off.
    local.threePlayer.press();
    EXPECT_TRUE(local.threePlayer.isOn());
    EXPECT_FALSE(local.twoPlayer.isOn());
    local.closeButton.press();

    ASSERT_TRUE(menu().MultiPlayerOnlineMode.press());
    boards().cards[0].button.press();
    // The three seats chosen in the closed panel are forgotten, and the next one starts from two.
    EXPECT_EQ(engine.record.player_Count, 2);
    EXPECT_TRUE(home().Online_PlayerSelectionPanel.twoPlayer.isOn());
}

using Boards = HomeTest;

TEST_F(Boards, TheFeeOfTheBoardInFrontMustBeCovered)
{
    answers["/boardCountries"] =
        protocol::encodeBoardCountries({{"world", 100, 1}, {"india", 5000, 17}, {"russia", 9, 2}});
    // Index 1 is india in the answer above, with a fee of 5000.
    settings.setInt(SELECTED_COUNTRY_INDEX, 1);
    // Exactly the fee is enough; one coin less is refused and the seat panel stays closed.
    for (const int coins : {5000, 4999}) {
        visitAsGuest("Asha", coins);
        bool wasRefused = false;
        instance<BoardList>().onTooFewCoins = [&] { wasRefused = true; };
        menu().ComputerMode.press();
        ASSERT_TRUE(boards().cards[0].button.press());
        EXPECT_EQ(engine.record.gameEntryFeesBoardWise, 5000);
        EXPECT_EQ(wasRefused, coins < 5000);
        EXPECT_EQ(home().Online_PlayerSelectionPanel.shown(), coins == 5000);
    }
    EXPECT_FALSE(boards().ServerConnectingPanel.shown());
    EXPECT_EQ(boards().cards[2].prize.text(), "9 X");
    // The server named three boards, so the fourth card has no facts to show.
    EXPECT_FALSE(boards().cards[3].facts.shown());
    EXPECT_FALSE(settings.has("gameEntryFees_russia"));
}

TEST_F(Boards, ASilentServerClosesTheListOfAnOnlineGameOnly)
{
    visitAsGuest();
    menu().ComputerMode.press();
    // Four seconds is longer than the online list below stays open, so a computer game's list has
    // to ignore the silence.
    run(4);
    ASSERT_TRUE(boards().closeButton.press());

    menu().MultiPlayerOnlineMode.press();
    // The error is visible at 2.9 seconds and the list has closed by 3.2, which leaves the player
    // time to read it.
    run(2.9);
    EXPECT_TRUE(boards().errorText.isVisible());
    run(0.3);
    EXPECT_FALSE(boards().shown());
}

TEST_F(Boards, TheCarouselGlidesToThePageThatTheGestureMeans)
{
    struct Gesture {
        int from;
        double distance, seconds;
        const char* board;
    };
    // A drag of 150 in 0.1 seconds turns one page, while the same distance over 0.4 seconds falls
    // back. A drag of 400 in a whole second turns the page by its length alone. The last two rows
    // test the ends: a flick back from the first page stays there, and a stored index of 99 ends
    // on indonesia.
    for (const Gesture& gesture : {
             Gesture{1, 150, 0.1, "usa"},
             {1, -150, 0.1, "world"},
             {1, 100, 0.1, "india"},   // too short for a flick
             {1, 150, 0.4, "india"},   // too slow
             {1, 1500, 0.1, "canada"}, // too long
             {1, 400, 1, "usa"},
             {0, -150, 0.1, "world"},
             {99, 150, 0.1, "indonesia"},
         }) {
        SCOPED_TRACE(testing::Message() << gesture.distance << " in " << gesture.seconds << " s");
        settings.setInt(SELECTED_COUNTRY_INDEX, gesture.from);
        visitAsGuest();
        menu().ComputerMode.press();
        ASSERT_TRUE(boards().carousel.drag(gesture.distance));
        // The time between drag and release is what makes a gesture quick or slow.
        run(gesture.seconds);
        boards().carousel.release();
        run(1);
        EXPECT_EQ(settings.getString(SELECTED_COUNTRY_NAME), gesture.board);
        // The carousel must come to rest exactly on the card whose index was stored, not merely
        // near it.
        const BoardCardView& card = boards().cards[settings.getInt(SELECTED_COUNTRY_INDEX)];
        EXPECT_EQ(boards().carousel.offset(), card.position().x());
    }
}

} // namespace
} // namespace vendaro::test
