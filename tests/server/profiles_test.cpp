/*
 * Checks how profiles are created, found, paid and ranked, by passing encoded HTTP requests
 * straight to serveApi and decoding the answers. Creating a profile returns its _id, which later
 * updates must name, while lookups use the device and social ids. Tests that need a database file,
 * a daily budget or a limit on new profiles build their own GameServer instead of using the
 * fixture's. Two clocks drive them: now for minutes and hours, and today for calendar days.
 */
#include "server_fixture.h"

#include "protocol/text.h"
#include "server/http_api.h"

namespace vendaro::server::test {
namespace {

// Adds shorthand for requests to the fixture's server; tests that run a server of their own define
// similar lambdas that call serveApi on it.
class Profiles : public ServerTest {
protected:
    // The request goes through its wire encoding, so the tests cover the encoder and the server's
    // parser together.
    HttpResponse serve(const ApiRequest& request)
    {
        return serveApi(server, encodeApiRequest(request));
    }

    // The decoded answer has two layers: the outer one says whether it could be read, the inner
    // one is empty when no profile matches. Only the inner one is handed back, so the answer
    // itself must be readable.
    std::optional<Profile> fetch(const PlayerIdentification& who)
    {
        return *decodeProfile(serve(GetProfile{who}));
    }

    // Expects a profile in the answer, so a request that should be refused goes through serve,
    // where its status can be checked.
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
    // The second create meets the existing profile and returns its 700; the 900,000 it claims is
    // ignored. Connecting over the socket with 99,999 ends the same way.
    EXPECT_EQ(create({"d"}, 900'000).score, 700);
    const auto online = devices.emplace_back(server).ask(
        PlayerConnect{.deviceId = "d", .meta = encodeMeta(99'999)});
    EXPECT_EQ(online->_id, first._id);
    EXPECT_EQ(online->score, 700);
    EXPECT_EQ(online->name, "Ana");

    // A new profile brings at most what signing in grants, however it is made.
    EXPECT_EQ(create({"greedy"}, 1'000'000'000).score, 50'000);
    // A social id of either kind raises the ceiling from 50,000 to 150,000. A larger claim is cut
    // down to the ceiling instead of being refused, so 150,001 becomes 150,000. This is also a
    // profile apart from the one above, although the device is the same.
    EXPECT_EQ(create({"greedy", "fb"}, 1'000'000'000).score, 150'000);
    EXPECT_EQ(create({"greedy", "", "apple"}, 150'001).score, 150'000);
    EXPECT_EQ(devices.emplace_back(server)
                  .ask(PlayerConnect{.deviceId = "online", .meta = encodeMeta(1'000'000'000)})
                  ->score,
              50'000);
    // A negative claim is raised to 0, so no profile starts in debt.
    EXPECT_EQ(create({"indebted"}, -5).score, 0);
    EXPECT_EQ(serve(CreatePlayer{.meta = encodeMeta(1)}).status, 400) << "no device";
}

TEST_F(Profiles, AnUpdateAddsASaneRewardAndKeepsWhatItDoesNotName)
{
    const std::string id = create({"d"}, 700)._id;
    // The quote would end a string literal if the name were pasted into an SQL statement. It has
    // to come back character for character, as do the letters outside ASCII.
    const std::string name = "आशा'); DROP TABLE players;--";
    // One update carries only a name and the next only coins; neither may clear what the other
    // set.
    serve(UpdatePlayer{.playerId = id, .name = name});
    serve(UpdatePlayer{.playerId = id, .meta = encodeMeta(20'000)});
    // A reward must lie between 1 and 20,000. These requests also carry a name, and the check on
    // the name below shows that a refused update is dropped as a whole.
    for (const std::string& meta :
         {encodeMeta(0), encodeMeta(-1), encodeMeta(20'001), encodeMeta(1 << 30), {"?"}})
        EXPECT_EQ(serve(UpdatePlayer{.playerId = id, .name = "No", .meta = meta}).status, 400);
    EXPECT_EQ(serve(UpdatePlayer{.playerId = "", .meta = encodeMeta(1)}).status, 404);

    const Profile profile = *fetch({"d"});
    // 700 from the start plus the one accepted reward of 20,000.
    EXPECT_EQ(profile.score, 20'700);
    EXPECT_EQ(profile.name, name);
    EXPECT_EQ(profile.profilePic, "usr1");
}

TEST_F(Profiles, ACreditIsAddedOnceToItsProfile)
{
    const std::string id = create({"d"}, 700)._id;
    const std::string other = create({"e"}, 700)._id;
    const std::string credit = "Daily2026x12x29abcdef";
    // An empty creditId stands for a report without one, which is paid each time it is sent.
    const auto send = [this](const std::string& player, const std::string& creditId, int coins) {
        return serve(
            UpdatePlayer{.playerId = player, .meta = encodeMeta(coins), .creditId = creditId});
    };
    EXPECT_EQ(decodeProfile(send(id, credit, 20'000))->value().score, 20'700);
    // A repeat gets status 200 and the current balance, the same answer as a payment, so a client
    // that lost the first answer can send the report again.
    const HttpResponse repeat = send(id, credit, 20'000);
    EXPECT_EQ(repeat.status, 200);
    EXPECT_EQ(decodeProfile(repeat)->value().score, 20'700);
    // Credits are remembered per profile: the id already used by the first profile still pays the
    // second.
    EXPECT_EQ(decodeProfile(send(other, credit, 10'000))->value().score, 10'700);
    EXPECT_EQ(decodeProfile(send(id, "", 100))->value().score, 20'800);
    EXPECT_EQ(decodeProfile(send(id, "", 100))->value().score, 20'900) << "no id, no check";

    // 15 characters are too few and 41 too many; hyphens and letters outside ASCII are refused as
    // well. The 16-character id used below is accepted.
    for (const std::string& bad :
         {std::string(15, 'a'), std::string(41, 'a'), std::string("Daily-2026-12-29-abcdef"),
          std::string("ünïcödé1234567890")})
        EXPECT_EQ(send(id, bad, 100).status, 400) << bad;
    // None of these three failures uses up the credit id: the last line of the test sends it again
    // with a valid amount and is paid, 20,900 + 100 = 21,000.
    EXPECT_EQ(send(id, "Advert1234567890", 20'001).status, 400);
    EXPECT_EQ(serve(UpdatePlayer{.playerId = id, .creditId = "Advert1234567890"}).status, 400);
    EXPECT_EQ(send("", "Advert1234567890", 100).status, 404);
    EXPECT_EQ(fetch({"d"})->score, 20'900);
    EXPECT_EQ(decodeProfile(send(id, "Advert1234567890", 100))->value().score, 21'000);
}

TEST_F(Profiles, TheSignInGrantIsPaidOncePerProfile)
{
    // Each update also names the player, so the stored name shows whether a refused request left a
    // trace.
    const auto update = [this](const std::string& id, int coins, const std::string& creditId = {}) {
        return serve(UpdatePlayer{
            .playerId = id, .name = "Mira", .meta = encodeMeta(coins), .creditId = creditId});
    };
    // One profile's story: who it is, the coins it is created with, the grant then asked for, and
    // the status and balance expected afterwards.
    struct Case {
        PlayerIdentification who;
        int opening, grant;
        int status, after;
    };
    // An amount above the usual 20,000 passes only for a profile that opened with nothing, and
    // only up to the ceiling for its kind of identity: a guest gets 50,000 but not 50,001. The
    // profile that opened with 700 is refused and stays at 700.
    for (const Case& each : {
             // Only this row names the type, and the list's element type is deduced from it; the
             // bare braces in the other rows could not supply one.
             Case{{"guest"}, 0, 50'000, 200, 50'000},
             {{"partial"}, 0, 30'000, 200, 30'000},
             {{"greedy"}, 0, 50'001, 400, 0},
             {{"social", "fb"}, 0, 150'000, 200, 150'000},
             {{"apple", "", "a1"}, 0, 150'000, 200, 150'000},
             {{"brought"}, 700, 50'000, 400, 700},
         }) {
        const std::string id = create(each.who, each.opening, "")._id;
        const HttpResponse answer = update(id, each.grant);
        EXPECT_EQ(answer.status, each.status) << each.who.deviceId;
        const Profile profile = *fetch(each.who);
        EXPECT_EQ(profile.score, each.after) << each.who.deviceId;
        EXPECT_EQ(profile.name, each.status == 200 ? "Mira" : "") << each.who.deviceId;
    }

    // Once paid, the grant is not paid again, with a credit id or without; a repeat of the same
    // credit is answered and adds nothing.
    const std::string id = create({"twice"}, 0)._id;
    EXPECT_EQ(decodeProfile(update(id, 50'000, "Grant1234567890ab"))->value().score, 50'000);
    EXPECT_EQ(decodeProfile(update(id, 50'000, "Grant1234567890ab"))->value().score, 50'000);
    EXPECT_EQ(update(id, 50'000).status, 400);
    // With the grant spent, the reward limit applies again: 20,001 fails even under a new credit
    // id, while 20,000 lifts 50,000 to 70,000.
    EXPECT_EQ(update(id, 20'001, "Grant1234567890cd").status, 400);
    EXPECT_EQ(decodeProfile(update(id, 20'000))->value().score, 70'000);
    EXPECT_EQ(update("nobody", 50'000).status, 404);
}

TEST_F(Profiles, ACreditIsRememberedForAYearHoweverManyComeAfterIt)
{
    // Declared first and therefore destroyed last, after the server and the database that use a
    // file in it.
    const ScratchFolder folder;
    const std::string file = folder.file("credit_profiles.db");
    // The server reads this variable through a lambda that holds a reference, so changing it moves
    // the server's day without a restart.
    std::chrono::sys_days today{std::chrono::days(20'000)};
    auto running = std::make_unique<GameServer>(
        Settings{.database = file, .today = [&] { return today; }}, [this] { return now; });
    // Captures the pointer by reference, so after the restart it speaks to the new server.
    const auto make = [&](const std::string& device) {
        return decodeProfile(
                   serveApi(*running,
                            encodeApiRequest(CreatePlayer{
                                "linux", "Ana", "usr1", "India", encodeMeta(0), {device}})))
            ->value()
            ._id;
    };
    // Adding n to a twelve-digit number keeps each id at 18 characters. With n alone the first
    // would be "Advert0", too short to be accepted. Each credit is worth one coin, so the score
    // counts the credits paid.
    const auto credit = [&](const std::string& player, int n) {
        return decodeProfile(
                   serveApi(*running,
                            encodeApiRequest(UpdatePlayer{
                                .playerId = player,
                                .meta = encodeMeta(1),
                                .creditId = "Advert" + std::to_string(100'000'000'000 + n)})))
            ->value()
            .score;
    };
    const std::string id = make("d");
    const std::string other = make("e");

    // A backlog far longer than any count a profile could keep, then a restart.
    EXPECT_EQ(credit(id, 0), 1);
    for (int n = 1; n <= 200; ++n)
        credit(id, n);
    // The old server is destroyed first. Assigning the new one directly would construct it while
    // the old one still had the file open.
    running.reset();
    running = std::make_unique<GameServer>(
        Settings{.database = file, .today = [&] { return today; }}, [this] { return now; });
    // One day short of the limit, the ids from the first day must still be known. Credits 0 to 200
    // made 201 coins, and repeating either end adds nothing.
    today += ProfileStore::creditMemory - std::chrono::days(1);
    EXPECT_EQ(credit(id, 0), 201) << "the first of the backlog is still known";
    EXPECT_EQ(credit(id, 200), 201);
    EXPECT_EQ(credit(other, 0), 1) << "another profile's credits are its own";

    // What is remembered stays bounded: a year on, the first day's ids are gone from the file.
    today += std::chrono::days(1);
    EXPECT_EQ(credit(id, 201), 202);
    // The server must be gone before the test opens its file directly.
    running.reset();
    Database stored(file);
    Query left = stored.query("SELECT count(*) FROM credits");
    left.next();
    // The 201 ids of the first day are gone. What remains is credit 201 of the first profile and
    // credit 0 of the other, which was added a day later than the backlog.
    EXPECT_EQ(left.integer(0), 2) << "the newest of each profile";
}

TEST_F(Profiles, AFileOfAnOlderServerKeepsWorking)
{
    // The first files kept credits bare; later ones numbered them in order of arrival.
    const char* const creditTables[] = {
        "CREATE TABLE credits (player INTEGER NOT NULL REFERENCES players,"
        "  credit_id TEXT NOT NULL, PRIMARY KEY (player, credit_id)) WITHOUT ROWID;",
        "CREATE TABLE credits (player INTEGER NOT NULL REFERENCES players,"
        "  credit_id TEXT NOT NULL, added INTEGER NOT NULL DEFAULT 0,"
        "  PRIMARY KEY (player, credit_id)) WITHOUT ROWID;"};
    const ScratchFolder folder;
    for (const char* const credits : creditTables) {
        // This compares pointers, not text: the loop variable is a copy of the array's element, so
        // it equals the first one only in the first pass.
        const std::string file =
            folder.file(credits == creditTables[0] ? "bare.db" : "numbered.db");
        {
            // The inner block closes this connection before a server opens the file.
            Database older(file);
            // One profile has no coins and can still receive the sign-in grant; the other already
            // has 500 and cannot.
            older.script(R"sql(
                CREATE TABLE players (
                    key INTEGER PRIMARY KEY, secret_id TEXT NOT NULL UNIQUE,
                    public_id TEXT NOT NULL, device_id TEXT NOT NULL, facebook_id TEXT NOT NULL,
                    platform TEXT NOT NULL, name TEXT NOT NULL, profile_pic TEXT NOT NULL,
                    country_flag TEXT NOT NULL, coins INTEGER NOT NULL CHECK (coins >= 0),
                    games_played INTEGER NOT NULL DEFAULT 0, games_won INTEGER NOT NULL DEFAULT 0,
                    apple_id TEXT NOT NULL, UNIQUE (device_id, facebook_id, apple_id));
                INSERT INTO players VALUES (1, 'poor', 'p1', 'd1', '', 'linux', 'Ana', 'usr1',
                                            'India', 0, 0, 0, '');
                INSERT INTO players VALUES (2, 'rich', 'p2', 'd2', '', 'linux', 'Bo', 'usr1',
                                            'India', 500, 0, 0, '');
            )sql");
            older.script(credits);
            // The columns are named so that the statement fits both layouts; where there is an
            // added column, it takes its default of 0.
            older.script("INSERT INTO credits (player, credit_id) "
                         "VALUES (2, 'Daily2026x12x28abcdef');");
        }
        // The first run opens the file as the older server left it, the second as the first run
        // left it. Whatever opening changes must therefore hold when the file is opened again.
        for (int run = 0; run < 2; ++run) {
            GameServer reopened({.database = file}, [this] { return now; });
            const auto update = [&](const std::string& id, int coins, const std::string& creditId) {
                return serveApi(reopened, encodeApiRequest(UpdatePlayer{.playerId = id,
                                                                        .meta = encodeMeta(coins),
                                                                        .creditId = creditId}));
            };
            EXPECT_EQ(update("poor", 50'000, "").status, run == 0 ? 200 : 400) << run;
            EXPECT_EQ(update("rich", 50'000, "").status, 400) << "it had its grant";
            // This credit was recorded by the older server, so it pays nothing in either run. The
            // balance is 500 in the first run and 600 in the second, because the new credit below
            // was paid in between.
            EXPECT_EQ(decodeProfile(update("rich", 100, "Daily2026x12x28abcdef"))->value().score,
                      500 + 100 * run);
            EXPECT_EQ(decodeProfile(update("rich", 100, "Advert2026x12x30abcdef"))->value().score,
                      600)
                << "a new credit, once";
            EXPECT_EQ(reopened.profiles().find({"d1"})->coins, 50'000);
        }
    }
}

// Follows one profile through a budget of 50,000 a day: 40,000 is spent first, then reports above
// and exactly at the remaining 10,000 are tried, and finally the next day.
TEST_F(Profiles, RewardsPastTheDailyBudgetChangeNothingAndArriveWholeTheNextDay)
{
    const ScratchFolder folder;
    const std::string file = folder.file("budget_profiles.db");
    std::chrono::sys_days today{std::chrono::days(20'000)};
    // Both openings use the same file, budget and day, so a difference after the restart can only
    // come from what was stored.
    const auto open = [&] {
        return std::make_unique<GameServer>(
            Settings{.database = file, .dailyRewards = 50'000, .today = [&] { return today; }},
            [this] { return now; });
    };
    auto running = open();
    const auto report = [&](const std::string& id, int coins, const std::string& creditId) {
        return serveApi(*running, encodeApiRequest(UpdatePlayer{.playerId = id,
                                                                .name = "Changed",
                                                                .meta = encodeMeta(coins),
                                                                .creditId = creditId}));
    };
    const auto make = [&](const std::string& device) {
        return decodeProfile(
                   serveApi(*running,
                            encodeApiRequest(CreatePlayer{
                                "linux", "Ana", "usr1", "India", encodeMeta(0), {device}})))
            ->value()
            ._id;
    };
    const auto coins = [&] { return running->profiles().find({"d"})->coins; };
    const std::string id = make("d");

    // The sign-in grant is no reward. Reports count on one connection or many, with a credit id
    // or without, and across a restart.
    ASSERT_EQ(report(id, 50'000, "").status, 200);
    ASSERT_EQ(report(id, 20'000, "Daily000000000000001").status, 200);
    ASSERT_EQ(report(id, 20'000, "").status, 200);
    running.reset();
    running = open();
    // With 10,000 left, both amounts are too large, the second by a single coin. Neither is paid
    // in part.
    for (const auto& [amount, creditId] :
         {std::pair{20'000, "Advert00000000000002"}, std::pair{10'001, ""}}) {
        const HttpResponse answer = report(id, amount, creditId);
        EXPECT_TRUE(isKeptForTomorrow(answer)) << amount;
        EXPECT_THAT(answer.body, testing::HasSubstr("tomorrow"));
    }
    // The grant of 50,000 plus two rewards of 20,000.
    EXPECT_EQ(coins(), 90'000);
    EXPECT_EQ(running->profiles().find({"d"})->appearance.name, "Changed") << "from before";

    // What fits is paid, a credit that was paid is answered, and another profile has its own.
    EXPECT_EQ(decodeProfile(report(id, 10'000, "Advert00000000000003"))->value().score, 100'000);
    // This repeat is answered although the budget is now used up, since it pays nothing; the
    // single new coin below is turned away.
    EXPECT_EQ(decodeProfile(report(id, 20'000, "Daily000000000000001"))->value().score, 100'000);
    EXPECT_TRUE(isKeptForTomorrow(report(id, 1, "")));
    EXPECT_EQ(report(make("e"), 20'000, "Advert00000000000002").status, 200);

    // The next day the kept credit arrives whole, once.
    today += std::chrono::days(1);
    // The refusal the day before did not mark this credit as paid; otherwise it would be answered
    // here without adding its 20,000.
    EXPECT_EQ(decodeProfile(report(id, 20'000, "Advert00000000000002"))->value().score, 120'000);
    EXPECT_EQ(decodeProfile(report(id, 20'000, "Advert00000000000002"))->value().score, 120'000);
}

// Three profiles are made at 0, 20 and 40 minutes from one address, which fills its allowance of
// three.
TEST_F(Profiles, AnAddressMakesOnlyAFewNewProfilesAnHourAndAKnownOneIsNeverRefused)
{
    GameServer limited({.newProfilesAllowed = 3}, [this] { return now; });
    const auto create = [&](const std::string& device, const std::string& client) {
        return serveApi(limited,
                        encodeApiRequest(
                            CreatePlayer{"linux", "Ana", "usr1", "India", encodeMeta(0), {device}}),
                        client);
    };
    // The device exists only for this one request; the profile it made or found stays on the
    // server.
    const auto connect = [&](const std::string& device, const std::string& client) {
        return Device(limited, client).ask(PlayerConnect{.deviceId = device, .meta = "MA=="});
    };
    ASSERT_EQ(create("a1", "198.51.100.7").status, 200);
    now += 20min;
    // This one is made over a socket and the others over HTTP, yet they share one count, and the
    // refusal below applies to both ways in.
    ASSERT_TRUE(connect("a2", "198.51.100.7"));
    now += 20min;
    ASSERT_EQ(create("a3", "198.51.100.7").status, 200);

    const HttpResponse refused = create("a4", "198.51.100.7");
    EXPECT_EQ(refused.status, 400);
    EXPECT_THAT(refused.body, testing::HasSubstr("Too many new players"));
    const auto overSocket = connect("a4", "198.51.100.7");
    ASSERT_FALSE(overSocket);
    EXPECT_THAT(overSocket.failure().message, testing::HasSubstr("Too many new players"));
    // A refused attempt leaves no profile behind.
    EXPECT_FALSE(limited.profiles().find({"a4"}));

    // Profiles that exist are answered, and other addresses are counted apart.
    const std::string id = decodeProfile(create("a1", "198.51.100.7"))->value()._id;
    EXPECT_TRUE(connect("a2", "198.51.100.7"));
    EXPECT_EQ(serveApi(limited, encodeApiRequest(UpdatePlayer{.playerId = id, .name = "Bo"}),
                       "198.51.100.7")
                  .status,
              200);
    EXPECT_EQ(create("b1", "203.0.113.9").status, 200);

    // An hour after the first, the address may make one more.
    now += 20min;
    // At 60 minutes the first creation no longer counts, which frees one place. The two refusals
    // at 40 minutes took none, or this would fail too. The next attempt finds the places taken
    // again, by a2, a3 and a4.
    EXPECT_EQ(create("a4", "198.51.100.7").status, 200);
    EXPECT_EQ(create("a5", "198.51.100.7").status, 400);
}

// A lookup has to match the device and both social ids together. The last case puts the same text
// in the Apple field instead of the Facebook one and finds nothing.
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
    // Integer division gives the profiles equal balances in pairs: 0 and 1 have 0 coins, 58 and 59
    // have 2,900. The older of a pair ranks first, so P58 leads.
    for (int i = 0; i < 60; ++i)
        create({"d" + std::to_string(i)}, 100 * (i / 2), "P" + std::to_string(i));
    const HttpResponse response = serve(GetLeaderboard{{"d1"}});
    const Leaderboard board = *decodeLeaderboard(response);
    ASSERT_EQ(board.rows.size(), 50U);
    EXPECT_EQ(board.rows[0].name, "P58");
    EXPECT_EQ(board.rows[0].score, "2900");
    // Only 50 of the 60 profiles are listed, but the asker's own rank comes separately. d1 has no
    // coins and is younger than d0, so it is last.
    EXPECT_EQ(board.own->rank, "60");
    // The _id is what updates are accepted under, so the public list must not show it.
    EXPECT_THAT(response.body, testing::Not(testing::HasSubstr(fetch({"d58"})->_id)));
    EXPECT_FALSE(decodeLeaderboard(serve(GetLeaderboard{{"stranger"}}))->own);
}

TEST_F(Profiles, TheBoardListCountsThePlayersOnEachBoard)
{
    ASSERT_TRUE(join(connect("Ana"), 4, false, {}, "india"));
    const auto boards = *decodeBoardCountries(serve(GetBoardCountries{}));
    ASSERT_EQ(boards.size(), 5U);
    // The single player joined "india", which is the second entry; the first must stay at 0.
    EXPECT_EQ(boards[0].onlinePlayers, 0);
    EXPECT_EQ(boards[1].onlinePlayers, 1);
    EXPECT_EQ(decodeVersion(serve(CheckVersion{"linux", "1.0"}))->code, VersionAnswer::current);
}

} // namespace
} // namespace vendaro::server::test
