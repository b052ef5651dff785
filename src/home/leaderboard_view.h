/*
 * Declares the widgets of the ranking panel, where one place type serves the four fixed top
 * places, the list that starts empty, and the player's own place.
 */
#pragma once

#include "engine/widgets.h"

namespace vendaro {

struct RankView : Panel {
    Q_OBJECT
    WIDGET(Label, rank)
    WIDGET(Image, picture)
    WIDGET(Image, flag)
    WIDGET(Label, name)
    WIDGET(Label, score)
    using Panel::Panel;
};

struct LeaderboardView : Panel {
    Q_OBJECT
    WIDGET(Panel, waitingMark)
    WIDGET(Label, failure, hidden)
    WIDGETS(RankView, topPlaces, 4, hidden)
    WIDGETS(RankView, rows, 0) ///< from the fifth place on
    WIDGET(RankView, OwnScoreinLeaderboard, hidden)
    WIDGET(Button, closeButton)
    using Panel::Panel;
};

} // namespace vendaro
