/*
 * Moves owner markers and counts their rent labels over time. `bringHome` sets a marker up at the
 * bank and leaves the rest to timers; one of them puts the square in `flying_`, and `update` then
 * moves the marker frame by frame until it arrives. `countRent` waits, then runs `RentUpdater`,
 * which animates the label and can have the tokens on the square step aside meanwhile.
 */
#include "game_screen/owner_markers.h"

#include "board/animations.h"
#include "board/board_geometry.h"
#include "board/board_view.h"
#include "board/square_painter.h"
#include "game_screen/money_animation.h"
#include "rules/charges.h"
#include "transactions/construction.h"

namespace vendaro {
namespace {

constexpr double flightSpeed = 20 * geometry::pixelsPerUnit;
constexpr double tokensReturn = 0.5;
constexpr int dollarsPerFrame = 1;

} // namespace

void OwnerMarkers::bringHome(Square square, const MarkerTimes& at)
{
    OwnerMarker& marker = boardView().squares[square].marker;
    instance<SquarePainter>().paintMarkerOwner(square);
    marker.setPosition(geometry::markerAtBank);
    marker.rent.setText(dollars(board()[square].rent));

    // The capture refers to the marker in the board view, not to a local, so that element has to
    // stay in place until the timers fire.
    afterInTurn(at.shows, [&marker] {
        marker.show();
        marker.animate(Animation::Marker);
    });
    afterInTurn(at.flies, [this, &marker, square] {
        marker.setAnimating(false);
        flying_ = square;
    });
    if (at.sounds)
        afterInTurn(*at.sounds, [this] { playSound(Sound::MarkerHome, 0.1); });
}

void OwnerMarkers::update()
{
    if (!flying_)
        return;
    // Copied, because `flying_` is reset before the square is used for the last time.
    const Square square = *flying_;
    OwnerMarker& marker = boardView().squares[square].marker;
    if (marker.moveTowards(geometry::tokenImagePos(square), flightSpeed * engine().deltaTime())) {
        flying_.reset();
        instance<SquarePainter>().CheckUtilityPropertyHavingSameOwner(square);
    }
}

void OwnerMarkers::setAllOwnedCities_Token()
{
    flying_.reset();
    for (Square square : allSquares)
        instance<SquarePainter>().paintMarker(square);
}

void OwnerMarkers::countRent(double delay, Square square, Tokens tokens,
                             std::optional<int> displayScore)
{
    after(delay, [this, square, tokens, displayScore] {
        // Read when the delay is over, so changes made to the label in the meantime count.
        // `mid(1)` drops the currency sign, so "$120" gives 120; text that is not a number gives
        // 0.
        const QString& shown = boardView().squares[square].marker.rent.text();
        run(RentUpdater(displayScore.value_or(shown.mid(1).toInt()), square, tokens));
    });
}

Routine OwnerMarkers::RentUpdater(int displayScore, Square square, Tokens tokens)
{
    OwnerMarker& marker = boardView().squares[square].marker;
    Construction& construction = instance<Construction>();
    std::vector<Seat> steppedAside;
    if (tokens == Tokens::StepAside)
        steppedAside = construction.Settoken_cityImageInvisibleWhenBuid(square);
    marker.setPosition(geometry::tokenImagePos(square));
    marker.animate(Animation::Marker);
    marker.rent.animate(Animation::Text);

    // The callbacks can run after this method has returned, so they hold their own copies of the
    // square and of the seats that stepped aside.
    return counters_.countTowards(
        engine(), marker.rent, displayScore,
        [this, square] { return rules::rentInForce(board(), square); }, dollarsPerFrame,
        [this, &marker, &construction, square, steppedAside] {
            instance<SquarePainter>().paintRent(square);
            marker.setAnimating(false);
            marker.rent.setAnimating(false);
            if (!steppedAside.empty())
                after(tokensReturn,
                      [&construction, steppedAside] { construction.showTokens(steppedAside); });
        });
}

} // namespace vendaro
