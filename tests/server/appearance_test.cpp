/*
 * Checks that names, chat lines, pictures, flags and platforms sent by a client are filtered
 * before the server stores them or shows them to others. Two tests call the rules directly. The
 * fixture tests send such input through device requests and encoded HTTP requests, then read the
 * outcome from an answer, a stored profile or an event on another device. The last test writes raw
 * values into the database file, so the path that loads a profile is checked as well.
 */
#include "server_fixture.h"

#include "common/country_flags.h"
#include "protocol/text.h"
#include "server/appearance_rules.h"
#include "server/http_api.h"

namespace vendaro::server::test {
namespace {

// Hidden characters are removed without a space in their place, so the words around a line break
// or tab run together: "Ana\nBo\r\tCy" becomes "AnaBoCy".
TEST(ShownText, LosesWhatHidesOrReordersItAndKeepsTheRestByteForByte)
{
    // The case with a zero byte gives its length, 14, because a view made from the bare literal
    // would end at "nul". Of the terminal sequence after it just the escape byte goes; "[31m" is
    // visible text and stays.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\u202E"
         "ecila",
         "ecila"},
        {"Ana\nBo\r\tCy\u0085", "AnaBoCy"},
        {std::string_view("nul\0here\x1B[31m\x7F", 14), "nulhere[31m"},
        {"\u2066Bo\u2069\u200F\u061C\u200B\u2060\uFEFF\u00AD", "Bo"},
        {"line\u2028para\u2029graph", "lineparagraph"},
        // The Hangul fillers draw nothing, so a name of them alone would look empty.
        {"\u115F\u1160\u3164\uFFA0", ""},
        {"Bo\u3164\uFFA0b \u1100\u1161", "Bob \u1100\u1161"},
        {"flag\U000E0067\U000E007F!", "flag!"},
        // Scotland's flag is the black flag and the tags "gbsct", ended by the cancel tag.
        {"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F \U000E0067x",
         "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F x"},
        {"आशा 😀 Émile ❤️ 漢字 مرحبا",
         "आशा 😀 Émile ❤️ 漢字 مرحبا"},
        // The joiners shape Indic and Persian words and join emoji.
        {"র\u200D্যাঙ্ক ক্ষ\u200Cমা 👩\u200D👧 می\u200Cخواهم",
         "র\u200D্যাঙ্ক ক্ষ\u200Cমা 👩\u200D👧 می\u200Cخواهم"},
        {"  two  spaces  ", "  two  spaces  "},
        {"", ""},
    };
    for (const auto& [given, kept] : cases)
        EXPECT_EQ(withoutHiddenCharacters(given), kept) << given;
}

// A host has to equal the given one, whatever its letter case. The refused addresses carry the
// right host where it does not decide the destination: as the front of a longer host, as the user
// part before "@", or inside the path. Another port, a missing path, a space or a quote also
// fails. A bare name may not contain a path.
TEST(Pictures, OnlyABuiltInNameOrAnAddressOnThePictureHostIsKept)
{
    constexpr std::string_view host = "graph.example.com";
    const std::pair<std::string_view, bool> cases[] = {
        {"usr3", true},
        {"userimage", true},
        {"", true},
        {"https://graph.example.com/1234/picture?width=120&height=120", true},
        {"http://Graph.Example.com/1234/picture", true},
        {"https://graph.example.com.evil.test/1234/picture", false},
        {"https://graph.example.com@evil.test/1234/picture", false},
        {"https://graph.example.com:8443/1234/picture", false},
        {"https://evil.test/graph.example.com/1234/picture", false},
        {"https://graph.example.com", false},
        {"https://graph.example.com/a picture", false},
        {"https://graph.example.com/\"onload=x", false},
        {"ftp://graph.example.com/1234", false},
        {"javascript:alert(1)", false},
        {"../../secret", false},
        {"Sprites/usr3", false},
    };
    for (const auto& [picture, allowed] : cases)
        EXPECT_EQ(isAllowedPicture(picture, host), allowed) << picture;
    // With an empty host the address that passed above is refused, while built-in names still
    // pass.
    EXPECT_TRUE(isAllowedPicture("usr3", ""));
    EXPECT_FALSE(isAllowedPicture("https://graph.example.com/1234/picture", ""));
}

