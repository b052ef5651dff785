#pragma once

#include "board/game_controller_base.h"

#include <optional>
#include <string_view>

class QColor;

namespace vendaro {

class Auction;

/// Follows an auction that the game server runs, and counts down this device's own bid turns.
class OnlineAuction : public GameControllerBase {
public:
    using GameControllerBase::GameControllerBase;

    /// Asks the server for an auction of the landing square, and opens the panel.
    void initiate();

    /// Opens the panel. Only the initiator can act, and only by bidding.
    void displayAuctionLayout_Online(Square square, Seat initiator);

    /// Shows a bid or a fold. With `isDone` the square goes to `nextBidder` for `amount`.
    void onReceivedBid_Fold_OnlinePlayer(std::string_view action, int amount, Square square,
                                         bool isDone, Seat lastBidder, Seat nextBidder);

    void bidBtnClicked();
    void foldBtnClicked();

    /// The connection was lost: the countdown starts over, and its end sends nothing.
    void onReconnect();

    std::optional<Square> cityIndexInAuction;
    bool isBidTurnAssigned = false;   ///< this device's countdown runs
    bool isFirstBidDone = false;      ///< this device began the auction and has NOT bid yet
    bool isAutomaticFoldSent = false; ///< the countdown's end is not to act (again)

private:
    Auction& panel() const;
    Seat ownSeat() const { return record().CurrentIndexInroom; }

    void update() override;
    void AssignBidTurnTimerToEachBidder_online();
    void startCountdown(const QColor& colour);
    void stopCountdown();
    void showFold(Seat seat);
    void takeBidTurn(int standingBid);
    void setFoldCityConfig_Online(Square square, Seat winner, int amount);

    int onlineBidAmount_ = 0; ///< the last standing bid that this seat could not top
    Slot<OnlineAuction> slot_{engine(), *this};
};

} // namespace vendaro
