/*
 * Checks which adverts are requested, shown, hidden and destroyed, and when the idle panel opens
 * over a local game. The advert tests act through Advertising and read the outcome from the fake
 * service's list of records, which gains one for each advert made. The idle tests set the idle
 * time through the fake backend, let time run and look at the panel.
 */
#include "extras_fixture.h"

#include "home/delay_waiting_timer.h"
#include "home/idle_view.h"
#include "platform/json_file.h"
#include "support/test_game.h"

#include <QRegularExpression>

namespace vendaro::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Every unit is set to the name of its own setting.
struct Adverts : ExtrasTest {
    // A unit that equals the name of its setting shows in each record which setting it came from.
    Adverts()
    {
        const QJsonObject defaults = readJsonObject(":/config/defaults.json").object;
        for (const QString& key : defaults.keys().filter(QRegularExpression("^ad(Test)?Unit")))
            config.set(key, key);
        step();
    }

    /// The units of the adverts that `action` makes.
    QStringList unitsMadeBy(const std::function<void()>& action)
    {
        // The list grows at its end, so what lies beyond the old size was made by the action.
        const std::size_t before = ads.made.size();
        action();
        QStringList units;
        for (std::size_t index = before; index < ads.made.size(); ++index)
            units.append(ads.made[index]->unit);
        return units;
    }

    // Finds the first advert with a count above zero, or null. Between cases the count must go
    // back to zero, or the earlier advert is found again.
    FakeAds::Record* shown() const
    {
        const auto record =
            std::ranges::find_if(ads.made, [](const auto& made) { return made->timesShown > 0; });
        return record == ads.made.end() ? nullptr : record->get();
    }

    Advertising& adverts = instance<Advertising>();
};

TEST_F(Adverts, AHomeVisitLoadsEachSlotWithItsOwnUnitOrWithTheTestUnit)
{
    QStringList units = unitsMadeBy([&] { visitHome(); });
    EXPECT_EQ(units.size(), 18);
    EXPECT_EQ(units.removeDuplicates(), 0);
    EXPECT_EQ(made(AdFormat::Interstitial).back()->request.keyword, "game");
    EXPECT_EQ(made(AdFormat::Rewarded).back()->request.keyword, "");

    // Test mode folds the slots onto three units, and both banners share the last of them.
    adverts.isReleaseMode = false;
    units = unitsMadeBy([&] {
        visitHome();
        adverts.RequestBanner();
        adverts.RequestBannerAdForPopup();
    });
    units.removeDuplicates();
    EXPECT_THAT(units,
                ElementsAre("adTestUnitInterstitial", "adTestUnitRewarded", "adTestUnitBanner"));
}

TEST_F(Adverts, AButtonReloadsItsSlotAtOnceAndOtherSlotsReloadWhenClosed)
{
    const struct {
        AdSlot slot;
        bool isButton;
        QStringList units; ///< the one shown, then the ones loaded
    } cases[] = {
        {AdSlot::Exit, false, {"adUnitExit", "adUnitExit"}},
        {AdSlot::HelpBtn, true, {"adUnitHelpBtn", "adUnitHelpBtn", "adUnitProfileSave"}},
        {AdSlot::LanguageBtn,
         true,
         {"adUnitLanguageBtn", "adUnitLanguageCancel", "adUnitProfileSave"}},
    };
    for (const auto& c : cases) {
        visitHome();
        ads.loadAll();
        const QStringList loaded = unitsMadeBy([&] {
            c.isButton ? adverts.showButtonInterstitial(c.slot)
                       : adverts.ShowInterstitialAd(c.slot);
            // Asking again while the advert is open must not raise its count, which is compared
            // with 1 below.
            adverts.ShowInterstitialAd(c.slot);
            ASSERT_TRUE(shown());
            shown()->events.closed();
        });
        EXPECT_EQ(QStringList{shown()->unit} + loaded, c.units);
        // Clearing the count lets the next case find its own advert.
        EXPECT_EQ(std::exchange(shown()->timesShown, 0), 1);
    }
}

