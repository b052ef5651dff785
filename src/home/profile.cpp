#include "home/profile.h"

#include "home/coin_credits.h"
#include "home/home_view.h"
#include "home/item_displayer.h"
#include "home/picture_loader.h"
#include "home/player_text.h"
#include "home/profile_editor.h"
#include "home/server_api.h"
#include "home/wallet.h"
#include "online/matchmaking.h"
#include "platform/device.h"
#include "platform/sprites.h"
#include "protocol/text.h"

#include <QtDebug>

namespace vendaro {
namespace {

using namespace ResourceManager;
using MaybeProfile = std::optional<protocol::Profile>;

constexpr int defaultFlagIndex = 76; // India

/// Every player once had this guest name, so nobody may keep it.
constexpr char reservedName[] = "Guest5478";

} // namespace

void Profile::getScoreApi()
{
    if (!device().isNetworkReachable())
        return;
    ServerApi& api = instance<ServerApi>();
    api.request(protocol::GetProfile{api.identification()}, protocol::decodeProfile,
                [this](const MaybeProfile& profile) {
                    if (profile)
                        adopt(*profile);
                    else
                        create();
                });
}

void Profile::create()
{
    // Before the first login a profile would start with no coins, and keep none of the grant.
    if (!settings().isSet(ISFIRSTLAUNCH))
        return;
    ServerApi& api = instance<ServerApi>();
    // The coins earned so far follow as credits, each of which the server checks on its own.
    const CoinCredits& credits = instance<CoinCredits>();
    const auto stored = [this](Key key) { return settings().getString(key).toStdString(); };
    const std::string name = cleanText(settings().getString(USERNAME)).toStdString();
    ensureFlag();
    api.send(protocol::CreatePlayer{.platform = device().platformName().toStdString(),
                                    .name = name,
                                    .profilePic = stored(PLAYERIMAGE),
                                    .countryFlag = stored(PLAYERCOUNTRYFLAG),
                                    .meta = protocol::encodeMeta(credits.serverBalance()),
                                    .player = api.identification()},
             [this](const std::optional<protocol::HttpResponse>& response) {
                 if (!response)
                     return;
                 const auto profile = protocol::decodeProfile(*response);
                 if (profile && *profile)
                     return adopt(**profile);
                 if (profile)
                     return;
                 qWarning() << "No profile was made:" << profile.failure().message.c_str();
                 // The server's reason, such as too many new profiles from one network, is for the
                 // player; it is told once, and the profile is asked for again later all the same.
                 auto* messages = engine().find<Matchmaking>();
                 if (messages && profile.failure().refused && !std::exchange(hasToldRefusal_, true))
                     messages->showNotice(refusalText(profile.failure()));
             });
}

void Profile::setPlayerInfoApi(protocol::UpdatePlayer changes)
{
    if (!device().isNetworkReachable())
        return;
    changes.playerId = settings().getString(PLAYERDB_ID).toStdString();
    instance<ServerApi>().request(changes, protocol::decodeProfile,
                                  [this](const MaybeProfile& profile) {
                                      if (profile)
                                          adopt(*profile);
                                  });
}

void Profile::adopt(const protocol::Profile& profile)
{
    const auto store = [this](Key key, const std::string& value) {
        settings().setString(key, QString::fromStdString(value));
    };
    store(PLAYERDB_ID, profile._id);
    store(PLAYERCOUNTRYFLAG, profile.countryFlag);
    store(PLAYERIMAGE, profile.profilePic);
    // The answer to a flag or a picture must not wipe out a name that is being typed, and the
    // server may still hold the reserved name, which this device's own name replaces.
    if (profile.name == reservedName)
        sendName();
    else if (!instance<ProfileEditor>().hasUnsavedName())
        settings().setString(USERNAME, cleanText(QString::fromStdString(profile.name)));
    CoinCredits& credits = instance<CoinCredits>();
    credits.setServerBalance(profile.score);
    setUsername_image();
    credits.sendPending();
}

bool Profile::replaceReservedName()
{
    if (settings().getString(USERNAME) != reservedName)
        return false;
    settings().setString(USERNAME, {});
    sendName();
    return true;
}

void Profile::sendName()
{
    // Once a visit, so that a server that keeps the reserved name is not asked without end.
    if (std::exchange(hasSentName_, true))
        return;
    if (settings().getString(USERNAME).isEmpty())
        setUserName(engine(), {});
    setPlayerInfoApi({.name = cleanText(settings().getString(USERNAME)).toStdString()});
}

void Profile::setUsername_image()
{
    MenuView& menu = home().menu;
    ProfileEditorView& editor = home().EditUserProfilePanel;

    if (settings().getString(PLAYERIMAGE).isEmpty())
        settings().setString(PLAYERIMAGE, "userimage");
    for (Image* picture : {&menu.initialUserImage, &editor.ChangeUserImageInnerLayout})
        loadSpriteImageFromUrl(*this, *picture, settings().getString(PLAYERIMAGE));

    menu.PlayerNameText.setText(setUserName(engine(), settings().getString(USERNAME)));
    // The field holds the name itself, since what it shows is what a player edits and saves.
    if (!instance<ProfileEditor>().hasUnsavedName())
        editor.EditUsernameInputField.setText(cleanText(settings().getString(USERNAME)));
    showBalance();

    // The mark follows the flag itself, which the server may have changed.
    const auto flag =
        std::ranges::find(flags(), settings().getString(PLAYERCOUNTRYFLAG), &Flag::name);
    if (flag != flags().end()) {
        menu.countryFlagonUserprofile.setSprite("Sprites/flag/" + flag->name);
        editor.setMarkedFlag(static_cast<int>(flag - flags().begin()));
        settings().setInt(SELECTED_FLAG_INDEX, editor.markedFlag());
    }
}

void Profile::showBalance()
{
    instance<ItemDisplayer>().showBalance();
    home().menu.bonuscoin.setShown(settings().isSet(ISFIRSTLAUNCH));
}

void Profile::ensureFlag()
{
    if (settings().getString(PLAYERCOUNTRYFLAG).isEmpty()) {
        settings().setString(PLAYERCOUNTRYFLAG, flags().at(defaultFlagIndex).name);
        settings().setInt(SELECTED_FLAG_INDEX, defaultFlagIndex);
    }
}

} // namespace vendaro
