#pragma once

#include "board/game_controller_base.h"

#include <functional>

namespace vendaro {

/// Makes the squares look as their records say, and decides which of them can be tapped. A record
/// changes at once and its square follows piece by piece, so each piece can be painted alone.
class SquarePainter : public GameControllerBase {
public:
    using GameControllerBase::GameControllerBase;

    /// Paints everything that the square's record says.
    void paint(Square square);
    void paintAll();

    /// Shows the owner marker at home with the rent in force, or hides it if there is no owner.
    void paintMarker(Square square);
    void paintMarkerOwner(Square square);
    void paintRent(Square square);
    void paintBuildings(Square square);
    void paintMortgage(Square square);

    /// The rent of one utility depends on the others, so all three labels are rewritten together.
    void CheckUtilityPropertyHavingSameOwner(Square square);

    /// Darkens mortgaged and sold-out squares. Of these only the mortgaged can then be tapped, as
    /// everywhere outside panels.
    void setMortgaged_bankruptCityLayer();

    /// Locks every square but those that pass the test, and points a hand at each of them.
    void offer(const std::function<bool(Square)>& isOffered);
    void UnsetHandImage();

    /// Ends an offer: only mortgaged and sold-out squares stay dark.
    void endOffer();

private:
    void paintLock(Square square);

    bool isOffering_ = false;
    Slot<SquarePainter> slot_{engine(), *this};
};

} // namespace vendaro
