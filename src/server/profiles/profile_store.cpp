/*
 * Keeps profiles, their coins and the fees of running games in SQLite. Coins come in through
 * `update` and `payGrant`, which share `add`: it recognises a repeated credit, checks the grant or
 * the daily budget, and then writes, in one transaction. Fees move from the profiles to the `fees`
 * table in `collectFees`, and from there to the winner in `settle` or back to the payers in
 * `returnFees`, so a stop in between leaves them on record. Looks stored by an older server are
 * checked when a row is read, not when the file is opened.
 */
#include "server/profiles/profile_store.h"

#include "common/country_flags.h"
#include "common/resource_manager.h"
#include "protocol/limits.h"
#include "server/appearance_rules.h"
#include "server/id_source.h"

#include <algorithm>

namespace vendaro::server {
namespace {

constexpr int mostCoins = protocol::limits::coins.max;

// Runs at every opening and leaves existing tables as they are. A new column therefore belongs in
// `addedColumns`, and in `players` it goes behind `games_won`, because `readPlayer` takes columns
// by position.
constexpr const char* schema = R"sql(
    CREATE TABLE IF NOT EXISTS players (
        key          INTEGER PRIMARY KEY,
        secret_id    TEXT NOT NULL UNIQUE,
        public_id    TEXT NOT NULL,
        device_id    TEXT NOT NULL,
        facebook_id  TEXT NOT NULL,
        platform     TEXT NOT NULL,
        name         TEXT NOT NULL,
        profile_pic  TEXT NOT NULL,
        country_flag TEXT NOT NULL,
        coins        INTEGER NOT NULL CHECK (coins >= 0),
        games_played INTEGER NOT NULL DEFAULT 0,
        games_won    INTEGER NOT NULL DEFAULT 0,
        apple_id     TEXT NOT NULL,
        grant_paid   INTEGER NOT NULL DEFAULT 0,
        reward_day   INTEGER NOT NULL DEFAULT 0,
        rewarded     INTEGER NOT NULL DEFAULT 0,
        UNIQUE (device_id, facebook_id, apple_id));
    CREATE INDEX IF NOT EXISTS players_by_coins ON players (coins DESC, key);
    CREATE TABLE IF NOT EXISTS fees (
        room_id TEXT NOT NULL,
        player  INTEGER NOT NULL REFERENCES players,
        paid    INTEGER NOT NULL,
        PRIMARY KEY (room_id, player)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS credits (
        player    INTEGER NOT NULL REFERENCES players,
        credit_id TEXT NOT NULL,
        PRIMARY KEY (player, credit_id)) WITHOUT ROWID;
)sql";

/// What needs the columns that `addedColumns` brings to an older file.
constexpr const char* indexes = R"sql(
    CREATE INDEX IF NOT EXISTS credits_by_day ON credits (remembered_on);
)sql";

/// A column that a file made by an older server lacks, and what adds it there.
struct AddedColumn {
    const char* table;
    const char* column;
    const char* script;
};

// The constructor runs a script when its column is missing. `reward_day` answers for `rewarded`
// too, since one script adds both. `credits` gets its column this way in a new file as well.
constexpr AddedColumn addedColumns[] = {
    // A profile of an older file has had its grant if it has any coins.
    {"players", "grant_paid",
     "ALTER TABLE players ADD COLUMN grant_paid INTEGER NOT NULL DEFAULT 0;"
     "UPDATE players SET grant_paid = 1 WHERE coins > 0;"},
    // The day on which a credit was added, a count of days since 1970 in UTC. A credit of an older
    // file has 0 here until the file is opened, and then counts as added on that day.
    {"credits", "remembered_on",
     "ALTER TABLE credits ADD COLUMN remembered_on INTEGER NOT NULL DEFAULT 0;"},
    // The coins that rewards brought on `reward_day`, a count of days since 1970 in UTC.
    {"players", "reward_day",
     "ALTER TABLE players ADD COLUMN reward_day INTEGER NOT NULL DEFAULT 0;"
     "ALTER TABLE players ADD COLUMN rewarded INTEGER NOT NULL DEFAULT 0;"},
};

/// Reads a row of "SELECT * FROM players". What was stored before names, pictures, flags and
/// platforms were checked is shown as if it had been checked.
Player readPlayer(const Query& row, std::string_view pictureHost)
{
    std::string picture = row.text(7);
    if (!isAllowedPicture(picture, pictureHost))
        picture = defaultPicture;
    std::string flag = row.text(8);
    if (!isCountryFlag(flag))
        flag = defaultCountryFlag;
    return {.key = row.integer(0),
            .secretId = row.text(1),
            .publicId = row.text(2),
            .deviceId = row.text(3),
            .facebookId = row.text(4),
            .platform = std::string(checkedPlatform(row.text(5))),
            .appearance = {withoutHiddenCharacters(row.text(6)), picture, flag},
            .coins = row.number(9),
            .gamesPlayed = row.number(10),
            .gamesWon = row.number(11)};
}

std::optional<Player> firstPlayer(Query query, std::string_view pictureHost)
{
    if (!query.next())
        return std::nullopt;
    return readPlayer(query, pictureHost);
}

/// The online request may name both accounts where the HTTP requests name only the first.
std::string_view appleIdOf(const protocol::PlayerIdentification& who)
{
    // With both accounts given, the Facebook one decides and the Apple one is stored and looked up
    // as empty. Both ways of asking thus lead to the same profile.
    return who.facebookId.empty() ? std::string_view(who.appleId) : std::string_view();
}

} // namespace

