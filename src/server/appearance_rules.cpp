#include "server/appearance_rules.h"

#include "server/refusal.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vendaro::server {
namespace {

/// Control, format (bidirectional marks and overrides, joiners, invisible operators, tags) and
/// separator characters, as ranges of code points from first to last.
constexpr std::array<std::pair<char32_t, char32_t>, 23> hidden{{
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
    {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
}};

bool isHidden(char32_t point)
{
    const auto after =
        std::upper_bound(hidden.begin(), hidden.end(), point,
                         [](char32_t value, const std::pair<char32_t, char32_t>& range) {
                             return value < range.first;
                         });
    return after != hidden.begin() && point <= std::prev(after)->second;
}

/// The number of bytes of the UTF-8 sequence that `lead` begins.
std::size_t sequenceLength(unsigned char lead)
{
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

char32_t decode(std::string_view sequence)
{
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1)
        return lead;
    char32_t point = lead & (0x7FU >> sequence.size());
    for (const char c : sequence.substr(1))
        point = (point << 6) | (static_cast<unsigned char>(c) & 0x3FU);
    return point;
}

bool isNameCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

/// The characters that an address may hold after its host, unescaped or as "%" escapes.
bool isAddressCharacter(char c)
{
    static constexpr std::string_view others = "-._~:/?#[]@!$&'()*+,;=%";
    return isNameCharacter(c) || others.find(c) != std::string_view::npos;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

constexpr std::size_t longestPictureName = 64;

} // namespace

std::string withoutHiddenCharacters(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length =
            std::min(sequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string_view sequence = text.substr(i, length);
        if (!isHidden(decode(sequence)))
            kept += sequence;
        i += length;
    }
    return kept;
}

bool isAllowedPicture(std::string_view picture, std::string_view pictureHost)
{
    if (picture.size() <= longestPictureName && std::ranges::all_of(picture, isNameCharacter))
        return true;
    for (const std::string_view scheme : {"https://", "http://"}) {
        if (pictureHost.empty() || !picture.starts_with(scheme))
            continue;
        const std::string_view rest = picture.substr(scheme.size());
        return rest.size() > pictureHost.size() && rest[pictureHost.size()] == '/' &&
               equalsIgnoringCase(rest.substr(0, pictureHost.size()), pictureHost) &&
               std::ranges::all_of(rest, isAddressCharacter);
    }
    return false;
}

Appearance checkedAppearance(Appearance wanted, std::string_view pictureHost,
                             std::string_view fallbackPicture)
{
    const bool named = !wanted.name.empty();
    wanted.name = withoutHiddenCharacters(wanted.name);
    require(!named || !wanted.name.empty(), "That name has no character that can be shown.");
    if (!isAllowedPicture(wanted.profilePic, pictureHost))
        wanted.profilePic = fallbackPicture;
    return wanted;
}

} // namespace vendaro::server
