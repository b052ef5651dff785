#pragma once

#include "common/square.h"
#include "engine/widgets.h"

namespace vendaro {

struct BuildingsView : Panel {
    Q_OBJECT
    WIDGETS(Image, houses, 3, hidden)
    WIDGET(Image, hotel, hidden)
    WIDGET(Panel, explosion, hidden) ///< dust while building
    WIDGET(Panel, builder, hidden)
    using Panel::Panel;
};

/// Says who owns a square and what it earns. Its sprite is the owner's token, its tint the owner's
/// colour, and its position on the canvas: it flies in from the bank.
struct OwnerMarker : Image {
    Q_OBJECT
    WIDGET(Label, rent)
    using Image::Image;
};

struct SquareView : Panel {
    Q_OBJECT
    STATE(QPointF, centre, Centre, {})
    /// An open panel offers other squares, and its overlay darkens this one whole. Otherwise the
    /// overlay marks a mortgaged or sold-out city, and leaves its name as it is.
    STATE(bool, locked, Locked, false)
    WIDGET(Button, button) ///< the whole square, tinted with its colour
    WIDGET(Image, picture)
    WIDGET(Label, name)
    WIDGET(Label, price) ///< hidden on a square that cannot be bought
    WIDGET(BuildingsView, buildings)
    WIDGET(OwnerMarker, marker, hidden)
    WIDGET(Panel, overlay, hidden) ///< darkens the square
    WIDGET(Panel, mortgageMark, hidden)
    WIDGET(Panel, soldOutMark, hidden)
    WIDGET(Panel, hand, hidden) ///< points at a square that an open panel offers
    using Panel::Panel;
};

struct TokenView : Image {
    Q_OBJECT
    /// Stepped aside for a moment, so that what happens on its square can be seen.
    STATE(bool, veiled, Veiled, false)
    using Image::Image;
};

struct DieView : Panel {
    Q_OBJECT
    WIDGET(Button, diceBtn) ///< its sprite is the face
    WIDGET(Panel, rollingDiceAnim, hidden)
    using Panel::Panel;
};

struct SeatView : Panel {
    Q_OBJECT
    STATE(QPointF, centre, Centre, {})
    STATE(QColor, colour, Colour, {})
    STATE(bool, onTurn, OnTurn, false)
    WIDGET(Image, picture)
    WIDGET(Label, name)
    WIDGET(Label, score)
    WIDGET(Label, floatingAmount, hidden) ///< what the seat has just received
    WIDGET(DieView, die, hidden)
    WIDGET(Panel, turnArrow, hidden) ///< points at the die
    WIDGET(Image, turnTimer, hidden) ///< online: a ring around the picture, by its fill and tint
    WIDGET(Image, bankruptMark, hidden)
    WIDGET(Button, chatButton, hidden)    ///< online, on the other players' panels
    WIDGET(Button, detailsButton, hidden) ///< online: the picture itself
    using Panel::Panel;
};

struct BankerBubbleView : Panel {
    Q_OBJECT
    WIDGET(Label, onlineBankerMessage)
    using Panel::Panel;
};

struct BoardView : Panel {
    Q_OBJECT
    WIDGETS(SquareView, squares, squareCount)
    WIDGETS(TokenView, tokens, maxSeats, hidden)
    WIDGETS(SeatView, seats, maxSeats, hidden)
    WIDGET(Label, lblBankerMessage)                ///< whose turn it is
    WIDGET(BankerBubbleView, bankMsgPopUp, hidden) ///< online: what another player has done
    using Panel::Panel;
};

} // namespace vendaro