int ProfileStore::openingGrant(const protocol::PlayerIdentification& who)
{
    const bool signedIn = !who.facebookId.empty() || !who.appleId.empty();
    return signedIn ? ResourceManager::SCOREWITH_FACEBOOKLOGIN
                    : ResourceManager::SCOREWITH_GUESTLOGIN;
}

ProfileStore::ProfileStore(const std::string& path, IdSource& ids, std::string pictureHost,
                           RewardBudget budget)
    : database_(path), ids_(ids), pictureHost_(std::move(pictureHost)), budget_(std::move(budget))
{
    // An upgrade happens as a whole or not at all, so a file is never left with a column added but
    // not filled.
    database_.transaction([this] {
        database_.script(schema);
        for (const AddedColumn& added : addedColumns)
            if (!database_
                     .query("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", added.table,
                            added.column)
                     .next())
                database_.script(added.script);
        database_.script(indexes);
        const std::int64_t today = day();
        // Has to come before the deletion, which would otherwise forget the credits of an older
        // file at once and let them be added a second time. With a memory of 30 days, day 20000
        // would drop what was remembered on day 19970 or before.
        database_.run("UPDATE credits SET remembered_on = ? WHERE remembered_on = 0", today);
        database_.run("DELETE FROM credits WHERE remembered_on <= ?", today - creditMemory.count());
    });
    // Games of the earlier run are over, so the fees they still hold go back. The call stands
    // outside the transaction above because it begins its own, and SQLite does not nest them.
    returnFees();
}

std::optional<Player> ProfileStore::find(const protocol::PlayerIdentification& who)
{
    return firstPlayer(
        database_.query(
            "SELECT * FROM players WHERE device_id = ? AND facebook_id = ? AND apple_id = ?",
            who.deviceId, who.facebookId, appleIdOf(who)),
        pictureHost_);
}

std::optional<Player> ProfileStore::findBySecret(std::string_view secretId)
{
    return firstPlayer(database_.query("SELECT * FROM players WHERE secret_id = ?", secretId),
                       pictureHost_);
}

Player ProfileStore::get(PlayerKey key)
{
    // `key` must belong to a stored profile; for another one value() throws.
    return firstPlayer(database_.query("SELECT * FROM players WHERE key = ?", key), pictureHost_)
        .value();
}

