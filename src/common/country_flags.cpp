/*
 * Parses the built-in flag list on first use and keeps it for the rest of the program, for listing
 * and for looking up names.
 */
#include "common/country_flags.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace vendaro {
namespace {

constexpr std::string_view flagsJson =
#include "flags_json.inc"
    ;

std::vector<CountryFlag> readFlags()
{
    std::vector<CountryFlag> flags;
    // Both keys must be present, even where the code is empty, or at() throws.
    for (const auto& entry : nlohmann::json::parse(flagsJson))
        flags.push_back({entry.at("name").get<std::string>(), entry.at("code").get<std::string>()});
    return flags;
}

} // namespace

const std::vector<CountryFlag>& countryFlags()
{
    static const std::vector<CountryFlag> flags = readFlags();
    return flags;
}

bool isCountryFlag(std::string_view name)
{
    return std::ranges::find(countryFlags(), name, &CountryFlag::name) != countryFlags().end();
}

} // namespace vendaro
