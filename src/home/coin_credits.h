#pragma once

#include "platform/controller.h"

#include <set>
#include <vector>

namespace vendaro {

namespace protocol {
struct Profile;
}

/// The coins that this device has earned and the game server has not yet acknowledged. Each one is
/// stored with a name of its own until the server answers that it has it, is sent again whenever
/// the server may be reached, and is shown on top of the server's balance. The server adds a name
/// only once, so a credit sent twice is counted once. It lasts for the whole run, so no reward is
/// lost with the screen that earned it.
class CoinCredits : public Controller {
public:
    /// Seconds before a credit that could not be delivered is sent again.
    static constexpr double retrySeconds = 30;

    using Controller::Controller;

    /// Adds the coins to the balance and keeps them as a credit, both stored at once, and sends the
    /// credit.
    void earn(int amount);

    /// Sends every stored credit that is not on its way already, if the network is reachable.
    void sendPending();

    /// The balance that the server holds, or that a new profile starts with: the stored balance
    /// without the credits.
    int serverBalance() const;

    /// Stores `score` plus the credits still unacknowledged as the balance.
    void setServerBalance(int score);

    /// How many coins are waiting for the server.
    int pendingCoins() const;

private:
    void start() override;

    struct Credit {
        QString id;
        int amount = 0;
    };

    std::vector<Credit> stored() const;
    void store(const std::vector<Credit>& credits);
    void send(const Credit& credit);
    void onAnswer(const QString& id, int status, const std::optional<protocol::Profile>& profile);
    /// Removes a credit, and tells how many coins it held.
    int forget(const QString& id);
    void retryLater();

    std::set<QString> onTheirWay_;
    bool isRetryDue_ = false;
    Slot<CoinCredits> slot_{engine(), *this};
};

} // namespace vendaro
