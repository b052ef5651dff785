#pragma once

#include "protocol/http_requests.h"
#include "server/profiles/database.h"
#include "server/profiles/player.h"

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace vendaro::server {

class IdSource;

/// How many coins rewards may bring one profile in a day, and which day it is. The day also
/// dates the credit ids that the store remembers.
struct RewardBudget {
    int coinsPerDay = 0;
    std::function<std::chrono::sys_days()> today;
};

/// Profiles, coins, and the entry fees of running games. A change is committed when its call
/// returns; a call that throws StorageError has changed nothing.
class ProfileStore {
public:
    /// The most coins that a new profile may bring along: what signing in grants. Coins earned
    /// before come as rewards.
    static int openingGrant(const protocol::PlayerIdentification& who);

    /// Opens or creates the store, and returns the fees of games that were cut short. Pictures
    /// are allowed as `isAllowedPicture` says with `pictureHost`. Without a budget, rewards are
    /// bounded only one by one.
    ProfileStore(const std::string& path, IdSource& ids, std::string pictureHost = {},
                 RewardBudget budget = {});

    /// A social id finds a profile only together with the device that made it.
    std::optional<Player> find(const protocol::PlayerIdentification& who);
    std::optional<Player> findBySecret(std::string_view secretId);
    Player get(PlayerKey key);

    /// Makes the profile of somebody whom `find` does not know.
    Player create(const protocol::PlayerIdentification& who, std::string_view platform,
                  const Appearance& appearance, int coins);

    /// How long a profile remembers a credit id after adding its coins: longer than a device that
    /// missed the answer stays away before it sends the credit again.
    static constexpr std::chrono::days creditMemory{365};

    /// Takes over the fields of `changes` that are not empty, and adds `earned` coins. Coins with a
    /// `creditId` are added only the first time that the profile sees that id within
    /// `creditMemory`, however many other ids come in between. Gives nothing, and changes nothing,
    /// when the coins would take the profile past the day's budget; a repeated `creditId` is
    /// answered all the same.
    std::optional<Player> update(PlayerKey key, const Appearance& changes, int earned,
                                 std::string_view creditId = {});

    /// Does the same with the coins of signing in, which a profile gets once, up to
    /// `openingGrant`. A profile made with coins has had them. Gives nothing, and changes
    /// nothing, when the profile has had its grant or `coins` is more; a repeated `creditId`
    /// changes the rest and adds nothing, as with `update`.
    std::optional<Player> payGrant(PlayerKey key, const Appearance& changes, int coins,
                                   std::string_view creditId = {});

    /// The richest players, the older profile first among equals.
    std::vector<Player> richest(int count);

    /// The player's place in that order, from 1.
    int rank(const Player& player);

    /// Takes `fee`, or all they have, from each player, and keeps it until the game is settled.
    void collectFees(std::string_view roomId, const std::vector<PlayerKey>& players, int fee);

    /// Gives the room's fees to `winner`, and counts the game for everybody who paid.
    void settle(std::string_view roomId, PlayerKey winner);

    /// Gives back the fees of every game that is not settled.
    void returnFees();

private:
    std::optional<Player> add(PlayerKey key, const Appearance& changes, int earned,
                              std::string_view creditId, bool isGrant);
    /// Today in the budget's count of days since 1970, or in UTC without a budget.
    std::int64_t day() const;
    /// The grant that the profile has not had yet, or 0.
    int grantDue(PlayerKey key);
    /// Counts `earned` against the profile's budget of today, unless that would pass it.
    bool spend(PlayerKey key, int earned);
    void change(PlayerKey key, const Appearance& changes, int earned);

    Database database_;
    IdSource& ids_;
    std::string pictureHost_;
    RewardBudget budget_;
};

} // namespace vendaro::server
