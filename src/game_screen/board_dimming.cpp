/*
 * Recolours the bankrupt marks and the buildings while a panel lies over the board, and sets them
 * back afterwards. Nothing is remembered between the two: both write fixed tints, so repeating
 * either does no more than the first call. `BuyCards` and `Auction` call these as their panels
 * open and close.
 */
#include "game_screen/board_dimming.h"

#include "board/board_view.h"
#include "board/palette.h"

namespace vendaro {
namespace {

constexpr QColor dimmedBankruptMark(130, 37, 37);

void tintBankruptMarks(BoardView& view, const QColor& tint)
{
    for (SeatView& seat : view.seats.all())
        seat.bankruptMark.setTint(tint);
}

void tintBuildings(BuildingsView& buildings, const QColor& tint)
{
    buildings.hotel.setTint(tint);
    for (Image& house : buildings.houses.all())
        house.setTint(tint);
}

} // namespace

void BoardDimming::dim()
{
    setBankRuptImage_Oppacity();
    setHotel_houseOppacityWhenOuterLayerActive();
}

void BoardDimming::restore()
{
    setBankRuptImage_OriginalColor();
    setHotel_houseOriginalColorWhenOuterLayerActive();
}

void BoardDimming::setBankRuptImage_Oppacity()
{
    tintBankruptMarks(boardView(), dimmedBankruptMark);
}

void BoardDimming::setBankRuptImage_OriginalColor()
{
    tintBankruptMarks(boardView(), palette::red);
}

void BoardDimming::setHotel_houseOppacityWhenOuterLayerActive()
{
    // An empty `owner` also counts as different from the seat on turn.
    for (Square square : allSquares)
        if (board()[square].property_count > 0 && board()[square].owner != seatOnTurn())
            tintBuildings(boardView().squares[square].buildings, palette::dimmedBuilding);
}

void BoardDimming::setHotel_houseOriginalColorWhenOuterLayerActive()
{
    // The owner is not asked for here, so buildings that were dimmed during another seat's turn
    // are brought back too. Sold-out squares are passed over and keep the tint they have.
    for (Square square : allSquares)
        if (board()[square].property_count > 0 && !board()[square].isSoldOut())
            tintBuildings(boardView().squares[square].buildings, palette::white);
}

void BoardDimming::disableBuildAnim()
{
    for (SquareView& square : boardView().squares.all()) {
        square.buildings.explosion.hide();
        square.buildings.builder.hide();
    }
}

} // namespace vendaro
