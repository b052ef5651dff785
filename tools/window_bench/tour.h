#pragma once

#include <functional>

namespace vendaro::bench {

class Visitor;

// The legs of one visit, in their order.

/// Sits through the splash.
void arriveHome(Visitor& visitor);

/// Opens and closes the panels of the home screen that need no server.
void visitHomePanels(Visitor& visitor);

/// Goes through the menus to a pass-and-play game for four.
void startGameForFour(Visitor& visitor);

/// Rolls a six for the first seat, and waits until its token has walked onto a free city. The
/// function is called at the moment that the walk ends, before the city's card is drawn.
void walkSixSquares(Visitor& visitor, const std::function<void()>& onArrival);

/// Plays a turn for each seat: a purchase, an auction, a card, and rent with every transaction.
void playOneRound(Visitor& visitor);

} // namespace vendaro::bench
