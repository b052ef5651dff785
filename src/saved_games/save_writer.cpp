/*
 * Stores games on a pool thread and hands the reports back through deliver. A posted request waits
 * in a single slot until the drain loop takes it, and its report then waits in a list. One mutex
 * guards the slot, the list and the flag for a running loop.
 */
#include "saved_games/save_writer.h"

#include "saved_games/store/store_error.h"

#include <QtDebug>

namespace vendaro {
namespace {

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

gamemode otherMode(gamemode mode)
{
    return mode == gamemode::LOCAL_MODE ? gamemode::VS_COMPUTER_MODE : gamemode::LOCAL_MODE;
}

WriteReport carryOut(const SaveFile& file, const SaveRequest& request)
{
    using enum WriteReport::Outcome;
    try {
        const bool isNewFile = file.write(request.mode, request.game, request.otherRows);
        // The other game is read back only if the settings offered it and the file is not new,
        // since a new file cannot hold it.
        return {.outcome = Written,
                .isOtherLost = request.isOtherSaved &&
                               (isNewFile || !holdsGame(file, otherMode(request.mode)))};
    } catch (const DamagedFileError& error) {
        qWarning() << "The game was not saved, and the saved games are damaged:" << error.what();
        return {.outcome = Damaged};
    } catch (const StoreError& error) {
        qWarning() << "The game was not saved:" << error.what();
        return {.outcome = Failed};
    }
}

SaveWriter::~SaveWriter()
{
    pool_.waitForDone();
}

void SaveWriter::post(SaveRequest request, std::function<void(const WriteReport&)> done)
{
    const std::lock_guard lock(mutex_);
    // A request still waiting here is overwritten, and its callback never runs.
    next_ = Job{std::move(request), std::move(done)};
    if (!std::exchange(isDraining_, true))
        pool_.start([this] { drain(); });
}

void SaveWriter::drain()
{
    for (;;) {
        Job job;
        {
            const std::lock_guard lock(mutex_);
            if (!next_) {
                // Cleared under the same lock that found the slot empty, so a post either has its
                // job taken by this loop or starts another.
                isDraining_ = false;
                return;
            }
            job = std::move(*std::exchange(next_, std::nullopt));
        }
        const WriteReport report = carryOut(file_, job.request);
        const std::lock_guard lock(mutex_);
        finished_.emplace_back(std::move(job.done), report);
    }
}

void SaveWriter::deliver()
{
    decltype(finished_) finished;
    {
        const std::lock_guard lock(mutex_);
        finished.swap(finished_);
    }
    // The callbacks run without the lock, so they may call post, which takes it.
    for (const auto& [done, report] : finished)
        done(report);
}

void SaveWriter::finish()
{
    wait();
    deliver();
}

} // namespace vendaro
