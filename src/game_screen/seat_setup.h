#pragma once

#include "board/game_controller_base.h"

namespace vendaro {

/// Fills the seats at the start of a game.
class SeatSetup : public GameControllerBase {
public:
    using GameControllerBase::GameControllerBase;

    /// The seats of a new offline game.
    void InitializeGameSettings();

    /// The seats of an online game, from the members of the room.
    void setOnlinePlayerLayouts();

    /// Appends the next seat's record, name and picture, and shows its panel.
    Seat addSeat(const QString& name, const QString& picture);

    /// The picture of a seat in an offline game.
    QString offlinePicture(Seat seat) const;

    /// Brings each seat's money label, token and bankrupt mark into line with its records.
    void showSeats();

private:
    QString offlineName(Seat seat) const;

    Slot<SeatSetup> slot_{engine(), *this};
};

} // namespace vendaro
