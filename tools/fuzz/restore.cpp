// Damages a saved game, in its rows, in one stored value or in its file, and restores it. It must
// either be refused with a StoreError, or be a game that can be played and saved again.

#include "../../tests/support/sample_game.h"
#include "rules/charges.h"
#include "saved_games/store/data_service.h"
#include "saved_games/store/game_rows.h"
#include "saved_games/store/game_store.h"
#include "saved_games/store/store_error.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace vendaro;

constexpr gamemode mode = gamemode::VS_COMPUTER_MODE;

const SimpleAESEncryption cipher("fifteen letters", "0123456789abcdef");

// The list must not be empty: the upper bound would then be -1, below the lower one. damage()
// checks this first.
template <class List>
auto anyOf(List& list, FuzzedDataProvider& input)
{
    return list.begin() + input.ConsumeIntegralInRange<std::ptrdiff_t>(0, std::ssize(list) - 1);
}

template <class Record>
void damage(std::vector<Record>& rows, FuzzedDataProvider& input)
{
    if (rows.empty())
        return;
    const auto row = anyOf(rows, input);
    // A member pointer from the column table picks the field. value refers into the row, so it
    // must not be used after erase or push_back, and neither branch touches it again.
    std::string& value = (*row).*anyOf(Table<Record>::columns, input)->field;
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0: rows.erase(row); break;
    case 1: rows.push_back(Record(*row)); break;
    case 2: value = input.ConsumeRandomLengthString(); break;
    case 3: value = std::to_string(input.ConsumeIntegral<int>()); break;
    default: value = std::to_string(input.ConsumeIntegralInRange(-1, squareCount));
    }
}

GameRecord restoreDamagedRows(FuzzedDataProvider& input)
{
    // Static, so the rows are built once and each run damages a copy.
    static const GameRows whole = toRows(test::sampleGame(), mode);
    GameRows rows = whole;
    while (input.remaining_bytes() > 0)
        input.ConsumeBool() ? damage(rows.players, input) : damage(rows.cities, input);
    return fromRows(rows, mode);
}

/// A file that holds the sample game, and is removed at the end of the run.
struct SampleFile {
    // Writes the sample through the real store once and keeps its bytes, so that later runs can
    // start from the whole file without going through the store again.
    SampleFile()
    {
        DataService ds(path, cipher);
        writeGame(ds, mode, test::sampleGame(), OtherRows::Drop);
        std::ifstream file(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(file), {});
    }

    ~SampleFile() { std::filesystem::remove(path); }

    // The process id keeps fuzzers that run side by side from sharing a file.
    const std::string path =
        std::filesystem::temp_directory_path() / ("vendaro-fuzz-" + std::to_string(getpid()));
    std::string bytes;
};

GameRecord restoreDamagedFile(FuzzedDataProvider& input)
{
    static const SampleFile sample;
    std::string bytes = sample.bytes;
    while (input.remaining_bytes() > 0) {
        const auto at = static_cast<std::size_t>(anyOf(bytes, input) - bytes.begin());
        const std::string patch = input.ConsumeRandomLengthString();
        // Overwrites in place. At the end of the text replace clips the count, so a patch of 5
        // bytes placed 2 before the end replaces 2 and lengthens the file by 3.
        bytes.replace(at, patch.size(), patch);
    }
    std::ofstream(sample.path, std::ios::binary) << bytes;
    DataService ds(sample.path, cipher);
    return readGame(ds, mode);
}

/// Asks the rules for every amount and moves it, so that the sanitizers see any overflow.
void playOn(GameRecord game)
{
    for (Square square : allSquares) {
        const vendaro_city& city = game.board[square];
        const int amount = rules::rentInForce(game.board, square) + rules::redeemCost(city) +
                           rules::buildCost(city, property_status::THREE_HOUSE) +
                           rules::saleRefund(city, city.property_count);
        rules::pay(game.ledger, game.onTurn, city.owner.value_or(Seat()), amount);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    GameRecord game;
    try {
        switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0: game = restoreDamagedRows(input); break;
        case 1: game = restoreDamagedFile(input); break;
        // The text goes straight to Decrypt. The result is dropped, as the question is whether it
        // fails with a StoreError or not at all.
        default: cipher.Decrypt(input.ConsumeRemainingBytesAsString()); return 0;
        }
    } catch (const StoreError&) {
        // A refusal is a good outcome. Another kind of exception is not caught here and ends the
        // run as a crash.
        return 0;
    }

    // playOn takes its own copy, so the payments do not disturb the comparison below.
    playOn(game);
    if (fromRows(toRows(game, mode), mode) != game)
        std::abort();
    return 0;
}
