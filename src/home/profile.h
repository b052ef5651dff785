#pragma once

#include "home/home_controller_base.h"

namespace vendaro {

namespace protocol {
struct Profile;
struct UpdatePlayer;
} // namespace protocol

/// The player's name, picture, flag and coins: how the home screen shows them, and their mirror on
/// the game server, whose answers overwrite what is stored.
class Profile : public HomeControllerBase {
public:
    using HomeControllerBase::HomeControllerBase;

    /// Fetches the profile, and creates it if the server has none once the player has chosen how
    /// to log in. Without a network it does nothing.
    void getScoreApi();

    /// Sends the fields that are not empty, under this player's id, if the network is reachable.
    void setPlayerInfoApi(protocol::UpdatePlayer changes);

    /// Shows the stored profile. A missing name or picture is replaced by a default first.
    void setUsername_image();
    void showBalance();

    /// Stores the default flag unless one has been chosen.
    void ensureFlag();

    /// Takes over the server's answer about the profile, shows it, and sends the coins that the
    /// server has not acknowledged yet.
    void adopt(const protocol::Profile& profile);

    /// Gives a player who has the reserved guest name another, and tells the server. Tells whether
    /// it did.
    bool replaceReservedName();

private:
    void create();
    void sendName();

    bool hasSentName_ = false;
    bool hasToldRefusal_ = false; ///< the server's reason for not making the profile was shown
    Slot<Profile> slot_{engine(), *this};
};

} // namespace vendaro
