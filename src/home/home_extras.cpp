/*
 * Joins the Extras to the home screen from outside, so that neither needs to know the other's
 * classes. The host passed to the base carries the home widgets and callbacks that the Extras use.
 * The constructor body then wires the opposite direction: home buttons and controllers that lead
 * to the share, reward, rating and wheel parts.
 */
#include "home/home_extras.h"

#include "home/board_list.h"
#include "home/extras_view.h"
#include "home/home_exit_dialog.h"
#include "home/home_view.h"
#include "home/mode_choice.h"
#include "home/profile.h"
#include "home/profile_editor.h"
#include "home/rewarded_advert.h"
#include "home/share_manager.h"

namespace vendaro {
namespace {

ExtrasHost hostOf(Engine& engine, HomeView& home)
{
    const auto openCountPanel = [&engine] {
        engine.instance<ModeChoice>().onClickOnOnline_PrivateMode();
    };
    // The editor is looked up while the host is being built, so it must exist by then and outlive
    // the callback. The other callbacks look up their controller only when they are called.
    const auto completeLogin = [&editor = engine.instance<ProfileEditor>()] {
        editor.onFacebook_GuestLoginBtnClicked(loginuser_type::FACEBOOKLOGIN);
    };
    return {
        .settingPanel = home.settingPanel,
        .InternetConnectivityPanel = home.InternetConnectivityPanel,
        .CoindisplayerText = home.menu.CoindisplayerText,
        .settingsSignIn = home.settingPanel.signIn,
        .profileSignIn = home.EditUserProfilePanel.signIn,
        .onClickOnOnline_PrivateMode = openCountPanel,
        .completeSocialLogin = completeLogin,
        .call_ScoreApi_OnFbLogin = [&engine] { engine.instance<Profile>().getScoreApi(); },
        .setUsername_image = [&engine] { engine.instance<Profile>().setUsername_image(); },
    };
}

} // namespace

// The base is built first, and with it the host, before any of the wiring below runs.
HomeExtras::HomeExtras(Engine& engine, HomeView& home, ExtrasView& view)
    : Extras(engine, view, hostOf(engine, home))
{
    home.settingPanel.shareButton.onClick(
        [&engine] { engine.instance<Sharemanager>().onShareBtnClick(); });
    engine.instance<BoardList>().onTooFewCoins = [&engine] {
        engine.instance<RewardedAdvert>().showPanel();
    };

    // These panels belong to the Extras' view, so the dialog cannot list them itself and has to be
    // given them.
    HomeExitDialog& exitDialog = engine.instance<HomeExitDialog>();
    exitDialog.closesOnOpening(view.ViewRewardAd_CollectCoinPanel);
    exitDialog.closesOnOpening(view.rating);
    exitDialog.closesOnOpening(view.wheel);
}

} // namespace vendaro
