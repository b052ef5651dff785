#pragma once

#include "platform/controller.h"

#include <set>
#include <vector>

namespace vendaro {

namespace protocol {
struct Profile;
struct HttpResponse;
} // namespace protocol

/// The coins that this device has earned and the game server has not yet acknowledged. Each one is
/// stored with a name of its own until the server answers that it has it, is sent again whenever
/// the server may be reached, and is shown on top of the server's balance. The server adds a name
/// only once, so a credit sent twice is counted once. It lasts for the whole run, so no reward is
/// lost with the screen that earned it. A credit belongs to the profile that earned it: it is sent,
/// and counted in the balance, only while that profile is the current one.
class CoinCredits : public Controller {
public:
    /// Seconds before a credit that could not be delivered is sent again.
    static constexpr double retrySeconds = 30;

    using Controller::Controller;

    /// Adds the coins to the balance and keeps them as a credit, both stored at once, and sends the
    /// credit.
    void earn(int amount);

    /// Gives this device's guest the coins of signing in. A profile that the server is yet to make
    /// starts with them; for one that may exist they are a credit, which the server takes as that
    /// profile's grant or refuses if it had one already.
    void grantGuest(bool isProfileNew);

    /// Whether this device has given its guest the coins of signing in. A device that does not
    /// know says no, and leaves it to the server to refuse a second grant.
    bool hasGuestHadGrant() const;

    /// Sends every stored credit of the current profile that is not on its way already, if the
    /// network is reachable. A credit that the server kept for another day waits for that day.
    void sendPending();

    /// The balance that the server holds, or that a new profile starts with: the stored balance
    /// without the credits.
    int serverBalance() const;

    /// Stores `score` plus the credits still unacknowledged as the balance.
    void setServerBalance(int score);

    /// Stores the social or Apple id that this device says it is. Another id is another profile:
    /// its id on the server is unknown until the server answers, and the balance holds its credits.
    void setAccountId(ResourceManager::Key key, const QString& id);

    /// How many coins of the current profile are waiting for the server.
    int pendingCoins() const;

private:
    void start() override;

    /// The social and Apple ids of a profile, both empty for this device's guest.
    using Owner = std::pair<QString, QString>;

    struct Credit {
        QString id;
        int amount = 0;
        Owner owner;
        /// The day (in UTC) on which the server had paid all the rewards it pays a profile.
        QString heldOn = {};
    };

    QString today() const;
    bool isDue(const Credit& credit) const;
    /// Keeps the credit until the next day.
    void hold(const QString& id);

    Owner currentOwner() const;
    std::vector<Credit> stored() const;
    /// The stored credits of the current profile.
    std::vector<Credit> current() const;
    void store(const std::vector<Credit>& credits);
    void send(const Credit& credit);
    void onAnswer(const QString& id, const std::optional<protocol::HttpResponse>& response);
    /// Removes a credit, and gives it back.
    std::optional<Credit> forget(const QString& id);
    void retryLater();

    std::set<QString> onTheirWay_;
    bool isRetryDue_ = false;
    Slot<CoinCredits> slot_{engine(), *this};
};

} // namespace vendaro
