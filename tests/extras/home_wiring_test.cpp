/*
 * Checks that the extras work together with the real home screen: its coin counter, entry fee,
 * dialogs, name and push token. Each test starts as a stored guest with 100 coins, opens the home
 * and looks for the effect of an extra on the screen or in the requests.
 */
#include "home/wallet.h"
#include "protocol/http_answers.h"
#include "support/test_home.h"

#include <gtest/gtest.h>

namespace vendaro::test {
namespace {

/// The extras on the real home screen.
struct HomeWithExtras : testing::Test, TestDevice {
    HomeWithExtras() { storeGuestProfile(*this, "Asha", 100); }

    ExtrasView& extras() { return homeScene(*this).extras; }
};

TEST_F(HomeWithExtras, TheServersAnswerToABonusIsStoredButDoesNotOvertakeTheCoins)
{
    HomeView& home = openHome(*this);
    step();
    http.server = [](const HttpRequest&) {
        const auto answer = protocol::encodeProfile({{30000, "id", "India", "usr2", "Asha"}});
        return HttpResponse{.status = answer.status, .body = answer.body.c_str()};
    };
    ASSERT_TRUE(extras().dailyBonus.getDailyBonusBtn.press());
    run(5);
    // The 100 coins and a first bonus of 20000 would make 20100, so 30000 is the server's figure.
    // The counter shows it only once the coins have arrived.
    EXPECT_EQ(getMetaData(engine), 30000);
    EXPECT_EQ(home.menu.CoindisplayerText.text(), "100");
    run(1);
    EXPECT_EQ(home.menu.CoindisplayerText.text(), "30K");
}

TEST_F(HomeWithExtras, APlayerShortOfTheFeeIsOfferedAnAdvertAndGoesOnWithoutOne)
{
    settings.setInt("gameEntryFees_world", 500);
    HomeView& home = openHome(*this);
    home.menu.ComputerMode.press();
    ASSERT_TRUE(home.boardSeletionObj.cards[0].button.press());
    // No advert has been loaded, so the press has nothing to show and the player goes on at once.
    ASSERT_TRUE(extras().ViewRewardAd_CollectCoinPanel.watchButton.press());
    EXPECT_TRUE(home.Online_PlayerSelectionPanel.playButton.isUsable());
}

TEST_F(HomeWithExtras, TheRatingPromptGivesWayToTheExitDialogAndLeavesNoBanner)
{
    // Four openings are on record, so the visit below is the fifth, on which the dialog is due.
    settings.setInt("gameOpenCounter", 4);
    config.set("storePageUrl", "https://store.example");
    HomeView& home = openHome(*this);
    ASSERT_TRUE(extras().rating.shown());
    engine.pressBackKey();
    step();
    ASSERT_TRUE(home.ExitPanel.noButton.press());
    EXPECT_TRUE(extras().dailyBonus.getDailyBonusBtn.isUsable());
    EXPECT_EQ(ads.made.back()->format, AdFormat::CentreRectangle);
    EXPECT_TRUE(ads.made.back()->isHidden);
}

TEST_F(HomeWithExtras, EveryVisitLearnsThePushTokenAndASignInShowsItsName)
{
    backend.pushToken = "token";
    socialNetwork.offered = true;
    socialNetwork.profile = {{"id", "42"}, {"first_name", "Robin"}};
    openHome(*this);
    // The checks follow a second visit, since later home screens have to be served as well as the
    // first.
    HomeView& home = openHome(*this);
    home.menu.settingsButton.press();
    ASSERT_TRUE(home.settingPanel.signIn.logIn.press());
    run(0.1);
    EXPECT_EQ(engine.record.DeviceToken, "token");
    EXPECT_EQ(home.menu.PlayerNameText.text(), "Robin");
    EXPECT_TRUE(http.requests.back().body.startsWith("facebookId=42&"));
}

} // namespace
} // namespace vendaro::test