TEST_F(Adverts, NothingIsRequestedWithoutANetworkAndEverythingOnceItIsBack)
{
    device.reachable = false;
    EXPECT_THAT(unitsMadeBy([&] {
                    visitHome();
                    adverts.showButtonInterstitial(AdSlot::HelpBtn);
                    adverts.ShowInterstitialAd(AdSlot::Exit);
                    adverts.RequestBanner();
                    adverts.RequestBannerAdForPopup();
                }),
                IsEmpty());

    device.reachable = true;
    // One call after the network returns makes 17 adverts, not just the one for Exit. Nothing has
    // finished loading yet, so nothing is shown.
    EXPECT_EQ(unitsMadeBy([&] { adverts.ShowInterstitialAd(AdSlot::Exit); }).size(), 17);
    EXPECT_FALSE(shown());
}

TEST_F(Adverts, TheBottomBannerIsReplacedAndTheCentreBannerIsKept)
{
    for (int round = 0; round < 2; ++round) {
        adverts.RequestBanner();
        adverts.RequestBannerAdForPopup();
        // Stays at one in the second round, because the destroy call below only hides the
        // rectangle and the next request shows it again.
        ASSERT_EQ(made(AdFormat::CentreRectangle).size(), 1);
        EXPECT_FALSE(made(AdFormat::CentreRectangle)[0]->isHidden);
        adverts.DestroyCenterBannerAd();
        EXPECT_TRUE(made(AdFormat::CentreRectangle)[0]->isHidden);
    }
    ASSERT_EQ(made(AdFormat::BottomBanner).size(), 2);
    EXPECT_TRUE(made(AdFormat::BottomBanner)[0]->isDestroyed);
}

struct IdleWatcher : ExtrasTest {
    // Ten seconds, hence the runs of 9.9 and then 0.2 seconds, or of 11, in the tests.
    IdleWatcher() { backend.snapshot = QJsonObject{{"DelayTime", 10}}; }

    IdleView& panel = instance<IdleView>();
};

TEST_F(IdleWatcher, AsksOnlyInAnUntouchedOfflineGameAndCountsRealTime)
{
    settings.setInt(ResourceManager::PLAY_LOCAL_GAME, 1);
    visitHome();
    run(15);
    EXPECT_FALSE(panel.shown());
    EXPECT_TRUE(backend.collectsAnalytics);

    engine.touch();
    step();
    const TestGame game(*this, Mode::Local, 2);
    // Game time stands still, yet the panel opens 10.1 seconds after the last touch. The 9 seconds
    // before it no longer count.
    engine.timeScale = 0;
    run(9);
    engine.touch();
    run(9.9);
    EXPECT_FALSE(panel.shown());
    run(0.2);
    EXPECT_TRUE(panel.shown());
    // Once it has come in.
    run(0.5);
    ASSERT_TRUE(panel.continueButton.press());
    EXPECT_EQ(engine.timeScale, 1);

    run(9.9);
    EXPECT_FALSE(panel.shown());
    run(0.2);
    EXPECT_TRUE(panel.shown());
}

TEST_F(IdleWatcher, WaitsWhileItsAdvertShows)
{
    const TestGame game(*this, Mode::Local, 2);
    const FakeAds::Record& advert = *ads.made.front();
    ads.loadAll();
    run(11);
    ASSERT_TRUE(panel.continueButton.press());
    ASSERT_EQ(advert.timesShown, 1);
    // Twice the idle time passes behind the advert. The wait is kept, not started over: one step
    // after closing, the panel opens.
    run(20);
    EXPECT_FALSE(panel.shown());

    advert.events.closed();
    step();
    EXPECT_TRUE(panel.shown());
}

