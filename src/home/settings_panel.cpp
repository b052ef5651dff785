/*
 * Runs the settings panel: its sound and vibration switches and its links to web pages. Both
 * switches go through flip(), which changes the stored value and then redraws them. The stored
 * values work in reverse: 0 means on.
 */
#include "home/settings_panel.h"

#include "home/advertising.h"
#include "home/home_view.h"
#include "platform/device.h"

namespace vendaro {

using namespace ResourceManager;

SettingsPanel::SettingsPanel(Engine& engine) : HomeControllerBase(engine)
{
    SettingsView& panel = home().settingPanel;
    // The privacy and social links close the panel as they are followed; the rate button sits in
    // the menu, so it only clicks.
    const auto close = [this, &panel] { closePanel(panel); };
    home().menu.settingsButton.onClick([this] { SettingBtnclick(); });
    panel.soundOnOffBtn.onClick([this] { soundOnOffBtnClicked(); });
    panel.vibrateOnOffBtn.onClick([this] { vibrateBtnClicked(); });
    panel.closeButton.onClick([this] { settingCloseBtn(); });
    link(home().menu.rateButton, "storePageUrl", [this] { playClick(); });
    link(panel.privacyButton, "privacyPolicyUrl", close);
    link(panel.socialPageButton, "socialPageUrl", close);
}

void SettingsPanel::SettingBtnclick()
{
    instance<Advertising>().showButtonInterstitial(AdSlot::SettingBtn);
    playClick();
    // The switches and the version are brought up to date before the panel opens.
    showSwitches();
    home().settingPanel.version.setText(device().applicationVersion());
    openPanel(home().settingPanel);
}

void SettingsPanel::settingCloseBtn()
{
    playClick();
    closePanel(home().settingPanel);
}

void SettingsPanel::soundOnOffBtnClicked()
{
    flip(SOUNDCOUNTER);
}

// Vibrates after the flip, so the call is made under the new setting.
void SettingsPanel::vibrateBtnClicked()
{
    flip(VIBRATECOUNTER);
    vibrate();
}

// Turns 0 into 1 and a set value back into 0. The click comes before the change, and so under the
// old setting.
void SettingsPanel::flip(std::string_view counter)
{
    playClick();
    settings().setInt(counter, settings().isSet(counter) ? 0 : 1);
    showSwitches();
}

void SettingsPanel::showSwitches()
{
    const auto show = [this](Button& button, Key counter, const char* on, const char* off) {
        // Only 0 counts as on; any other stored value shows the switch as off. Both switches share
        // the same two captions and differ in their sprites.
        const bool isOn = settings().getInt(counter) == 0;
        button.setSprite(isOn ? on : off);
        button.setText(text(isOn ? "mainscreen_sound_on_btn" : "mainscreen_sound_off_btn"));
    };
    SettingsView& panel = home().settingPanel;
    show(panel.soundOnOffBtn, SOUNDCOUNTER, "Sprites/icons/sound_on", "Sprites/icons/sound_off");
    show(panel.vibrateOnOffBtn, VIBRATECOUNTER, "Sprites/icons/vibrate_on",
         "Sprites/icons/vibrate_off");
}

} // namespace vendaro
