/*
 * Follows a run from the splash screen to the home screen, along with the adverts, the version
 * check and the back key. Flags in the settings decide what is skipped, so tests set them
 * beforehand to stand for an earlier run or a finished game. The fixture records adverts, requests
 * and opened addresses, and simulated time brings the scene changes and answers.
 */
#include "home_fixture.h"

#include "home/splash_scene.h"

namespace vendaro::test {
namespace {

// Remembers how many adverts existed before the splash screen opened, so that loads() counts just
// the later ones.
struct Splash : HomeTest {
    Splash()
    {
        // The idle watcher loads an advert of the same unit when the application starts.
        step();
        earlier = ads.made.size();
    }

    std::size_t loads() const { return ads.made.size() - earlier; }

    std::size_t earlier = 0;
};

TEST_F(Splash, StartsOverOnTheFirstRunOnlyAndLeadsHomeAfterThreeSeconds)
{
    config.set("adUnitSplash", "splash");
    // On the first run the scene starts twice and so loads two adverts. The second pass finds the
    // mark left by the first and starts once.
    for (const std::size_t starts : {2, 1}) {
        // The first pass has added adverts of its own, so the starting count is taken again.
        earlier = ads.made.size();
        open(SceneId::Splash);
        run(2.9);
        ASSERT_TRUE(engine.isActiveScene(SceneId::Splash));
        ASSERT_EQ(loads(), starts) << "each start loads the splash advert";
        EXPECT_EQ(ads.made.back()->unit, "splash");
        EXPECT_EQ(ads.made.back()->timesShown, 0);

        device.reachable = false;
        // 2.9 seconds were still the splash screen and 3.1 are home; losing the network in between
        // does not hold it up.
        run(0.2);
        EXPECT_TRUE(engine.isActiveScene(SceneId::InitialScene));
    }
}

TEST_F(Splash, ItsAdvertIsAskedForAgainOnlyOnceItHasBeenWanted)
{
    settings.setInt("SplashScreen", 1);
    open(SceneId::Splash);
    // Nobody has asked to see the advert yet, so its failure must not cause another load.
    ads.made.back()->events.failedToLoad("no fill");
    step();
    EXPECT_EQ(loads(), 1);

    // The count goes from 1 to 2 here, as there is nothing to show, and to 3 when the advert fails
    // after it has been wanted.
    instance<SplashLoad>().showSplashInterstitial();
    ads.loadAll();
    instance<SplashLoad>().showSplashInterstitial();
    EXPECT_EQ(ads.made.back()->timesShown, 1);
    ads.made.back()->events.failedToLoad("no fill");
    step();
    EXPECT_EQ(loads(), 3);
}

TEST_F(Splash, EveryRunChecksTheVersionOnceHoweverTheLastOneEnded)
{
    settings.setInt("SplashScreen", 1);
    settings.setInt(ISGAMEUPDATEAPICALLED, 1); // left so by a game that was closed
    open(SceneId::Splash);
    run(3.2);
    ASSERT_TRUE(engine.isActiveScene(SceneId::InitialScene));
    EXPECT_EQ(sent<protocol::CheckVersion>().size(), 1);

    // Set after the splash screen, the flag counts, so the number of checks stays at 1.
    settings.setInt(ISGAMEUPDATEAPICALLED, 1); // by a game in this run
    visit();
    EXPECT_EQ(sent<protocol::CheckVersion>().size(), 1);
}

using HomeStart = HomeTest;

TEST_F(HomeStart, ForgetsTheLastGameAndKeepsThePushToken)
{
    backend.pushToken = "token";
    // Leftovers of a finished game, in the record as well as in the settings; the visit must clear
    // both.
    engine.record.isVirtualPlayer = true;
    engine.record.player_Count = 4;
    settings.setInt(GAMESTARTED, 1);
    settings.setInt(ISGAMEOVER, 1);
    visitAsGuest();
    EXPECT_FALSE(engine.record.isVirtualPlayer);
    EXPECT_EQ(engine.record.player_Count, 0);
    EXPECT_FALSE(settings.isSet(GAMESTARTED) || settings.isSet(ISGAMEOVER));
    EXPECT_EQ(engine.record.DeviceToken, "token");
}

TEST_F(HomeStart, AsksNothingWithoutANetworkAndSkipsTheVersionCheckAfterAGame)
{
    device.reachable = false;
    visitAsGuest();
    EXPECT_TRUE(http.requests.empty());

    device.reachable = true;
    // A game leaves this flag behind. It skips the version check, while profile and countries are
    // still asked for.
    settings.setInt(ISGAMEUPDATEAPICALLED, 1);
    visit();
    EXPECT_EQ(sent<protocol::GetProfile>().size(), 1);
    EXPECT_EQ(sent<protocol::GetBoardCountries>().size(), 1);
    EXPECT_TRUE(sent<protocol::CheckVersion>().empty());
}

TEST_F(HomeStart, TheServerOffersOrDemandsAnUpdate)
{
    config.set("storePageUrl", "https://store.example");
    struct Case {
        int code;
        bool shows, mayWait;
    };
    // 100 shows nothing, 101 demands the update and 102 lets the player put it off. press()
    // returns false when a button cannot be used, so it tells both cases apart.
    for (const Case& answer : {Case{100, false, false}, {101, true, false}, {102, true, true}}) {
        SCOPED_TRACE(answer.code);
        answers["/checkVersion"] = protocol::encodeVersion({answer.code, "News"});
        visitAsGuest();
        QuestionView& panel = home().ForceUpdatePanel;
        EXPECT_EQ(panel.yesButton.press(), answer.shows);
        // Agreeing opens the store but leaves the panel up, so a demanded update still blocks the
        // home screen.
        EXPECT_EQ(panel.shown(), answer.shows);
        EXPECT_EQ(panel.noButton.press(), answer.mayWait);
        EXPECT_EQ(menu().ComputerMode.isUsable(), answer.code != 101);
    }
    // Two of the three answers offered the store page.
    EXPECT_EQ(device.openedUrls, QStringList(2, "https://store.example"));
}

TEST_F(HomeStart, AnAnswerThatOutlastsTheScreenIsDropped)
{
    answers["/getProfile/"] = protocol::encodeProfile({{7, "id", "Brazil", "usr5", "Bea"}});
    // The answer takes a second and the home screen is left before that. If it were still applied,
    // the balance would drop from 50000 to 7.
    http.latency = 1;
    visitAsGuest();
    open(SceneId::Splash);
    run(2);
    EXPECT_EQ(getMetaData(engine), 50000);
}

using BackKey = HomeTest;

TEST_F(BackKey, AsksBeforeQuittingAndPutsOtherPanelsAway)
{
    settings.setInt(ISGAMEUPDATEAPICALLED, 1);
    visitAsGuest();
    menu().settingsButton.press();
    // One press closes the settings and also brings up the question about quitting.
    pressBack();
    EXPECT_FALSE(home().settingPanel.shown());
    ASSERT_TRUE(home().ExitPanel.noButton.press());
    EXPECT_TRUE(menu().ComputerMode.isUsable());
    EXPECT_FALSE(engine.hasQuit());

    pressBack();
    ASSERT_TRUE(home().ExitPanel.yesButton.press());
    EXPECT_TRUE(engine.hasQuit());
    // Quitting clears the flag, so the next run checks the version again.
    EXPECT_FALSE(settings.isSet(ISGAMEUPDATEAPICALLED));
}

TEST_F(BackKey, DoesNothingAtTheFirstLoginTheBoardListAndTheLoadingScreen)
{
    // Without a stored guest, the visit stops at the first login, which has to be answered.
    visit();
    pressBack();
    EXPECT_FALSE(home().ExitPanel.shown());

    visitAsGuest();
    menu().ComputerMode.press();
    pressBack();
    EXPECT_FALSE(home().ExitPanel.shown());

    // Choosing a board and pressing play leads to the loading screen, the last place where the key
    // is ignored.
    boards().cards[0].button.press();
    ASSERT_TRUE(home().Online_PlayerSelectionPanel.playButton.press());
    pressBack();
    EXPECT_FALSE(home().ExitPanel.shown());
}

} // namespace
} // namespace vendaro::test