class Appearances : public ServerTest {
protected:
    // Encodes the request and has the fixture's server answer it in the same call, so a test
    // covers the HTTP decoding without opening a connection.
    HttpResponse serve(const ApiRequest& request)
    {
        return serveApi(server, encodeApiRequest(request));
    }

    // Reads a profile back by device id in a separate request, so a test sees what was stored and
    // not merely what the changing request answered.
    Profile profileOf(const std::string& device)
    {
        return decodeProfile(serve(GetProfile{{device}}))->value();
    }
};

TEST_F(Appearances, NamesAndChatLinesLoseTheirHiddenCharactersOnEveryWayIn)
{
    // The override makes the letters after it run right to left, so "ecila" would be drawn as
    // "alice". Without it the name shows its real order.
    const std::string disguised = "\u202E"
                                  "ecila\n";
    start(2);
    // Drawn with the override, "gnp.exe" would read "exe.png". The line break goes too, which
    // joins "hi" to the name.
    devices[0].does(SendMessage{1, "\u202Egnp.exe\r\nhi"});
    EXPECT_EQ(devices[1].last<NewMessage>().message, "gnp.exehi");
    // A chat line with nothing visible left is refused, whereas a name in that state is replaced
    // or ignored, as the next test shows.
    expectRefused(devices[0], SendMessage{1, "\u2066\n\u2069"});

    Device& online = devices.emplace_back(server);
    EXPECT_EQ(online.ask(PlayerConnect{.name = disguised, .deviceId = "a", .meta = "MQ=="})->name,
              "ecila");

    // UpdatePlayer addresses a player by id and GetProfile by device, so the id is taken from the
    // answer to the creation.
    const std::string id =
        decodeProfile(serve(CreatePlayer{"linux", disguised, "usr1", "India", "MQ==", {"c"}}))
            ->value()
            ._id;
    EXPECT_EQ(profileOf("c").name, "ecila");
    serve(UpdatePlayer{.playerId = id, .name = "Bo\u2028\u202Dby"});
    EXPECT_EQ(profileOf("c").name, "Boby");
}

TEST_F(Appearances, ANameOfOnlyHiddenCharactersRefusesNothingAndKeepsTheStoredName)
{
    const std::string invisible = "\u200B\u2029\u202E";
    // MatchesRegex has to match the whole name, which allows Guest1 to Guest9999 without a leading
    // zero and leaves no room for remains of the invisible name.
    const auto isGuestName = testing::MatchesRegex("Guest[1-9][0-9]{0,3}");

    // A new profile is named as a device names a guest.
    Device& online = devices.emplace_back(server);
    const auto connected =
        online.ask(PlayerConnect{.name = invisible, .deviceId = "a", .meta = "MQ=="});
    // Stops the test here if the connection was refused, since the lines below dereference the
    // answer.
    ASSERT_TRUE(connected);
    EXPECT_THAT(connected->name, isGuestName);
    // The score of 700 travels in the same request as the unusable name, so finding it in the new
    // profile shows that the rest of the request was taken.
    const auto created =
        decodeProfile(
            serve(CreatePlayer{"linux", invisible, "usr1", "India", encodeMeta(700), {"b"}}))
            ->value();
    EXPECT_THAT(created.name, isGuestName);
    EXPECT_EQ(created.score, 700);

    // A known one keeps its name, and the rest of the request counts.
    EXPECT_EQ(devices.emplace_back(server)
                  .ask(PlayerConnect{.name = invisible, .deviceId = "a", .meta = "MQ=="})
                  ->name,
              connected->name);
    // The score in the meta value is added to the stored one: 700 from the creation and 100 from
    // here give 800.
    const HttpResponse updated = serve(UpdatePlayer{.playerId = created._id,
                                                    .name = invisible,
                                                    .countryFlag = "Brazil",
                                                    .meta = encodeMeta(100)});
    ASSERT_EQ(updated.status, 200);
    EXPECT_EQ(profileOf("b").name, created.name);
    EXPECT_EQ(profileOf("b").countryFlag, "Brazil");
    EXPECT_EQ(profileOf("b").score, 800);
}

