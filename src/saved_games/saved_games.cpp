#include "saved_games/saved_games.h"

#include "board/city_properties.h"
#include "board/game_conroller.h"
#include "board/square_painter.h"
#include "board/token_walk.h"
#include "common/board_tables.h"
#include "game_screen/game_view.h"
#include "game_screen/messages.h"
#include "game_screen/seat_setup.h"
#include "game_screen/ui_manager.h"
#include "home/player_text.h"
#include "rules/movement.h"
#include "saved_games/save_file.h"
#include "saved_games/save_writer.h"
#include "saved_games/store/game_rows.h"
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
    Key rowsDigest;     ///< the digest of the rows that the two above are for
    // What a save that cannot wait for the file stores before the rows, in case the program is
    // ended before it stores the three above.
    Key pendingDigest;
    Key pendingDie;
    Key pendingLandingSettled;
    // A roll made on the rows of a turn's start: stored at once, for those rows are stored only
    // again at the turn's end.
    Key rollDigest;
    Key rollDie;
    Key rollPresses; ///< the presses of the die up to and with that roll
};

constexpr ModeKeys computerKeys{
    .mode = gamemode::VS_COMPUTER_MODE,
    .isSaved = ISCOMPUTERGAMESAVED,
    .seatCount = "saved_game_player_size_vs_com",
    .boardIndex = "saved_game_board_vs_com",
    .dieThrown = "saved_game_die_vs_com",
    .landingSettled = "saved_game_landing_settled_vs_com",
    .rowsDigest = "saved_game_rows_vs_com",
    .pendingDigest = "saved_game_pending_rows_vs_com",
    .pendingDie = "saved_game_pending_die_vs_com",
    .pendingLandingSettled = "saved_game_pending_landing_settled_vs_com",
    .rollDigest = "saved_game_roll_rows_vs_com",
    .rollDie = "saved_game_roll_die_vs_com",
    .rollPresses = "saved_game_roll_presses_vs_com",
};
constexpr ModeKeys localKeys{
    .mode = gamemode::LOCAL_MODE,
    .isSaved = ISLOCALGAMESAVED,
    .seatCount = "saved_game_player_size_local_mode",
    .boardIndex = "saved_game_board_local_mode",
    .dieThrown = "saved_game_die_local_mode",
    .landingSettled = "saved_game_landing_settled_local_mode",
    .rowsDigest = "saved_game_rows_local_mode",
    .pendingDigest = "saved_game_pending_rows_local_mode",
    .pendingDie = "saved_game_pending_die_local_mode",
    .pendingLandingSettled = "saved_game_pending_landing_settled_local_mode",
    .rollDigest = "saved_game_roll_rows_local_mode",
    .rollDie = "saved_game_roll_die_local_mode",
    .rollPresses = "saved_game_roll_presses_local_mode",
};

const ModeKeys& keysOf(gamemode mode)
{
    return mode == gamemode::VS_COMPUTER_MODE ? computerKeys : localKeys;
}

/// The keys of the mode of a game played against the computer, or of one passed and played.
const ModeKeys& keysOfGame(bool isAgainstComputer)
{
    return isAgainstComputer ? computerKeys : localKeys;
}

/// Whether `offers` offer the game of a mode, and the file holds it whole and as they describe it.
bool isOffered(const SaveFile& file, const Settings& offers, const ModeKeys& keys)
{
    if (!offers.isSet(keys.isSaved))
        return false;
    try {
        const GameRecord game = file.read(keys.mode);
        return game.players.size() == offers.getInt(keys.seatCount);
    } catch (const StoreError& error) {
        qWarning() << "An earlier saved game cannot be read:" << error.what();
        return false;
    }
}

/// Where the turn stood, as the settings keep it beside the rows.
struct TurnState {
    int dieThrown = 0;
    bool isLandingSettled = false;
    bool isWalkToCome = false; ///< the token still stands where the roll was made
};

