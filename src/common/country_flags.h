#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vendaro {

/// One flag of the profile editor's list.
struct CountryFlag {
    std::string name; ///< Its sprite is "Sprites/flag/" and this.
    std::string code; ///< The region's two letters; empty for a flag with a picture of its own.
};

/// The flags that a player can choose from, in the order of the list, as the game packages them.
const std::vector<CountryFlag>& countryFlags();

/// Whether `name` is one of those flags, exactly as the list writes it.
bool isCountryFlag(std::string_view name);

/// The flag of a profile that has none, or whose flag is not in the list.
inline constexpr std::string_view defaultCountryFlag = "India";

} // namespace vendaro
