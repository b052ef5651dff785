/*
 * Checks the prize wheel, the rating dialog, sharing and the social sign-in on the bare home
 * scene. A test prepares settings, configuration or fake services, opens the home, presses buttons
 * and compares stored values, logged events or what the fakes were asked. Settings outlast a visit
 * while the scene and its dialogs do not, which is what the tests with several visits rely on.
 */
#include "extras_fixture.h"

#include "home/share_manager.h"

namespace vendaro::test {
namespace {

using namespace ResourceManager;
using testing::ElementsAre;
using testing::IsEmpty;

using Wheel = ExtrasTest;

TEST_F(Wheel, NamesTheSectorUnderThePointerUnlocksAndGrantsNothing)
{
    visitHome();
    WheelView& wheel = view().wheel;
    view().wheelButton.press();
    const Settings::Values before = settings.values();

    const struct {
        double from;
        int steps, sector;
    } spins[] = {{0, 100, 2}, {90, 101, 5}, {0, 112, 0}, {0, 199, 4}, {359.7, 112, 0}};
    for (const auto& spin : spins) {
        wheel.setAngle(spin.from);
        // Fixes the random draw, so that the spin takes exactly this many frames. With 100, the
        // button still refuses after 99 frames, and the next one ends the spin and names sector 2.
        random.draws = {spin.steps};
        ASSERT_TRUE(wheel.wheelbtn.press());
        run((spin.steps - 1) * frame);
        EXPECT_FALSE(wheel.wheelbtn.press());
        step();
        EXPECT_EQ(wheel.winText.text(), wheel.PrizeName[spin.sector].text()) << spin.steps;
    }
    EXPECT_TRUE(wheel.wheelbtn.isUsable());
    // The prize is only named, so no setting may differ after the five spins.
    EXPECT_EQ(settings.values(), before);
}

struct Rating : ExtrasTest {
    RatingView& dialog() const { return view().rating; }

    /// How many more home visits it takes until the dialog shows; 0 if twenty are not enough.
    int visitsUntilAsked()
    {
        // The count includes the visit that shows the dialog, so 1 means the very next visit.
        for (int visits = 1; visits <= 20; ++visits) {
            visitHome();
            if (dialog().shown())
                return visits;
        }
        return 0;
    }
};

TEST_F(Rating, EveryWayOutTidiesUpAndDecidesWhenToAskAgain)
{
    config.set("storePageUrl", "https://store.example");
    // Closing asks again on the next visit, Later on the fifth, and the other ways not within
    // twenty.
    const struct {
        int stars;
        Button RatingView::*button;
        QStringList events;
        int nextVisits;
    } ways[] = {
        {0, &RatingView::close, {}, 1},
        {0, &RatingView::laterButton, {"rate_type rate_type=Rate later"}, 5},
        {0, &RatingView::neverButton, {}, 0},
        {2, &RatingView::neverButton, {"rate_type rate_type=Rated and close"}, 0},
        {4,
         &RatingView::acceptButton,
         {"rate_app rate_app=4", "rate_type rate_type=Rated and open Google Play"},
         0},
    };
    for (const auto& way : ways) {
        // Without these three, each way starts like a first run and the dialog comes on the fifth
        // visit.
        for (const char* key : {"gameOpenCounter", "remind_app_rating", "isAppRated"})
            settings.remove(key);
        backend.events.clear();
        ASSERT_EQ(visitsUntilAsked(), 5);
        EXPECT_FALSE(made(AdFormat::CentreRectangle).at(0)->isHidden);
        // Accepting needs a star, and none is chosen yet.
        EXPECT_FALSE(dialog().acceptButton.isUsable());

        if (way.stars > 0) {
            // Going from five stars down to fewer checks that the higher ones go out again. For
            // two stars, index 1 stays lit and index 2 does not.
            dialog().starButton[4].press();
            dialog().starButton[way.stars - 1].press();
            EXPECT_TRUE(dialog().starButton[way.stars - 1].lit());
            EXPECT_FALSE(dialog().starButton[way.stars].lit());
        }
        ASSERT_TRUE((dialog().*way.button).press());
        EXPECT_TRUE(made(AdFormat::CentreRectangle).at(0)->isHidden);
        EXPECT_TRUE(view().dailyBonus.getDailyBonusBtn.isUsable());
        EXPECT_EQ(backend.events, way.events);
        EXPECT_EQ(visitsUntilAsked(), way.nextVisits);
    }
    // Of the five ways, just the accepted one opens the store.
    EXPECT_THAT(device.openedUrls, ElementsAre("https://store.example"));
}

TEST_F(Rating, ABuildWithoutAStorePageNeverAsks)
{
    ASSERT_TRUE(config.text("storePageUrl").isEmpty());
    EXPECT_EQ(visitsUntilAsked(), 0);
    // No rectangle is made either, and the bonus button stays free, although twenty visits have
    // passed.
    EXPECT_EQ(made(AdFormat::CentreRectangle).size(), 0);
    EXPECT_TRUE(view().dailyBonus.getDailyBonusBtn.isUsable());
}

using Sharing = ExtrasTest;

TEST_F(Sharing, TheInvitationIsPhotographedWithoutTheSettingsPanel)
{
    config.set("storePageUrl", "https://store.example");
    visitHome();
    home().settingPanel.show();
    instance<Sharemanager>().onShareBtnClick();
    EXPECT_FALSE(home().settingPanel.shown());
    // The panel is gone at once but the picture is taken later, so the panel cannot be in it.
    EXPECT_EQ(shareSheet.screenshots, 0);

    run(1);
    ASSERT_EQ(shareSheet.shared.size(), 1);
    EXPECT_EQ(shareSheet.shared[0].file, "cache/shared img.png");
    EXPECT_EQ(shareSheet.shared[0].text, "It's an amazing Game. \nLet's play Vendaro Board! \n\n"
                                         "Download it now : https://store.example");
}

TEST_F(Sharing, ARoomGoesToTheMessengerOnlyIfThatIsInstalled)
{
    visitHome();
    settings.setString("room_private_code", "481516");
    settings.setString(SELECTED_COUNTRY_NAME, "india");
    engine.record.player_Count = 4;

    instance<Sharemanager>().onPrivateRoomCode_WhatsappShareBtnClicked();
    step();
    // The picture is taken even when no messenger is there to receive it.
    EXPECT_EQ(shareSheet.screenshots, 1);
    EXPECT_THAT(shareSheet.shared, IsEmpty());

    shareSheet.installed = {"com.whatsapp"};
    instance<Sharemanager>().onPrivateRoomCode_WhatsappShareBtnClicked();
    // Asked for in the same frame as the share above; both go out, this one without naming an
    // application.
    instance<Sharemanager>().onPrivateRoomCodeShareBtnClicked();
    step();
    ASSERT_EQ(shareSheet.shared.size(), 2);
    EXPECT_EQ(shareSheet.shared[0].application, "com.whatsapp");
    EXPECT_EQ(shareSheet.shared[1].application, "");
    EXPECT_TRUE(shareSheet.shared[1].text.contains("Room code: 481516\nBoard: india\nPlayers: 4"));
}

struct SignIn : ExtrasTest {
    SignIn()
    {
        config.set("socialGraphUrl", "https://graph.example/");
        settings.setString(USERNAME, "Guest7");
        socialNetwork.offered = true;
        socialNetwork.profile = {{"id", "42"}, {"first_name", "Robin"}};
    }

