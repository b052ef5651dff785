#include "protocol/shown_text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vendaro::protocol {
namespace {

/// Control, format (bidirectional marks and overrides, invisible operators, tags) and separator
/// characters, and the Hangul fillers, which are drawn as nothing, as ranges of code points from
/// first to last.
constexpr std::array<std::pair<char32_t, char32_t>, 27> hidden{{
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
    {0x08E2, 0x08E2},   {0x115F, 0x1160},   {0x180E, 0x180E},   {0x200B, 0x200B},
    {0x200E, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0x3164, 0x3164},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF9, 0xFFFB},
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

constexpr char32_t blackFlag = 0x1F3F4;

bool isTag(char32_t point)
{
    return point >= 0xE0020 && point <= 0xE007F;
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

} // namespace

std::string withoutHiddenCharacters(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    bool inFlag = false;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length =
            std::min(sequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string_view sequence = text.substr(i, length);
        const char32_t point = decode(sequence);
        // Tags stay only where they spell out a flag after the black flag, as in Scotland's.
        inFlag = (point == blackFlag || (inFlag && isTag(point)));
        if (!isHidden(point) || (inFlag && isTag(point)))
            kept += sequence;
        i += length;
    }
    return kept;
}

} // namespace vendaro::protocol
