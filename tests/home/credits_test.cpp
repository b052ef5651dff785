/*
 * Checks that coins earned from adverts and the daily bonus reach the server exactly once, wait on
 * the device while they cannot, and are dropped when refused. A test puts the fake server into a
 * failing state, earns coins, mends the server and compares the server's score, the balance shown
 * to the player and the coins still pending. The server tells credits apart by the creditId in
 * each request. A restart is a second device built from the first one's settings, so a credit has
 * to be stored there to survive.
 */
#include "home_fixture.h"

#include "home/coin_credits.h"
#include "home/player_text.h"
#include "home/rewarded_advert.h"

namespace vendaro::test {
namespace {

/// A guest whom the server knows, with coins to earn.
struct Credits : HomeTest {
    Credits()
    {
        // Replaces the handler that the base fixture installed, so the `answers` map has no effect
        // in these tests.
        http.server = [this](const HttpRequest& request) { return server.serve(request); };
        server.player = protocol::Profile{50000, "id1", "India", "usr2", "Asha"};
        // Must equal the id in the profile above, or the server answers each credit with 404.
        settings.setString(PLAYERDB_ID, "id1");
    }

    ExtrasView& extras() { return homeScene(*this).extras; }

    // Plays the advert through its own callbacks, the reward before the close. The short run
    // afterwards lets the credit go out and its answer come back.
    void watchAdvert(int amount)
    {
        ads.loadAll();
        instance<RewardedAdvert>().showPanel();
        ASSERT_TRUE(extras().ViewRewardAd_CollectCoinPanel.watchButton.press());
        const FakeAds::Record& advert = *ads.made.back();
        ASSERT_EQ(advert.format, AdFormat::Rewarded);
        advert.events.rewardEarned(amount);
        advert.events.closed();
        run(0.1);
    }

    int pending() const { return instance<CoinCredits>().pendingCoins(); }

    /// The names of the credits sent so far, in order.
    QStringList creditIds() const
    {
        QStringList ids;
        for (const HttpRequest& request : http.requests)
            if (request.method == "PUT")
                ids.append(QJsonDocument::fromJson(request.body)["creditId"].toString());
        return ids;
    }

    FakeGameServer server;
};

TEST_F(Credits, AreKeptWhileTheServerFailsAndArriveOnceItAnswers)
{
    struct Case {
        const char* failure;
        std::function<void(FakeGameServer&)> fail, mend;
    };
    // The last case has nothing to mend: the next visit makes the missing profile itself.
    const Case cases[] = {
        {"down", [](auto& s) { s.isDown = true; }, [](auto& s) { s.isDown = false; }},
        {"error", [](auto& s) { s.errorStatus = 503; }, [](auto& s) { s.errorStatus = 0; }},
        {"no profile yet", [](auto& s) { s.player.reset(); }, [](auto&) {}},
    };
    visitAsGuest();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.failure);
        const int before = getMetaData(engine);
        // The two sides have to agree before each case, so a credit left over from the previous
        // one fails here.
        ASSERT_EQ(before, server.player->score);
        each.fail(server);
        watchAdvert(10000);
        EXPECT_EQ(getMetaData(engine), before + 10000);
        EXPECT_EQ(pending(), 10000);

        // The next answer shows the server's balance with the credit on top, and delivers it.
        each.mend(server);
        visit();
        EXPECT_EQ(server.player->score, before + 10000);
        EXPECT_EQ(getMetaData(engine), before + 10000);
        EXPECT_EQ(menu().CoindisplayerText.text(), FormatNumber(before + 10000));
        EXPECT_EQ(pending(), 0);
    }
    // The profile that the server lacked was made with the coins that it had acknowledged.
    ASSERT_EQ(sent<protocol::CreatePlayer>().size(), 1);
    // The first two cases had brought 50000 to 70000. The third credit is not part of the new
    // profile's coins; it follows under its own name and makes 80000, where including it would
    // count it twice.
    EXPECT_EQ(protocol::decodeMeta(sent<protocol::CreatePlayer>()[0].meta), 70000);
}

TEST_F(Credits, AreSentAgainWhileThePlayerStaysOnTheHomeScreen)
{
    for (const bool isKnown : {true, false}) {
        SCOPED_TRACE(isKnown ? "server down" : "no profile yet");
        if (!isKnown) {
            server.player.reset();
            settings.setString(PLAYERDB_ID, {});
        }
        // The server is down during the visit in both rounds, so no profile is made then. In the
        // second round it is up again when the advert pays, and the credit meets a server without
        // the player.
        server.isDown = true;
        visitAsGuest();
        server.isDown = isKnown;
        watchAdvert(10000);
        // Stops about a second short of the retry, so the credit must still be waiting; the two
        // seconds below cross it.
        run(CoinCredits::retrySeconds - 1);
        server.isDown = false;
        EXPECT_EQ(pending(), 10000);
        run(2);
        EXPECT_EQ(server.player->score, 60000);
        EXPECT_EQ(getMetaData(engine), 60000);
        EXPECT_EQ(pending(), 0);
        // After delivery, two more retry periods must pass without a single request.
        const auto sentSoFar = http.requests.size();
        run(2 * CoinCredits::retrySeconds);
        EXPECT_EQ(http.requests.size(), sentSoFar);
    }
}

