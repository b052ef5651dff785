#pragma once

#include "saved_games/store/data_service.h"
#include "saved_games/store/game_store.h"
#include "saved_games/store/store_error.h"
#include "support/sample_game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace vendaro::test {

inline constexpr gamemode computer = gamemode::VS_COMPUTER_MODE;
inline constexpr gamemode local = gamemode::LOCAL_MODE;

/// A database file in a folder of its own.
struct StoreFixture : testing::Test {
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

    /// The test's alone, also beside other runs of the suite.
    const std::string folder = [] {
        std::string pattern = testing::TempDir() + "vendaro-store-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder like " + pattern);
        return pattern;
    }();
    const std::string path = folder + "/games.db";
    const SimpleAESEncryption cipher{"fifteen letters", "0123456789abcdef"};
};

} // namespace vendaro::test
