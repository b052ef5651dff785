/*
 * Shows a square's card in one of three forms: a decision, the buyer's name, or information only.
 * Each way in goes through `show`, which closes what is open, picks one of the two cards, fills it
 * and sets its buttons. `reveal` then puts it on the screen, at once for the person who decides
 * here and after a short delay for others. `cardSerial_` ties a delayed card to the `show` that
 * asked for it.
 */
#include "game_screen/buy_cards.h"

#include "board/board_view.h"
#include "board/palette.h"
#include "game_screen/auction.h"
#include "game_screen/board_dimming.h"
#include "game_screen/done_step.h"
#include "game_screen/game_view.h"
#include "game_screen/purchase.h"
#include "game_screen/ui_manager.h"
#include "rules/charges.h"

namespace vendaro {
namespace {

using namespace TaxableProperties;

constexpr double watcherDelay = 0.1;

// Cities do not need a key, since `fill` asks for one only for other squares. Squares without a
// case of their own take the message key of their tax outcome.
std::string_view descriptionKey(Square square)
{
    switch (square) {
    case ELECTRICITY: return "electronic_msg_lbl";
    case AIRWAYS: return "airways_msg_lbl";
    case RAILWAY: return "railways_msg_lbl";
    case START: return "start_info_lbl";
    case CHANCE:
    case CHANCE_2:
    case COMMUNITY_CHEST: return "card_info_lbl";
    default: return rules::taxOutcome(square, 1).messageKey;
    }
}

} // namespace

BuyCards::BuyCards(Engine& engine) : GameControllerBase(engine)
{
    for (BuyCardView* card : {&screen().buyPanel, &screen().buyPanelForUtilityProperties}) {
        card->buyButton.onClick([this] { instance<Purchase>().BuyBtnclicked(); });
        card->auctionButton.onClick([this] { instance<Auction>().AuctionBtnClicked(); });
        card->passButton.onClick([this] { passBtnclicked(); });
        card->cancelButton.onClick([this] { cityCardCancelBtnClicked(); });
    }
}

void BuyCards::renderBuyPanel(Square square)
{
    show(square, isDecidedHere() ? Form::Decision : Form::Buyer);
}

void BuyCards::showInformation(Square square)
{
    show(square, Form::Information);
}

bool BuyCards::isDecidedHere() const
{
    // While an auction's result is being shown this is false for everyone, so `renderBuyPanel`
    // then names the buyer.
    return !isComputer(seatOnTurn()) && !instance<Auction>().isAuction && actsFor(seatOnTurn());
}

void BuyCards::show(Square square, Form form)
{
    close();
    instance<BoardDimming>().disableBuildAnim();
    if (!isOnline() || isDecidedHere())
        boardView().lblBankerMessage.setText(text("banker_msg_lbl"));
    BuycityIndex = square;

    BuyCardView& card =
        checkForUtilityProperty(square) ? screen().buyPanelForUtilityProperties : screen().buyPanel;
    fill(card.facts, square);
    for (Button* button : {&card.buyButton, &card.auctionButton, &card.passButton})
        button->setShown(form == Form::Decision);
    // The exact price is enough: at a price of 200, a balance of 200 can buy and 199 cannot.
    card.buyButton.setInteractable(balance(seatOnTurn()) >= board()[square].price);
    card.cancelButton.setShown(form == Form::Information);

    // After a sale the owner is the buyer, who need not be on turn, as when another seat wins an
    // auction. Without an owner the seat on turn stands in.
    const Seat buyer = board()[square].owner.value_or(seatOnTurn());
    card.buyer.line.setText(text("boughtby_lbl") + nameOf(buyer), nameOf(buyer));
    card.buyer.token.setSprite(palette::tokenSprite(buyer));
    card.buyer.setShown(form == Form::Buyer);

    if (isDecidedHere()) {
        reveal(card, square);
        return;
    }
    // Only the card that names the winner ends the showing of an auction's result: a card that is
    // only looked at before it must not turn that result into a choice.
    if (form == Form::Buyer)
        instance<Auction>().isAuction = false;
    // The serial is copied now and compared later. If it is 7 here and a `close` makes it 8 before
    // the delay ends, the card stays hidden.
    after(watcherDelay, [this, &card, square, serial = cardSerial_] {
        if (serial == cardSerial_)
            reveal(card, square);
    });
}

void BuyCards::reveal(BuyCardView& card, Square square)
{
    card.show();
    screen().SmokeParticle.setShown(square == RAILWAY && !instance<uiManager>().isCovered());
    instance<BoardDimming>().dim();
}

void BuyCards::close()
{
    // Counted up before the early return, because a card that still waits for its delay is not
    // shown yet and must be called off too. The return also leaves the tints alone when no card
    // was open, since the dimming may then belong to another panel, such as the auction's.
    ++cardSerial_;
    GameView& view = screen();
    if (!view.buyPanel.shown() && !view.buyPanelForUtilityProperties.shown())
        return;
    view.buyPanel.hide();
    view.buyPanelForUtilityProperties.hide();
    view.SmokeParticle.hide();
    instance<BoardDimming>().restore();
}

void BuyCards::fill(PropertyFactsView& facts, Square square) const
{
    const vendaro_city& city = board()[square];
    const SquareView& onBoard = boardView().squares[square];
    const bool isCity = kindOf(square) == SquareKind::City;
    // The amount is written even where it is hidden, and `shown` is set on each call, so nothing
    // is left over from the square that the view held before.
    const auto put = [](Label& label, int amount, bool shown) {
        label.setText(dollars(amount));
        label.setShown(shown);
    };

    facts.setTint(onBoard.button.tint());
    facts.name.setText(nameOf(square));
    facts.picture.setSprite(onBoard.picture.sprite());
    put(facts.price, city.price, isProperty(square));
    put(facts.rent, city.rent, isProperty(square));
    put(facts.mortgageValue, city.mortgage_value, isProperty(square));
    put(facts.houseCost, city.costOfEachHouse, isCity);
    put(facts.levelRents[0], city.rentWithOneHouse, isCity);
    put(facts.levelRents[1], city.rentWithTwoHouse, isCity);
    put(facts.levelRents[2], city.rentWithThreeHouse, isCity);
    put(facts.levelRents[3], city.rentWithHotel, isCity);
    facts.levelRents.setShown(isCity);
    facts.description.setText(isCity ? QString() : text(descriptionKey(square)));
    facts.description.setShown(!isCity);
}

void BuyCards::passBtnclicked()
{
    playClick();
    close();
    instance<DoneStep>().renderDoneLayout(0);
}

void BuyCards::cityCardCancelBtnClicked()
{
    playClick();
    close();
}

} // namespace vendaro
