/*
 * Signs the player in and out of the social account and keeps buttons, stored settings and coin
 * credits in step. A login goes from FacebookLogin() through AuthCallback() and requestProfile()
 * to graphCallback(), which fills in name, picture and account id; a session found by
 * InitCallback() joins at requestProfile(). FacebookLogout() clears these and turns the player
 * into a guest. The sign-in buttons of the settings and of the profile share the same handlers.
 */
#include "home/facebook_script.h"

#include "home/coin_credits.h"
#include "home/daily_bonus_widget.h"
#include "home/picture_loader.h"
#include "home/player_text.h"
#include "home/sign_in_view.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/social_network.h"

#include <QUrl>

namespace vendaro {
namespace {

using namespace ResourceManager;

constexpr QColor yellow{255, 235, 4};
constexpr int socialLogin = static_cast<int>(loginuser_type::FACEBOOKLOGIN);
constexpr int guestLogin = static_cast<int>(loginuser_type::GUESTLOGIN);

} // namespace

FacebookScript::FacebookScript(Engine& engine, SocialAccountView& view, ExtrasHost host)
    : Controller(engine), view_(view), host_(std::move(host))
{
    // The stored login type decides at first, since the network may not be initialised yet.
    showButtons(settings().getInt(LOGIN_TYPE) == socialLogin);
    for (SignInView* place : {&host_.settingsSignIn, &host_.profileSignIn}) {
        place->logIn.onClick([this] { FacebookLogin(); });
        place->logOut.onClick([this] { FacebookLogout(); });
    }

    if (network().isInitialized())
        network().activateApp();
    else
        network().initialize(guarded([this] { InitCallback(); }), [&engine](bool isGameShown) {
            // Stops scaled time while the game is not shown, and then sets it to 1, whatever it
            // was before.
            engine.timeScale = isGameShown ? 1 : 0;
        });
}

void FacebookScript::update()
{
    if (AppleSignIn& apple = instance<AppleSignIn>(); apple.isOffered())
        apple.update();
}

void FacebookScript::InitCallback()
{
    if (network().isInitialized())
        network().activateApp();
    else
        qWarning("The social network could not be initialised");

    if (!network().isLoggedIn())
        return view_.txtStatus.setText("Please login to continue.");
    requestProfile();
}

void FacebookScript::FacebookLogin()
{
    if (device().isNetworkReachable()) {
        network().logIn({"public_profile", "email", "user_friends"},
                        guarded([this](const QString& error) { AuthCallback(error); }));
        return;
    }
    // Greys the daily bonus under the panel, which also hides coins in flight through onDisabled.
    instance<DailyBonusWidget>().DisableDailybonusProp();
    host_.InternetConnectivityPanel.show();
    host_.settingPanel.hide();
}

void FacebookScript::AuthCallback(const QString& error)
{
    // Done for either outcome, so a cancelled login closes the settings too.
    closeSettings();
    view_.txtStatus.setTint(yellow);
    // The session decides, not the error text, which may be empty and is only logged.
    if (!network().isLoggedIn()) {
        view_.txtStatus.setText("User cancelled login");
        if (!error.isEmpty())
            qWarning().noquote() << "The social login failed:" << error;
        return;
    }
    requestProfile();
    showButtons(true);
    // LOGIN_TYPE still holds its former value while this runs; a logout changes it before.
    host_.completeSocialLogin();
    settings().setInt(LOGIN_TYPE, socialLogin);
}

void FacebookScript::FacebookLogout()
{
    // Comes before the balance calls below, which are meant for the guest.
    instance<CoinCredits>().setAccountId(FACEBOOK_ID, {});
    for (const Key key : {PLAYERIMAGE, USERNAME})
        settings().setString(key, {});
    settings().setInt(LOGIN_TYPE, guestLogin);
    // The account's coins stay with it. The guest has the server's guest balance, or starts anew;
    // a guest who never had the coins of signing in is given them, and its profile may exist.
    CoinCredits& credits = instance<CoinCredits>();
    if (credits.hasGuestHadGrant()) {
        credits.setServerBalance(ResourceManager::SCOREWITH_GUESTLOGIN);
    } else {
        credits.setServerBalance(0);
        credits.grantGuest(false);
    }
    host_.call_ScoreApi_OnFbLogin();
    network().logOut();

    view_.txtStatus.setText({});
    view_.Username.setText({});
    view_.ProfilePicture.setSprite({});
    showButtons(false);
    closeSettings();
    host_.completeSocialLogin();
}

void FacebookScript::requestProfile()
{
    view_.txtStatus.setText("you have already logged in.");
    network().get("/me?fields=id,first_name,last_name,gender,email",
                  guarded([this](const QJsonObject& profile) { graphCallback(profile); }));
}

void FacebookScript::graphCallback(const QJsonObject& profile)
{
    // An answer that comes after a logout must not bring the account back.
    if (!network().isLoggedIn())
        return;

    const auto member = [&profile](const char* name) {
        // Text and numbers both come out as text, and a missing member as an empty string.
        return profile[name].toVariant().toString();
    };
    if (profile.contains("id")) {
        view_.txtStatus.setText(member("id"));
        getProfileUrl(member("id"));
        // The account id is set before the host is asked to fetch the profile.
        instance<CoinCredits>().setAccountId(FACEBOOK_ID, member("id"));
        host_.call_ScoreApi_OnFbLogin();
    }
    if (profile.contains("first_name")) {
        view_.Username.setText(setUserName(engine(), member("first_name")));
        settings().setString(USERNAME, cleanText(member("first_name")));
    }
    // Each member that is present overwrites the status before it, so the last one stays: with a
    // last name and an email, the email is shown.
    for (const auto& [name, caption] :
         {std::pair{"last_name", "lastname= "}, {"gender", "gender= "}, {"email", "email= "}})
        if (profile.contains(name))
            view_.txtStatus.setText(caption + member(name));
    // Comes last, as it shows the name and picture stored above.
    host_.setUsername_image();
}

void FacebookScript::getProfileUrl(const QString& userId)
{
    // With no address configured, neither the stored picture nor the shown one changes.
    const QString baseAddress = config().text("socialGraphUrl");
    if (baseAddress.isEmpty())
        return;
    // Encoding keeps the id within one path segment: a slash in it would become %2F.
    const QString address =
        baseAddress + QUrl::toPercentEncoding(userId) + "/picture?width=120&height=120";
    settings().setString(PLAYERIMAGE, address);
    loadSpriteImageFromUrl(*this, view_.ProfilePicture, address);
}

void FacebookScript::showButtons(bool isLoggedIn)
{
    // A player who is signed in can always sign out, even if the network is no longer offered.
    const bool isShown = isLoggedIn || network().isOffered();
    view_.setShown(isShown);
    for (SignInView* place : {&host_.settingsSignIn, &host_.profileSignIn}) {
        place->setShown(isShown);
        place->logIn.setShown(!isLoggedIn);
        place->logOut.setShown(isLoggedIn);
    }
}

void FacebookScript::closeSettings()
{
    // If the settings are not open, the daily bonus is left as it is; a login may have started
    // from the profile instead.
    if (!host_.settingPanel.shown())
        return;
    host_.settingPanel.hide();
    instance<DailyBonusWidget>().EnableDailybonusProp();
}

SocialNetwork& FacebookScript::network() const
{
    return instance<SocialNetwork>();
}

} // namespace vendaro
