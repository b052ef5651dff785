#pragma once

#include "board/game_controller_base.h"

#include <memory>
#include <optional>
#include <string>

namespace vendaro {

struct GameRecord;
struct WriteReport;
class SaveWriter;

/// What became of a save.
enum class SaveOutcome {
    Saved,
    SavedOtherLost,     ///< saved, but the game of the other mode had been lost to damage
    Failed,             ///< the file is as it was, and no saved game in it could be read back
    FailedEarlierKept,  ///< the file is as it was, and the saved games it offers were read back
                        ///< whole
    FailedOnDamagedFile ///< the saved games could no longer be read, and are offered no more
};

/// Whether nothing of the game was stored.
inline bool isFailure(SaveOutcome outcome)
{
    return outcome != SaveOutcome::Saved && outcome != SaveOutcome::SavedOtherLost;
}

/// The text that tells of a failed save: it speaks of an earlier save only when one was read back
/// whole.
const char* failureText(SaveOutcome outcome);

/// Saves the offline game on the screen when a turn ends and when the player leaves it, and brings
/// it back.
class SavedGames : public GameControllerBase {
public:
    explicit SavedGames(Engine& engine);
    ~SavedGames() override;

    /// Stores the game in place of the saved game of its mode, after the saves of ended turns. A
    /// damaged file is replaced. A game of the other mode that the file no longer holds whole is
    /// then offered no more.
    [[nodiscard]] SaveOutcome saveGameData();

    /// Stores the game as the next turn begins, without waiting for the file: the game is offered
    /// as it stands now once the file holds it. Does nothing in a game that is over or left. The
    /// player is told when these saves begin to fail, once until one succeeds again.
    void saveAtTurnEnd();

    /// Stores the roll that the seat on turn has just made, without waiting for the disk, so that a
    /// resume after a kill goes on with it from the rows that the turn began with. Does nothing
    /// in a game that is over or left, or that has no such rows yet.
    void keepRoll();

    /// Makes no more saves at turn ends: the game is being left.
    void stopSavingTurns() { isLeaving_ = true; }

    /// Returns once the saves of ended turns are in the file and the settings.
    void finishWrites();

    /// Returns once the saves of ended turns are in the file. The settings that describe them are
    /// set on the main loop later, in a frame or in `finishWrites`.
    void waitForFile();

    /// Whether this game has been saved since it was started or resumed.
    bool hasSaved() const { return hasSaved_; }

    /// Whether the last save of this game whose outcome is known failed.
    bool isFailing() const { return isFailing_; }

    /// Whether the file holds this game as the last turn that has ended left it, so that a resume
    /// would go on from there. False before the first turn's end.
    bool isLastTurnKept() const { return turnEnds_ > 0 && keptTurnEnd_ == turnEnds_; }

    /// Whether this game would be offered again, as its last save left it, were it left now
    /// unsaved: the settings offer a game of its mode, and it reads back whole.
    bool isOfferedAgain() const;

    /// The game is left unsaved and the player has been told that it is lost: its mode's saved
    /// game is offered no more.
    void giveUp();

    /// Puts the saved game of the stored mode on the screen. When it is missing or damaged the
    /// result is false, neither the screen nor the file has changed, and it is offered no more.
    [[nodiscard]] bool getGameData();

private:
    struct Moment;

    void update() override;
    Moment takeMoment() const;
    enum class Wait { ForSettings, Never };
    SaveOutcome conclude(const Moment& moment, const WriteReport& report, Wait wait);
    SaveOutcome storeSettings(const Moment& moment, const WriteReport& report, Wait wait);
    void settle(SaveOutcome outcome, Wait wait);
    void settleTurnEnd();
    bool isEarlierGameKept() const;
    SaveWriter& writer();
    GameRecord capture() const;
    void restoreSeats(const GameRecord& game);
    void restoreBoard(const GameRecord& game, int boardIndex);
    void setResumedGameLayout(gamemode mode, int playerSize);

    bool hasSaved_ = false;
    bool isLeaving_ = false;
    bool isOtherLossUntold_ = false;
    bool isFileCleared_ = false; ///< the rows of games that are not offered have been dropped
    bool isFailing_ = false;
    bool isFailureTold_ = false; ///< the player knows that the saves at turn ends fail
    int turnEnds_ = 0;           ///< the saves asked for at turn ends
    int keptTurnEnd_ = 0; ///< the one of them that the file holds, 0 if its last save was another
    SaveOutcome failedTurnEnd_ = SaveOutcome::Failed; ///< what the last failed one came to
    /// A save at a turn's end whose rows are in the file: the game is offered once the settings
    /// that offer it have reached the disk as well.
    struct UnsettledTurnEnd {
        gamemode mode;
        int seatCount;
        SaveOutcome outcome; ///< what it comes to if they have
    };
    std::optional<UnsettledTurnEnd> unsettledTurnEnd_;
    std::string turnRows_; ///< the digest of the rows that the turn on the screen began with
    std::unique_ptr<SaveWriter> writer_;
    Slot<SavedGames> slot_{engine(), *this};
};

} // namespace vendaro
