/*
 * Compares the labels and pictures on the screen with the game's own records, but only once they
 * have had time to settle. Each check first looks for changes in the records and moves the moment
 * from which the affected parts must be right. About once a second it then examines whatever is
 * past its moment.
 */
#include "sim/label_audit.h"

#include "rules/charges.h"
#include "sim/violation.h"

namespace vendaro::sim {
namespace {

// How long after a change the screen may still be busy showing it.
constexpr double moneyCounts = 1.3;
constexpr double rentCounts = 2.5;
constexpr double picturesChange = 5.3;
constexpr double markerComesHome = 6.5;

constexpr double lookInterval = 1;

void requireAmount(const Label& label, int amount)
{
    const QString& text = label.text();
    // A text that is no number converts to 0, so without this flag "$x" would pass for an amount
    // of 0.
    bool isNumber = false;
    if (!text.startsWith('$') || QStringView(text).sliced(1).toInt(&isNumber) != amount ||
        !isNumber)
        throw Violation(
            QString("%1 rests on \"%2\" and not on %3").arg(label.path(), text).arg(amount));
}

void requireShown(const Widget& widget, bool shown)
{
    if (widget.shown() != shown)
        throw Violation(widget.path() + (shown ? " is missing" : " is left over"));
}

} // namespace

LabelAudit::LabelAudit(test::TestDevice& device) : engine_(device.engine), game_(device)
{
    // The records as they stand are the starting point, with nothing to wait for, so the first
    // check already examines everything that has not changed since.
    for (Square square : allSquares)
        squares_[square].look = lookOf(game_.board()[square]);
    for (int balance : game_.ledger().scoreArr)
        seats_.append({balance});
}

LabelAudit::Look LabelAudit::lookOf(const vendaro_city& city)
{
    return {city.owner, city.availability_status, city.property_count};
}

void LabelAudit::check()
{
    const double now = engine_.time();
    // Runs on every call, even when no look is due, because a delay counts from the moment the
    // change is noticed.
    noteChanges(now);
    if (now < nextLook_)
        return;
    nextLook_ = now + lookInterval;

    for (Seat seat : seats_.seats())
        if (now >= seats_[seat].restsAt)
            requireAmount(game_.view().seats[seat].score, seats_[seat].balance);
    for (Square square : allSquares)
        checkSquare(square, now);
}

void LabelAudit::noteChanges(double now)
{
    const Ledger& ledger = game_.ledger();
    for (Seat seat : seats_.seats())
        if (seats_[seat].balance != ledger.scoreArr[seat])
            seats_[seat] = {ledger.scoreArr[seat], now + moneyCounts};

    // A later change never brings a moment forward: bought at 10 s, a square's rent rests at 16.5
    // s, and a change at 11 s, which alone would give 13.5 s, leaves it there.
    const auto postpone = [now](double& moment, double delay) {
        moment = std::max(moment, now + delay);
    };
    const Board& board = game_.board();
    for (Square square : allSquares) {
        WatchedSquare& watched = squares_[square];
        if (watched.look == lookOf(board[square]))
            continue;
        // The exchange hands back the old look while storing the new one, so a square that had no
        // owner before the change counts as bought.
        const bool isBought = !std::exchange(watched.look, lookOf(board[square])).owner;
        const double rentDelay = isBought ? markerComesHome : rentCounts;
        postpone(watched.picturesRestAt, isBought ? markerComesHome : picturesChange);
        postpone(watched.rentRestsAt, rentDelay);
        for (WatchedSeat& seat : seats_)
            postpone(seat.restsAt, moneyCounts); // the labels count even when the sum is nothing
        if (checkForUtilityProperty(square))
            for (Square partner : utilitySquares)
                postpone(squares_[partner].rentRestsAt, rentDelay);
    }
}

void LabelAudit::checkSquare(Square square, double now) const
{
    const Board& board = game_.board();
    const vendaro_city& city = board[square];
    const SquareView& view = game_.view().squares[square];
    if (city.owner && now >= squares_[square].rentRestsAt)
        requireAmount(view.marker.rent, rules::rentInForce(board, square));
    // Rent and pictures settle at different times, so the rent above may be checked while the
    // pictures are still changing.
    if (now < squares_[square].picturesRestAt)
        return;

    const bool hasHotel = city.property_count == property_status::HOTEL;
    requireShown(view.marker, city.owner.has_value());
    requireShown(view.mortgageMark, city.isMortgaged());
    requireShown(view.soldOutMark, city.isSoldOut());
    requireShown(view.buildings.hotel, hasHotel);
    // With a count of 3, houses 0 to 2 must show and any further one must not; a hotel hides them
    // all.
    for (int house = 0; house < view.buildings.houses.size(); ++house)
        requireShown(view.buildings.houses[house], !hasHotel && house < city.property_count);
}

} // namespace vendaro::sim
