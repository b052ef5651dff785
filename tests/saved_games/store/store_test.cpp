/*
 * Tests the store through real database files: the form of the encrypted values, the schema, which
 * rows a save replaces, and reading while another thread writes. Most tests write sample games
 * through the fixture and compare what they read back. Where the stored form itself matters, they
 * look past the store, with plain SQL or the openssl command. Each test gets a new folder, so row
 * numbers and counts start afresh.
 */
#include "store_fixture.h"

#include <atomic>
#include <cstdio>
#include <thread>

namespace vendaro::test {
namespace {

using Store = StoreFixture;

// Returns at most the first 256 bytes of what the command prints. Error messages are not captured,
// so a failed command shows up as missing output.
std::string outputOf(const std::string& command)
{
    const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output(256, '\0');
    output.resize(std::fread(output.data(), 1, output.size(), pipe.get()));
    return output;
}

TEST_F(Store, AStoredValueDecryptsWithTheOpensslCommand)
{
    write(local, sampleGame());
    // The fixture's key has 15 bytes, which make 30 hex digits; the 34 zeros fill it up to the 64
    // digits of a 256-bit key. The cipher has to pad short keys in the same way for openssl to
    // agree.
    const auto decrypted = [this](const std::string& column, int seat) {
        const std::string stored = query(
            "select " + column + " from VendaroPlayer where Player_Id = " + std::to_string(seat));
        return outputOf("echo " + stored + " | openssl enc -d -aes-256-cbc -a" +
                        " -K 6669667465656e206c657474657273" + std::string(34, '0') +
                        " -iv 30313233343536373839616263646566");
    };

    EXPECT_EQ(decrypted("Player_Score", 2), "-350");
    EXPECT_EQ(decrypted("Player_Name", 3), "ゆき 😀");
    EXPECT_EQ(decrypted("CurrentPlayer_TurnIndex", 1), "2");
    EXPECT_EQ(decrypted("Count_AtOrange", 1), "-1");
    EXPECT_EQ(decrypted("GAMEMODE", 1), "1");
}

TEST_F(Store, TheCipherTakesEveryLengthAndRefusesWhatItDidNotWrite)
{
    // Padding always adds 1 to 16 bytes, so a text that fills its blocks grows by a whole one. 15
    // bytes become 16, or 24 characters in base64; 16 become 32, or 44 characters; 32 become 48,
    // or 64 characters.
    for (const auto& [plain, stored] : {std::pair{0, 24}, {15, 24}, {16, 44}, {32, 64}}) {
        const std::string text(plain, 'x');
        EXPECT_EQ(std::ssize(cipher.Encrypt(text).EncryptedText), stored);
        EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(text).EncryptedText), text);
    }

    const std::string good = cipher.Encrypt("7").EncryptedText;
    const std::string foreign =
        SimpleAESEncryption("other", "0123456789abcdef").Encrypt("7").EncryptedText;
    // Cutting 4 characters off leaves 13 of the 16 bytes, which is no whole block. The foreign
    // value is well formed and can only fail in decryption, because its key differs.
    for (const std::string& bad : {std::string(), std::string("===="), std::string("7"),
                                   good.substr(4), ' ' + good, '!' + good.substr(1), foreign})
        EXPECT_THROW(cipher.Decrypt(bad), StoreError) << bad;

    EXPECT_THROW(SimpleAESEncryption("password", "too short"), StoreError);
    // Only the first 32 bytes of a longer key count.
    EXPECT_EQ(SimpleAESEncryption::ConvertToKeyBytes(std::string(32, 'k') + "cut off"),
              SimpleAESEncryption::ConvertToKeyBytes(std::string(32, 'k')));
}