TEST_F(Credits, OutlastARestartOfTheGame)
{
    visitAsGuest();
    server.isDown = true;
    ASSERT_TRUE(extras().dailyBonus.getDailyBonusBtn.press());
    watchAdvert(500);
    run(5);
    // 50000 at the start, 20000 from the daily bonus and 500 from the advert, all shown although
    // the server has acknowledged none of it.
    EXPECT_EQ(getMetaData(engine), 70500);

    // The first start finds the server still down; it is up again by the time of the retry.
    TestDevice restarted({.settings = settings.values()});
    // The same server answers both devices, so it still knows the player and the names of the
    // credits it has counted.
    restarted.http.server = [this](const HttpRequest& request) { return server.serve(request); };
    openHome(restarted);
    restarted.run(0.5);
    EXPECT_EQ(getMetaData(restarted.engine), 70500);
    server.isDown = false;
    restarted.run(CoinCredits::retrySeconds);
    EXPECT_EQ(server.player->score, 70500);
    EXPECT_EQ(getMetaData(restarted.engine), 70500);
    EXPECT_EQ(restarted.instance<CoinCredits>().pendingCoins(), 0);
}

TEST_F(Credits, ACreditSentTwiceIsCountedOnce)
{
    visitAsGuest();
    // The server adds the coins but the game sees a broken connection, so it cannot know that they
    // arrived and has to send them again.
    server.losesAnswers = true;
    watchAdvert(10000);
    EXPECT_EQ(server.player->score, 60000);
    server.losesAnswers = false;
    run(CoinCredits::retrySeconds + 1);

    EXPECT_EQ(server.player->score, 60000);
    EXPECT_EQ(getMetaData(engine), 60000);
    const QStringList ids = creditIds();
    ASSERT_EQ(ids.size(), 2);
    // The repeat must carry the same name, because that is how the server recognises it and adds
    // nothing.
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_THAT(ids[0].toStdString(), testing::MatchesRegex("[A-Za-z0-9]{16,40}"));

    watchAdvert(10000);
    // A new advert needs a new name; under the old one its coins would pass for a repeat and the
    // score would stay at 60000.
    EXPECT_NE(creditIds().back(), ids[0]);
    EXPECT_EQ(server.player->score, 70000);
}

TEST_F(Credits, ACreditPastTheServersDailyBudgetIsKeptAndSentAgainTheNextDay)
{
    visitAsGuest();
    server.rewardAnswer = protocol::encodeKeptForTomorrow("Not today");
    watchAdvert(10000);
    // Neither three retry periods nor a new visit may send the credit again on the same day, yet
    // the player keeps seeing its coins in the balance.
    run(3 * CoinCredits::retrySeconds);
    visit();
    EXPECT_EQ(creditIds().size(), 1) << "not again on the same day";
    EXPECT_EQ(pending(), 10000);
    EXPECT_EQ(getMetaData(engine), 60000);

    // The next day, after a restart, it arrives whole.
    server.rewardAnswer.reset();
    TestDevice restarted({.settings = settings.values()});
    // Only the clock has moved a day on; the waiting credit comes from the stored settings.
    restarted.device.clock = device.clock.addDays(1);
    restarted.http.server = [this](const HttpRequest& request) { return server.serve(request); };
    openHome(restarted);
    restarted.run(1);
    EXPECT_EQ(server.player->score, 60000);
    EXPECT_EQ(getMetaData(restarted.engine), 60000);
    EXPECT_EQ(restarted.instance<CoinCredits>().pendingCoins(), 0);
}

TEST_F(Credits, ABusyServerHasACreditSentAgainSoonAndOnlyTheBudgetKeepsItForADay)
{
    const struct {
        const char* what;
        protocol::HttpResponse answer;
        bool isKept;
    } cases[] = {
        {"too many requests", protocol::encodeHttpError(429, "Too many requests."), false},
        {"today's budget spent", protocol::encodeKeptForTomorrow("Tomorrow."), true},
    };
    visitAsGuest();
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.what);
        const int before = server.player->score;
        server.rewardAnswer = tried.answer;
        watchAdvert(10000);
        // The server is ready again after the first attempt in both rows, so the game's reading of
        // that one answer decides when it tries again.
        server.rewardAnswer.reset();
        run(CoinCredits::retrySeconds + 1);
        EXPECT_EQ(server.player->score, tried.isKept ? before : before + 10000);
        EXPECT_EQ(pending(), tried.isKept ? 10000 : 0);
    }
}

TEST_F(Credits, ACreditThatTheServerRefusesIsDropped)
{
    visitAsGuest();
    // An answer of 400 is final, unlike 503 or 429: the coins leave the balance and the request is
    // not repeated.
    server.errorStatus = 400;
    watchAdvert(10000);
    EXPECT_EQ(pending(), 0);
    EXPECT_EQ(getMetaData(engine), 50000);
    run(2 * CoinCredits::retrySeconds);
    EXPECT_EQ(creditIds().size(), 1);
}

} // namespace
} // namespace vendaro::test
