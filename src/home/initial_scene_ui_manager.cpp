#include "home/initial_scene_ui_manager.h"

#include "home/advertising.h"
#include "home/board_list.h"
#include "home/help.h"
#include "home/home_exit_dialog.h"
#include "home/home_view.h"
#include "home/language_choice.h"
#include "home/load_scene_manager.h"
#include "home/mode_choice.h"
#include "home/profile.h"
#include "home/profile_editor.h"
#include "home/server_api.h"
#include "home/settings_panel.h"
#include "home/version_check.h"
#include "platform/backend.h"
#include "platform/device.h"

namespace vendaro {

using namespace ResourceManager;

struct InitialScene_UiManagerScript::Parts {
    Engine& engine;
    ServerApi api{engine};
    LanguageChoice language{engine};
    VersionCheck version{engine};
    Profile profile{engine};
    ProfileEditor editor{engine};
    BoardList boards{engine};
    ModeChoice modes{engine};
    LoadSceneManager loading{engine};
    SettingsPanel settings{engine};
    Help help{engine};
    HomeExitDialog exit{engine};
};

InitialScene_UiManagerScript::InitialScene_UiManagerScript(Engine& engine)
    : HomeControllerBase(engine), parts_(new Parts{engine})
{
    home().InternetConnectivityPanel.okButton.onClick([this] { OnInternet_OkBtnClicked(); });
}

InitialScene_UiManagerScript::~InitialScene_UiManagerScript() = default;

void InitialScene_UiManagerScript::start()
{
    settings().setInt(GAMESTARTED, 0);
    settings().setInt(ISGAMELOADED, 0);
    setRoomPlayerArray();
    device().keepScreenOn();

    instance<Advertising>().startHomeVisit();

    // This one guest name is reserved: whoever has it gets another, and is asked again. The server
    // hears of the new name before it is asked for the profile.
    const bool hasSharedName = parts_->profile.replaceReservedName();
    if (device().isNetworkReachable()) {
        if (settings().getInt(ISGAMEUPDATEAPICALLED) == 0)
            parts_->version.getAppVersionApi();
        parts_->profile.getScoreApi();
        parts_->boards.getBoardCountriesApi();
    }

    parts_->profile.setUsername_image();

    if (hasSharedName || !settings().isSet(ISFIRSTLAUNCH)) {
        chooseFirstBoard();
        parts_->editor.OnchangeUserProfileBtnClicked();
    }

    // Push messages change nothing here, and the idle watcher logs them for the whole run.
    instance<Backend>().subscribeToPushToken(
        guarded([this](const QString& token) { OnTokenReceived(token); }));
}

void InitialScene_UiManagerScript::setRoomPlayerArray()
{
    settings().setInt(ISGAMEOVER, 0);
}

void InitialScene_UiManagerScript::chooseFirstBoard()
{
    settings().setString(SELECTED_COUNTRY_NAME, "world");
    settings().setInt(SELECTED_COUNTRY_INDEX, 0);
    settings().setInt("isBoardSelected", 0);
}

void InitialScene_UiManagerScript::update()
{
    if (!isSearching())
        instance<Advertising>().DestroyBannerAd();

    if (engine().backKeyDown() && takesBackKey())
        parts_->exit.onExitBtnclicked();
}

bool InitialScene_UiManagerScript::takesBackKey() const
{
    // The first login cannot be skipped, and a dialog opened under the loading screen would leave
    // its banner standing on the board.
    const bool isFirstLogin =
        !settings().isSet(ISFIRSTLAUNCH) && home().EditUserProfilePanel.shown();
    return !isFirstLogin && !home().boardSeletionObj.shown() && !home().LoadscenePanel.shown();
}

void InitialScene_UiManagerScript::OnInternet_OkBtnClicked()
{
    closePanel(home().InternetConnectivityPanel);
}

void InitialScene_UiManagerScript::OnTokenReceived(const QString& token)
{
    record().DeviceToken = token;
}

bool InitialScene_UiManagerScript::requireNetwork()
{
    const bool isReachable = device().isNetworkReachable();
    if (!isReachable)
        openPanel(home().InternetConnectivityPanel);
    return isReachable;
}

} // namespace vendaro
