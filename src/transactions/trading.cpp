/*
 * Takes a trade from the picked square to the change of owner. tradeCitySelected() opens the card
 * with its slider; the offer then goes to the server, to a computer that answers at once, or to
 * the owner by handing the device over. Offers from other devices enter at askOwner(), and deals
 * between computers at tradeBetweenComputers(). Accepted offers end in conclude(), which closes
 * the panels and makes the transfer if the rules still allow it. These steps share the square and
 * amount in tradeCityIndex_ and tradeOfferAmount_, so a new offer replaces the old one.
 */
#include "transactions/trading.h"

#include "board/board_view.h"
#include "board/game_conroller.h"
#include "board/palette.h"
#include "board/square_painter.h"
#include "game_screen/board_dimming.h"
#include "game_screen/buy_cards.h"
#include "game_screen/done_step.h"
#include "game_screen/messages.h"
#include "game_screen/money_animation.h"
#include "home/player_text.h"
#include "online/online_game_playe_script.h"
#include "rules/holdings.h"
#include "rules/transfers.h"
#include "transactions/action_bar.h"
#include "transactions/outer_panels.h"
#include "transactions/transaction_view.h"

namespace vendaro {
namespace {

/// How far above the price an offer must be for a computer to take it.
constexpr int computersMargin = 150;
constexpr QColor acceptedGreen(85, 210, 59);

namespace at {
constexpr double waitingLine = 0.8 + 1.5; // asked for after 0.8 s, shown by the bank 1.5 s later
constexpr double computerAcceptsPerson = 2.5;
constexpr double doneAfterAccept = 2.8;
constexpr double doneReturnsAfterDeny = 0.8;
constexpr double computerDoneAfterDeny = 1.5;
constexpr double barAfterRefusal = 3;
constexpr double doneReturnsAfterRefusal = 3.3;
// Between two computers:
constexpr double ownerAccepts = 0.5;
constexpr double noticeShows = 3;
constexpr double noticeCloses = 4.5;
} // namespace at

} // namespace

Trading::Trading(Engine& engine) : GameControllerBase(engine)
{
    TransactionView& view = panels();
    view.tradeCityPanel.offerButton.onClick([this] { offerButtonClicked(); });
    view.tradeCityPanel.cancelButton.onClick(
        [this] { instance<OuterPanels>().transactionOuterPanelCancelClicked(Action::Trade); });
    view.passChacePanel.passButton.onClick([this] { passChanceBtnClicked(); });
    view.AcceptOrDenyTradePanel.acceptButton.onClick([this] { AcceptOrDenyBtnClicked(true); });
    view.AcceptOrDenyTradePanel.denyButton.onClick([this] { AcceptOrDenyBtnClicked(false); });
    // This notice shares its view type with the offer panel, but only announces a deal already
    // made, so it has nothing to answer.
    view.VirtualPlayerAcceptTradePanel.acceptButton.hide();
    view.VirtualPlayerAcceptTradePanel.denyButton.hide();
}

void Trading::tradeCitySelected(Square square)
{
    // Online, an owner can leave the game after the square has been offered.
    if (!rules::canBidFor(board(), seatOnTurn(), square)) {
        refuseSquare();
        return;
    }
    TradeCardView& card = panels().tradeCityPanel;
    tradeCityIndex_ = square;
    instance<SquarePainter>().UnsetHandImage();
    instance<BuyCards>().fill(card.facts, square);
    // The slider ends at the buyer's balance, so an offer can't exceed the money at hand; the
    // price is only where it starts.
    card.tradeSlider.setRange(0, balance(seatOnTurn()));
    card.tradeSlider.setValue(board()[square].price);
    card.TradeAccep_denyText.hide();
    // An accepted offer to a computer leaves the card locked, and the next pick would find it dead
    // without this.
    unlockCard(true);
    panels().tradeOuterPanel.hide();
    card.show();
    // Comes after show(), because update() writes the amount only while the card is shown.
    update();
}

void Trading::refuseSquare()
{
    instance<OuterPanels>().close(Action::Trade);
    instance<Messages>().renderMessageLayout(text("trade_not_allowed_msg"));
    afterInTurn(at::barAfterRefusal,
                [this] { instance<ActionBar>().BottomLayoutLayoutVisibility(); });
    instance<DoneStep>().setDoneButtonOriginal(at::doneReturnsAfterRefusal);
}

void Trading::update()
{
    TradeCardView& card = panels().tradeCityPanel;
    if (card.shown())
        card.offerAmtText.setText(dollars(card.tradeSlider.wholeValue()));
}

void Trading::unlockCard(bool unlocked)
{
    TradeCardView& card = panels().tradeCityPanel;
    card.tradeSlider.setInteractable(unlocked);
    card.offerButton.setInteractable(unlocked);
    card.cancelButton.setInteractable(unlocked);
}

void Trading::offerButtonClicked()
{
    playClick();
    instance<BoardDimming>().setHotel_houseOriginalColorWhenOuterLayerActive();
    tradeOfferAmount_ = panels().tradeCityPanel.tradeSlider.wholeValue();
    if (isOnline())
        sendOffer();
    else if (record().isVirtualPlayer)
        letComputerAnswer();
    else
        passDeviceToOwner();
}

bool Trading::isAwaitingAnswer() const
{
    // No offer means an empty optional, which equals no serial; an offer from an earlier turn has
    // another serial and lapses by itself.
    return offerSentInTurn_ == instance<GameConroller>().turnSerial();
}

void Trading::sendOffer()
{
    offerSentInTurn_ = instance<GameConroller>().turnSerial();
    OnlineGamePlayeScript(engine()).tradeCity(tradeCityIndex_, tradeOfferAmount_);
    instance<OuterPanels>().close(Action::Trade); // Done stays away until the answer comes
    // Checked when it would show, so that a refusal that came first keeps it away.
    afterInTurn(at::waitingLine, [this] {
        if (isAwaitingAnswer())
            instance<GameConroller>().setBankPopUpactive(
                nameInSentence(nameOf(seatOnTurn())) + text("waiting_trade_lbl"), false);
    });
}

void Trading::onOfferRefused()
{
    if (!isAwaitingAnswer())
        return; // the turn has passed since
    offerSentInTurn_.reset();
    instance<DoneStep>().setDoneButtonOriginal(at::doneReturnsAfterDeny);
}

void Trading::passDeviceToOwner()
{
    const Seat owner = *board()[tradeCityIndex_].owner;
    PassPromptView& prompt = panels().passChacePanel;
    prompt.title.setText(text("trade_lbl"));
    prompt.line.setText(text("passchance_lbl1") + nameInSentence(nameOf(owner)));
    prompt.token.setSprite(palette::tokenSprite(owner));
    // Hidden directly, as OuterPanels::close() would also end the offer of squares and the dimming
    // while the trade still runs.
    panels().tradeCityPanel.hide();
    prompt.show();
}

void Trading::letComputerAnswer()
{
    const vendaro_city& city = board()[tradeCityIndex_];
    const bool holdsPair =
        ledger().ownedPropertyCountArray[*city.owner][city.cityColor] == ColorCounts::completePair;
    // At a price of 200 an offer of 350 is taken and 349 is not. An owner whose count for the
    // colour is completePair refuses any amount. After a refusal the card stays unlocked, so the
    // buyer can bid higher.
    const bool accepts = !holdsPair && tradeOfferAmount_ - city.price >= computersMargin;

    Label& answer = panels().tradeCityPanel.TradeAccep_denyText;
    answer.setText(text(accepts ? "offeraccepted_lbl" : "ownerdeniedoffer_lbl"));
    answer.setTint(accepts ? acceptedGreen : palette::red);
    answer.show();
    if (accepts) {
        // The answer is acted on 2.5 s later; until then the offer must be neither changed nor
        // cancelled.
        unlockCard(false);
        afterInTurn(at::computerAcceptsPerson, [this] { AcceptOrDenyBtnClicked(true); });
    }
}

void Trading::askOwner(Square square, int amount)
{
    // The owner's device gets the same two values that the buyer's pick and offer set locally, so
    // the answer runs through the same code.
    tradeCityIndex_ = square;
    tradeOfferAmount_ = amount;
    showOffer();
}

void Trading::passChanceBtnClicked()
{
    playClick();
    panels().passChacePanel.hide();
    showOffer();
}

void Trading::showOffer()
{
    fill(panels().AcceptOrDenyTradePanel,
         nameInSentence(nameOf(seatOnTurn())) + text("wantstobuycity_lbl"));
    panels().AcceptOrDenyTradePanel.show();
    instance<BoardDimming>().dim();
}

void Trading::fill(OfferView& panel, const QString& headline) const
{
    panel.headline.setText(headline);
    panel.picture.setSprite(boardView().squares[tradeCityIndex_].picture.sprite());
    panel.cityName.setText(text("cityname_lbl") + nameOf(tradeCityIndex_));
    panel.cityPrice.setText(text("cityprice_lbl") +
                            QString::number(board()[tradeCityIndex_].price));
    panel.offeredAmount.setText(text("offered_amt_lbl") + dollars(tradeOfferAmount_));
}

void Trading::AcceptOrDenyBtnClicked(bool accepted)
{
    const Seat buyer = seatOnTurn();
    const Square square = tradeCityIndex_;
    const std::optional<Seat> owner = board()[square].owner;
    if (isOnline())
        OnlineGamePlayeScript(engine()).tradeCityDecision(square, tradeOfferAmount_, buyer,
                                                          accepted);
    // The square's place in the owner's list, needed if the server later denies the trade: the
    // second of three squares gives 1. It has to be found before conclude() takes the square out
    // of the list.
    std::size_t place = 0;
    if (owner) {
        const std::vector<Square>& owned = ledger().ownerPropertyArray[*owner];
        place = static_cast<std::size_t>(std::ranges::find(owned, square) - owned.begin());
    }
    // The transfer can fail to happen even if accepted, so the record below asks the board whether
    // the buyer now owns the square.
    conclude(buyer, square, tradeOfferAmount_, accepted);
    // The server tells nobody back, except with a denial when the answer came too late for it.
    if (isOnline() && owner && owner != buyer && board()[square].owner == buyer)
        acceptedHere_ = Acceptance{.owner = *owner,
                                   .buyer = buyer,
                                   .square = square,
                                   .amount = tradeOfferAmount_,
                                   .place = place,
                                   .turn = instance<GameConroller>().turnSerial()};
    // Done is pressed on a computer's behalf, 2.8 s after an acceptance or 1.5 s after a denial.
    if (isComputer(buyer))
        instance<DoneStep>().pressAfter(accepted ? at::doneAfterAccept : at::computerDoneAfterDeny);
}

void Trading::takeBackAcceptance(Seat buyer, Square square, int amount)
{
    // The record is emptied whatever the test below finds, so one acceptance can be undone once at
    // most.
    const std::optional<Acceptance> taken = std::exchange(acceptedHere_, std::nullopt);
    if (!taken || taken->turn != instance<GameConroller>().turnSerial() || taken->buyer != buyer ||
        taken->square != square || taken->amount != amount || board()[square].owner != buyer)
        return;
    // The trade is run backwards: the old owner buys at the same amount, which returns both the
    // square and the money.
    rules::trade(board(), ledger(), taken->owner, square, amount);
    // Back where it was, as the server never moved it.
    std::vector<Square>& owned = ledger().ownerPropertyArray[taken->owner];
    // Wherever rules::trade() put the square, it is lifted out and set at its old place: with
    // place 1, A C B becomes A B C. The min() keeps the position inside a list that has grown
    // shorter since.
    std::erase(owned, square);
    owned.insert(owned.begin() + static_cast<std::ptrdiff_t>(std::min(taken->place, owned.size())),
                 square);
    instance<MoneyAnimation>().showPayment(taken->owner, buyer, amount);
    instance<SquarePainter>().paintMarkerOwner(square);
    instance<SquarePainter>().CheckUtilityPropertyHavingSameOwner(square);
}

void Trading::conclude(Seat buyer, Square square, int amount, bool accepted)
{
    // Keeps a waiting line that is still due from showing after the answer.
    offerSentInTurn_.reset();
    playSound(accepted ? Sound::TradeAccept : Sound::TradeDeny);
    playClick();
    instance<OuterPanels>().close(Action::Trade);
    if (accepted && rules::canBidFor(board(), buyer, square))
        transfer(buyer, square, amount);
    instance<DoneStep>().setDoneButtonOriginal(accepted ? at::doneAfterAccept
                                                        : at::doneReturnsAfterDeny);
}

void Trading::transfer(Seat buyer, Square square, int amount)
{
    // Read before rules::trade() makes the buyer the owner, or the payment would seem to go from
    // the buyer to the buyer.
    const Seat owner = *board()[square].owner;
    rules::trade(board(), ledger(), buyer, square, amount);
    instance<MoneyAnimation>().showPayment(buyer, owner, amount);
    instance<SquarePainter>().paintMarkerOwner(square);
    instance<SquarePainter>().CheckUtilityPropertyHavingSameOwner(square);
    if (actsFor(buyer))
        instance<ActionBar>().BottomLayoutLayoutVisibility();
}

void Trading::tradeBetweenComputers(Square square, int amount)
{
    tradeCityIndex_ = square;
    tradeOfferAmount_ = amount;
    // In order: at 0.5 s the deal is made, at 3 s the notice shows, at 4.5 s it goes and Done is
    // pressed. The hiding isn't bound to the turn, so that the notice can't stay behind after it.
    afterInTurn(at::ownerAccepts,
                [this, square, amount] { conclude(seatOnTurn(), square, amount, true); });
    afterInTurn(at::noticeShows, [this] { renderTwoVirtualPlayerTradeLayout(); });
    after(at::noticeCloses, [this] { panels().VirtualPlayerAcceptTradePanel.hide(); });
    instance<DoneStep>().pressAfter(at::noticeCloses);
}

void Trading::renderTwoVirtualPlayerTradeLayout()
{
    OfferView& notice = panels().VirtualPlayerAcceptTradePanel;
    fill(notice, nameInSentence(nameOf(seatOnTurn())) + ' ' + text("hasbought_lbl") + ' ' +
                     nameOf(tradeCityIndex_) + '.');
    notice.show();
}

} // namespace vendaro
