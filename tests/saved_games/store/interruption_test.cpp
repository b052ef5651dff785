/*
 * Stops a save just before its first statement, then before its second, and so on, until one save
 * runs through undisturbed. After each attempt the file must hold either the old game or the new
 * one, whole. Tripwire hooks itself into new SQLite connections and counts their statements; one
 * test uses it to kill a child process, the other to make SQLite report an error. The hook finds
 * its Tripwire through a static pointer, so only one may live at a time in a process.
 */
#include "store_fixture.h"

#include <sqlite3.h>
#include <sys/wait.h>

namespace vendaro::test {
namespace {

/// While it lives, does something just before the n-th statement that any new connection runs.
class Tripwire {
public:
    using Action = void (*)(sqlite3*);

    Tripwire(int statement, Action action) : countdown_(statement), action_(action)
    {
        current = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(watch));
    }

    // The trace stays on connections that are already open, so they must be closed before this
    // runs.
    ~Tripwire() { sqlite3_reset_auto_extension(); }

    // The countdown goes below zero when more statements, such as a rollback, follow the
    // interrupted one.
    bool isTripped() const { return countdown_ <= 0; }

private:
    static int watch(sqlite3* connection, char**, const void*)
    {
        // With so small a cache, half-written changes reach the file itself.
        sqlite3_exec(connection, "pragma cache_size = 1", nullptr, nullptr, nullptr);
        return sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, count, connection);
    }

    static int count(unsigned, void* connection, void*, void*)
    {
        // Equality makes the action happen once: with 3 it comes before the third statement, and
        // later ones pass.
        if (--current->countdown_ == 0)
            current->action_(static_cast<sqlite3*>(connection));
        return 0;
    }

    static inline Tripwire* current = nullptr; ///< SQLite passes no context to an extension
    int countdown_;
    Action action_;
};

struct InterruptedSave : StoreFixture, testing::WithParamInterface<OtherRows> {
    /// Runs `save` against each statement in turn. It tells whether it got to that statement, and
    /// whether the new game is to be found afterwards.
    struct Outcome {
        bool wasInterrupted;
        bool isSaved;
    };

    template <class Save>
    void tryEachStatement(Save save)
    {
        int statement = 0;
        for (Outcome outcome{.wasInterrupted = true}; outcome.wasInterrupted;) {
            write(computer, other);
            write(local, before);
            outcome = save(++statement);

            ASSERT_EQ(read(local), outcome.isSaved ? after : before) << "statement " << statement;
            // A completed save with OtherRows::Drop removes the computer game, so there is nothing
            // to compare then.
            if (!outcome.isSaved || GetParam() == OtherRows::Keep) {
                ASSERT_EQ(read(computer), other) << "statement " << statement;
            }
        }
        // If the hook never fired, the loop would end after one round with nothing tested. A save
        // takes at least a statement for each square and player.
        EXPECT_GT(statement, squareCount + after.players.size());
    }

    const GameRecord other = sampleGame(0);
    const GameRecord before = sampleGame(1);
    const GameRecord after = [] {
        GameRecord game = sampleGame(2);
        game.ledger.scoreArr[Seat()] = 1;
        return game;
    }();
};

TEST_P(InterruptedSave, ByTheEndOfTheProcessLeavesTheOldGame)
{
    tryEachStatement([this](int statement) {
        const pid_t child = fork();
        if (child == 0) {
            // SIGKILL cannot be caught, so no destructor or rollback runs in the child, and the
            // parent's next read has to find the old game regardless.
            const Tripwire tripwire(statement, [](sqlite3*) { raise(SIGKILL); });
            write(local, after, GetParam());
            // Returning would run the child's copy of the fixture's destructor and remove the
            // folder that the parent still uses.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return Outcome{.wasInterrupted = WIFSIGNALED(status), .isSaved = status == 0};
    });
}

TEST_P(InterruptedSave, ByAnErrorLeavesTheGameThatItReports)
{
    tryEachStatement([this](int statement) {
        // It is gone again when the lambda returns, so the reads that check the result are not
        // counted.
        const Tripwire tripwire(statement, sqlite3_interrupt);
        try {
            write(local, after, GetParam());
            return Outcome{.wasInterrupted = tripwire.isTripped(), .isSaved = true};
        } catch (const StoreError&) {
            return Outcome{.wasInterrupted = tripwire.isTripped(), .isSaved = false};
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Store, InterruptedSave, testing::Values(OtherRows::Keep, OtherRows::Drop),
                         [](const auto& test) {
                             return test.param == OtherRows::Keep ? "BesideAnother"
                                                                  : "OfTheOnlyGame";
                         });

} // namespace
} // namespace vendaro::test
