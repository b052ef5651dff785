#include "extras_fixture.h"

#include "home/rewarded_advert.h"
#include "platform/desktop/desktop_stand_ins.h"
#include "platform/system_overlay.h"
#include "support/full_disk.h"
#include "support/test_game.h"
#include "support/window/test_window.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

namespace vendaro::test {
namespace {

struct StandIns : ExtrasTest {
    StandIns()
        : ExtrasTest({.replaceServices = [](Engine& e) {
              provideDesktopStandIns(e, e.instance<Device>().dataFolder());
          }})
    {
    }

    // An ASSERT that fails here leaves only this helper; the calling test still goes on.
    void useDemoSettings() { ASSERT_EQ(config.overrideFrom(VENDARO_DEMO_CONFIG), std::nullopt); }

    // Returns with the advert just opened, so the run() that follows in a test measures how long
    // it has been on show.
    void startRewardedAdvert()
    {
        run(1);
        instance<RewardedAdvert>().showPanel();
        view().ViewRewardAd_CollectCoinPanel.watchButton.press();
        ASSERT_TRUE(overlay.fullScreenAd.shown());
    }

    // Members are initialised after the base class, so the engine with its services exists when
    // this line asks for the overlay.
    SystemOverlay& overlay = instance<SystemOverlay>();
};

TEST_F(StandIns, ByDefaultOnlyTheRewardedAdvertShowsAndItPaysOnlyAtItsEnd)
{
    visitHome();
    instance<Advertising>().RequestBanner();
    run(1);
    instance<Advertising>().showButtonInterstitial(AdSlot::HelpBtn);
    EXPECT_FALSE(overlay.fullScreenAd.shown() || overlay.bottomBanner.shown());
    EXPECT_FALSE(home().profileSignIn.shown());

    startRewardedAdvert();
    // Closed after four seconds the advert pays nothing; left alone for six it closes by itself
    // and pays 10000.
    run(4);
    ASSERT_TRUE(overlay.fullScreenAd.close.press());
    EXPECT_EQ(balance(), 0);

    startRewardedAdvert();
    run(6);
    EXPECT_FALSE(overlay.fullScreenAd.shown());
    EXPECT_EQ(balance(), 10000);
}

TEST_F(StandIns, AReleasedInterstitialStaysAndABannerHiddenWhileLoadingDoesNotAppear)
{
    useDemoSettings();
    visitHome();
    Advertising& adverts = instance<Advertising>();
    adverts.RequestBanner();
    adverts.RequestBannerAdForPopup();
    // The centre banner is withdrawn before any frame has run, so a load that finishes later must
    // not show it. The bottom banner proves that loads do finish within the second.
    adverts.DestroyCenterBannerAd();
    run(1);
    EXPECT_TRUE(overlay.bottomBanner.shown());
    EXPECT_FALSE(overlay.centreRectangle.shown());
    adverts.DestroyBannerAd();
    EXPECT_FALSE(overlay.bottomBanner.shown());

    adverts.showButtonInterstitial(AdSlot::HelpBtn);
    // Unlike the rewarded advert, an interstitial waits for its close button, and the home screen
    // under it takes no presses until then.
    run(10);
    EXPECT_FALSE(view().wheelButton.isUsable());
    ASSERT_TRUE(overlay.fullScreenAd.close.press());
    EXPECT_TRUE(view().wheelButton.isUsable());
}

TEST_F(StandIns, TheSampleAccountSignsIn)
{
    useDemoSettings();
    visitHome();
    ASSERT_TRUE(home().profileSignIn.logIn.press());
    run(0.1);
    EXPECT_EQ(settings.getString(ResourceManager::USERNAME), config.text("socialAccountName"));
    EXPECT_TRUE(instance<SocialNetwork>().isLoggedIn());
}

TEST_F(StandIns, TheBackKeyClosesAnAdvertAndDoesNotReachTheGame)
{
    useDemoSettings();
    instance<Advertising>().startHomeVisit();
    run(1);
    TestWindow window(*this);
    // The game is built beneath the open advert, so the one key press has two possible takers. The
    // step() after it gives a key that was passed on the time to open ExitPanel.
    const TestGame game(*this, Mode::Local, 2);
    ASSERT_TRUE(overlay.fullScreenAd.shown());
    window.settle();
    window.pressEscape();
    step();
    EXPECT_FALSE(overlay.fullScreenAd.shown());
    EXPECT_FALSE(game.screen().ExitPanel.shown());
}

TEST_F(StandIns, SharingWritesTheScreenAndFillsTheClipboard)
{
    const TestWindow window(*this, {360, 640});
    ShareSheet& sheet = instance<ShareSheet>();
    const QString file = sheet.saveScreenshot("shot.png");
    EXPECT_EQ(QImage(file).size(), QSize(360, 640));
    EXPECT_FALSE(QImage(file).hasAlphaChannel());
    // Reads the file afresh at each call, so the bytes from before and after the failed save can
    // be compared.
    const auto content = [&file] {
        QFile shot(file);
        return shot.open(QFile::ReadOnly) ? shot.readAll() : QByteArray();
    };
    const QByteArray before = content();
    {
        // The disk is full only inside these braces. A save that fails returns an empty name and
        // leaves the earlier picture as it was, byte for byte.
        const FullDisk full;
        EXPECT_EQ(sheet.saveScreenshot("shot.png"), "");
    }
    EXPECT_EQ(content(), before);

    sheet.share({.file = file, .text = "Join me"});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Join me");
    EXPECT_TRUE(overlay.shareNotice.shown());
    run(5);
    EXPECT_FALSE(overlay.shareNotice.shown());
}

} // namespace
} // namespace vendaro::test