TEST_F(Appearances, APictureIsKeptOnlyIfItIsBuiltInOrOnThePictureHost)
{
    // This server has a picture host, unlike the fixture's own, and reads the fixture's clock. The
    // device is declared after it and is therefore destroyed first.
    GameServer hosted({.pictureHost = "graph.example.com"}, [this] { return now; });
    const std::string own = "https://graph.example.com/77/picture?width=120&height=120";
    const std::string tracker = "https://tracker.test/pixel.gif";
    Device device(hosted);
    // The device id is the same in every call, so the first call creates the profile and later
    // ones meet a known profile.
    const auto connect = [&device](const std::string& picture) {
        return device.ask(PlayerConnect{.profilePic = picture, .deviceId = "d", .meta = "MQ=="})
            ->profilePic;
    };
    // Takes a device id of its own, so that each call makes a new profile on the hosted server.
    const auto create = [&hosted](const std::string& picture, const std::string& deviceId) {
        return decodeProfile(
                   serveApi(hosted, encodeApiRequest(CreatePlayer{
                                        "linux", "Ana", picture, "India", "MQ==", {deviceId}})))
            ->value();
    };

    // The order of these calls matters, because a refused picture falls back on what is stored:
    // first nothing, which gives the built-in picture, then the address accepted by the call
    // between.
    EXPECT_EQ(connect(tracker), "userimage") << "a new profile gets the built-in picture";
    EXPECT_EQ(connect(own), own);
    EXPECT_EQ(connect(tracker), own) << "a known one keeps its own";
    EXPECT_EQ(create(tracker, "e").profilePic, "userimage");

    // The updates build on one another in the same way. A refused address leaves "usr4", an
    // address on the host replaces it, and a built-in name can replace that address again.
    const std::string id = create("usr4", "f")._id;
    const auto update = [&](const std::string& picture) {
        return decodeProfile(serveApi(hosted, encodeApiRequest(UpdatePlayer{
                                                  .playerId = id, .profilePic = picture})))
            ->value()
            .profilePic;
    };
    EXPECT_EQ(update(tracker), "usr4");
    EXPECT_EQ(update(own), own);
    EXPECT_EQ(update("usr9"), "usr9");

    // Without a picture host, no address is kept.
    EXPECT_EQ(devices.emplace_back(server)
                  .ask(PlayerConnect{.profilePic = own, .deviceId = "g", .meta = "MQ=="})
                  ->profilePic,
              "userimage");
}

