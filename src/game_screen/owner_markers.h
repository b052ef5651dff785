#pragma once

#include "board/game_controller_base.h"
#include "game_screen/money_animation.h"

#include <optional>

namespace vendaro {

/// When the marker of a square that has just been bought appears, flies and is heard.
struct MarkerTimes {
    double shows;
    double flies;
    std::optional<double> sounds;
};

/// Brings new owner markers from the bank to their squares, and counts their rent labels.
class OwnerMarkers : public GameControllerBase {
public:
    using GameControllerBase::GameControllerBase;

    void bringHome(Square square, const MarkerTimes& at);

    /// Ends a flight, and puts every marker at home as its record says.
    void setAllOwnedCities_Token();

    /// Whether the tokens on a square step aside while its label counts.
    enum class Tokens { Stay, StepAside };

    /// After `delay`, counts the square's label from `displayScore` (or from what it shows by
    /// then) towards the rent in force, on which it ends.
    void countRent(double delay, Square square, Tokens tokens,
                   std::optional<int> displayScore = {});

private:
    void update() override;
    Routine RentUpdater(int displayScore, Square square, Tokens tokens);

    std::optional<Square> flying_;
    Counters counters_;
    Slot<OwnerMarkers> slot_{engine(), *this};
};

} // namespace vendaro
