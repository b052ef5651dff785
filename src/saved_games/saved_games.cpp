#include "saved_games/saved_games.h"

namespace vendaro {

bool SavedGames::saveGameData()
{
    return false;
}

bool SavedGames::getGameData()
{
    return false;
}

} // namespace vendaro