TEST_F(IdleWatcher, LeavesEveryQuestionAndAFinishedGameAlone)
{
    TestGame game(*this, Mode::Local, 2);
    GameView& screen = game.screen();
    // What the window does for a key or a tap.
    const auto tap = [this](Button& button) {
        engine.touch();
        ASSERT_TRUE(button.press());
    };
    const auto pressBack = [this] {
        engine.touch();
        engine.pressBackKey();
        step();
        step();
    };

    ASSERT_TRUE(game.view().squares[4].button.press());
    run(11);
    EXPECT_FALSE(panel.shown());
    tap(screen.buyPanel.cancelButton);

    pressBack();
    run(11);
    EXPECT_FALSE(panel.shown());
    tap(screen.ExitPanel.noButton);
    run(11);
    ASSERT_TRUE(panel.shown());
    // Back puts the idle panel away and opens the exit dialog in one go.
    pressBack();
    EXPECT_FALSE(panel.shown());
    tap(screen.ExitPanel.noButton);

    game.setMoney(seat1, 10);
    game.landOn(TaxableProperties::INCOME_TAX);
    ASSERT_TRUE(game.pressWhenReady(screen.bankruptButton));
    run(11);
    ASSERT_TRUE(screen.winnerPanel.shown());
    // With this panel gone, the finished game itself has to keep the idle panel away.
    screen.winnerPanel.hide();
    run(11);
    EXPECT_FALSE(panel.shown());
}

TEST_F(IdleWatcher, ATouchInTheFrameInWhichTheTimeRunsOutIsThePlayers)
{
    // Short enough to run out in each frame below. The touch comes before the step and has to win.
    backend.snapshot = QJsonObject{{"DelayTime", 0.001}};
    const TestGame game(*this, Mode::Local, 2);
    run(2);
    ASSERT_TRUE(panel.continueButton.press());
    for (int frame = 0; frame < 3; ++frame) {
        engine.touch();
        step();
        EXPECT_FALSE(panel.shown());
    }
}

TEST_F(IdleWatcher, NeverTakesATapMeantForWhatItOpensOver)
{
    for (const int frames : {1, 5, 10, 40}) {
        SCOPED_TRACE(frames);
        TestGame game(*this, Mode::Local, 2);
        game.landOn(TaxableProperties::REST_HOUSE);
        Button& done = game.screen().doneButton;
        ASSERT_TRUE(runUntil([&] { return done.isUsable(); }));
        ASSERT_TRUE(runUntil([&] { return panel.shown(); }, 11));
        // For 5 this makes four steps, so the tap falls in the fifth frame of the panel.
        for (int frame = 1; frame < frames; ++frame)
            step();
        engine.touch();
        if (frames < 30) {
            // Still coming in: the tap is the game's, and closes the panel.
            EXPECT_FALSE(panel.continueButton.press());
            EXPECT_TRUE(done.press());
            step();
            EXPECT_FALSE(panel.shown());
        } else {
            EXPECT_FALSE(done.press());
            step();
            EXPECT_TRUE(panel.shown());
            EXPECT_TRUE(panel.continueButton.press());
        }
    }
}

TEST_F(IdleWatcher, KeepsItsTimeOnABadAnswerAndReadsOneAtATime)
{
    run(2);
    // A missing answer, a missing member, zero and a negative number all leave the 10 in place.
    for (const Backend::Snapshot& answer : {Backend::Snapshot(), Backend::Snapshot(QJsonObject()),
                                            Backend::Snapshot(QJsonObject{{"DelayTime", 0}}),
                                            Backend::Snapshot(QJsonObject{{"DelayTime", -5}})}) {
        backend.snapshot = answer;
        run(2);
        EXPECT_EQ(instance<DelayWaitingTimer>().idleTime, 10);
    }

    // One reading now outlasts the 20 seconds, so a second would have to start while the first is
    // pending.
    backend.latency = 30;
    const int before = backend.reads;
    run(20);
    EXPECT_EQ(backend.reads, before + 1);
}

} // namespace
} // namespace vendaro::test
