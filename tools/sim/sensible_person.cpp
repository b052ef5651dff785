/*
 * Plays like an unhurried person, using at most one control at each look at the screen. act waits
 * out a random pause and then tries its handlers in order of priority until one of them uses a
 * control. The handlers choose by the panels now showing and by a Strategy built afresh from the
 * current board and ledger. Two things carry over between looks: picked_, the square last chosen
 * on an outer panel, and mayOffer_, which holds trade offers to one a turn.
 */
#include "sim/sensible_person.h"

#include "sim/controls.h"
#include "sim/labels.h"

namespace vendaro::sim {

bool SensiblePerson::act()
{
    const double now = hands_.device().engine.time();
    if (now < nextLook_)
        return false;
    // Set before anything is tried, so a look that finds nothing to press costs a pause too. A
    // draw of 350 puts the next look 0.35 seconds on.
    nextLook_ = now + random_.range(200, 1000) / 1000.0;

    GameView& screen = game_.screen();
    // The chain stops at the first success, so the order is the priority. An interruption is dealt
    // with last, when no game control could be used.
    return hands_.press(screen.PassChaneAuctionPanel.passButton) ||
           hands_.press(game_.panels().passChacePanel.passButton) || answerOffer() || bid() ||
           decideOn(screen.buyPanel) || decideOn(screen.buyPanelForUtilityProperties) ||
           useOpenPanel() || raiseMoney() || finishTurn() || roll() || dismissInterruption();
}

bool SensiblePerson::answerOffer()
{
    OfferView& offer = game_.panels().AcceptOrDenyTradePanel;
    if (!offer.shown())
        return false;
    // An offer at or below the city's price is denied without a draw; a higher one is accepted 40
    // times in 100.
    const bool accepts = amountIn(offer.offeredAmount) > amountIn(offer.cityPrice) && chance(40);
    return hands_.press(accepts ? offer.acceptButton : offer.denyButton);
}

bool SensiblePerson::bid()
{
    AuctionView& auction = game_.screen().AuctionPanel;
    Slider& slider = auction.AuctionSlider;
    if (!slider.isUsable())
        return false;

    // The slider ends at the bidder's balance.
    const int price = amountIn(auction.facts.price);
    // At a price of 1000 and a balance of 1500 the limit is min(900, 750) = 750. With the offer at
    // 600, a raise aims for 850 and is cut to 750.
    const double limit = std::min(price * 0.9, slider.maximum() / 2);
    const int offer = amountIn(auction.AuctionOfferAmtText);
    if (offer > limit && hands_.press(auction.Foldbtn))
        return true;
    if (offer < limit && chance(50))
        return hands_.drag(slider, std::min(limit, offer + price / 4.0));
    // Lets the present offer stand as the bid, and folds when the bid button cannot be pressed.
    return hands_.press(auction.Bidbtn) || hands_.press(auction.Foldbtn);
}

bool SensiblePerson::decideOn(BuyCardView& card)
{
    if (!card.shown())
        return false;
    const Board& board = game_.board();
    // The card shows only a name, so the square is found by its position on the board. An unknown
    // name counts as a city that is not wanted.
    const auto city =
        std::ranges::find(board, card.facts.name.text().toStdString(), &vendaro_city::name);
    const bool wantsIt = city != board.end() && strategy().wantsToBuy(Square(city - board.begin()));
    return (wantsIt && hands_.press(card.buyButton)) ||
           hands_.press(chance(75) ? card.auctionButton : card.passButton) ||
           hands_.press(card.cancelButton);
}

bool SensiblePerson::useOpenPanel()
{
    TransactionView& panels = game_.panels();
    const Strategy wishes = strategy();
    if (panels.buildHouseOrHotelCityPanel.shown())
        return chooseLevel(panels.buildHouseOrHotelCityPanel, wishes.levelToBuild(picked_));
    if (panels.sellHouseOrHotelCityPanel.shown())
        return chooseLevel(panels.sellHouseOrHotelCityPanel, 1);
    if (panels.tradeCityPanel.shown())
        return makeOffer();

    using Wish = std::optional<Square> (Strategy::*)() const;
    // Pairs each outer panel with the wish that answers it, so only the wish of the panel on show
    // is worked out.
    for (const auto& [panel, wish] :
         {std::pair<OuterPanelView*, Wish>{&panels.buildOuterPanel, &Strategy::toBuildOn},
          {&panels.sellOuterPanel, &Strategy::toSellFrom},
          {&panels.mortgageOuterPanel, &Strategy::toMortgage},
          {&panels.redeemOuterPanel, &Strategy::toRedeem},
          {&panels.tradeOuterPanel, &Strategy::toBidFor}})
        if (panel->shown())
            return pick(*panel, (wishes.*wish)());
    return false;
}

bool SensiblePerson::pick(OuterPanelView& panel, std::optional<Square> square)
{
    if (!square)
        return hands_.press(panel.cancelButton);
    picked_ = *square;
    // While done cannot be pressed, the square is pressed instead, and a later look confirms it.
    // picked_ keeps the square for the level or trade panel that may follow.
    return hands_.press(panel.doneButton) || hands_.press(game_.view().squares[*square].button);
}

bool SensiblePerson::chooseLevel(LevelPanelView& panel, int level)
{
    // Levels count from 1 and toggles from 0. Level 0, which levelToBuild returns when a bare
    // square can take nothing affordable, must be caught before it becomes index -1.
    if (level == 0 || !panel.toggles[level - 1].interactable())
        return hands_.press(panel.backButton);
    Toggle& toggle = panel.toggles[level - 1];
    return toggle.isOn() ? hands_.press(panel.doneButton) : hands_.press(toggle);
}

bool SensiblePerson::makeOffer()
{
    TradeCardView& card = game_.panels().tradeCityPanel;
    const int amount = strategy().offerFor(picked_);
    if (!mayOffer_)
        return hands_.press(card.cancelButton);
    // The target is capped at the slider's maximum: for an amount of 1200 on a slider that ends at
    // 1000, waiting for 1200 would mean dragging for ever.
    if (card.tradeSlider.wholeValue() < std::min<double>(amount, card.tradeSlider.maximum()))
        return hands_.drag(card.tradeSlider, amount);
    // The permission is used up only if the press succeeded; otherwise the offer is tried again at
    // a later look.
    mayOffer_ = !hands_.press(card.offerButton);
    return !mayOffer_;
}

bool SensiblePerson::raiseMoney()
{
    ActionBarView& bar = game_.panels().actionBar;
    if (game_.panels().InufficeintFundPanel.shown())
        return hands_.press(strategy().toMortgage() ? bar.mortgage.button : bar.sell.button);
    return hands_.press(game_.screen().bankruptButton);
}

bool SensiblePerson::finishTurn()
{
    if (!game_.screen().doneButton.isUsable())
        return false;
    ActionBarView& bar = game_.panels().actionBar;
    const Strategy wishes = strategy();
    // Each action is opened only when its wish names a square. Without that test, pick would
    // cancel the panel and a later look would open it again, and the turn would not finish.
    return (wishes.toRedeem() && hands_.press(bar.redeem.button)) ||
           (wishes.toBuildOn() && hands_.press(bar.build.button)) ||
           (mayOffer_ && wishes.toBidFor() && hands_.press(bar.trade.button)) ||
           hands_.press(game_.screen().doneButton);
}

bool SensiblePerson::roll()
{
    if (!hands_.press(game_.view().seats[game_.onTurn()].die.diceBtn))
        return false;
    // Drawn once with the roll, so that about 30 turns in 100 may include an offer.
    mayOffer_ = chance(30);
    return true;
}

bool SensiblePerson::dismissInterruption()
{
    // An advert, say: whatever lies over the game's own panels.
    Engine& engine = hands_.device().engine;
    if (engine.stage().modalLayer() <= Layer::Chrome)
        return false;
    const auto controls = usableControls(engine).others;
    // The cast gives null for a control that is not a Button, and then nothing is pressed.
    auto* button = controls.empty() ? nullptr : qobject_cast<Button*>(controls.back());
    return button && hands_.press(*button);
}

} // namespace vendaro::sim
