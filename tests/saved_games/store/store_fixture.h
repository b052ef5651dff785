#pragma once

#include "saved_games/store/data_service.h"
#include "saved_games/store/game_store.h"
#include "saved_games/store/store_error.h"
#include "support/sample_game.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace vendaro::test {

inline constexpr gamemode computer = gamemode::VS_COMPUTER_MODE;
inline constexpr gamemode local = gamemode::LOCAL_MODE;

/// A database file in a folder of its own.
struct StoreFixture : testing::Test {
    StoreFixture() { std::filesystem::create_directories(folder); }
    ~StoreFixture() override { std::filesystem::remove_all(folder); }

    DataService open() const { return {path, cipher}; }

    void write(gamemode mode, const GameRecord& game, OtherRows otherRows = OtherRows::Keep) const
    {
        DataService ds = open();
        writeGame(ds, mode, game, otherRows);
    }

    GameRecord read(gamemode mode) const
    {
        DataService ds = open();
        return readGame(ds, mode);
    }

    /// The first value of a query's first row.
    std::string query(const std::string& sql) const { return Database(path).run(sql).at(0).at(0); }

    const std::string folder = testing::TempDir() + "vendaro-store-" + std::to_string(getpid());
    const std::string path = folder + "/games.db";
    const SimpleAESEncryption cipher{"fifteen letters", "0123456789abcdef"};
};

} // namespace vendaro::test
