/*
 * Draws the squares from their board records: owner marker, rent, buildings, mortgage mark and
 * lock. paint redoes a whole square, while the smaller methods refresh one part after a change.
 * Between offer and endOffer the locks belong to the open panel, and isOffering_ keeps paintLock
 * from touching them. The records are only read here, so they must be changed before painting.
 */
#include "board/square_painter.h"

#include "board/board_geometry.h"
#include "board/board_view.h"
#include "board/palette.h"
#include "rules/charges.h"

namespace vendaro {

void SquarePainter::paint(Square square)
{
    SquareView& view = boardView().squares[square];
    view.soldOutMark.setShown(board()[square].isSoldOut());
    view.buildings.builder.hide();
    view.buildings.explosion.hide();
    paintMarker(square);
    paintBuildings(square);
    paintMortgage(square);
}

void SquarePainter::paintAll()
{
    for (Square square : allSquares)
        paint(square);
}

void SquarePainter::paintMarker(Square square)
{
    OwnerMarker& marker = boardView().squares[square].marker;
    marker.setAnimating(false);
    marker.setPosition(geometry::tokenImagePos(square));
    // The rent is painted even for a square without an owner, whose marker is then hidden.
    paintMarkerOwner(square);
    paintRent(square);
    marker.setShown(board()[square].owner.has_value());
}

void SquarePainter::paintMarkerOwner(Square square)
{
    // Without an owner the old sprite and tint stay on the marker, so hiding it is left to
    // paintMarker.
    if (const auto owner = board()[square].owner) {
        OwnerMarker& marker = boardView().squares[square].marker;
        marker.setSprite(palette::tokenSprite(*owner));
        marker.setTint(palette::DiceColor(*owner));
    }
}

void SquarePainter::paintRent(Square square)
{
    boardView().squares[square].marker.rent.setText(dollars(rules::rentInForce(board(), square)));
}

void SquarePainter::paintBuildings(Square square)
{
    const vendaro_city& city = board()[square];
    const bool hasHotel = city.property_count == property_status::HOTEL;
    const QColor tint = city.isSoldOut() ? palette::dimmedBuilding : palette::white;

    BuildingsView& view = boardView().squares[square].buildings;
    view.hotel.setShown(hasHotel);
    view.hotel.setTint(tint);
    for (int house = 0; house < view.houses.size(); ++house) {
        // A count of 2 shows houses 0 and 1. A hotel replaces the houses, so none is shown beside
        // it.
        view.houses[house].setShown(!hasHotel && house < city.property_count);
        view.houses[house].setTint(tint);
    }
}

void SquarePainter::paintMortgage(Square square)
{
    // The mark must be set before paintLock, which reads it back from the view.
    boardView().squares[square].mortgageMark.setShown(board()[square].isMortgaged());
    paintLock(square);
}

// The rent of one utility can change with the owner of another, so all of them are repainted.
void SquarePainter::CheckUtilityPropertyHavingSameOwner(Square square)
{
    if (checkForUtilityProperty(square))
        for (Square utility : utilitySquares)
            paintRent(utility);
}

void SquarePainter::setMortgaged_bankruptCityLayer()
{
    for (Square square : allSquares)
        if (board()[square].isMortgaged() || board()[square].isSoldOut())
            paintLock(square);
}

void SquarePainter::offer(const std::function<bool(Square)>& isOffered)
{
    // Set before the squares are changed, and kept until endOffer; a paint in between still
    // updates marks and buildings but not the lock.
    isOffering_ = true;
    for (Square square : allSquares) {
        SquareView& view = boardView().squares[square];
        const bool offered = isOffered(square);
        view.setLocked(!offered);
        view.overlay.setShown(!offered);
        view.button.setInteractable(offered);
        view.hand.setShown(offered);
    }
}

void SquarePainter::UnsetHandImage()
{
    for (SquareView& view : boardView().squares.all())
        view.hand.hide();
}

void SquarePainter::endOffer()
{
    // Must be cleared before the loop, or paintLock would return at once and leave the panel's
    // overlays and disabled buttons in place.
    isOffering_ = false;
    UnsetHandImage();
    for (Square square : allSquares) {
        boardView().squares[square].setLocked(false);
        paintLock(square);
    }
}

void SquarePainter::paintLock(Square square)
{
    // The late steps of an earlier action must not unlock a square under an open panel.
    if (isOffering_)
        return;
    // Outside panels a mortgaged square still shows its card; a square out of play shows nothing.
    SquareView& view = boardView().squares[square];
    const bool isSoldOut = board()[square].isSoldOut();
    // A mortgaged square is covered but can be pressed, while a sold-out one is covered and
    // cannot.
    view.overlay.setShown(view.mortgageMark.shown() || isSoldOut);
    view.button.setInteractable(!isSoldOut);
}

} // namespace vendaro
