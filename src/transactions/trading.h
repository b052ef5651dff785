#pragma once

#include "board/game_controller_base.h"

namespace vendaro {

struct OfferView;

/// Offers of money for another seat's square, and their answers. The buyer is the seat on turn.
class Trading : public GameControllerBase {
public:
    explicit Trading(Engine& engine);

    /// Opens the card on which a person makes an offer, unless the square is not to be had.
    void tradeCitySelected(Square square);

    /// Puts an offer before the owner, a person at this device.
    void askOwner(Square square, int amount);

    /// Has one computer accept another's offer, reports that, and ends the buyer's turn.
    void tradeBetweenComputers(Square square, int amount);

    /// Closes the trade's panels and carries an answer out, wherever it was given.
    void conclude(Seat buyer, Square square, int amount, bool accepted);

    /// Whether this device has sent an offer in this turn that is still unanswered.
    bool isAwaitingAnswer() const;

    /// The server has refused the offer, so no answer will come: Done and the action bar return.
    void onOfferRefused();

    /// The server has denied an offer that the owner here accepted too late for it, so the city
    /// and the money go back as the server has them. Any other denial changes nothing here.
    void takeBackAcceptance(Seat buyer, Square square, int amount);

private:
    void update() override;
    void refuseSquare();
    void offerButtonClicked();
    void sendOffer();
    void passDeviceToOwner();
    void letComputerAnswer();
    void passChanceBtnClicked();
    void showOffer();
    void AcceptOrDenyBtnClicked(bool accepted);
    void transfer(Seat buyer, Square square, int amount);
    void unlockCard(bool unlocked);
    void fill(OfferView& panel, const QString& headline) const;
    void renderTwoVirtualPlayerTradeLayout();

    /// A trade that this device carried out at the owner's word, before the server had heard it.
    struct Acceptance {
        Seat owner;
        Seat buyer;
        Square square;
        int amount;
        std::size_t place; // in the owner's list of squares
        int turn;
    };

    // Both are fixed when the offer is made, whatever the slider does afterwards.
    Square tradeCityIndex_ = TaxableProperties::START;
    int tradeOfferAmount_ = 0;
    std::optional<int> offerSentInTurn_;
    std::optional<Acceptance> acceptedHere_;
    Slot<Trading> slot_{engine(), *this};
};

} // namespace vendaro
