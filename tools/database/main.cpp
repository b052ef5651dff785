// Writes the database that is packaged with the game: both tables, and no rows.

#include "saved_games/store/data_service.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: vendaro-database OUTPUT\n";
        return 2;
    }
    try {
        std::filesystem::remove(argv[1]);
        const vendaro::SimpleAESEncryption unused("", std::string(16, '\0'));
        vendaro::DataService(argv[1], unused).CreateDB();
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
