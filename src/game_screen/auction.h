#pragma once

#include "board/game_controller_base.h"
#include "game_screen/owner_markers.h"

class QColor;

namespace vendaro {

struct AuctionView;

/// The auction panel and the settlement, which offline and online auctions share.
class Auction : public GameControllerBase {
public:
    explicit Auction(Engine& engine);

    /// The person on turn puts the square of the landing to auction.
    void AuctionBtnClicked();

    /// Opens the panel with Bid and Fold locked and the offer at 1. Seats in debt are shown as out.
    void open(Square square);
    void setAuctionPanelDesable();

    /// What Bid would offer now: the slider's value, but no less than `bidAmount`.
    int offer() const;

    /// Names the seat that is to bid.
    void announce(Seat bidder);

    /// Shows a seat's state or bid.
    void setLabel(Seat seat, const QString& text);
    void setLabel(Seat seat, const QString& text, const QColor& colour);

    struct Controls {
        bool bid = false;
        bool fold = false;
        bool slider = false;
    };
    void unlock(Controls controls);
    void lockAll() { unlock({}); }

    /// Sells the square to the winner at once, and shows that over the next seconds.
    void award(Square square, Seat winner, int price, const MarkerTimes& marker);

    int bidAmount = 0;      ///< the lowest offer that may be made
    bool isAuction = false; ///< a result is being shown: the card names the winner

private:
    void update() override;
    AuctionView& view() const;

    Slot<Auction> slot_{engine(), *this};
};

} // namespace vendaro