TEST_F(Appearances, OnlyAPackagedFlagAndAKnownPlatformAreKeptOnEveryWayIn)
{
    // Without its control characters this flag would read "IN", which is not in the list either,
    // as checked below. Flags are matched against the list, not cleaned up like names.
    const std::string forgedFlag = "IN\u202E\n\a";
    // The first entry would read "android" once its hidden characters were removed, yet "unknown"
    // is expected for it: a platform is not repaired. Letter case counts too, hence "Android".
    const std::vector<std::string> forgedPlatforms = {"and\u202Eroid\n", "../../../etc/passwd",
                                                      "Android", ""};
    // The flags of the list are kept as they are written, odd letters and all.
    for (const std::string flag : {"India", "Congo\u2019", "Holy-See(Vatican-City-State)", "U.K"})
        EXPECT_TRUE(isCountryFlag(flag)) << flag;
    // The match is exact, so a country code, a lower-case spelling, a path that ends in a listed
    // name and the empty string all fail.
    for (const std::string& flag : {forgedFlag, std::string("IN"), std::string("india"),
                                    std::string("../flag/India"), std::string()})
        EXPECT_FALSE(isCountryFlag(flag)) << flag;

    // New profiles, over a socket and over HTTP, get the default flag and platform.
    for (std::size_t i = 0; i < forgedPlatforms.size(); ++i) {
        // The HTTP request below puts "http" in front of this id. The two ways in therefore create
        // separate profiles, and neither meets one the other has made.
        const std::string device = "socket" + std::to_string(i);
        const auto joined = devices.emplace_back(server).ask(
            PlayerConnect{.deviceId = device,
                          .platform = forgedPlatforms[i],
                          .countryFlag = i == 0 ? forgedFlag : forgedPlatforms[i],
                          .meta = "MQ=="});
        ASSERT_TRUE(joined) << i;
        EXPECT_EQ(joined->countryFlag, "India") << i;
        EXPECT_EQ(joined->platform, "unknown") << i;
        const Profile made =
            decodeProfile(
                serve(CreatePlayer{
                    forgedPlatforms[i], "Ana", "usr1", forgedFlag, "MQ==", {"http" + device}}))
                ->value();
        EXPECT_EQ(made.countryFlag, "India") << i;
        // Looks in the server's own store, so what is checked is the platform that was kept and
        // not one echoed in an answer.
        EXPECT_EQ(server.profiles().find({"http" + device})->platform, "unknown") << i;
    }

    // A known profile keeps its flag, and what others see and the leaderboard show is checked.
    const Profile known =
        decodeProfile(serve(CreatePlayer{"android", "Bo", "usr1", "Brazil", "MQ==", {"bo"}}))
            ->value();
    ASSERT_EQ(serve(UpdatePlayer{.playerId = known._id, .countryFlag = forgedFlag}).status, 200);
    EXPECT_EQ(profileOf("bo").countryFlag, "Brazil");
    EXPECT_EQ(devices.emplace_back(server)
                  .ask(PlayerConnect{.deviceId = "bo", .countryFlag = forgedFlag, .meta = "MQ=="})
                  ->countryFlag,
              "Brazil");
    // The forged profile of the first socket joins a room where another player watches.
    Device& watcher = connect("Cy");
    // The watcher has to be in the room first, because the join event tells those already there
    // about the newcomer. The first device is the first socket of the loop above.
    ASSERT_TRUE(join(watcher, 2));
    ASSERT_TRUE(join(devices[0], 2));
    const PlayerDetail seen = watcher.last<NewPlayerJoin>().player;
    EXPECT_EQ(seen.countryFlag, "India");
    EXPECT_EQ(seen.platform, "unknown");
    // Asking with the device "bo" makes his row the board's own row, which must show the flag that
    // survived the forged updates.
    const Leaderboard board = *decodeLeaderboard(serve(GetLeaderboard{{"bo"}}));
    for (const RankingRow& row : board.rows)
        EXPECT_TRUE(isCountryFlag(row.countryFlag)) << row.countryFlag;
    EXPECT_EQ(board.own->countryFlag, "Brazil");
}

TEST_F(Appearances, WhatWasStoredBeforeTheChecksIsShownChecked)
{
    // Declared before the servers that use the database in it, so the folder is destroyed after
    // them.
    const ScratchFolder folder;
    const std::string file = folder.file("appearances.db");
    // Starts a new server on the same file each time, as a restart would, with a picture host that
    // may differ from the last one.
    const auto open = [&](const std::string& host) {
        return std::make_unique<GameServer>(Settings{.database = file, .pictureHost = host},
                                            [this] { return now; });
    };
    const std::string old = "https://old.example.com/77/picture";
    auto before = open("old.example.com");
    ASSERT_EQ(Device(*before)
                  .ask(PlayerConnect{.profilePic = old, .deviceId = "d", .meta = "MQ=="})
                  ->profilePic,
              old);
    // The first server is closed before the file is changed directly, so the values below are read
    // by servers started later.
    before.reset();
    // The second value is used twice, for the flag and the platform. There is no condition, which
    // is enough for a table with one player.
    Database(file).run("UPDATE players SET name = ?1, country_flag = ?2, platform = ?2",
                       "\u202E"
                       "ecila\n",
                       "../../../etc/passwd");

    // The appearance is returned by value, because the server it is read from lives just until the
    // end of this statement.
    const auto shown = [&](const std::string& host) {
        return open(host)->profiles().find({"d"})->appearance;
    };
    EXPECT_EQ(shown("graph.example.com").name, "ecila");
    EXPECT_EQ(shown("graph.example.com").countryFlag, "India");
    EXPECT_EQ(open("")->profiles().find({"d"})->platform, "unknown");
    EXPECT_EQ(shown("graph.example.com").profilePic, "userimage");
    // The address is back once its host is configured again, although servers with another host
    // showed "userimage" in between. The check works on what is read and leaves the stored address
    // alone.
    EXPECT_EQ(shown("old.example.com").profilePic, old);
}

} // namespace
} // namespace vendaro::server::test
