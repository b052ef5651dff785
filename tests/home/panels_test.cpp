/*
 * Drives the settings, language, help and chat field parts of the home screen by pressing buttons
 * and moving simulated time. What a press did is read from the stored settings, the scene, and the
 * fixture's device and audio records. Delayed effects need run() or step() before they show, so
 * checks sit just before and just after a delay.
 */
#include "home_fixture.h"

#include "home/keyboard_lift.h"

namespace vendaro::test {
namespace {

using SettingsSheet = HomeTest;

TEST_F(SettingsSheet, TheSwitchesAreStoredAndTakeEffectAtOnce)
{
    visitAsGuest();
    menu().settingsButton.press();
    SettingsView& panel = home().settingPanel;
    // Opening the sheet may have made sounds of its own; from here the count covers the four
    // toggles.
    audio.played.clear();

    panel.soundOnOffBtn.press();
    panel.vibrateOnOffBtn.press();
    // A set counter means switched off, which is why both are set while the caption reads "Off".
    EXPECT_TRUE(settings.isSet(SOUNDCOUNTER) && settings.isSet(VIBRATECOUNTER));
    EXPECT_EQ(panel.soundOnOffBtn.text(), "Off");
    EXPECT_EQ(device.vibrations, 0);

    panel.vibrateOnOffBtn.press();
    panel.soundOnOffBtn.press();
    // Vibration answers the press that switches it on, whereas sound answers the press that
    // switches it off.
    EXPECT_EQ(device.vibrations, 1);
    EXPECT_EQ(audio.played.size(), 1) << "only the press that switched sound off is heard";
}

TEST_F(SettingsSheet, ALinkIsShownOnlyIfItHasAnAddress)
{
    config.set("privacyPolicyUrl", "https://privacy.example");
    visitAsGuest();
    EXPECT_FALSE(menu().rateButton.shown());
    EXPECT_FALSE(home().HelpPanel.videoButton.shown());
    menu().settingsButton.press();
    EXPECT_FALSE(home().settingPanel.socialPageButton.shown());
    ASSERT_TRUE(home().settingPanel.privacyButton.press());
    EXPECT_EQ(device.openedUrls, QStringList{"https://privacy.example"});
    EXPECT_FALSE(home().settingPanel.shown());
}

using Language = HomeTest;

TEST_F(Language, AChoiceIsStoredAtOnceAndTheCaptionsFollowHalfASecondLater)
{
    constexpr int french = 4;
    // Asks for the scene at every call, so it stays valid after visit() opens the screen again.
    const auto captions = [this] { return engine.scene()->captionLanguage(engine.record); };
    visitAsGuest();
    menu().languageButton.press();
    ASSERT_TRUE(home().LanguageSelectionPanel.choices[french].press());
    EXPECT_EQ(settings.getString("show_selected_language"), "French");
    EXPECT_EQ(engine.record.lanTagValue, french);
    run(0.4);
    EXPECT_EQ(captions(), 0);
    run(0.2);
    EXPECT_EQ(captions(), french);
    EXPECT_FALSE(home().LanguageSelectionPanel.shown());

    visit();
    EXPECT_EQ(captions(), french);
    EXPECT_EQ(menu().languageButton.text(), "Français");

    // A stored index outside the language list falls back to 0.
    settings.setInt(SELECTED_LANGUAGE, 77);
    visit();
    EXPECT_EQ(engine.record.lanTagValue, 0);
}

using HelpSheet = HomeTest;

TEST_F(HelpSheet, TheVideoStartsWhenPreparedOrAfterFiftySeconds)
{
    config.set("helpVideoUrl", "https://video.example");
    visitAsGuest();
    menu().helpButton.press();
    VideoView& video = home().videoPlayerPanel;

    ASSERT_TRUE(home().HelpPanel.videoButton.press());
    run(30);
    EXPECT_FALSE(video.playing());
    Q_EMIT video.prepared();
    EXPECT_TRUE(video.playing());
    ASSERT_TRUE(video.skipButton.press());
    EXPECT_FALSE(video.playing());

    ASSERT_TRUE(home().HelpPanel.videoButton.press());
    // A wait left over from the first showing had 20 of its 50 seconds to go, so it would fire
    // within these 49.
    run(49);
    EXPECT_FALSE(video.playing()) << "the first showing's wait must not start the second";
    run(2);
    EXPECT_TRUE(video.playing());
}

struct KeyboardLift : HomeTest {
    void coverScreen(double share)
    {
        device.keyboard = share;
        run(0.1);
    }

    TextField field{Placement{&engine.stage(), "field"}};
    // Built from the field, so it must be declared after it.
    InputFieldForScreenKeyboardPanelAdjuster adjuster{engine, field};
};

TEST_F(KeyboardLift, OfflineThePanelFollowsTheKeyboardBothWays)
{
    // A keyboard over a field that is not being edited lifts nothing.
    coverScreen(0.4);
    EXPECT_EQ(field.lift(), 0);
    field.setEditing(true);
    step();
    EXPECT_EQ(field.lift(), 0.4);
    coverScreen(0);
    EXPECT_EQ(field.lift(), 0);
}

TEST_F(KeyboardLift, OnlineThePanelStaysUpUntilItIsClosedOrItsTextIsSent)
{
    // This setting makes the adjuster take its online path, where hiding the keyboard alone does
    // not lower the panel.
    settings.setInt(PLAY_PRIVATE_GAME, 1);
    field.setEditing(true);
    coverScreen(0.4);
    coverScreen(0);
    EXPECT_EQ(field.lift(), 0.4);
    engine.record.isPanelReset = true;
    step();
    EXPECT_EQ(field.lift(), 0);

    coverScreen(0.4);
    EXPECT_EQ(field.lift(), 0.4);
    // Sending ends the editing, and the adjuster clears the flag itself so that the next message
    // starts afresh.
    engine.record.isSendmsgBtnClicked = true;
    coverScreen(0);
    EXPECT_EQ(field.lift(), 0);
    EXPECT_FALSE(field.editing());
    EXPECT_FALSE(engine.record.isSendmsgBtnClicked);
}

} // namespace
} // namespace vendaro::test
