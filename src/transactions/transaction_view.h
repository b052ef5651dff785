#pragma once

#include "game_screen/card_views.h"

namespace vendaro {

/// One button of the action bar, with the hints that point to it.
struct ActionView : Panel {
    Q_OBJECT
    WIDGET(Button, button)
    WIDGET(Panel, chatBubble, hidden)
    WIDGET(Panel, arrow, hidden)
    using Panel::Panel;
};

struct ActionBarView : Panel {
    Q_OBJECT
    WIDGET(ActionView, build)
    WIDGET(ActionView, sell)
    WIDGET(ActionView, mortgage)
    WIDGET(ActionView, redeem)
    WIDGET(ActionView, trade)
    using Panel::Panel;
};

/// Lies on the table and asks for a square. Only mortgage and redeem have an amount and a Done.
struct OuterPanelView : Panel {
    Q_OBJECT
    WIDGET(Label, title)
    WIDGET(Label, pick)    ///< the name of the square that was tapped
    WIDGET(Image, picture) ///< and its picture
    WIDGET(Label, amount, hidden)
    WIDGET(Label, shortfall, hidden) ///< why the pick cannot be paid for
    WIDGET(Button, doneButton, hidden)
    WIDGET(Button, cancelButton)
    using Panel::Panel;
};

/// Chooses how much to build on a city, or to sell from it.
struct LevelPanelView : Panel {
    Q_OBJECT
    WIDGET(Label, title)
    WIDGET(PropertyFactsView, facts)
    WIDGETS(Toggle, toggles,
            4) ///< one, two and three houses, and the hotel; the text is the amount
    WIDGET(Button, doneButton)
    WIDGET(Button, backButton)
    using Panel::Panel;
};

struct TradeCardView : Panel {
    Q_OBJECT
    WIDGET(PropertyFactsView, facts)
    WIDGET(Slider, tradeSlider)
    WIDGET(Label, offerAmtText)
    WIDGET(Label, TradeAccep_denyText, hidden) ///< a computer owner's answer
    WIDGET(Button, offerButton)
    WIDGET(Button, cancelButton)
    using Panel::Panel;
};

/// Puts an offer to the owner or, without its buttons, reports a trade between two computers.
struct OfferView : Panel {
    Q_OBJECT
    WIDGET(Label, headline)
    WIDGET(Image, picture)
    WIDGET(Label, cityName)
    WIDGET(Label, cityPrice)
    WIDGET(Label, offeredAmount)
    WIDGET(Button, acceptButton)
    WIDGET(Button, denyButton)
    using Panel::Panel;
};

/// Lies on the table, and leaves the action bar free.
struct InsufficientFundsView : Panel {
    Q_OBJECT
    WIDGET(Label, DebitAmountText)
    WIDGET(Button, cancelButton)
    using Panel::Panel;
};

struct TransactionView : Panel {
    Q_OBJECT
    WIDGET(ActionBarView, actionBar)

    WIDGET(OuterPanelView, buildOuterPanel, hidden)
    WIDGET(OuterPanelView, sellOuterPanel, hidden)
    WIDGET(OuterPanelView, mortgageOuterPanel, hidden)
    WIDGET(OuterPanelView, redeemOuterPanel, hidden)
    WIDGET(OuterPanelView, tradeOuterPanel, hidden)
    WIDGET(InsufficientFundsView, InufficeintFundPanel, hidden)

    WIDGET(LevelPanelView, buildHouseOrHotelCityPanel, modal(Layer::Dialog + 1))
    WIDGET(LevelPanelView, sellHouseOrHotelCityPanel, modal(Layer::Dialog + 1))
    WIDGET(TradeCardView, tradeCityPanel, modal(Layer::Dialog + 1))
    WIDGET(PassPromptView, passChacePanel, modal(Layer::Prompt))
    WIDGET(OfferView, AcceptOrDenyTradePanel, modal(Layer::Prompt + 1))
    WIDGET(OfferView, VirtualPlayerAcceptTradePanel, modal(Layer::Prompt + 1))
    using Panel::Panel;
};

} // namespace vendaro
