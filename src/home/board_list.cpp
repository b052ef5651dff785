/*
 * Fills the board cards from the server's answer and turns a press into a game with an entry fee.
 * Fees pass through the settings: the answer stores each known board's fee under feeKey, and the
 * press reads back the fee of the selected board into the record. From there the balance decides
 * between onTooFewCoins and ModeChoice.
 */
#include "home/board_list.h"

#include "home/daily_bonus_widget.h"
#include "home/home_view.h"
#include "home/mode_choice.h"
#include "home/server_api.h"
#include "home/wallet.h"

namespace vendaro {
namespace {

using namespace ResourceManager;

constexpr double errorTime = 3;

std::string feeKey(std::string_view board)
{
    return "gameEntryFees_" + std::string(board);
}

} // namespace

BoardList::BoardList(Engine& engine)
    : HomeControllerBase(engine), carousel_(engine, home().boardSeletionObj)
{
    BoardListView& list = home().boardSeletionObj;
    list.closeButton.onClick([this] { onSelectCountryBoardCloseBtnClicked(); });
    for (int index = 0; index < boardCount; ++index) {
        BoardCardView& card = list.cards[index];
        card.setKey(QString::fromUtf8(BOARD_KEYS.at(index)));
        card.setSprite("Sprites/Boards/" + card.key());
        card.button.onClick([this] { OnBoardSelectionBtnClick(); });
    }
}

void BoardList::open()
{
    // A fee of 0 in the record counts as unknown; once a choice has stored another value, opening
    // the list asks no more.
    if (isOnline() && record().gameEntryFeesBoardWise == 0)
        getBoardCountriesApi();
    dailyBonus().hideWindow();
    home().boardSeletionObj.show();
}

void BoardList::onSelectCountryBoardCloseBtnClicked()
{
    closePanel(home().boardSeletionObj);
    dailyBonus().showWindow();
}

void BoardList::getBoardCountriesApi()
{
    instance<ServerApi>().request(
        protocol::GetBoardCountries{}, protocol::decodeBoardCountries,
        [this](const std::vector<protocol::BoardCountry>& boards) {
            // A short answer leaves the remaining cards as they were, and a long one is cut: 3
            // boards fill cards 0 to 2, 7 fill only the five.
            BoardListView& list = home().boardSeletionObj;
            for (int index = 0; index < std::min<qsizetype>(boardCount, std::ssize(boards));
                 ++index)
                setDataInCountryBoardSelection(list.cards[index], boards[index]);
            list.ServerConnectingPanel.hide();
        },
        [this] { showFailure(); });
}

void BoardList::setDataInCountryBoardSelection(BoardCardView& card,
                                               const protocol::BoardCountry& board)
{
    if (boardIndexOf(board.name))
        settings().setInt(feeKey(board.name), board.entryPrice);
    card.prize.setText(QString::number(board.entryPrice) + " X");
    card.fee.setText(QString::number(board.entryPrice));
    card.onlinePlayers.setText(QString::number(board.onlinePlayers));
    card.facts.show();
}

void BoardList::showFailure()
{
    BoardListView& list = home().boardSeletionObj;
    // The failure stays silent only if the connecting panel is gone and a fee is already known.
    if (!list.ServerConnectingPanel.shown() && record().gameEntryFeesBoardWise != 0)
        return;
    list.errorText.show();
    // The list may be closed during the wait, hence the second look at shown().
    after(errorTime, [this, &list] {
        list.errorText.hide();
        if (list.shown() && isOnline()) // a game against the computer needs no server
            onSelectCountryBoardCloseBtnClicked();
    });
}

void BoardList::OnBoardSelectionBtnClick()
{
    // The board in front is played, whichever card was pressed.
    carousel_.settle();
    home().boardSeletionObj.hide();
    dailyBonus().showWindow();
    dailyBonus().DisableDailybonusProp();

    record().gameEntryFeesBoardWise =
        settings().getInt(feeKey(BOARD_KEYS.at(settings().getInt(SELECTED_COUNTRY_INDEX))));
    // A balance equal to the fee is enough: 500 coins enter a board of 500, 499 do not.
    if (getMetaData(engine()) < record().gameEntryFeesBoardWise)
        onTooFewCoins();
    else
        instance<ModeChoice>().onClickOnOnline_PrivateMode();
}

} // namespace vendaro
