#pragma once

#include "board/game_controller_base.h"

#include <vector>

namespace vendaro {

class Auction;

/// Runs the auction of a game against the computer or of a pass-and-play game. Each step schedules
/// the next, until a fold or a leave settles it.
class OfflineAuction : public GameControllerBase {
public:
    explicit OfflineAuction(Engine& engine);

    /// Opens the auction of the landing square. The first bidder can only bid.
    void renderAuctionLayout();

    /// Opens it for the computer on turn, which cannot pay the price, with a small bid.
    void openForComputer();

    void bidBtnClicked();
    void foldBtnClicked();

private:
    Auction& panel() const;
    Seat bidder() const { return bidIndexArray_[bidTurnIndex_]; }
    bool isLastButOne() const { return bidIndexArray_.size() <= 2; }

    void acceptBid(int amount, const QString& label);
    void leave(const char* labelKey, double settlesAfter, double passesAfter);
    void passChance();
    void prepareSlider();
    void passChanceForVPAuction();
    void virtualPlayerBidding();
    void passChanceForAuction();
    void PassChanceForAuctionButtonClicked();
    void foldTheBid();

    Square square_ = TaxableProperties::START;
    std::vector<Seat> bidIndexArray_; ///< the seats still bidding, in order
    int bidTurnIndex_ = 0;
    PerSeat<int> bidArray_;
    PerSeat<int> bidCountArray_;
    PerSeat<int> bidMaxCountArray_;
    Slot<OfflineAuction> slot_{engine(), *this};
};

} // namespace vendaro