Player ProfileStore::create(const protocol::PlayerIdentification& who, std::string_view platform,
                            const Appearance& appearance, int coins)
{
    const std::string secretId = ids_.id();
    // A profile that brings coins has had its grant: they are what the device was granted.
    const int opening = std::clamp(coins, 0, openingGrant(who));
    // `grant_paid` is set when the profile starts with coins. One that starts with 0 can still get
    // its grant through `payGrant`. A second profile for the same device and accounts breaks the
    // UNIQUE rule and throws.
    database_.run("INSERT INTO players (secret_id, public_id, device_id, facebook_id, apple_id,"
                  "  platform, name, profile_pic, country_flag, coins, grant_paid)"
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  secretId, ids_.id(), who.deviceId, who.facebookId, appleIdOf(who),
                  checkedPlatform(platform), appearance.name, appearance.profilePic,
                  appearance.countryFlag, opening, std::int64_t{opening > 0});
    return findBySecret(secretId).value();
}

std::optional<Player> ProfileStore::update(PlayerKey key, const Appearance& changes, int earned,
                                           std::string_view creditId)
{
    return add(key, changes, earned, creditId, false);
}

std::optional<Player> ProfileStore::payGrant(PlayerKey key, const Appearance& changes, int coins,
                                             std::string_view creditId)
{
    return add(key, changes, coins, creditId, true);
}

std::optional<Player> ProfileStore::add(PlayerKey key, const Appearance& changes, int earned,
                                        std::string_view creditId, bool isGrant)
{
    if (creditId.empty() && !isGrant && earned == 0) {
        change(key, changes, 0);
        return get(key);
    }
    // Returning from the lambda still commits, so a refusal has to be found before the first
    // write.
    bool refused = false;
    database_.transaction([&] {
        if (!creditId.empty() &&
            database_
                .query("SELECT 1 FROM credits WHERE player = ? AND credit_id = ?", key, creditId)
                .next()) {
            // A credit already added counts as done, not as refused: the caller gets the profile,
            // with its new looks but no more coins.
            change(key, changes, 0);
            return;
        }
        if (isGrant) {
            // Once the grant is paid, `grantDue` gives 0 and any positive amount is refused. A
            // smaller amount than is due is accepted and uses up the grant.
            refused = earned > grantDue(key);
            if (refused)
                return;
            database_.run("UPDATE players SET grant_paid = 1 WHERE key = ?", key);
        } else {
            refused = !spend(key, earned);
            if (refused)
                return;
        }
        if (!creditId.empty()) {
            const std::int64_t today = day();
            database_.run("DELETE FROM credits WHERE player = ? AND remembered_on <= ?", key,
                          today - creditMemory.count());
            database_.run("INSERT INTO credits (player, credit_id, remembered_on) VALUES (?, ?, ?)",
                          key, creditId, today);
        }
        change(key, changes, earned);
    });
    if (refused)
        return std::nullopt;
    return get(key);
}

std::int64_t ProfileStore::day() const
{
    const std::chrono::sys_days today =
        budget_.today ? budget_.today()
                      : std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return today.time_since_epoch().count();
}

int ProfileStore::grantDue(PlayerKey key)
{
    Query due = database_.query(
        "SELECT facebook_id, apple_id FROM players WHERE key = ? AND grant_paid = 0", key);
    return due.next() ? openingGrant({{}, due.text(0), due.text(1)}) : 0;
}

bool ProfileStore::spend(PlayerKey key, int earned)
{
    // Without a `today` there is no budget, and nothing is counted.
    if (!budget_.today)
        return true;
    const std::int64_t today = day();
    Query spent = database_.query(
        "SELECT CASE WHEN reward_day = ? THEN rewarded ELSE 0 END FROM players WHERE key = ?",
        today, key);
    if (!spent.next())
        return false;
    // With 200000 coins a day and 190000 already rewarded, 10000 more are accepted and 10001 are
    // refused. On another day the query gives 0, so the count starts afresh without a separate
    // reset.
    const std::int64_t total = spent.integer(0) + earned;
    if (total > budget_.coinsPerDay)
        return false;
    database_.run("UPDATE players SET reward_day = ?, rewarded = ? WHERE key = ?", today, total,
                  key);
    return true;
}

