#pragma once

#include <array>
#include <string_view>

namespace vendaro {

/// The stored "game_mode".
enum class gamemode { VS_COMPUTER_MODE, LOCAL_MODE, ONLINE_MODE, PRIVATE_MODE };

/// The stored "game_selection_type".
enum class GameSelectionType { NEW_GAME, RESUME_GAME };

/// The stored "login_type".
enum class loginuser_type { GUESTLOGIN, FACEBOOKLOGIN, APPLELOGIN };

/// The amounts and stored-settings keys that several parts of the game share. A key that only one
/// class uses stands beside that class.
namespace ResourceManager {

inline constexpr int GAME_ENTRY_SCORE = 10000;
inline constexpr int SCOREWITH_FACEBOOKLOGIN = 150000;
inline constexpr int SCOREWITH_GUESTLOGIN = 50000;
inline constexpr int DAILYREWARD_SCORE = 20000;
inline constexpr int BIDDING_TURNTIMER = 10; ///< seconds

inline constexpr std::array<std::string_view, 5> BOARD_KEYS = {"world", "india", "usa", "canada",
                                                               "indonesia"};

using Key = std::string_view;

// Mode and flow. Exactly one of the four "play" keys is 1 during a game.
inline constexpr Key PLAY_LOCAL_GAME = "play_local_game";
inline constexpr Key PLAY_COMPUTER_GAME = "play_computer_game";
inline constexpr Key PLAY_ONLINE_GAME = "play_online_game";
inline constexpr Key PLAY_PRIVATE_GAME = "play_private_game";
inline constexpr Key GAME_MODE = "game_mode";
inline constexpr Key GAME_SELECTION_TYPE = "game_selection_type";
inline constexpr Key SELECTED_PLAYER_COUNT = "selected_player_count";
inline constexpr Key SELECTED_COUNTRY_NAME = "SelectedCountryName";
inline constexpr Key SELECTED_COUNTRY_INDEX = "SelectedCountryIndex";
inline constexpr Key GAMESTARTED = "gamestarted";
inline constexpr Key ISGAMEOVER = "isgameover";
inline constexpr Key ISGAMELOADED = "isGameLoaded";
inline constexpr Key ISGAMEUPDATEAPICALLED = "isGameUpdateApiCalled";

// Saved games
inline constexpr Key ISGAMESAVED = "isgamesaved";
inline constexpr Key ISLOCALGAMESAVED = "islocalgamesaved";
inline constexpr Key ISCOMPUTERGAMESAVED = "iscomputergamesaved";
inline constexpr Key isLocalGameFirstLoad = "isLocalGameFirstLaunch";
inline constexpr Key isVirtualGameFirstLoad = "isVirtualGameFirstLoad";
inline constexpr Key DICE_CLICKED_COUNT = "dice_clicked_count";
inline constexpr Key RESUMED_IN_DEBT = "islocalrealplayerdeclared_bankrupt";

// Game screen
inline constexpr Key TUTORIAL_COUNT = "tutorialcount";
inline constexpr Key TUTORIAL_COUNT_OFFLINE = "tutorialcountoffline";

// Profile and wallet
inline constexpr Key USERNAME = "username";
inline constexpr Key PLAYERIMAGE = "playerimage";
inline constexpr Key PLAYERCOUNTRYFLAG = "playercountryflag";
inline constexpr Key SELECTED_FLAG_INDEX = "SelectedFlagIndex";
inline constexpr Key PLAYERDB_ID = "PlayerDB_ID";
inline constexpr Key LOGIN_TYPE = "login_type";
inline constexpr Key ISFIRSTLAUNCH = "isFirstLaunch";
inline constexpr Key FACEBOOK_ID = "facebookId";
inline constexpr Key APPLE_USER_KEY = "AppleUserKey";
inline constexpr Key METADATA = "metadata";

// Online play
inline constexpr Key ROOMID = "roomid";
inline constexpr Key PLAYERID = "playerid";

// Preferences. Sound and vibration are on while their counters are 0.
inline constexpr Key SOUNDCOUNTER = "soundcounter";
inline constexpr Key VIBRATECOUNTER = "vibratecounter";
inline constexpr Key SELECTED_LANGUAGE = "selected_language";

} // namespace ResourceManager
} // namespace vendaro
