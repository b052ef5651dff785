#pragma once

#include "board/game_controller_base.h"

namespace vendaro {

struct BuyCardView;
struct PropertyFactsView;

/// The city card and the utility card.
class BuyCards : public GameControllerBase {
public:
    explicit BuyCards(Engine& engine);

    /// Shows the square's card: with Buy, Auction and Pass to a person who is to decide on this
    /// device, and otherwise a moment later with the buyer's name.
    void renderBuyPanel(Square square);

    /// Shows the square's card with nothing but Cancel.
    void showInformation(Square square);

    /// Closes both cards, and one that is about to be shown.
    void close();

    void passBtnclicked();

    /// Fills the part that all cards share.
    void fill(PropertyFactsView& facts, Square square) const;

    Square BuycityIndex = TaxableProperties::START; ///< the square of the card last shown

private:
    enum class Form { Decision, Buyer, Information };

    void show(Square square, Form form);
    void reveal(BuyCardView& card, Square square);
    bool isDecidedHere() const;
    void cityCardCancelBtnClicked();

    int cardSerial_ = 0;
    Slot<BuyCards> slot_{engine(), *this};
};

} // namespace vendaro