// An empty text in `changes` keeps the stored one: nullif turns it into NULL, and coalesce then
// falls back to the column. `?1 NOT IN ('', name)` holds for a text that is neither empty nor the
// same as before. Coins beyond `mostCoins` are dropped.
void ProfileStore::change(PlayerKey key, const Appearance& changes, int earned)
{
    // The condition spares the disk a commit when a returning player changes nothing.
    database_.run("UPDATE players SET name = coalesce(nullif(?1, ''), name),"
                  "  profile_pic = coalesce(nullif(?2, ''), profile_pic),"
                  "  country_flag = coalesce(nullif(?3, ''), country_flag),"
                  "  coins = min(coins + ?4, ?5) "
                  "WHERE key = ?6 AND (?4 != 0 OR ?1 NOT IN ('', name)"
                  "  OR ?2 NOT IN ('', profile_pic) OR ?3 NOT IN ('', country_flag))",
                  changes.name, changes.profilePic, changes.countryFlag, earned, mostCoins, key);
}

std::vector<Player> ProfileStore::richest(int count)
{
    std::vector<Player> players;
    Query rows = database_.query("SELECT * FROM players ORDER BY coins DESC, key LIMIT ?", count);
    while (rows.next())
        players.push_back(readPlayer(rows, pictureHost_));
    return players;
}

int ProfileStore::rank(const Player& player)
{
    // Counts in the order of `richest`: more coins first, then the lower key. With 500 coins for
    // key 1 and 300 for keys 4 and 9, key 9 has two ahead and ranks 3. The condition `coins >= ?1`
    // does not alter the result but lets SQLite search the index on coins.
    Query ahead = database_.query(
        "SELECT count(*) FROM players WHERE coins >= ?1 AND (coins > ?1 OR key < ?2)", player.coins,
        player.key);
    ahead.next();
    return ahead.number(0) + 1;
}

void ProfileStore::collectFees(std::string_view roomId, const std::vector<PlayerKey>& players,
                               int fee)
{
    database_.transaction([&] {
        for (const PlayerKey key : players) {
            // Who has less than the fee pays what there is: 30 coins against a fee of 50 makes 30.
            const int paid = std::min(get(key).coins, fee);
            database_.run("UPDATE players SET coins = coins - ? WHERE key = ?", paid, key);
            // A payment of 0 is recorded too, because `settle` finds the players of the game by
            // these rows. A player listed twice for one room breaks the primary key, and the whole
            // collection is undone.
            database_.run("INSERT INTO fees VALUES (?, ?, ?)", roomId, key, paid);
        }
    });
}

void ProfileStore::settle(std::string_view roomId, PlayerKey winner)
{
    // Both updates read the rows in `fees`, so these are deleted last. After payments of 50 and 30
    // the winner gets 80. For a room without such rows the sum is NULL, which `coins` does not
    // accept, so the transaction fails and no win is counted.
    database_.transaction([&] {
        database_.run("UPDATE players SET games_played = games_played + 1 "
                      "WHERE key IN (SELECT player FROM fees WHERE room_id = ?)",
                      roomId);
        database_.run("UPDATE players SET games_won = games_won + 1,"
                      "  coins = min(coins + (SELECT sum(paid) FROM fees WHERE room_id = ?), ?) "
                      "WHERE key = ?",
                      roomId, mostCoins, winner);
        database_.run("DELETE FROM fees WHERE room_id = ?", roomId);
    });
}

void ProfileStore::returnFees()
{
    database_.transaction([&] {
        // The payments are summed first because UPDATE FROM applies a single matching row to each
        // player. Someone who paid 50 in one room and 20 in another gets 70.
        database_.run("UPDATE players SET coins = min(coins + owed, ?) "
                      "FROM (SELECT player, sum(paid) AS owed FROM fees GROUP BY player) "
                      "WHERE key = player",
                      mostCoins);
        database_.run("DELETE FROM fees");
    });
}

} // namespace vendaro::server
