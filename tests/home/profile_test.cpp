/*
 * Checks how a player's name, coins, flag and picture move between the stored settings, the home
 * screen and the server. Most tests store a starting state, visit the home screen, press what a
 * player would press and let simulated time pass so that requests are answered. They then compare
 * the settings, the captions and the messages sent. Server answers are either canned per path or
 * come from a server object placed behind the fake network. Settings outlive a visit, so a second
 * visit shows what was really stored or what the server returns.
 */
#include "home_fixture.h"

#include "home/coin_credits.h"
#include "home/picture_loader.h"
#include "home/player_text.h"
#include "home/profile.h"
#include "home/profile_editor.h"
#include "platform/sprites.h"
#include "support/online_table.h"
#include "support/test_game.h"

#include <QBuffer>
#include <QImage>

#include <climits>

namespace vendaro::test {
namespace {

using namespace Qt::StringLiterals;

using protocol::UpdatePlayer;

TEST(PlayerText, CoinsAreCutToThreeDigits)
{
    // Digits are cut, never rounded: 1999 gives 1.99K and 100999 gives 100K. Zeros at the end of
    // the fraction go too, so 1009, cut to 1.00K, reads 1K.
    const std::pair<int, QString> cases[] = {
        {-5000, "-5000"},   {999, "999"},        {1000, "1K"},      {1009, "1K"},
        {1010, "1.01K"},    {1999, "1.99K"},     {12345, "12.3K"},  {100999, "100K"},
        {1234567, "1.23M"}, {99999999, "99.9M"}, {INT_MAX, "2.14B"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(FormatNumber(amount), text);
}

TEST(PlayerText, TextsAreShortenedBetweenCharacters)
{
    // Each sample is one character to a reader, but the emoji, the flag and the Hindi syllable
    // take several UTF-16 units. Cutting by units would split them.
    for (const QString character : {"a", "😀", "🇧🇷", "कि"}) {
        // The first number is the longest text left alone, the second what is kept of a longer
        // one: 11 characters stay whole, while 12 become 10 and two dots.
        EXPECT_EQ(shorten(character.repeated(11), 11, 10), character.repeated(11));
        EXPECT_EQ(shorten(character.repeated(12), 11, 10), character.repeated(10) + "..");
        // Inside a sentence a name ends in one ellipsis character.
        EXPECT_EQ(nameInSentence(character.repeated(14)), character.repeated(14));
        // The ellipsis counts towards the limit of 14, so 13 characters of the name remain.
        EXPECT_EQ(nameInSentence(character.repeated(44)), character.repeated(13) + u"\u2026"_s);
    }
}

TEST(PlayerText, NamesAndLinesKeepOnlyWhatReadsAsWritten)
{
    // Direction marks, control characters, unassigned and private code points and lone surrogates
    // vanish. A line break or tab becomes one space each, so "\r\n" leaves two. Blank filler
    // letters do not count as text, and spaces at the ends are trimmed. The _s literals carry
    // their length, so the embedded null character does not end the sample early.
    const std::pair<QString, QString> cases[] = {
        {u"\u202eecila"_s, "ecila"},
        {u"\u2066Bea\u2069\u200f \u200b"_s, "Bea"},
        {"Ann\nLee\r\nKim\tJo", "Ann Lee  Kim Jo"},
        {u"Ann\u2028Lee\u0085Kim"_s, "Ann Lee Kim"},
        {u"x\u0007\u0000\u007f\ufeff\u00ady"_s, "xy"},
        {u"x\ue000\U000f0000\u0378\uffff\ufffdy"_s, "xy"},
        {u"\u3164\u115f\u1160\uffa0"_s, ""},
        {u"A\u3164 \uffa0B"_s, "A B"},
        {QString(QChar(0xd83d)) + "x" + QChar(0xde00), "x"},
    };
    for (const auto& [given, shown] : cases)
        EXPECT_EQ(cleanText(given), shown) << given.toStdString();

    // Scripts and emoji that are made with joiners, and flags made with tags, stay whole.
    for (const QString& kept :
         {u"क्\u200dष"_s, u"ক\u200cষ"_s, u"👩\u200d👩\u200d👧"_s,
          u"🏴\U000e0067\U000e0062\U000e0073\U000e0063\U000e0074\U000e007f"_s,
          u"ゆき 😀 O'Neil; --"_s, u"أحمد"_s})
        EXPECT_EQ(cleanText(kept), kept);
}

using Wallet = HomeTest;

TEST_F(Wallet, AnUnreadableBalanceIsZeroAndAFullOneStaysFull)
{
    // Whatever cannot be read as a balance, or does not fit, must come back as 0 and not as an
    // error or a wrapped number.
    for (const char* stored : {"", "%%%", "YWJj", "OTk5OTk5OTk5OTk="}) {
        settings.setString(METADATA, stored);
        EXPECT_EQ(getMetaData(engine), 0) << stored;
    }
    setMetaData(engine, -12);
    EXPECT_EQ(settings.getString(METADATA), "LTEy");

    // One below the largest int, so a plain addition of 20000 would overflow. The credit has to
    // stop at INT_MAX.
    setMetaData(engine, INT_MAX - 1);
    creditEarnedCoins(engine, 20000);
    EXPECT_EQ(getMetaData(engine), INT_MAX);
}

using FirstLogin = HomeTest;

TEST_F(FirstLogin, AGuestNeedsAFlagAndIsGivenCoinsOnce)
{
    // An empty profile is the server's way of saying that it does not know this player.
    answers["/getProfile/"] = answers["/player/"] = protocol::encodeProfile(std::nullopt);
    visit();
    EXPECT_THAT(settings.getString(USERNAME).toStdString(),
                testing::MatchesRegex("Guest[1-9][0-9]{0,3}"));
    ASSERT_TRUE(editor().guestLoginBtn.press());
    // The hint about the missing flag is still visible at 1.4 seconds and gone at 1.6. The refused
    // press must not mark the first launch as done, or the login would not be offered again.
    run(1.4);
    EXPECT_TRUE(editor().SelectcountyFlagValidationText.isVisible());
    run(0.2);
    EXPECT_FALSE(editor().SelectcountyFlagValidationText.shown());
    EXPECT_FALSE(settings.isSet(ISFIRSTLAUNCH));

    // The same button now succeeds because a flag is chosen; index 23 is Brazil.
    editor().flags[23].press();
    editor().guestLoginBtn.press();
    EXPECT_FALSE(editor().shown());
    EXPECT_EQ(menu().countryFlagonUserprofile.sprite(), "Sprites/flag/Brazil");
    EXPECT_EQ(menu().CoindisplayerText.text(), "50K");
    // The server makes the profile only now, with the grant.
    run(0.1);
    const auto created = sent<protocol::CreatePlayer>();
    ASSERT_EQ(created.size(), 1);
    EXPECT_EQ(created[0].meta, "NTAwMDA=");
    // The grant already travels in the creation message. An update that carried coins as well
    // could have it counted twice.
    for (const UpdatePlayer& update : sent<UpdatePlayer>())
        EXPECT_EQ(update.meta, "");

    // With the first login done and the balance spent, pressing guest login again must leave it at
    // 0.
    setMetaData(engine, 0);
    visit();
    ASSERT_TRUE(menu().profileButton.press());
    ASSERT_TRUE(editor().guestLoginBtn.press());
    EXPECT_EQ(getMetaData(engine), 0);
}

TEST_F(FirstLogin, TheRealServerKeepsAGuestsGrantAndName)
{
    // The clock given to the server stands still, and the fixed seed keeps its random choices the
    // same from run to run.
    server::GameServer server({.seed = 1}, [] { return server::Time{}; });
    http.server = [&server](const HttpRequest& request) { return serveHttp(server, request); };
    visit();
    editor().EditUsernameInputField.edit("Mira");
    editor().flags[23].press();
    ASSERT_TRUE(editor().guestLoginBtn.press());
    run(0.2);
    ASSERT_EQ(sent<protocol::CreatePlayer>().size(), 1);

    // Balance and name are wiped on the device, so the values checked after the next visit can
    // only have come from the server.
    setMetaData(engine, 0);
    settings.setString(USERNAME, {});
    visit();
    EXPECT_EQ(getMetaData(engine), 50000);
    EXPECT_EQ(settings.getString(USERNAME), "Mira");
    // Still one creation after two visits: the second visit found the profile that the first one
    // made.
    EXPECT_EQ(sent<protocol::CreatePlayer>().size(), 1);
}

TEST_F(FirstLogin, TheGrantDependsOnTheAccountAndTheBalance)
{
    using enum loginuser_type;
    struct Case {
        loginuser_type login;
        int before, after;
    };
    // A social login raises the balance to 150000 but never lowers it: 3000 becomes 150000 and
    // 200000 stays. A guest who already has 3000 coins keeps exactly those.
    for (const Case& each : {Case{GUESTLOGIN, 3000, 3000},
                             {FACEBOOKLOGIN, 3000, 150000},
                             {FACEBOOKLOGIN, 200000, 200000},
                             {APPLELOGIN, 0, 150000}}) {
        const bool isGuest = each.login == GUESTLOGIN;
        // The rounds share one settings store, so each has to become a first launch again.
        settings.setInt(ISFIRSTLAUNCH, 0);
        // A guest cannot log in without a flag and so is given one here. The social logins start
        // without and must end up with India.
        settings.setString(PLAYERCOUNTRYFLAG, isGuest ? "India" : "");
        setMetaData(engine, each.before);
        visit();
        // Called directly, so the login type is tested without going through a social network's
        // sign-in.
        instance<ProfileEditor>().onFacebook_GuestLoginBtnClicked(each.login);
        EXPECT_EQ(getMetaData(engine), each.after);
        EXPECT_EQ(settings.getString(PLAYERCOUNTRYFLAG), "India");

        ASSERT_TRUE(menu().profileButton.press());
        // Name and picture can be changed by a guest, but not by a player whose login is a social
        // account.
        EXPECT_EQ(editor().EditUsernameInputField.isUsable(), isGuest);
        EXPECT_EQ(editor().avatarButton.isUsable(), isGuest);
    }
    EXPECT_TRUE(sent<UpdatePlayer>().empty());
}

TEST_F(FirstLogin, TheReservedGuestNameIsReplacedHereAndOnTheServer)
{
    FakeGameServer server;
    server.player = protocol::Profile{50000, "id1", "India", "usr2", "Guest5478"};
    http.server = [&server](const HttpRequest& request) { return server.serve(request); };
    settings.setString(PLAYERDB_ID, "id1");
    // A country chosen earlier must be forgotten along with the reserved name, which is why the
    // login panel opens again below.
    settings.setInt(SELECTED_COUNTRY_INDEX, 3);
    visitAsGuest("Guest5478");
    const QString name = settings.getString(USERNAME);
    EXPECT_NE(name, "Guest5478");
    EXPECT_EQ(settings.getInt(SELECTED_COUNTRY_INDEX), 0);
    EXPECT_TRUE(editor().shown());
    // The replacement also has to reach the server; otherwise its next answer would bring the
    // reserved name back.
    EXPECT_EQ(server.player->name, name.toStdString());

    // A server that still has the reserved name, from a send that was lost, is given this one.
    server.player->name = "Guest5478";
    // The name picked the first time is kept. A fresh one at every visit would keep renaming the
    // player.
    visit();
    EXPECT_EQ(settings.getString(USERNAME), name);
    EXPECT_EQ(menu().PlayerNameText.text(), name);
    EXPECT_EQ(server.player->name, name.toStdString());

    // A name stored by an older version is sent and edited as it is shown.
    server.player->name = "Guest5478";
    settings.setString(USERNAME, u"\u202eaeB\n"_s);
    visit();
    EXPECT_EQ(server.player->name, "aeB");
    EXPECT_EQ(editor().EditUsernameInputField.text(), "aeB");
}

/// The real game server behind the device, which signs in and out of a social account.
struct SignOut : HomeTest {
    SignOut()
    {
        // Captures the fixture and looks at isDown and the server at every request, so a test can
        // cut the connection or replace the server halfway through.
        http.server = [this](const HttpRequest& request) {
            return isDown ? HttpResponse{.error = "Connection refused"}
                          : serveHttp(*server, request);
        };
        socialNetwork.offered = true;
        socialNetwork.profile = {{"id", "42"}, {"first_name", "Robin"}};
        server.emplace(server::Settings{.seed = 1}, [] { return server::Time(0); });
    }

    /// The guest's profile as a first start of an older version made it, before any login choice.
    void storeEmptyGuestOnServer()
    {
        // Registered under the device alone, without a social id, and with 0 coins.
        server->profiles().create({device.identifier.toStdString()}, "linux",
                                  {"Guest12", "usr1", "India"}, 0);
    }

    // The caller must have the panel that holds this button open already. The run leaves time for
    // the sign-in and the requests that follow it before any balance is read.
    void signIn(SignInView& place)
    {
        ASSERT_TRUE(place.logIn.press());
        run(0.2);
    }

    // Opens the settings sheet itself, so it has to be called from the plain home screen.
    void signOut()
    {
        menu().settingsButton.press();
        ASSERT_TRUE(home().settingPanel.signIn.logOut.press());
        run(0.2);
    }

    /// How many times the guest's grant has been given, however often each was sent.
    size_t grantsSent() const
    {
        // Sends that share a credit id fall together in the set, so its size counts grants and not
        // messages.
        std::set<std::string> credits;
        for (const UpdatePlayer& update : sent<UpdatePlayer>())
            if (update.meta == protocol::encodeMeta(SCOREWITH_GUESTLOGIN))
                credits.insert(update.creditId);
        return credits.size();
    }

    // An empty id asks for the guest of this device, "42" for the social account. A profile that
    // does not exist gives nullopt, which equals no number, so a comparison with 0 fails as well.
    std::optional<int> serverCoins(const std::string& facebookId)
    {
        const auto player = server->profiles().find({device.identifier.toStdString(), facebookId});
        return player ? std::optional(player->coins) : std::nullopt;
    }

    // Optional so that emplace() can swap in a server without any profiles in the middle of a
    // test.
    std::optional<server::GameServer> server;
    bool isDown = false;
};

TEST_F(SignOut, LeavesTheGuestWithTheGuestsOwnCoins)
{
    const struct {
        bool isFirstLaunch;
        int guestCoins;
    } cases[] = {{true, 50000}, {false, 7000}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.isFirstLaunch ? "first launch" : "known guest");
        // The account "42" made in the first case must not be found in the second, so every case
        // gets a fresh server.
        server.emplace(server::Settings{.seed = 1}, [] { return server::Time(0); });
        settings.setInt(ISFIRSTLAUNCH, 0);
        setMetaData(engine, 0);
        // On a first launch nothing is stored for the guest, who never presses guest login either.
        // The 50000 expected after signing out is therefore the grant.
        if (!each.isFirstLaunch)
            storeGuestProfile(*this, "Asha", each.guestCoins);
        visit();

        SignInView& place = each.isFirstLaunch ? editor().signIn : home().settingPanel.signIn;
        if (!each.isFirstLaunch)
            menu().settingsButton.press();
        signIn(place);
        // A new account takes over a known guest's 7000 coins, while a first launch gets the
        // social grant of 150000.
        EXPECT_EQ(serverCoins("42"), each.isFirstLaunch ? 150000 : each.guestCoins);

        signOut();
        EXPECT_EQ(getMetaData(engine), each.guestCoins);
        // The guest's own profile must hold its old amount on the server too, not just on the
        // device.
        EXPECT_EQ(serverCoins(""), each.guestCoins);
    }
}

TEST_F(SignOut, GivesAnExistingGuestWithoutCoinsItsGrantOnce)
{
    storeEmptyGuestOnServer();
    visit();
    ASSERT_EQ(getMetaData(engine), 0);
    // The second round repeats the sign-in and sign-out with a guest who has the grant by now, so
    // the number of grants must stay at 1.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round > 0)
            menu().settingsButton.press();
        // The first visit shows the login panel with its own sign-in. Later the button is reached
        // through the settings sheet opened above.
        signIn(round == 0 ? editor().signIn : home().settingPanel.signIn);
        EXPECT_EQ(serverCoins("42"), 150000);
        signOut();
        EXPECT_EQ(getMetaData(engine), 50000);
        EXPECT_EQ(serverCoins(""), 50000);
        EXPECT_EQ(grantsSent(), 1);
    }
}

TEST_F(SignOut, AGuestWhoHadItsGrantAtTheFirstLoginIsNotSentItAgain)
{
    storeEmptyGuestOnServer();
    visit();
    editor().flags[23].press();
    ASSERT_TRUE(editor().guestLoginBtn.press());
    run(0.2);
    // The guest login itself sent the grant, because the profile on the server existed with no
    // coins.
    EXPECT_EQ(serverCoins(""), 50000);

    menu().settingsButton.press();
    signIn(home().settingPanel.signIn);
    signOut();
    EXPECT_EQ(getMetaData(engine), 50000);
    EXPECT_EQ(serverCoins(""), 50000);
    // One credit in all: signing out must see that this guest has been paid.
    EXPECT_EQ(grantsSent(), 1);
}

TEST_F(SignOut, AGrantThatCouldNotBeSentArrivesLaterAndCountsOnce)
{
    storeEmptyGuestOnServer();
    visit();
    // The profile was read before the connection went away, so the login works but its grant
    // cannot be delivered.
    isDown = true;
    editor().flags[23].press();
    ASSERT_TRUE(editor().guestLoginBtn.press());
    run(0.2);
    // The device shows the coins at once, while the server still has 0 until the credit gets
    // through.
    EXPECT_EQ(getMetaData(engine), 50000);
    visit();
    EXPECT_EQ(serverCoins(""), 0);

    isDown = false;
    // One second beyond the retry interval, so at least one new attempt falls within the run.
    run(CoinCredits::retrySeconds + 1);
    EXPECT_EQ(serverCoins(""), 50000);
    // Once delivered, the credit is part of the server's balance. Adding it again on a visit would
    // show 100000, and pendingCoins() confirms that nothing is left to send.
    for (int again = 0; again < 2; ++again) {
        visit();
        EXPECT_EQ(getMetaData(engine), 50000);
        EXPECT_EQ(instance<CoinCredits>().pendingCoins(), 0);
    }
    EXPECT_EQ(serverCoins(""), 50000);
}

TEST_F(SignOut, ACreditWaitsForTheProfileThatEarnedIt)
{
    storeGuestProfile(*this, "Asha", 7000);
    visit();
    ASSERT_EQ(serverCoins(""), 7000);
    isDown = true;
    // Earned by the guest while the server is down: the device counts 7300 and the server still
    // 7000.
    instance<CoinCredits>().earn(300);
    run(0.2);
    EXPECT_EQ(getMetaData(engine), 7300);

    isDown = false;
    menu().settingsButton.press();
    signIn(home().settingPanel.signIn);
    // A retry comes due while the social account is signed in. The 300 coins belong to the guest,
    // so neither balance on the server may change yet.
    run(CoinCredits::retrySeconds + 1);
    EXPECT_EQ(serverCoins("42"), 7000);
    EXPECT_EQ(getMetaData(engine), 7000);
    EXPECT_EQ(serverCoins(""), 7000);

    signOut();
    // Back with the guest, the waiting credit goes out: 7000 + 300 = 7300, and the social account
    // keeps its 7000.
    EXPECT_EQ(serverCoins(""), 7300);
    EXPECT_EQ(getMetaData(engine), 7300);
    EXPECT_EQ(serverCoins("42"), 7000);
}

using ProfileEditing = HomeTest;

TEST_F(ProfileEditing, OnlyTypingChangesTheStoredNameAndOnlySaveSendsIt)
{
    visitAsGuest("Alexandria the Great");
    menu().profileButton.press();
    TextField& name = editor().EditUsernameInputField;
    EXPECT_EQ(name.text(), "Alexandria the Great");
    // Nothing has been edited yet, so there is nothing to save.
    EXPECT_FALSE(editor().saveButton.isUsable());
    // An empty field is not stored: the old name stays in the settings, and saving stays blocked.
    name.edit("");
    EXPECT_FALSE(editor().saveButton.isUsable());
    EXPECT_EQ(settings.getString(USERNAME), "Alexandria the Great");

    name.edit("Bartholomew II");
    EXPECT_EQ(settings.getString(USERNAME), "Bartholomew II");
    // Typing changes the device's copy only; the server hears of the name when it is saved.
    EXPECT_TRUE(sent<UpdatePlayer>().empty());
    ASSERT_TRUE(editor().saveButton.press());
    EXPECT_EQ(menu().PlayerNameText.text(), "Bartholomew II");
    EXPECT_EQ(sent<UpdatePlayer>().at(0).name, "Bartholomew II");
}

TEST_F(ProfileEditing, TheWholeNameStaysAfterAPictureAndGrowsNoFurtherThanTheLimit)
{
    visitAsGuest();
    menu().profileButton.press();
    TextField& name = editor().EditUsernameInputField;
    // 20 characters, which fits. The picture chosen afterwards causes another exchange with the
    // server, and that must not bring back a shortened name.
    name.edit("Maximilian-Alexander");
    editor().saveButton.press();
    editor().avatarButton.press();
    ASSERT_TRUE(home().EditUserProfileImagePanel.choices[2].press());
    run(0.2);
    EXPECT_EQ(name.text(), "Maximilian-Alexander");
    EXPECT_EQ(menu().PlayerNameText.text(), "Maximilian-Alexander");

    name.edit(name.text() + " von Habsburg");
    EXPECT_EQ(settings.getString(USERNAME), "Maximilian-Alexander von"); // cut at the limit
    // The limit is 24 characters: 20 plus " von". At the limit a further character changes
    // nothing, and edit() reports that by returning false.
    EXPECT_FALSE(name.edit(name.text() + "!"));
    EXPECT_EQ(settings.getString(USERNAME), "Maximilian-Alexander von");
    // The picture's update may leave the name empty but must not carry "Maximilian-Alexander von",
    // which was typed and never saved.
    for (const UpdatePlayer& update : sent<UpdatePlayer>())
        EXPECT_TRUE(update.name.empty() || update.name == "Maximilian-Alexander");

    // A longer name that came from the server can be edited, but only made shorter.
    const QString given = QString("Bartholomew-").repeated(4);
    settings.setString(USERNAME, given);
    // Closing and reopening makes the field take up the name that was just stored.
    ASSERT_TRUE(editor().closeButton.press());
    ASSERT_TRUE(menu().profileButton.press());
    EXPECT_EQ(name.text(), given);
    // The name has 48 characters, twice the limit. 49 are refused, yet 47 are accepted although
    // still too long, so the player can work down to a valid name.
    EXPECT_FALSE(name.edit(given + "x"));
    EXPECT_TRUE(name.edit(given.chopped(1)));
    EXPECT_EQ(settings.getString(USERNAME), given.chopped(1));
}

TEST_F(ProfileEditing, APasteThatDoesNotFitLosesItsOwnEndAndNoneOfTheName)
{
    visitAsGuest("Asha Rao");
    menu().profileButton.press();
    TextField& name = editor().EditUsernameInputField;
    const QString pasted = "Maximilian-Alexander von Habsburg";
    // The limit of 24 less the 8 characters of the old name leaves room for 16 of the paste,
    // "Maximilian-Alexa", wherever it is inserted. Over a selection that leaves just "A" and "o",
    // 22 fit. The emoji count as one character each, so 16 of the 20 stay.
    const std::pair<QString, QString> cases[] = {
        {pasted + "Asha Rao", "Maximilian-AlexaAsha Rao"},
        {"Asha " + pasted + "Rao", "Asha Maximilian-AlexaRao"},
        {"Asha Rao" + pasted, "Asha RaoMaximilian-Alexa"},
        {"A" + pasted + "o", "AMaximilian-Alexander vo"}, // over a selection
        {QString("😀").repeated(20) + "Asha Rao", QString("😀").repeated(16) + "Asha Rao"},
    };
    for (const auto& [typed, kept] : cases) {
        // edit() is handed the whole new text, and the pasted part can be told only by comparing
        // it with the text before. Each case therefore has to start from the same name.
        name.setText("Asha Rao");
        EXPECT_TRUE(name.edit(typed));
        EXPECT_EQ(name.text(), kept) << typed.toStdString();
    }
}

TEST_F(ProfileEditing, WhatCannotBePartOfANameIsDroppedAsItIsTyped)
{
    visitAsGuest();
    menu().profileButton.press();
    TextField& name = editor().EditUsernameInputField;
    name.edit(u"\u202eecila\n"_s);
    EXPECT_EQ(name.text(), "ecila");
    EXPECT_EQ(settings.getString(USERNAME), "ecila");
    // A lone direction mark leaves an empty name once it is cleaned, so it cannot be saved.
    name.edit("\u200e");
    EXPECT_FALSE(editor().saveButton.isUsable());
}

TEST_F(ProfileEditing, TheAnswerToAPictureSparesTheNameBeingTyped)
{
    // The server answers with the old name, as it would while a new one is typed but not saved.
    // Taking the whole answer over would undo the typing.
    answers["/player/"] = protocol::encodeProfile({{50000, "id", "India", "usr16", "Asha"}});
    visitAsGuest();
    menu().profileButton.press();
    editor().EditUsernameInputField.edit("Bea");
    editor().avatarButton.press();
    ASSERT_TRUE(home().EditUserProfileImagePanel.choices[15].press());
    run(0.2);
    // The choices count from 0 and the pictures from 1, so choice 15 sends "usr16".
    EXPECT_EQ(sent<UpdatePlayer>().at(0).profilePic, "usr16");
    EXPECT_EQ(menu().initialUserImage.sprite(), "Sprites/usr16");
    EXPECT_EQ(editor().EditUsernameInputField.text(), "Bea");
    EXPECT_EQ(settings.getString(USERNAME), "Bea");
}

using ServerProfile = HomeTest;

TEST_F(ServerProfile, TheServerWins)
{
    // Every value differs from what the guest has on the device, so each check below shows that
    // the server's value replaced it.
    answers["/getProfile/"] = protocol::encodeProfile({{1234, "id7", "Brazil", "usr5", "Bea"}});
    visitAsGuest();
    EXPECT_EQ(settings.getString(PLAYERDB_ID), "id7");
    EXPECT_EQ(menu().PlayerNameText.text(), "Bea");
    EXPECT_EQ(menu().initialUserImage.sprite(), "Sprites/usr5");
    EXPECT_EQ(menu().CoindisplayerText.text(), "1.23K");
    EXPECT_EQ(flags().at(editor().markedFlag()).name, "Brazil");
}

TEST_F(ServerProfile, AnUnknownPlayerIsCreatedOnceWithTheWholeBalance)
{
    answers["/getProfile/"] = answers["/player/"] = protocol::encodeProfile(std::nullopt);
    // With the first launch marked as done, the profile is made on the visit itself, without
    // waiting for a login choice.
    settings.setInt(ISFIRSTLAUNCH, 1);
    setMetaData(engine, 700);
    settings.setString(USERNAME, u"\u202eaeB\n"_s); // as an older version may have stored it
    visit();
    const auto created = sent<protocol::CreatePlayer>();
    ASSERT_EQ(created.size(), 1);
    EXPECT_EQ(created[0].name, "aeB");
    // No flag and no picture were stored, so the defaults are sent in their place.
    EXPECT_EQ(created[0].countryFlag, "India");
    EXPECT_EQ(created[0].profilePic, "userimage");
    EXPECT_EQ(protocol::decodeMeta(created[0].meta), 700);
    EXPECT_EQ(created[0].player.deviceId, device.identifier.toStdString());
}

TEST_F(ServerProfile, ARefusedNewProfileTellsTheServersReasonOnceForThreeSeconds)
{
    const std::string reason = "Too many new players have been made from your network.";
    answers["/getProfile/"] = protocol::encodeProfile(std::nullopt);
    // The lookup finds no player, which leads to a creation, and that is what the server turns
    // down.
    answers["/player/"] = protocol::encodeHttpError(400, reason);
    settings.setInt(ISFIRSTLAUNCH, 1);
    visit();
    Panel& notice = homeScene(*this).lobby.messagePanel;
    ASSERT_TRUE(notice.shown());
    EXPECT_EQ(homeScene(*this).lobby.messagePanel.body.text().toStdString(), reason);
    run(3.1);
    EXPECT_FALSE(notice.shown());
    EXPECT_TRUE(menu().settingsButton.isUsable()) << "the home screen goes on";

    // Asked again, the server refuses again, and the player has been told.
    instance<Profile>().getScoreApi();
    run(0.2);
    // Two creations show that the request really was repeated. The closed notice shows that the
    // second refusal stayed silent.
    EXPECT_EQ(sent<protocol::CreatePlayer>().size(), 2);
    EXPECT_FALSE(notice.shown());
}

TEST_F(ServerProfile, ABadAnswerChangesNothing)
{
    for (const protocol::HttpResponse& answer : {
             // In turn: an error status, a body that is not JSON, an answer without its fields,
             // and one whose score is text. The last holds a valid name, which must not be taken
             // over by itself.
             protocol::encodeHttpError(500, "down"),
             {200, "<html>"},
             {200, R"({"data": {}})"},
             {200, R"({"status": true, "data": {"name": "Bea", "score": "many"}})"},
         }) {
        answers["/getProfile/"] = answer;
        visitAsGuest();
        EXPECT_EQ(settings.getString(USERNAME), "Asha") << answer.body;
        EXPECT_EQ(getMetaData(engine), 50000) << answer.body;
    }
    // An unreadable answer must not pass for "unknown player", or a second profile would be made
    // for somebody who has one.
    EXPECT_TRUE(sent<protocol::CreatePlayer>().empty());
}

struct PictureLoader : HomeTest {
    // Sets the one address from which pictures may be downloaded.
    PictureLoader() { config.set("socialGraphUrl", "https://graph.example/"); }

