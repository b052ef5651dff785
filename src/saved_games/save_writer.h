#pragma once

#include "saved_games/save_file.h"

#include <QThreadPool>

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace vendaro {

/// One game to be stored.
struct SaveRequest {
    gamemode mode = gamemode::VS_COMPUTER_MODE;
    GameRecord game;
    OtherRows otherRows = OtherRows::Keep;
    bool isOtherSaved = false; ///< the settings offer a game of the other mode
};

/// What became of a SaveRequest in the file.
struct WriteReport {
    enum class Outcome {
        Written,
        Failed, ///< the file holds what it held before
        Damaged ///< the file could not be read, and could not be replaced
    };
    Outcome outcome = Outcome::Failed;
    bool isOtherLost = false; ///< written, but the file no longer holds the other mode's game whole
};

/// The offline mode that is not `mode`, whose game the file keeps beside it.
gamemode otherMode(gamemode mode);

/// Stores a game and looks whether the other mode's game survived. Safe on any thread.
WriteReport carryOut(const SaveFile& file, const SaveRequest& request);

/// Stores games on a thread of its own, one at a time and in order, so that the main loop never
/// waits for the disk. A request that has not begun when a newer one comes is dropped, for the
/// newer holds all that it would have kept.
class SaveWriter {
public:
    explicit SaveWriter(SaveFile file) : file_(std::move(file)) { pool_.setMaxThreadCount(1); }

    /// Waits for the write under way. Reports that have not been delivered are dropped.
    ~SaveWriter();

    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    /// Queues `request`. `done` gets its report on the main loop, in a later `deliver`.
    void post(SaveRequest request, std::function<void(const WriteReport&)> done);

    /// Hands the reports of the writes that have ended to their callers, in order.
    void deliver();

    /// Returns once every queued write has ended. Their reports wait for the next `deliver`.
    void wait() { pool_.waitForDone(); }

    /// Returns once every queued write has ended and its report has been delivered.
    void finish();

private:
    struct Job {
        SaveRequest request;
        std::function<void(const WriteReport&)> done;
    };

    void drain();

    SaveFile file_;
    std::mutex mutex_;
    std::optional<Job> next_;
    bool isDraining_ = false;
    std::vector<std::pair<std::function<void(const WriteReport&)>, WriteReport>> finished_;
    QThreadPool pool_; ///< last, so that it is gone before what its thread uses
};

} // namespace vendaro
