/*
 * Checks how the daily bonus, rewarded adverts and the partner's quiz pay out, and that each
 * payment counts once. The balance and the report to the server come first, while the coin counter
 * follows when the coins have landed. The first tests use DailyStreak alone with a given time; the
 * others press buttons on the bare home scene, let time run and compare balance, counter and
 * reported amounts.
 */
#include "extras_fixture.h"

#include "home/daily_streak.h"
#include "home/item_displayer.h"
#include "home/rewarded_advert.h"

namespace vendaro::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int hour = 3600;

TEST(DailyStreak, TheAvailableDayFollowsFromTheHoursSinceTheLastClaim)
{
    const QDateTime claimed(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
    // The same instant as claimed: 17:30 at five and a half hours ahead of UTC is 12:00 UTC.
    const char* stored = "2024-03-01T17:30:00.0000000+05:30";
    // Day 4 follows day 3 from 24 hours up to just under 48; after that the streak starts over at
    // 1, as it does after the last day or a day out of range. A clock turned back counts by its
    // distance: 23 hours give nothing, 25 give day 4.
    const struct {
        const char* time;
        int lastDay, secondsLater, available;
    } cases[] = {
        {"", 0, 0, 1},
        {"not a time", 3, 0, 1},
        {stored, 3, 24 * hour - 1, 0},
        {stored, 3, 24 * hour, 4},
        {stored, 3, 48 * hour - 1, 4},
        {stored, 3, 48 * hour, 1},
        {stored, DailyStreak::length, 25 * hour, 1},
        {stored, 3, -23 * hour, 0},
        {stored, 3, -25 * hour, 4},
        {stored, 99, 25 * hour, 1},
    };
    for (const auto& c : cases) {
        Settings settings({{"LastRewardTime", QString(c.time)}, {"LastReward", c.lastDay}});
        EXPECT_EQ(DailyStreak(settings, claimed.addSecs(c.secondsLater)).availableReward(),
                  c.available)
            << c.time << ", day " << c.lastDay << ", " << c.secondsLater << " s later";
    }
}

TEST(DailyStreak, AClaimIsStoredWithItsZoneAndTheDebugOffset)
{
    Settings settings;
    DailyStreak streak(settings, {QDate(2024, 3, 1), QTime(12, 0), Qt::OffsetFromUTC, -12600});
    streak.advance(1.25);
    streak.addDebugHours(2);
    // The offset of -12600 seconds is 3:30 behind UTC. From 12:00, the 1.25 seconds and two debug
    // hours give 14:00:01.25, with the fraction written to seven digits.
    streak.claim();
    EXPECT_EQ(settings.getString("LastRewardTime"), "2024-03-01T14:00:01.2500000-03:30");
    EXPECT_EQ(settings.getInt("LastReward"), 1);
    EXPECT_EQ(settings.getInt("DebugTime"), 2);
}

struct DailyBonus : ExtrasTest {
    DailyBonusView& tile() const { return view().dailyBonus; }
};

TEST_F(DailyBonus, PaysOnceAndTheCounterWaitsForTheCoins)
{
    setMetaData(engine, 5000);
    visitHome();
    instance<ItemDisplayer>().showBalance();
    ASSERT_TRUE(tile().getDailyBonusBtn.press());
    EXPECT_EQ(tile().textReward.text(), "$20000!");

    run(5.5);
    // Asking for the balance while coins are in flight must not give the new sum away: 5000 stays
    // until they land, then 25000 shows.
    instance<ItemDisplayer>().showBalance();
    EXPECT_EQ(home().coinLabel.text(), "5K");
    run(0.2);
    EXPECT_EQ(home().coinLabel.text(), "25K");
    EXPECT_EQ(audio.played.count(Sound::Coin), 10);

    // About 5.7 seconds of the 24 hours are gone, which leaves 23:59:54 and a bit. This second
    // press pays nothing.
    ASSERT_TRUE(tile().getDailyBonusBtn.press());
    EXPECT_TRUE(tile().dailyBonusDisplayText.shown());
    EXPECT_EQ(tile().dailyBonusDisplayText.text(), "Get Next Reward in 23:59:54 ");
    run(10);
    EXPECT_FALSE(tile().dailyBonusDisplayText.shown());
    EXPECT_EQ(balance(), 25000);
    EXPECT_THAT(reported(), ElementsAre(20000));
}

TEST_F(DailyBonus, SurvivesLeavingAtOnceAndReturnsWhenTheCountdownEnds)
{
    visitHome();
    tile().getDailyBonusBtn.press();
    leaveHome();
    run(10);
    EXPECT_EQ(balance(), 20000);
    EXPECT_THAT(reported(), ElementsAre(20000));

    // Two seconds short of a day after the claim, so 2.1 more open day two.
    device.clock = device.clock.addSecs(24 * hour - 2);
    visitHome();
    EXPECT_EQ(tile().dailyBonusTimerText.text(), "00:00:02");
    EXPECT_TRUE(tile().days[0].claimed());
    run(2.1);
    EXPECT_EQ(tile().dailyBonusTimerText.text(), "Grab reward");
    EXPECT_TRUE(tile().days[1].available());
}

TEST_F(DailyBonus, CannotBeClaimedWithoutANetwork)
{
    visitHome();
    device.reachable = false;
    tile().getDailyBonusBtn.press();
    EXPECT_TRUE(home().noInternetPanel.shown());
    EXPECT_FALSE(tile().getDailyBonusBtn.interactable());
    // No claim is stored, so the day is not used up.
    EXPECT_FALSE(settings.has("LastRewardTime"));
    EXPECT_EQ(balance(), 0);
}

struct Rewards : ExtrasTest {
    Rewards()
    {
        config.set("partnerPageUrl", "https://quiz.example");
        config.set("partnerApiUrl", "https://api.example");
        config.set("partnerSiteId", "game.example");
        // Reads the member at each request, so a test can change the answer later.
        http.server = [this](const HttpRequest&) { return partnerAnswer; };
        // Comes after the settings, since the quiz button depends on the page address when the
        // home is built.
        visitHome();
    }

    void askForAdvert()
    {
        instance<RewardedAdvert>().showPanel();
        ASSERT_TRUE(view().ViewRewardAd_CollectCoinPanel.watchButton.press());
    }

    void watchAdvert(int amount)
    {
        ads.loadAll();
        askForAdvert();
        const FakeAds::Record& advert = *made(AdFormat::Rewarded).back();
        // Makes sure that the newest advert is the one on screen before its events are sent.
        ASSERT_EQ(advert.timesShown, 1);
        advert.events.rewardEarned(amount);
        advert.events.closed();
    }

    void playQuiz()
    {
        ASSERT_TRUE(view().quizButton.press());
        returnToApplication();
    }

    HttpResponse partnerAnswer{.status = 200, .body = R"({"status": "success"})"};
};

TEST_F(Rewards, EveryAdvertWatchedPaysOnce)
{
    watchAdvert(50);
    run(8);
    EXPECT_EQ(home().coinLabel.text(), "50");
    // An advert brings 22 coins whatever the amount: 50 here, 70 for the next, 44 coins in total.
    EXPECT_EQ(audio.played.count(Sound::Coin), 22);

    // A second advert in the same visit pays too, and one reported twice pays once.
    ads.loadAll();
    askForAdvert();
    const FakeAds::Record& advert = *made(AdFormat::Rewarded).back();
    advert.events.rewardEarned(70);
    advert.events.rewardEarned(70);
    run(8);
    EXPECT_EQ(home().coinLabel.text(), "120");
    EXPECT_EQ(audio.played.count(Sound::Coin), 44);

    visitHome();
    watchAdvert(10);
    EXPECT_EQ(balance(), 130);
    EXPECT_THAT(reported(), ElementsAre(50, 70, 10));
}

TEST_F(Rewards, WithNoAdvertReadyThePlayerGoesOnAndAnotherIsRequested)
{
    askForAdvert();
    EXPECT_THAT(home().calls, ElementsAre("count panel"));
    EXPECT_FALSE(view().ViewRewardAd_CollectCoinPanel.shown());
    // One from the visit, one to replace it after the failed attempt.
    EXPECT_EQ(made(AdFormat::Rewarded).size(), 2);
    run(2.4);
    EXPECT_TRUE(view().Ad_unavailableText.shown());
    run(0.2);
    EXPECT_FALSE(view().Ad_unavailableText.shown());
}

TEST_F(Rewards, TheQuizValidatesItsLastKeyOnceAndAddsToTheCurrentBalance)
{
    view().quizButton.press();
    // Opens the page a second time. Two openings and two returns lead to one request, with the
    // last key.
    playQuiz();
    returnToApplication();
    ASSERT_THAT(device.openedUrls.last().toStdString(),
                testing::MatchesRegex("https://quiz.example/open\\?src_domain=game.example"
                                      "&handshakekey=[A-Za-z0-9]{16}"));
    ASSERT_EQ(http.requests.size(), 1);
    EXPECT_EQ(http.requests[0].url, "https://api.example/api/v1/validatefunquiz/game.example/" +
                                        device.openedUrls.last().right(16));
    EXPECT_EQ(http.requests[0].timeoutSeconds, 5);

    run(1);
    view().dailyBonus.getDailyBonusBtn.press();
    returnToApplication();
    run(6);
    EXPECT_EQ(balance(), 30000);
    EXPECT_THAT(reported(), ElementsAre(10000, 20000));
}

TEST_F(Rewards, AFailedValidationIsRepeatedAndARefusalIsNot)
{
    view().quizButton.press();
    // The list copies partnerAnswer before the loop overwrites it, so the last answer is still a
    // success.
    for (const HttpResponse& answer : {HttpResponse{.error = "Timed out"},
                                       {.status = 500, .body = R"({"status": "success"})"},
                                       {.status = 200, .body = "<html>"},
                                       {.status = 200, .body = R"({"status": "failed"})"},
                                       partnerAnswer}) {
        partnerAnswer = answer;
        returnToApplication();
        step();
    }
    // A timeout, a status of 500 and a body that is not JSON are tried again. The fourth answer is
    // a refusal and settles the matter, so the fifth return sends nothing.
    EXPECT_EQ(http.requests.size(), 4);
    EXPECT_EQ(balance(), 0);
}

TEST_F(Rewards, AConfirmationCountsAfterTheHomeScreenHasBeenLeft)
{
    http.latency = 2;
    playQuiz();
    // The answer is still on its way when the screen goes; it has to pay all the same.
    leaveHome();
    run(10);
    EXPECT_EQ(balance(), 10000);
    EXPECT_THAT(reported(), ElementsAre(10000));
}

TEST_F(Rewards, AnAdvertDoesNotStopTheQuizFromPaying)
{
    watchAdvert(50);
    playQuiz();
    run(3);
    watchAdvert(70);
    EXPECT_THAT(reported(), ElementsAre(50, 10000, 70));
}

TEST_F(Rewards, TheQuizNeedsANetworkAndAnAddress)
{
    device.reachable = false;
    view().quizButton.press();
    EXPECT_TRUE(home().noInternetPanel.shown());
    EXPECT_THAT(device.openedUrls, IsEmpty());

    config.set("partnerPageUrl", "");
    visitHome();
    EXPECT_FALSE(view().quizButton.shown());
}

} // namespace
} // namespace vendaro::test