/// The turn that goes with the rows of `digest`, as the save that stored them describes it. Rows
/// that neither the settings nor a pending save speak of were stored at the end of a turn whose
/// settings the program did not live to store: the next turn had yet to roll.
TurnState savedTurnOf(const Settings& settings, const ModeKeys& keys, const std::string& digest)
{
    if (!settings.has(keys.rowsDigest) ||
        settings.getString(keys.rowsDigest).toStdString() == digest)
        return {settings.getInt(keys.dieThrown), settings.isSet(keys.landingSettled)};
    if (settings.getString(keys.pendingDigest).toStdString() == digest)
        return {settings.getInt(keys.pendingDie), settings.isSet(keys.pendingLandingSettled)};
    return {};
}

/// The turn that goes with the rows of `digest`: a roll that was made on them once they were
/// stored goes on, its token to walk and its landing to come.
TurnState turnStateOf(const Settings& settings, const ModeKeys& keys, const std::string& digest)
{
    const TurnState saved = savedTurnOf(settings, keys, digest);
    if (saved.dieThrown == 0 && settings.getInt(keys.rollDie) != 0 &&
        settings.getString(keys.rollDigest).toStdString() == digest)
        return {.dieThrown = settings.getInt(keys.rollDie), .isWalkToCome = true};
    return saved;
}

void forgetRoll(Settings& settings, const ModeKeys& keys)
{
    settings.remove(keys.rollDigest);
    settings.remove(keys.rollDie);
    settings.remove(keys.rollPresses);
}

} // namespace

const char* failureText(SaveOutcome outcome)
{
    switch (outcome) {
    case SaveOutcome::FailedEarlierKept: return "save_failed_lbl";
    case SaveOutcome::FailedOnDamagedFile: return "save_failed_damaged_lbl";
    default: return "save_failed_alone_lbl";
    }
}

/// A save as it was asked for, with what the settings are to hold once the file has it.
struct SavedGames::Moment {
    SaveRequest request;
    std::string digest;
    int seatCount = 0;
    int boardIndex = 0;
    int turnNumber = 0;
    int diceClickCount = 0;
    TurnState turn;
    int turnEnd = 0; ///< which save of a turn's end this is, 0 for a save on leaving
};

SavedGames::SavedGames(Engine& engine) : GameControllerBase(engine) {}

SavedGames::~SavedGames() = default;

SaveWriter& SavedGames::writer()
{
    if (!writer_)
        writer_ = std::make_unique<SaveWriter>(SaveFile(device(), config()));
    return *writer_;
}

void SavedGames::update()
{
    if (writer_)
        writer_->deliver();
    settleTurnEnd();
    // Told once, and not over the exit question, whose words already say what is kept.
    if (isFailing_ && !isFailureTold_ && !isLeaving_ && !instance<uiManager>().isGameOver() &&
        !screen().ExitPanel.shown()) {
        isFailureTold_ = true;
        instance<Messages>().displayErrorMsgtoUSer(text(failureText(failedTurnEnd_)), false);
    }
}

void SavedGames::finishWrites()
{
    if (writer_)
        writer_->finish();
}

void SavedGames::waitForFile()
{
    if (writer_)
        writer_->wait();
}

SavedGames::Moment SavedGames::takeMoment() const
{
    const ModeKeys& keys = keysOfGame(record().isVirtualPlayer);
    const ModeKeys& otherKeys = keysOf(otherMode(keys.mode));
    const bool isOtherSaved = settings().isSet(otherKeys.isSaved);
    // A new game's first save clears out what is left of games that are no longer offered.
    const bool isOnlyGame = !isFileCleared_ && !instance<uiManager>().isResumed() &&
                            !settings().isSet(ISGAMESAVED) && !isOtherSaved;
    const GameConroller& turns = instance<GameConroller>();
    Moment moment{
        .request = {.mode = keys.mode,
                    .game = capture(),
                    .otherRows = isOnlyGame ? OtherRows::Drop : OtherRows::Keep,
                    .isOtherSaved = isOtherSaved},
        .seatCount = record().player_Count,
        .boardIndex = instance<cityProperties>().countryIndex,
        .turnNumber = seatOnTurn().number(),
        .diceClickCount = turns.diceclickCount,
        .turn = {turns.diceSideThrown, turns.diceSideThrown != 0 && turns.isLandingSettled},
    };
    moment.digest = digestOf(toRows(moment.request.game, keys.mode));
    return moment;
}

