/*
 * Stores each earned reward as a named credit in the settings until the game server has dealt with
 * it. earn adds a credit and raises the balance, send delivers it, and onAnswer removes it, holds
 * it for a day or leaves it for retryLater. The stored balance is the server's balance plus the
 * current profile's credits, so a change to one side must be matched on the other. Credits under
 * way are known only in memory; after a restart they are sent again under the same id.
 */
#include "home/coin_credits.h"

#include "home/profile.h"
#include "home/server_api.h"
#include "home/wallet.h"
#include "platform/device.h"
#include "protocol/http_answers.h"
#include "protocol/text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <algorithm>
#include <limits>
#include <numeric>

namespace vendaro {
namespace {

Q_LOGGING_CATEGORY(log, "vendaro.coins", QtInfoMsg)

using namespace ResourceManager;

constexpr Key PENDING_CREDITS = "pendingCredits";
/// Set once this device has given its guest the coins of signing in.
constexpr Key GUEST_GRANT_GIVEN = "guestGrantGiven";
constexpr int creditIdLength = 24;
constexpr int refused = 400;

// Callers add in 64 bits and narrow here, so 2147483647 + 100 stays 2147483647 instead of
// overflowing.
int clamped(qint64 coins)
{
    return int(std::clamp<qint64>(coins, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

} // namespace

void CoinCredits::start()
{
    // Credits left by an earlier run follow the home screen's first answer, or else this retry.
    if (!current().empty())
        retryLater();
}

void CoinCredits::earn(int amount)
{
    if (amount <= 0)
        return;
    std::vector<Credit> credits = stored();
    const Credit credit{
        QString::fromStdString(randomLettersAndDigits(engine().random(), creditIdLength)), amount,
        currentOwner()};
    credits.push_back(credit);
    store(credits);
    setMetaData(engine(), clamped(qint64{getMetaData(engine())} + amount));
    // Written out before sending, so the credit outlasts a run that ends before the answer.
    settings().flush();
    if (device().isNetworkReachable())
        send(credit);
    else
        retryLater();
}

void CoinCredits::grantGuest(bool isProfileNew)
{
    settings().setInt(GUEST_GRANT_GIVEN, 1);
    if (isProfileNew)
        setServerBalance(SCOREWITH_GUESTLOGIN);
    else
        earn(SCOREWITH_GUESTLOGIN);
}

bool CoinCredits::hasGuestHadGrant() const
{
    return settings().isSet(GUEST_GRANT_GIVEN);
}

void CoinCredits::sendPending()
{
    if (!device().isNetworkReachable())
        return retryLater();
    // The loop runs over a copy, so changes to the stored list do not disturb it.
    for (const Credit& credit : current())
        if (!onTheirWay_.contains(credit.id) && isDue(credit))
            send(credit);
}

int CoinCredits::serverBalance() const
{
    // With 1050 stored and 50 pending, the server holds 1000.
    return clamped(qint64{getMetaData(engine())} - pendingCoins());
}

void CoinCredits::setServerBalance(int score)
{
    setMetaData(engine(), clamped(qint64{score} + pendingCoins()));
}

void CoinCredits::setAccountId(Key key, const QString& id)
{
    if (settings().getString(key) == id)
        return;
    // Read before the id changes, because pendingCoins counts by the current owner. A balance of
    // 1050 with 50 pending gives 1000; if the new profile has 20 pending, 1020 is stored.
    const int balance = serverBalance();
    settings().setString(key, id);
    settings().setString(PLAYERDB_ID, {});
    setServerBalance(balance);
}

int CoinCredits::pendingCoins() const
{
    const std::vector<Credit> credits = current();
    return clamped(std::accumulate(credits.begin(), credits.end(), qint64{0},
                                   [](qint64 sum, const Credit& c) { return sum + c.amount; }));
}

std::vector<CoinCredits::Credit> CoinCredits::stored() const
{
    // A missing or unreadable list reads as empty, and a malformed entry is skipped; the next
    // store() then drops it from the settings.
    std::vector<Credit> credits;
    const QJsonArray list =
        QJsonDocument::fromJson(settings().getString(PENDING_CREDITS).toUtf8()).array();
    for (const QJsonValue& entry : list) {
        // A credit stored without its owner counts as the guest's.
        const Credit credit{entry["creditId"].toString(),
                            entry["amount"].toInt(),
                            {entry["facebookId"].toString(), entry["appleId"].toString()},
                            entry["heldOn"].toString()};
        if (protocol::isCreditId(credit.id.toStdString()) && credit.amount > 0)
            credits.push_back(credit);
    }
    return credits;
}

// Replaces the whole list, so callers must start from stored(). Passing current() would erase the
// credits of the other profiles.
void CoinCredits::store(const std::vector<Credit>& credits)
{
    QJsonArray list;
    for (const Credit& credit : credits) {
        QJsonObject entry{{"creditId", credit.id},
                          {"amount", credit.amount},
                          {"facebookId", credit.owner.first},
                          {"appleId", credit.owner.second}};
        if (!credit.heldOn.isEmpty())
            entry["heldOn"] = credit.heldOn;
        list.append(entry);
    }
    if (list.isEmpty())
        settings().remove(PENDING_CREDITS);
    else
        settings().setString(PENDING_CREDITS, QJsonDocument(list).toJson(QJsonDocument::Compact));
}

CoinCredits::Owner CoinCredits::currentOwner() const
{
    return {settings().getString(FACEBOOK_ID), settings().getString(APPLE_USER_KEY)};
}

std::vector<CoinCredits::Credit> CoinCredits::current() const
{
    std::vector<Credit> credits = stored();
    std::erase_if(credits, [owner = currentOwner()](const Credit& c) { return c.owner != owner; });
    return credits;
}

void CoinCredits::send(const Credit& credit)
{
    // Marked before the request, so sendPending does not send it twice at once. The mark goes with
    // whatever answer comes, or the credit would stay blocked for the rest of the run.
    onTheirWay_.insert(credit.id);
    const protocol::UpdatePlayer update{.playerId = settings().getString(PLAYERDB_ID).toStdString(),
                                        .meta = protocol::encodeMeta(credit.amount),
                                        .creditId = credit.id.toStdString()};
    sendApiRequest(
        engine(), update,
        guarded([this, id = credit.id](const std::optional<protocol::HttpResponse>& response) {
            onTheirWay_.erase(id);
            onAnswer(id, response);
        }));
}

QString CoinCredits::today() const
{
    return device().now().toUTC().date().toString(Qt::ISODate);
}

bool CoinCredits::isDue(const Credit& credit) const
{
    // True for a credit never held, and for any day but the held one, even an earlier day after
    // the clock was set back.
    return credit.heldOn != today();
}

void CoinCredits::hold(const QString& id)
{
    std::vector<Credit> credits = stored();
    const auto found = std::ranges::find(credits, id, &Credit::id);
    if (found == credits.end())
        return;
    found->heldOn = today();
    store(credits);
    settings().flush();
}

// Decides among four outcomes. A decoded profile confirms the credit, a daily limit holds it, a
// missing answer or a status other than 400 retries it, and a remaining 400 drops it. The daily
// limit must be tested before the other failures, which do not record the day.
void CoinCredits::onAnswer(const QString& id, const std::optional<protocol::HttpResponse>& response)
{
    std::optional<protocol::Profile> profile;
    if (response) {
        if (auto decoded = protocol::decodeProfile(*response))
            profile = std::move(*decoded);
    }
    // A busy server answers with the same status, and its credit goes again soon.
    if (!profile && response && protocol::isKeptForTomorrow(*response)) {
        // The server has paid all the rewards of today: this one stays, and goes again tomorrow.
        qCInfo(log) << "The game server keeps the credit" << id << "for tomorrow";
        hold(id);
        return retryLater();
    }
    if (!profile && (!response || response->status != refused))
        return retryLater();
    // Removed before the balance is set, since setServerBalance adds the credits still stored. If
    // the server answers 1050 with these 50 included, a credit left in place would make 1100.
    const std::optional<Credit> credit = forget(id);
    // After a sign-in or a sign-out the answer is about a profile that is no longer shown.
    const bool isCurrent = credit && credit->owner == currentOwner();
    if (profile) {
        if (!isCurrent)
            return;
        if (Profile* home = engine().find<Profile>())
            home->adopt(*profile);
        else
            setServerBalance(profile->score);
        return;
    }
    // It can never succeed, so keeping it would only show coins that the server will not give.
    qCWarning(log) << "The game server refused the credit" << id << "and it is dropped";
    // Takes back what earn added. Another profile's balance never held these coins.
    if (isCurrent)
        setMetaData(engine(), clamped(qint64{getMetaData(engine())} - credit->amount));
}

std::optional<CoinCredits::Credit> CoinCredits::forget(const QString& id)
{
    std::vector<Credit> credits = stored();
    const auto found = std::ranges::find(credits, id, &Credit::id);
    if (found == credits.end())
        return std::nullopt;
    const Credit credit = *found;
    credits.erase(found);
    store(credits);
    return credit;
}

void CoinCredits::retryLater()
{
    // One timer at most is pending; further calls change nothing.
    if (std::exchange(isRetryDue_, true))
        return;
    after(retrySeconds, [this] {
        // Cleared first, or the calls below could not start the next wait. The chain ends only
        // when the current profile has no credits left.
        isRetryDue_ = false;
        const std::vector<Credit> credits = current();
        if (credits.empty())
            return;
        // Credits held for another day only wait for it.
        if (std::ranges::none_of(credits, [this](const Credit& c) { return isDue(c); }))
            return retryLater();
        // On the home screen an answer about the profile sends them, and it also makes a profile
        // that the server lacks.
        Profile* home = engine().find<Profile>();
        if (home && device().isNetworkReachable())
            home->getScoreApi();
        else
            sendPending();
        retryLater();
    });
}

} // namespace vendaro
