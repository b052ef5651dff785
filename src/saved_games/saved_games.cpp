#include "saved_games/saved_games.h"

#include "board/city_properties.h"
#include "board/game_conroller.h"
#include "board/square_painter.h"
#include "board/token_walk.h"
#include "common/board_tables.h"
#include "game_screen/seat_setup.h"
#include "game_screen/ui_manager.h"
#include "home/player_text.h"
#include "rules/movement.h"
#include "saved_games/save_file.h"
#include "saved_games/store/store_error.h"

#include <QtDebug>

namespace vendaro {
namespace {

using namespace ResourceManager;

constexpr Key SAVED_GAME_CURRENT_TURN_INDEX = "saved_game_current_turn_index";
constexpr Key OFFLINE_MODE_PLAYER_COUNT = "offline_mode_player_count";

/// The stored settings that go with the rows of one mode.
struct ModeKeys {
    gamemode mode;
    Key isSaved;
    Key seatCount;
    Key boardIndex;
    Key dieThrown;      ///< what the seat on turn has thrown, 0 while its roll is to come
    Key landingSettled; ///< 1 once the landing of that roll has been dealt with
};

constexpr ModeKeys computerKeys{
    .mode = gamemode::VS_COMPUTER_MODE,
    .isSaved = ISCOMPUTERGAMESAVED,
    .seatCount = "saved_game_player_size_vs_com",
    .boardIndex = "saved_game_board_vs_com",
    .dieThrown = "saved_game_die_vs_com",
    .landingSettled = "saved_game_landing_settled_vs_com",
};
constexpr ModeKeys localKeys{
    .mode = gamemode::LOCAL_MODE,
    .isSaved = ISLOCALGAMESAVED,
    .seatCount = "saved_game_player_size_local_mode",
    .boardIndex = "saved_game_board_local_mode",
    .dieThrown = "saved_game_die_local_mode",
    .landingSettled = "saved_game_landing_settled_local_mode",
};

/// Whether the file still holds a whole game of `mode`: an emptied file, or one that has lost its
/// tables or rows, opens as a database all the same.
bool holdsGame(const SaveFile& file, gamemode mode)
{
    try {
        static_cast<void>(file.read(mode));
        return true;
    } catch (const StoreError& error) {
        qWarning() << "The saved game of the other mode is lost:" << error.what();
        return false;
    }
}

} // namespace

SaveOutcome SavedGames::saveGameData()
{
    const ModeKeys& keys = record().isVirtualPlayer ? computerKeys : localKeys;
    const ModeKeys& otherKeys = record().isVirtualPlayer ? localKeys : computerKeys;
    const bool isOtherSaved = settings().isSet(otherKeys.isSaved);
    const bool isOnlyGame =
        !instance<uiManager>().isResumed() && !settings().isSet(ISGAMESAVED) && !isOtherSaved;
    bool isOtherLost = false;
    try {
        const SaveFile file(device(), config());
        const bool isNewFile =
            file.write(keys.mode, capture(), isOnlyGame ? OtherRows::Drop : OtherRows::Keep);
        isOtherLost = isOtherSaved && (isNewFile || !holdsGame(file, otherKeys.mode));
    } catch (const DamagedFileError& error) {
        qWarning() << "The game was not saved, and the saved games are damaged:" << error.what();
        settings().setInt(keys.isSaved, 0);
        settings().setInt(otherKeys.isSaved, 0);
        settings().flush();
        return SaveOutcome::FailedOnDamagedFile;
    } catch (const StoreError& error) {
        qWarning() << "The game was not saved:" << error.what();
        return SaveOutcome::Failed;
    }

    // Only now, so that the settings never speak of rows that are not there.
    settings().setInt(keys.seatCount, record().player_Count);
    settings().setInt(keys.boardIndex, instance<cityProperties>().countryIndex);
    settings().setInt(SAVED_GAME_CURRENT_TURN_INDEX, seatOnTurn().number());
    const GameConroller& turns = instance<GameConroller>();
    settings().setInt(DICE_CLICKED_COUNT, turns.diceclickCount);
    settings().setInt(keys.dieThrown, turns.diceSideThrown);
    settings().setInt(keys.landingSettled, turns.diceSideThrown != 0 && turns.isLandingSettled);
    settings().setInt(keys.isSaved, 1);
    if (isOtherLost)
        settings().setInt(otherKeys.isSaved, 0);
    hasSaved_ = true;
    if (!settings().flush())
        return SaveOutcome::Failed;
    return isOtherLost ? SaveOutcome::SavedOtherLost : SaveOutcome::Saved;
}

GameRecord SavedGames::capture() const
{
    // The game as it will be once the tokens have stopped and what is being shown has been paid.
    const uiManager& ui = instance<uiManager>();
    GameRecord game{
        .board = board(), .ledger = ledger(), .players = ui._playerArr, .onTurn = seatOnTurn()};
    for (Seat seat : game.players.seats()) {
        game.ledger.scoreArr[seat] = ui.settledScore(seat);
        game.names.append(nameOf(seat).toStdString());
        if (game.players[seat].Token.status != TokenStatus::InPlay)
            continue;
        const TokenWalk::Journey journey = instance<TokenWalk>().journeyOf(seat);
        game.players[seat].Token.currentPosition = journey.end;
        game.ledger.scoreArr[seat] += journey.passesStart ? rules::startBonus : 0;
    }
    return game;
}

bool SavedGames::getGameData()
{
    const ModeKeys& keys = settings().getInt(GAME_MODE) == 0 ? computerKeys : localKeys;
    const int seatCount = settings().getInt(keys.seatCount);
    const int boardIndex = settings().getInt(keys.boardIndex);
    const int dieThrown = settings().getInt(keys.dieThrown);

    GameRecord game;
    try {
        game = SaveFile(device(), config()).read(keys.mode);
        if (seatCount != game.players.size() || boardIndex < 0 || boardIndex >= boardCount ||
            dieThrown < 0 || dieThrown > rules::dieFaces)
            throw StoreError("the stored settings describe another game");
    } catch (const StoreError& error) {
        qWarning() << "The saved game was not restored, and is given up:" << error.what();
        settings().setInt(keys.isSaved, 0);
        settings().flush();
        return false;
    }

    setResumedGameLayout(keys.mode, seatCount);
    restoreSeats(game);
    restoreBoard(game, boardIndex);
    GameConroller& turns = instance<GameConroller>();
    turns.currentTurnIndex = game.onTurn;
    turns.diceSideThrown = dieThrown;
    turns.isLandingSettled = settings().isSet(keys.landingSettled);
    if (balance(game.onTurn) < 0 && !isComputer(game.onTurn))
        settings().setInt(RESUMED_IN_DEBT, 1);
    return true;
}

void SavedGames::setResumedGameLayout(gamemode mode, int playerSize)
{
    record().isVirtualPlayer = mode == gamemode::VS_COMPUTER_MODE;
    record().player_Count = playerSize;
    if (record().isVirtualPlayer)
        record().virtualPlayerCount = playerSize - 1;
    else
        settings().setInt(OFFLINE_MODE_PLAYER_COUNT, playerSize);
}

void SavedGames::restoreSeats(const GameRecord& game)
{
    uiManager& ui = instance<uiManager>();
    SeatSetup& setup = instance<SeatSetup>();
    for (Seat seat : game.players.seats()) {
        setup.addSeat(setUserName(engine(), QString::fromStdString(game.names[seat])),
                      setup.offlinePicture(seat));
        if (game.players[seat].status == player_status::BANKRUPT)
            ui.looserArray.push_back(seat);
    }
    ui._playerArr = game.players;
    ledger() = game.ledger;
    setup.showSeats();
}

void SavedGames::restoreBoard(const GameRecord& game, int boardIndex)
{
    board() = game.board;
    instance<cityProperties>().showBoard(boardIndex);
    instance<SquarePainter>().paintAll();
    instance<SquarePainter>().setMortgaged_bankruptCityLayer();
}

} // namespace vendaro
