#pragma once

#include "common/city.h"

#include <optional>
#include <string>
#include <string_view>

namespace vendaro {

inline constexpr int boardCount = 5;

/// Board `index` (0 to 4) as a new game finds it, with English names, from assets/boards.json.
const Board& boardTable(int index);

/// The index of the board with this key ("world", "india", ...), if there is one.
std::optional<int> boardIndexOf(std::string_view key);

/// A square as one row of a language file's board table: fifteen columns between commas.
std::string formatBoardRow(const vendaro_city& city);

/// The square that such a row describes, or nothing if the row is not of that form.
std::optional<vendaro_city> parseBoardRow(std::string_view row);

} // namespace vendaro
