#pragma once

namespace vendaro::bench {

class Visitor;

// The legs of one visit, in their order.

/// Sits through the splash.
void arriveHome(Visitor& visitor);

/// Opens and closes the panels of the home screen that need no server.
void visitHomePanels(Visitor& visitor);

/// Goes through the menus to a pass-and-play game for four.
void startGameForFour(Visitor& visitor);

/// Plays a turn for each seat: a purchase, an auction, a card, and rent with every transaction.
void playOneRound(Visitor& visitor);

} // namespace vendaro::bench