SaveOutcome SavedGames::saveGameData()
{
    finishWrites(); // so that this save is the last
    const Moment moment = takeMoment();
    const ModeKeys& keys = keysOf(moment.request.mode);

    // Should the program end between the file and the settings, a resume still finds the turn.
    settings().setString(keys.pendingDigest, QString::fromStdString(moment.digest));
    settings().setInt(keys.pendingDie, moment.turn.dieThrown);
    settings().setInt(keys.pendingLandingSettled, moment.turn.isLandingSettled);
    settings().flush();

    return conclude(moment, carryOut(SaveFile(device(), config()), moment.request),
                    Wait::ForSettings);
}

void SavedGames::saveAtTurnEnd()
{
    if (isLeaving_ || !isOffline() || instance<uiManager>().isGameOver())
        return;
    Moment moment = takeMoment();
    moment.turnEnd = ++turnEnds_;
    hasSaved_ = true; // from now on the end of this game must withdraw it
    turnRows_ = moment.digest;
    SaveRequest request = moment.request;
    writer().post(std::move(request),
                  [this, moment = std::move(moment)](const WriteReport& report) {
                      // A game that has ended since must not be offered again.
                      if (!instance<uiManager>().isGameOver())
                          static_cast<void>(conclude(moment, report, Wait::Never));
                  });
}

void SavedGames::keepRoll()
{
    if (isLeaving_ || !isOffline() || instance<uiManager>().isGameOver() || turnRows_.empty())
        return;
    const GameConroller& turns = instance<GameConroller>();
    const ModeKeys& keys = keysOfGame(record().isVirtualPlayer);
    settings().setString(keys.rollDigest, QString::fromStdString(turnRows_));
    settings().setInt(keys.rollDie, turns.diceSideThrown);
    settings().setInt(keys.rollPresses, turns.diceclickCount);
    settings().startFlush();
}

SaveOutcome SavedGames::conclude(const Moment& moment, const WriteReport& report, Wait wait)
{
    const SaveOutcome outcome = storeSettings(moment, report, wait);
    if (report.outcome == WriteReport::Outcome::Written) {
        isFileCleared_ = isFileCleared_ || moment.request.otherRows == OtherRows::Drop;
        keptTurnEnd_ = moment.turnEnd; // any other save stands in the place of a turn's end
    }
    unsettledTurnEnd_.reset(); // this save stands in the place of an earlier one
    if (wait == Wait::Never && !isFailure(outcome))
        unsettledTurnEnd_ = {moment.request.mode, moment.seatCount, outcome};
    else
        settle(outcome, wait);
    return outcome;
}

void SavedGames::settle(SaveOutcome outcome, Wait wait)
{
    isFailing_ = isFailure(outcome);
    if (!isFailing_)
        isFailureTold_ = false; // a later failure is news again
    else if (wait == Wait::ForSettings)
        isFailureTold_ = true; // a leave tells of its own failure
    else
        failedTurnEnd_ = outcome;
}

void SavedGames::settleTurnEnd()
{
    if (!unsettledTurnEnd_ || settings().isWriting())
        return;
    const UnsettledTurnEnd turnEnd = *std::exchange(unsettledTurnEnd_, std::nullopt);
    // The file holds the game, with as many seats as it has: a start offers it if the disk took
    // the settings that offer a game of its mode with that many.
    const Settings stored(settings().storedValues());
    const ModeKeys& keys = keysOf(turnEnd.mode);
    if (stored.isSet(keys.isSaved) && stored.getInt(keys.seatCount) == turnEnd.seatCount)
        settle(turnEnd.outcome, Wait::Never);
    else
        settle(isEarlierGameKept() ? SaveOutcome::FailedEarlierKept : SaveOutcome::Failed,
               Wait::Never);
}