TEST_F(Store, KeepsTheSchemaThatEarlierFilesHave)
{
    open().CreateDB();
    const auto schema = [this](const std::string& table) {
        return query("select sql from sqlite_master where name = '" + table + "'");
    };

    // SQLite keeps the text of the statement that made the table, so the order, spelling and types
    // of the columns all matter here.
    EXPECT_EQ(schema("VendaroCity"),
              "CREATE TABLE VendaroCity (CITY_ID integer primary key autoincrement not null, "
              "CITY_NAME varchar, CITY_PRICE varchar, CITY_RENT varchar, "
              "CITY_RENTWITHONEHOUSE varchar, CITY_RENTWITHTWOHOUSE varchar, "
              "CITY_RENTWITHTHREEHOUSE varchar, CITY_RENTWITHHOTEL varchar, "
              "CITY_AVAILABILITY_STATUS varchar, CITY_BUILD_STATUS varchar, "
              "CITY_PROPERTY_COUNT varchar, CITY_COSTOFEACHHOUSE varchar, "
              "CITY_COSTOFHOTEL varchar, CITY_MORTGAGE_VALUE varchar, CITY_OWNER varchar, "
              "CITY_CITYCOLOR varchar, GAMEMODE varchar)");
    EXPECT_EQ(schema("VendaroPlayer"),
              "CREATE TABLE VendaroPlayer (Player_Id integer primary key autoincrement not null, "
              "Player_Name varchar, Player_Score varchar, TOKEN_TAG varchar, TOKEN_NAME varchar, "
              "Player_TurnIndex varchar, Player_Color varchar, token_CurrentPosition varchar, "
              "Player_status varchar, Count_AtLightGray varchar, Count_AtOrange varchar, "
              "Count_AtGray varchar, Count_AtGreen varchar, Count_AtYellow varchar, "
              "Count_AtBlue varchar, Count_AtBrown varchar, Count_AtPink varchar, "
              "Count_AtPurple varchar, GAMEMODE varchar, CurrentPlayer_TurnIndex varchar)");
}

TEST_F(Store, AddsTheTablesAndColumnsThatAreMissing)
{
    // One table lacks most of its columns and the other does not exist at all; the next save has
    // to supply both.
    Database(path).run("create table VendaroCity (CITY_ID integer primary key, CITY_NAME varchar)");
    EXPECT_THROW(read(local), StoreError);

    write(local, sampleGame());
    EXPECT_EQ(read(local), sampleGame());
}

TEST_F(Store, HoldsOneGameOfEachMode)
{
    write(computer, sampleGame(1));
    write(local, sampleGame(2));
    write(local, sampleGame(3));
    EXPECT_EQ(read(computer), sampleGame(1));
    EXPECT_EQ(read(local), sampleGame(3));
    // Two games of 26 squares each. Had the third save left the second game's rows behind, there
    // would be 78.
    EXPECT_EQ(query("select count(*) from VendaroCity"), "52");

    write(local, sampleGame(4), OtherRows::Drop);
    EXPECT_THROW(read(computer), StoreError);
    EXPECT_EQ(read(local), sampleGame(4));
    // An autoincrement column does not reuse numbers by itself, so dropping all rows has to
    // restart the numbering too.
    EXPECT_EQ(query("select min(CITY_ID) from VendaroCity"), "1");
}

TEST_F(Store, AGameThatCouldNotBeResumedReplacesNothing)
{
    write(local, sampleGame());
    GameRecord broken = sampleGame(1);
    // The sample's third seat is bankrupt and cannot be on turn.
    broken.onTurn = Seat::fromNumber(3);

    EXPECT_THROW(write(local, broken), StoreError);
    EXPECT_EQ(read(local), sampleGame());
}

TEST_F(Store, LetsAReaderAndAWriterWaitForEachOtherAndReadsOnlyWholeGames)
{
    // The two differ in their seats and in their squares: a read that took the seats of one and
    // the squares of the other would be neither.
    const GameRecord first = sampleGame(1);
    const GameRecord second = [] {
        GameRecord game = sampleGame(2);
        game.ledger.scoreArr[Seat()] = 1;
        return game;
    }();
    // The reader needs a game from its first round on, since reading a mode without one throws.
    write(local, first);

    constexpr int writes = 200;
    std::atomic<bool> isWriting = true;
    std::string writerError;
    std::thread writer([&] {
        try {
            // Starts with the second game because the first is already stored, so that every save
            // changes the file.
            for (int count = 0; count < writes; ++count)
                write(local, count % 2 == 0 ? second : first);
        } catch (const StoreError& error) {
            // An exception that left the thread would end the whole test program.
            writerError = error.what();
        }
        // Stands after the catch so that it also runs when a save failed; otherwise the reader
        // would loop forever.
        isWriting = false;
    });

    int reads = 0;
    int mixtures = 0;
    std::string readerError;
    try {
        for (; isWriting; ++reads) {
            const GameRecord game = read(local);
            mixtures += game != first && game != second;
        }
    } catch (const StoreError& error) {
        // Caught here so that the join below is reached; destroying a thread that was not joined
        // ends the program.
        readerError = error.what();
    }
    // Both error texts are plain strings, and the writer's may be read only after this.
    writer.join();
    EXPECT_EQ(writerError, "");
    EXPECT_EQ(readerError, "");
    EXPECT_EQ(mixtures, 0);
    // With no read during the writing, the checks above would prove nothing.
    EXPECT_GT(reads, 0);
}

} // namespace
} // namespace vendaro::test
