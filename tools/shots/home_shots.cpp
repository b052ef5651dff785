#include "studio.h"

#include "common/resource_manager.h"
#include "protocol/http_answers.h"
#include "support/test_home.h"

namespace vendaro::shots {
namespace {

using namespace test;

// Carries status and body, byte for byte, from the protocol's kind of answer to the one that the
// device's network takes.
HttpResponse answer(const protocol::HttpResponse& response)
{
    return {response.status, QByteArray::fromStdString(response.body)};
}

void firstLaunch(Studio& studio)
{
    // Starts from the splash with no profile stored, so home comes up with the profile editor
    // open.
    studio.device.open(SceneId::Splash);
    studio.device.run(2);
    studio.shoot("home-splash");
    studio.device.runUntil(
        [&] { return studio.device.engine.isActiveScene(SceneId::InitialScene); });

    HomeView& home = homeScene(studio.device).home;
    ProfileEditorView& editor = home.EditUserProfilePanel;
    // Clicked before a country is chosen, to bring up the message that asks for one. The same
    // button lets the player in further down, once a flag and a picture have been picked.
    studio.click(editor.guestLoginBtn);
    studio.shoot("home-first-launch", editor.SelectcountyFlagValidationText);
    studio.click(editor.flags[8]);
    studio.click(editor.avatarButton);
    studio.shoot("home-avatars", home.EditUserProfileImagePanel);
    studio.click(home.EditUserProfileImagePanel.choices[4]);
    studio.click(editor.guestLoginBtn);
    studio.shoot("home");

    studio.click(home.menu.ComputerMode);
    studio.shoot("home-boards-offline", home.boardSeletionObj);
    studio.click(home.boardSeletionObj.cards[0].button);
    studio.click(home.Online_PlayerSelectionPanel.fourPlayer);
    studio.shoot("home-count-two-or-four");
    studio.click(home.Online_PlayerSelectionPanel.playButton);
    // Stops while the loading panel is still up, before the game scene replaces it.
    studio.device.run(0.55);
    studio.shoot("home-loading", home.LoadscenePanel);
}

void panels(Studio& studio)
{
    TestDevice& device = studio.device;
    for (const char* link : {"storePageUrl", "privacyPolicyUrl", "socialPageUrl", "helpVideoUrl"})
        device.config.set(link, "http://127.0.0.1:1/");
    storeGuestProfile(device);
    // These two settings say that a local game was begun and saved, which makes the pass-and-play
    // button open the choice between resuming and a new game.
    device.settings.setInt(ResourceManager::isLocalGameFirstLoad, 1);
    device.settings.setInt(ResourceManager::ISLOCALGAMESAVED, 1);
    device.http.server = [](const HttpRequest& request) {
        // Answers by the end of the address. The version answer is what brings up the update panel
        // that has to be declined first; a request for anything else gets a default answer.
        if (request.url.endsWith("/checkVersion"))
            return answer(protocol::encodeVersion({102, "Version 1.1 brings a new board."}));
        if (request.url.endsWith("/boardCountries"))
            return answer(protocol::encodeBoardCountries(
                {{"world", 10000, 42}, {"india", 5000, 17}, {"usa", 20000, 8}}));
        return HttpResponse{};
    };

    HomeView& home = openHome(device);
    studio.shoot("home-update", home.ForceUpdatePanel);
    studio.click(home.ForceUpdatePanel.noButton);
    studio.shoot("home-with-links");

    // The closer need not lead back to the menu: for home-resume it is the new game button, which
    // opens the player count that is pictured next.
    const auto visit = [&](const char* name, Button& opener, Panel& panel, Button& closer) {
        studio.click(opener);
        studio.shoot(name, panel);
        studio.click(closer);
    };
    visit("home-profile", home.menu.profileButton, home.EditUserProfilePanel,
          home.EditUserProfilePanel.closeButton);
    visit("home-settings", home.menu.settingsButton, home.settingPanel,
          home.settingPanel.closeButton);
    visit("home-languages", home.menu.languageButton, home.LanguageSelectionPanel,
          home.LanguageSelectionPanel.okButton);
    visit("home-help", home.menu.helpButton, home.HelpPanel, home.HelpPanel.closeButton);
    visit("home-resume", home.menu.MultiPlayerOfflineMode, home.GameSelectionPanel,
          home.GameSelectionPanel.newGameButton);
    studio.shoot("home-count", home.PlayerSelectionPanel);
    studio.click(home.PlayerSelectionPanel.closeButton);

    studio.click(home.menu.MultiPlayerOnlineMode);
    studio.window.drag(home.boardSeletionObj.carousel, 0.7, 0.3);
    // Lets the carousel come to rest after the drag.
    device.run(1);
    studio.shoot("home-boards", home.boardSeletionObj);
    studio.click(home.boardSeletionObj.closeButton);

    // Cut off only now, since the same button had to open the boards above. From here on it leads
    // to the notice about the connection.
    device.device.reachable = false;
    visit("home-no-internet", home.menu.MultiPlayerOnlineMode, home.InternetConnectivityPanel,
          home.InternetConnectivityPanel.okButton);
    studio.window.pressEscape();
    studio.shoot("home-exit", home.ExitPanel);
}

} // namespace

Scenarios homeScenarios()
{
    return {{"home-first-launch", firstLaunch}, {"home-panels", panels}};
}

} // namespace vendaro::shots
