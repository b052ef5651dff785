#pragma once

#include "sim/tally.h"
#include "support/test_game.h"

namespace vendaro::sim {

/// Keeps books of its own beside an offline game. From the dice, the changes to the squares and the
/// amounts that the screen has shown it works out what must be paid, and holds every change of a
/// balance against that. Each operation throws a Violation when the game disagrees.
class MoneyAudit {
public:
    MoneyAudit(test::TestDevice& device, Tally& tally);

    /// The seat's token is about to walk: START, a tax or a rent may fall due.
    void noteRoll(Seat seat, int value);

    /// Explains whatever has changed since the last call, during a turn of `onTurn`.
    void check(Seat onTurn);

    /// Nothing may be left unpaid when a turn ends.
    void closeTurn();

    /// The game was left and resumed. A purchase that was being shown has been paid for; whatever
    /// else was due in the turn of `onTurn` is still due, and the tokens stand where their rolls
    /// lead.
    void noteResumption(Seat onTurn);

private:
    /// What each seat gains.
    struct Payment {
        std::array<int, maxSeats> gains{};

        int& operator[](Seat seat) { return gains[seat.index()]; }
        void operator-=(const Payment& other);
        bool operator==(const Payment&) const = default;
    };

    /// A payment that is to come in this turn.
    struct Due {
        const char* reason;
        Payment payment;
        bool isPrice = false;
    };

    void expect(const char* reason, Seat seat, int gain, std::optional<Seat> from = {});
    void notePositions();
    void noteOffer();
    void noteOfferOfLanding();
    Payment explainChange(Square square, Seat onTurn);
    Payment explainAcquisition(Square square, Seat onTurn);
    Payment explainTrade(Square square, Seat buyer);
    int explainOwnersMove(Square square);
    void matchDues(const Payment& rest);
    bool isComputer(Seat seat) const { return isAgainstComputer_ && seat != Seat(); }

    test::TestDevice& device_;
    test::TestGame game_;
    Tally& tally_;
    bool isAgainstComputer_;
    Board board_;   ///< as at the last check
    Ledger ledger_; ///< as at the last check
    PerSeat<Square> positions_;
    std::optional<Square> landing_;
    bool isLandingToBeOffered_ = false; ///< a free square was landed on, and not yet offered
    int offer_ = 0; ///< the amount of the last trade offer that a person has made or seen
    std::vector<Due> dues_;
};

} // namespace vendaro::sim
