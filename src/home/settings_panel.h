#pragma once

#include "home/home_controller_base.h"

namespace vendaro {

/// Sound, vibration, the version, and the links to the makers' pages.
class SettingsPanel : public HomeControllerBase {
public:
    explicit SettingsPanel(Engine& engine);

private:
    void SettingBtnclick();
    void settingCloseBtn();
    void soundOnOffBtnClicked();
    void vibrateBtnClicked();
    void flip(std::string_view counter);
    void showSwitches();
};

} // namespace vendaro
