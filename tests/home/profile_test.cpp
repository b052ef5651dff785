#include "home_fixture.h"

#include "home/picture_loader.h"
#include "home/player_text.h"
#include "home/profile_editor.h"
#include "platform/sprites.h"
#include "support/online_table.h"

#include <QBuffer>
#include <QImage>

#include <climits>

namespace vendaro::test {
namespace {

using protocol::UpdatePlayer;

TEST(PlayerText, CoinsAreCutToThreeDigits)
{
    const std::pair<int, QString> cases[] = {
        {-5000, "-5000"},   {999, "999"},        {1000, "1K"},      {1009, "1K"},
        {1010, "1.01K"},    {1999, "1.99K"},     {12345, "12.3K"},  {100999, "100K"},
        {1234567, "1.23M"}, {99999999, "99.9M"}, {INT_MAX, "2.14B"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(FormatNumber(amount), text);
}

TEST(PlayerText, NamesAreShortenedBetweenCharacters)
{
    for (const QString character : {"a", "😀", "🇧🇷", "कि"}) {
        EXPECT_EQ(shortenName(character.repeated(11)), character.repeated(11));
        EXPECT_EQ(shortenName(character.repeated(12)), character.repeated(10) + "..");
    }
}

using Wallet = HomeTest;

TEST_F(Wallet, AnUnreadableBalanceIsZeroAndAFullOneStaysFull)
{
    for (const char* stored : {"", "%%%", "YWJj", "OTk5OTk5OTk5OTk="}) {
        settings.setString(METADATA, stored);
        EXPECT_EQ(getMetaData(engine), 0) << stored;
    }
    setMetaData(engine, -12);
    EXPECT_EQ(settings.getString(METADATA), "LTEy");

    setMetaData(engine, INT_MAX - 1);
    creditEarnedCoins(engine, 20000);
    EXPECT_EQ(getMetaData(engine), INT_MAX);
}

using FirstLogin = HomeTest;

TEST_F(FirstLogin, AGuestNeedsAFlagAndIsGivenCoinsOnce)
{
    visit();
    EXPECT_THAT(settings.getString(USERNAME).toStdString(),
                testing::MatchesRegex("Guest[1-9][0-9]{0,3}"));
    ASSERT_TRUE(editor().guestLoginBtn.press());
    run(1.4);
    EXPECT_TRUE(editor().SelectcountyFlagValidationText.isVisible());
    run(0.2);
    EXPECT_FALSE(editor().SelectcountyFlagValidationText.shown());
    EXPECT_FALSE(settings.isSet(ISFIRSTLAUNCH));

    editor().flags[23].press();
    editor().guestLoginBtn.press();
    EXPECT_FALSE(editor().shown());
    EXPECT_EQ(menu().countryFlagonUserprofile.sprite(), "Sprites/flag/Brazil");
    EXPECT_EQ(menu().CoindisplayerText.text(), "50K");
    EXPECT_EQ(sent<UpdatePlayer>().back().meta, "NTAwMDA=");

    setMetaData(engine, 0);
    visit();
    ASSERT_TRUE(menu().profileButton.press());
    ASSERT_TRUE(editor().guestLoginBtn.press());
    EXPECT_EQ(getMetaData(engine), 0);
}

TEST_F(FirstLogin, TheRealServerKeepsAGuestsGrantAndName)
{
    server::GameServer server({.seed = 1}, [] { return server::Time{}; });
    http.server = [&server](const HttpRequest& request) { return serveHttp(server, request); };
    visit();
    ASSERT_EQ(sent<protocol::CreatePlayer>().size(), 1);
    editor().EditUsernameInputField.edit("Mira");
    editor().flags[23].press();
    ASSERT_TRUE(editor().guestLoginBtn.press());
    run(0.2);

    setMetaData(engine, 0);
    settings.setString(USERNAME, {});
    visit();
    EXPECT_EQ(getMetaData(engine), 50000);
    EXPECT_EQ(settings.getString(USERNAME), "Mira");
    EXPECT_EQ(sent<protocol::CreatePlayer>().size(), 1);
}

TEST_F(FirstLogin, TheGrantDependsOnTheAccountAndTheBalance)
{
    using enum loginuser_type;
    struct Case {
        loginuser_type login;
        int before, after;
    };
    for (const Case& each : {Case{GUESTLOGIN, 3000, 3000},
                             {FACEBOOKLOGIN, 3000, 150000},
                             {FACEBOOKLOGIN, 200000, 200000},
                             {APPLELOGIN, 0, 150000}}) {
        const bool isGuest = each.login == GUESTLOGIN;
        settings.setInt(ISFIRSTLAUNCH, 0);
        settings.setString(PLAYERCOUNTRYFLAG, isGuest ? "India" : "");
        setMetaData(engine, each.before);
        visit();
        instance<ProfileEditor>().onFacebook_GuestLoginBtnClicked(each.login);
        EXPECT_EQ(getMetaData(engine), each.after);
        EXPECT_EQ(settings.getString(PLAYERCOUNTRYFLAG), "India");

        ASSERT_TRUE(menu().profileButton.press());
        EXPECT_EQ(editor().EditUsernameInputField.isUsable(), isGuest);
        EXPECT_EQ(editor().avatarButton.isUsable(), isGuest);
    }
    EXPECT_TRUE(sent<UpdatePlayer>().empty());
}

TEST_F(FirstLogin, TheReservedGuestNameIsReplaced)
{
    settings.setInt(SELECTED_COUNTRY_INDEX, 3);
    visitAsGuest("Guest5478");
    EXPECT_NE(settings.getString(USERNAME), "Guest5478");
    EXPECT_EQ(settings.getInt(SELECTED_COUNTRY_INDEX), 0);
    EXPECT_TRUE(editor().shown());
}

using ProfileEditing = HomeTest;

TEST_F(ProfileEditing, OnlyTypingChangesTheStoredNameAndOnlySaveSendsIt)
{
    visitAsGuest("Alexandria the Great");
    menu().profileButton.press();
    TextField& name = editor().EditUsernameInputField;
    EXPECT_EQ(name.text(), "Alexandria..");
    EXPECT_FALSE(editor().saveButton.isUsable());
    name.edit("");
    EXPECT_FALSE(editor().saveButton.isUsable());
    EXPECT_EQ(settings.getString(USERNAME), "Alexandria the Great");

    name.edit("Bartholomew II");
    EXPECT_EQ(settings.getString(USERNAME), "Bartholomew II");
    EXPECT_TRUE(sent<UpdatePlayer>().empty());
    ASSERT_TRUE(editor().saveButton.press());
    EXPECT_EQ(menu().PlayerNameText.text(), "Bartholome..");
    EXPECT_EQ(sent<UpdatePlayer>().at(0).name, "Bartholomew II");
}

TEST_F(ProfileEditing, TheAnswerToAPictureSparesTheNameBeingTyped)
{
    answers["/player/"] = protocol::encodeProfile({{50000, "id", "India", "usr16", "Asha"}});
    visitAsGuest();
    menu().profileButton.press();
    editor().EditUsernameInputField.edit("Bea");
    editor().avatarButton.press();
    ASSERT_TRUE(home().EditUserProfileImagePanel.choices[15].press());
    run(0.2);
    EXPECT_EQ(sent<UpdatePlayer>().at(0).profilePic, "usr16");
    EXPECT_EQ(menu().initialUserImage.sprite(), "Sprites/usr16");
    EXPECT_EQ(editor().EditUsernameInputField.text(), "Bea");
    EXPECT_EQ(settings.getString(USERNAME), "Bea");
}

using ServerProfile = HomeTest;

TEST_F(ServerProfile, TheServerWins)
{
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
    setMetaData(engine, 700);
    visit();
    const auto created = sent<protocol::CreatePlayer>();
    ASSERT_EQ(created.size(), 1);
    EXPECT_EQ(created[0].countryFlag, "India");
    EXPECT_EQ(created[0].profilePic, "userimage");
    EXPECT_EQ(protocol::decodeMeta(created[0].meta), 700);
    EXPECT_EQ(created[0].player.deviceId, device.identifier.toStdString());
}

TEST_F(ServerProfile, ABadAnswerChangesNothing)
{
    for (const protocol::HttpResponse& answer : {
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
    EXPECT_TRUE(sent<protocol::CreatePlayer>().empty());
}

struct PictureLoader : HomeTest {
    /// The sprite of an image that showed "before" and was then given `value`.
    QString load(const QString& value)
    {
        image.setSprite("before");
        loadSpriteImageFromUrl(owner, image, value);
        run(0.1);
        return image.sprite();
    }

    void servePng(int width)
    {
        QImage picture(width, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QBuffer bytes;
        picture.save(&bytes, "png");
        answers["/p"] = {200, bytes.data().toStdString()};
    }

    Component owner{engine};
    Image image{Placement{&engine.stage(), "picture"}};
};

TEST_F(PictureLoader, ANameStaysInTheSpritesFolderAndIsNeverDownloaded)
{
    settings.setString(PLAYERIMAGE, "usr9");
    EXPECT_EQ(load("usr3"), "Sprites/usr3");
    EXPECT_EQ(load(""), "Sprites/usr9");
    for (const char* value : {"../texts/x", "/etc/passwd", "file:///x#http://", "ftp://host/p"})
        EXPECT_EQ(load(value), "") << value;
    EXPECT_TRUE(http.requests.empty());
}

TEST_F(PictureLoader, OnlyASmallRasterPictureIsTaken)
{
    EXPECT_EQ(load("http://host/p"), "before");
    answers["/p"] = {200, R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)"};
    EXPECT_EQ(load("http://host/p"), "before");
    servePng(5000);
    EXPECT_EQ(load("http://host/p"), "before");
    servePng(120);
    EXPECT_TRUE(load("https://host/p").startsWith("data:image/png;base64,"));
    EXPECT_GT(http.requests.back().timeoutSeconds, 0);
}

} // namespace
} // namespace vendaro::test