    void logIn()
    {
        home().settingPanel.show();
        ASSERT_TRUE(home().settingsSignIn.logIn.press());
        // Gives the login and the profile answer time to arrive.
        run(0.1);
    }
};

TEST_F(SignIn, StoresTheAccountAndALogoutClearsIt)
{
    visitHome();
    logIn();
    EXPECT_THAT(socialNetwork.askedPermissions,
                ElementsAre("public_profile", "email", "user_friends"));
    EXPECT_THAT(home().calls, ElementsAre("login choice", "profile fetch"));
    EXPECT_EQ(settings.getInt(LOGIN_TYPE), 1);
    EXPECT_EQ(settings.getString(FACEBOOK_ID), "42");
    EXPECT_EQ(settings.getString(USERNAME), "Robin");
    EXPECT_EQ(settings.getString(PLAYERIMAGE),
              "https://graph.example/42/picture?width=120&height=120");

    // The kept login fetches the profile without asking for the login choice; that call comes with
    // the logout.
    visitHome();
    EXPECT_FALSE(home().profileSignIn.logIn.shown());
    ASSERT_TRUE(home().profileSignIn.logOut.press());
    EXPECT_THAT(home().calls, ElementsAre("profile fetch", "login choice"));
    EXPECT_FALSE(socialNetwork.loggedIn);
    EXPECT_EQ(settings.getInt(LOGIN_TYPE), 0);
    for (const Key key : {FACEBOOK_ID, USERNAME, PLAYERIMAGE})
        EXPECT_EQ(settings.getString(key), "") << key;
    // Both sign-in views follow a logout made in one of them.
    EXPECT_TRUE(home().settingsSignIn.logIn.shown());
}

TEST_F(SignIn, AFailedLoginOrNoNetworkStoresNothing)
{
    visitHome();
    const Settings::Values before = settings.values();
    socialNetwork.loginError = "Refused";
    logIn();
    EXPECT_EQ(view().socialAccount.txtStatus.text(), "User cancelled login");

    socialNetwork.loginError.clear();
    device.reachable = false;
    logIn();
    EXPECT_TRUE(home().noInternetPanel.shown());
    EXPECT_FALSE(home().settingPanel.shown());
    EXPECT_EQ(settings.values(), before);
}

TEST_F(SignIn, AKeptLoginIsReadOnceForEachRunAndMissingMembersChangeNothing)
{
    socialNetwork.loggedIn = true;
    socialNetwork.profile.remove("first_name");
    for (int visit = 0; visit < 2; ++visit) {
        visitHome();
        run(0.1);
    }
    // Two visits ask just once. The profile lacks a first name, so the stored guest name has to
    // remain.
    EXPECT_THAT(socialNetwork.askedPaths,
                ElementsAre("/me?fields=id,first_name,last_name,gender,email"));
    EXPECT_EQ(settings.getString(FACEBOOK_ID), "42");
    EXPECT_EQ(settings.getString(USERNAME), "Guest7");

    // When the network reports the game as hidden, game time stops.
    socialNetwork.setGameShown(false);
    EXPECT_EQ(engine.timeScale, 0);
}

TEST_F(SignIn, AProfileThatArrivesAfterALogoutIsDropped)
{
    visitHome();
    home().profileSignIn.logIn.press();
    // One step starts the login but leaves the profile on its way, so the logout comes in between.
    step();
    ASSERT_TRUE(home().profileSignIn.logOut.press());
    run(0.1);
    EXPECT_EQ(settings.getString(FACEBOOK_ID), "");
}

} // namespace
} // namespace vendaro::test
