#pragma once

#include "sim/journal.h"
#include "sim/tally.h"
#include "support/online_table.h"
#include "support/test_game.h"

#include <map>

namespace vendaro::sim {

/// Holds one device of an online game against the server. It listens on the device's connection,
/// and its checks throw a Violation, some of them out of the table's `step`.
class Agreement {
public:
    Agreement(test::OnlineTable& table, test::TestDevice& device, QString name, Journal& journal,
              Tally& tally);
    ~Agreement();

    Agreement(const Agreement&) = delete;
    Agreement& operator=(const Agreement&) = delete;

    /// Call after every frame of the game screen.
    void check();

    /// The player has used a control, so the device may now be ahead of the server.
    void notePress();

    /// The device may be missing events, or getting them too late to replay them.
    void noteDisturbance();

    /// Whom the server had left in the game when it told this device of the end.
    std::optional<Seat> winner() const { return winner_; }

    /// The network is sound, so the server has no reason to refuse what the screen offers.
    bool expectsNoRefusal = false;

    /// The player never dawdles, so a turn that runs out while they do nothing has them stuck.
    bool expectsNoIdleTurn = false;

private:
    void onQueued(std::string_view packet);
    void onReceived(std::string_view packet);
    void onSent(std::string_view packet);
    void onNextTurn(const server::GameState& truth);
    void compareHoldings(const server::GameState& truth, const char* when) const;
    void compareTokensAndTurn(const server::GameState& truth) const;
    void note(const char* direction, std::string_view packet) const;
    [[noreturn]] void fail(const QString& what) const;

    test::OnlineTable& table_;
    test::TestDevice& device_;
    test::TestGame game_;
    QString name_;
    Journal& journal_;
    Tally& tally_;
    std::map<std::string, server::GameState, std::less<>> turns_; ///< by each "nextTurn" under way
    std::optional<server::GameState> settled_; ///< until something happens in the new turn
    std::map<int, bool> mayBeRefused_;         ///< by acknowledgement id
    std::optional<Seat> winner_;
    bool isWhole_ = true; ///< the device has followed all of this turn
    bool isOfferOpen_ = false;
    double uncoveredAt_ = 0;
    double pressedAt_ = 0;
    double disturbedAt_ = 0;
};

} // namespace vendaro::sim
