#include "server_fixture.h"

#include "protocol/text.h"
#include "server/http_api.h"

namespace vendaro::server::test {
namespace {

class Profiles : public ServerTest {
protected:
    HttpResponse serve(const ApiRequest& request)
    {
        return serveApi(server, encodeApiRequest(request));
    }

    std::optional<Profile> fetch(const PlayerIdentification& who)
    {
        return *decodeProfile(serve(GetProfile{who}));
    }

    Profile create(const PlayerIdentification& who, int coins, const std::string& name = "Ana")
    {
        return decodeProfile(
                   serve(CreatePlayer{"linux", name, "usr1", "India", encodeMeta(coins), who}))
            ->value();
    }
};

TEST_F(Profiles, OnlyTheFirstCreateSetsTheBalanceAndWithinBounds)
{
    EXPECT_FALSE(fetch({"d"}));
    const Profile first = create({"d"}, 700);
    EXPECT_EQ(create({"d"}, 900'000).score, 700);
    const auto online = devices.emplace_back(server).ask(
        PlayerConnect{.deviceId = "d", .meta = encodeMeta(99'999)});
    EXPECT_EQ(online->_id, first._id);
    EXPECT_EQ(online->score, 700);
    EXPECT_EQ(online->name, "Ana");

    // A new profile brings at most what signing in grants, however it is made.
    EXPECT_EQ(create({"greedy"}, 1'000'000'000).score, 50'000);
    EXPECT_EQ(create({"greedy", "fb"}, 1'000'000'000).score, 150'000);
    EXPECT_EQ(create({"greedy", "", "apple"}, 150'001).score, 150'000);
    EXPECT_EQ(devices.emplace_back(server)
                  .ask(PlayerConnect{.deviceId = "online", .meta = encodeMeta(1'000'000'000)})
                  ->score,
              50'000);
    EXPECT_EQ(create({"indebted"}, -5).score, 0);
    EXPECT_EQ(serve(CreatePlayer{.meta = encodeMeta(1)}).status, 400) << "no device";
}

TEST_F(Profiles, AnUpdateAddsASaneRewardAndKeepsWhatItDoesNotName)
{
    const std::string id = create({"d"}, 700)._id;
    const std::string name = "आशा'); DROP TABLE players;--";
    serve(UpdatePlayer{.playerId = id, .name = name});
    serve(UpdatePlayer{.playerId = id, .meta = encodeMeta(20'000)});
    for (const std::string& meta :
         {encodeMeta(0), encodeMeta(-1), encodeMeta(20'001), encodeMeta(1 << 30), {"?"}})
        EXPECT_EQ(serve(UpdatePlayer{.playerId = id, .name = "No", .meta = meta}).status, 400);
    EXPECT_EQ(serve(UpdatePlayer{.playerId = "", .meta = encodeMeta(1)}).status, 404);

    const Profile profile = *fetch({"d"});
    EXPECT_EQ(profile.score, 20'700);
    EXPECT_EQ(profile.name, name);
    EXPECT_EQ(profile.profilePic, "usr1");
}

TEST_F(Profiles, ACreditIsAddedOnceToItsProfile)
{
    const std::string id = create({"d"}, 700)._id;
    const std::string other = create({"e"}, 700)._id;
    const std::string credit = "Daily2026x12x29abcdef";
    const auto send = [this](const std::string& player, const std::string& creditId, int coins) {
        return serve(
            UpdatePlayer{.playerId = player, .meta = encodeMeta(coins), .creditId = creditId});
    };
    EXPECT_EQ(decodeProfile(send(id, credit, 20'000))->value().score, 20'700);
    const HttpResponse repeat = send(id, credit, 20'000);
    EXPECT_EQ(repeat.status, 200);
    EXPECT_EQ(decodeProfile(repeat)->value().score, 20'700);
    EXPECT_EQ(decodeProfile(send(other, credit, 10'000))->value().score, 10'700);
    EXPECT_EQ(decodeProfile(send(id, "", 100))->value().score, 20'800);
    EXPECT_EQ(decodeProfile(send(id, "", 100))->value().score, 20'900) << "no id, no check";

    for (const std::string& bad :
         {std::string(15, 'a'), std::string(41, 'a'), std::string("Daily-2026-12-29-abcdef"),
          std::string("ünïcödé1234567890")})
        EXPECT_EQ(send(id, bad, 100).status, 400) << bad;
    EXPECT_EQ(send(id, "Advert1234567890", 20'001).status, 400);
    EXPECT_EQ(serve(UpdatePlayer{.playerId = id, .creditId = "Advert1234567890"}).status, 400);
    EXPECT_EQ(send("", "Advert1234567890", 100).status, 404);
    EXPECT_EQ(fetch({"d"})->score, 20'900);
    EXPECT_EQ(decodeProfile(send(id, "Advert1234567890", 100))->value().score, 21'000);
}

TEST_F(Profiles, ASocialIdFindsAProfileOnlyWithItsDevice)
{
    const Profile social = create({"d", "fb"}, 150'000);
    EXPECT_EQ(fetch({"d", "fb"})->_id, social._id);
    EXPECT_FALSE(fetch({"thief", "fb"}));
    EXPECT_FALSE(fetch({"d"}));
    EXPECT_FALSE(fetch({"d", "", "fb"}));
}

TEST_F(Profiles, TheLeaderboardRanksByCoinsAndThenByAge)
{
    for (int i = 0; i < 60; ++i)
        create({"d" + std::to_string(i)}, 100 * (i / 2), "P" + std::to_string(i));
    const HttpResponse response = serve(GetLeaderboard{{"d1"}});
    const Leaderboard board = *decodeLeaderboard(response);
    ASSERT_EQ(board.rows.size(), 50U);
    EXPECT_EQ(board.rows[0].name, "P58");
    EXPECT_EQ(board.rows[0].score, "2900");
    EXPECT_EQ(board.own->rank, "60");
    EXPECT_THAT(response.body, testing::Not(testing::HasSubstr(fetch({"d58"})->_id)));
    EXPECT_FALSE(decodeLeaderboard(serve(GetLeaderboard{{"stranger"}}))->own);
}

TEST_F(Profiles, TheBoardListCountsThePlayersOnEachBoard)
{
    ASSERT_TRUE(join(connect("Ana"), 4, false, {}, "india"));
    const auto boards = *decodeBoardCountries(serve(GetBoardCountries{}));
    ASSERT_EQ(boards.size(), 5U);
    EXPECT_EQ(boards[0].onlinePlayers, 0);
    EXPECT_EQ(boards[1].onlinePlayers, 1);
    EXPECT_EQ(decodeVersion(serve(CheckVersion{"linux", "1.0"}))->code, VersionAnswer::current);
}

} // namespace
} // namespace vendaro::server::test