    /// The sprite of an image that showed "before" and was then given `value`.
    QString load(const QString& value, Image& shown)
    {
        // A marker that no load produces, so an image left untouched can be told from one that was
        // set.
        shown.setSprite("before");
        loadSpriteImageFromUrl(owner, shown, value);
        run(0.1);
        return shown.sprite();
    }
    QString load(const QString& value) { return load(value, image); }

    void servePng(int width)
    {
        QImage picture(width, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QBuffer bytes;
        picture.save(&bytes, "png");
        answers["/p"] = {200, bytes.data().toStdString()};
    }

    // Optional so that a test can drop the cache or replace it with an empty one.
    std::optional<PictureCache> cache{std::in_place, engine};
    Component owner{engine};
    Image image{Placement{&engine.stage(), "picture"}};
};

TEST_F(PictureLoader, ANameStaysInTheSpritesFolderAndIsNeverDownloaded)
{
    settings.setString(PLAYERIMAGE, "usr9");
    EXPECT_EQ(load("usr3"), "Sprites/usr3");
    // An empty value falls back to the player's own stored picture.
    EXPECT_EQ(load(""), "Sprites/usr9");
    for (const char* value : {"../texts/x", "/etc/passwd", "file:///x#http://", "ftp://host/p"})
        EXPECT_EQ(load(value), "") << value;
    EXPECT_TRUE(http.requests.empty());
}

TEST_F(PictureLoader, OnlyASmallRasterPictureIsTakenAndElseTheBuiltInOneShows)
{
    // "before" stands for the picture of the player who had the image earlier.
    EXPECT_EQ(load("https://graph.example/p?1"), "Sprites/userimage");
    answers["/p"] = {200, R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)"};
    EXPECT_EQ(load("https://graph.example/p?2"), "Sprites/userimage");
    // Valid PNG data is refused for its width of 5000 pixels; 120 pixels are accepted.
    servePng(5000);
    EXPECT_EQ(load("https://graph.example/p?3"), "Sprites/userimage");
    servePng(120);
    EXPECT_TRUE(load("https://graph.example/p?4").startsWith("data:image/png;base64,"));
    // A download needs a time limit and must not be led to another host.
    EXPECT_GT(http.requests.back().timeoutSeconds, 0);
    EXPECT_TRUE(http.requests.back().staysOnOrigin);
}

TEST_F(PictureLoader, ComesOnlyFromThePictureHostAndOnceForEachAddress)
{
    servePng(120);
    // Each differs from the configured address in one respect: another host, a longer host name
    // that begins the same, a user name, the scheme, the port, or no path at all.
    for (const char* elsewhere :
         {"https://other.example/p", "https://graph.example.evil/p", "https://me@graph.example/p",
          "http://graph.example/p", "https://graph.example:8443/p", "https://graph.example"})
        EXPECT_EQ(load(elsewhere), "Sprites/userimage") << elsewhere;
    EXPECT_TRUE(http.requests.empty());

    // However many lines of a chat show one picture, it is downloaded once, and a failure too.
    Image others[3] = {Image{Placement{&engine.stage(), "a"}},
                       Image{Placement{&engine.stage(), "b"}},
                       Image{Placement{&engine.stage(), "c"}}};
    // The host is in capitals here and in small letters below. Both must count as one address,
    // since host names ignore case.
    for (Image& other : others)
        loadSpriteImageFromUrl(owner, other, "https://GRAPH.example/p");
    run(0.1);
    for (Image& other : others)
        EXPECT_TRUE(other.sprite().startsWith("data:image/png")) << other.path().toStdString();
    EXPECT_EQ(load("https://graph.example/p"), others[0].sprite());
    EXPECT_EQ(load("https://graph.example/missing"), "Sprites/userimage");
    EXPECT_EQ(load("https://graph.example/missing"), "Sprites/userimage");
    // One request for the picture and one for the missing address, although six loads were asked
    // for.
    EXPECT_EQ(http.requests.size(), 2);

    // The next scene asks again.
    cache.emplace(engine);
    // Resolves to /p, so the picture is found, and the empty cache makes this the third request.
    EXPECT_TRUE(load("https://graph.example/a/../p").startsWith("data:image/png"));
    EXPECT_EQ(http.requests.size(), 3);
}

TEST_F(PictureLoader, AGameDownloadsThePicturesOfItsSeats)
{
    servePng(120);
    settings.setString(USERNAME, "Asha");
    settings.setString(PLAYERIMAGE, "https://graph.example/p");
    // The fixture's own cache is removed first, so the game cannot take the picture from it.
    cache.reset();
    TestGame game(*this, Mode::Computer, 2);
    run(0.2);
    EXPECT_TRUE(game.view().seats[seat1].picture.sprite().startsWith("data:image/png"));
    // The game has two seats but needs one download, for the player's own picture.
    EXPECT_EQ(http.requests.size(), 1);
}

} // namespace
} // namespace vendaro::test
