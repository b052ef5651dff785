#pragma once

#include "common/square.h"

#include <optional>
#include <string_view>

// The "reason" of "landOnTaxableProperty" names the square.
namespace vendaro::protocol {

struct TaxReason {
    Square square;
    std::string_view name;
};

inline constexpr std::array<TaxReason, 8> taxReasons = {{
    {TaxableProperties::WEALTH_TAX, "WEALTH_TAX"},
    {TaxableProperties::PRISON, "PRISON"},
    {TaxableProperties::CHANCE, "CHANCE"},
    {TaxableProperties::CLUB, "CLUB"},
    {TaxableProperties::INCOME_TAX, "INCOME_TAX"},
    {TaxableProperties::REST_HOUSE, "REST_HOUSE"},
    {TaxableProperties::COMMUNITY_CHEST, "COMMUNITY_CHEST"},
    {TaxableProperties::CHANCE_2, "CHANCE_2"},
}};

constexpr std::string_view taxReasonOf(Square square)
{
    for (const TaxReason& reason : taxReasons)
        if (reason.square == square)
            return reason.name;
    return "START";
}

/// The tax or card square of that name, if there is one.
constexpr std::optional<Square> squareOfTaxReason(std::string_view name)
{
    for (const TaxReason& reason : taxReasons)
        if (reason.name == name)
            return reason.square;
    return std::nullopt;
}

} // namespace vendaro::protocol
