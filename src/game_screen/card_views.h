#pragma once

#include "engine/widgets.h"

namespace vendaro {

/// What every card says of a square. Its tint is the square's colour.
struct PropertyFactsView : Graphic {
    Q_OBJECT
    WIDGET(Label, name)
    WIDGET(Image, picture)
    WIDGET(Label, price) ///< this and the next two are hidden for a square that cannot be bought
    WIDGET(Label, rent)
    WIDGET(Label, mortgageValue)
    WIDGET(Label, houseCost)      ///< cities only
    WIDGETS(Label, levelRents, 4) ///< cities only: one, two and three houses, and the hotel
    WIDGET(Label, description)    ///< squares other than cities only
    using Graphic::Graphic;
};

struct BuyerStripView : Panel {
    Q_OBJECT
    WIDGET(Label, line)
    WIDGET(Image, token)
    using Panel::Panel;
};

/// Asks a person to buy, shows who has bought, or only informs.
struct BuyCardView : Panel {
    Q_OBJECT
    WIDGET(PropertyFactsView, facts)
    WIDGET(BuyerStripView, buyer, hidden)
    WIDGET(Button, buyButton)
    WIDGET(Button, auctionButton)
    WIDGET(Button, passButton)
    WIDGET(Button, cancelButton)
    using Panel::Panel;
};

struct AuctionView : Panel {
    Q_OBJECT
    WIDGET(PropertyFactsView, facts)
    WIDGET(Label, lblPlayerBidMsgText)              ///< who is bidding, in that seat's colour
    WIDGETS(Label, bidLabelArray, maxSeats, hidden) ///< each seat's state or last bid
    WIDGET(Label, suggestedBidAmtText)              ///< the last bid, in plain digits
    WIDGET(Label, AuctionOfferAmtText)              ///< what Bid would offer, in plain digits
    WIDGET(Slider, AuctionSlider)
    WIDGET(Button, Bidbtn) ///< its sprite is its face
    WIDGET(Button, Foldbtn)
    WIDGET(Slider, bidTurnTimerSlider, hidden) ///< online: a countdown from 100, only to look at
    WIDGET(Panel, autionNoticeText, hidden)    ///< online: says how long a bid may take
    using Panel::Panel;
};

/// Asks for the device to be handed to another person.
struct PassPromptView : Panel {
    Q_OBJECT
    WIDGET(Label, title)
    WIDGET(Label, line)
    WIDGET(Image, token)
    WIDGET(Button, passButton)
    using Panel::Panel;
};

} // namespace vendaro