SaveOutcome SavedGames::storeSettings(const Moment& moment, const WriteReport& report, Wait wait)
{
    // At a turn's end the settings go to the disk behind the rows, without holding up a frame; a
    // leave, which must know whether it saved, waits for them.
    const auto flush = [&] {
        if (wait == Wait::ForSettings)
            return settings().flush();
        settings().startFlush();
        return true;
    };
    const ModeKeys& keys = keysOf(moment.request.mode);
    const ModeKeys& otherKeys = keysOf(otherMode(moment.request.mode));
    switch (report.outcome) {
    case WriteReport::Outcome::Damaged:
        settings().setInt(keys.isSaved, 0);
        settings().setInt(otherKeys.isSaved, 0);
        flush();
        return SaveOutcome::FailedOnDamagedFile;
    case WriteReport::Outcome::Failed:
        return isEarlierGameKept() ? SaveOutcome::FailedEarlierKept : SaveOutcome::Failed;
    case WriteReport::Outcome::Written: break;
    }

    // Only now, so that the settings never speak of rows that are not there.
    settings().setInt(keys.seatCount, moment.seatCount);
    settings().setInt(keys.boardIndex, moment.boardIndex);
    settings().setInt(SAVED_GAME_CURRENT_TURN_INDEX, moment.turnNumber);
    settings().setInt(DICE_CLICKED_COUNT, moment.diceClickCount);
    settings().setInt(keys.dieThrown, moment.turn.dieThrown);
    settings().setInt(keys.landingSettled, moment.turn.isLandingSettled);
    settings().setString(keys.rowsDigest, QString::fromStdString(moment.digest));
    if (settings().getString(keys.rollDigest).toStdString() != moment.digest)
        forgetRoll(settings(), keys); // it was made on rows that the file holds no more
    settings().setInt(keys.isSaved, 1);
    if (report.isOtherLost) {
        settings().setInt(otherKeys.isSaved, 0);
        isOtherLossUntold_ = true;
    }
    hasSaved_ = true;
    if (!flush())
        return SaveOutcome::Failed;
    return std::exchange(isOtherLossUntold_, false) ? SaveOutcome::SavedOtherLost
                                                    : SaveOutcome::Saved;
}

bool SavedGames::isEarlierGameKept() const
{
    // Only what the disk took is offered on the next start.
    const Settings stored(settings().storedValues());
    const SaveFile file(device(), config());
    return isOffered(file, stored, computerKeys) || isOffered(file, stored, localKeys);
}

bool SavedGames::isOfferedAgain() const
{
    // A new game withdraws the earlier one of its mode: what the settings offer is this game. It is
    // offered only where the settings on the disk offer it, once the writes under way have ended,
    // and it reads back whole and as they describe it.
    settings().flush();
    return isOffered(SaveFile(device(), config()), Settings(settings().storedValues()),
                     keysOfGame(record().isVirtualPlayer));
}

void SavedGames::giveUp()
{
    settings().setInt(keysOfGame(record().isVirtualPlayer).isSaved, 0);
    settings().flush();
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

    GameRecord game;
    std::string digest;
    TurnState turn;
    try {
        game = SaveFile(device(), config()).read(keys.mode, &digest);
        turn = turnStateOf(settings(), keys, digest);
        if (seatCount != game.players.size() || boardIndex < 0 || boardIndex >= boardCount ||
            turn.dieThrown < 0 || turn.dieThrown > rules::dieFaces)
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
    turns.diceSideThrown = turn.dieThrown;
    turns.isLandingSettled = turn.isLandingSettled;
    turns.isWalkToCome = turn.isWalkToCome;
    if (turn.isWalkToCome)
        settings().setInt(DICE_CLICKED_COUNT, settings().getInt(keys.rollPresses));
    turnRows_ = digest;
    // A game saved before the settings kept digests: what they hold is for these rows.
    if (!settings().has(keys.rowsDigest))
        settings().setString(keys.rowsDigest, QString::fromStdString(digest));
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
