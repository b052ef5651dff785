#include "protocol/text.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace vendaro::protocol {
namespace {

/// Room for the longest amount, "-2147483648", as digits or as Base64.
using MetaBuffer = std::array<unsigned char, 17>;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

std::size_t unitsStartedBy(unsigned char byte)
{
    if (isContinuation(byte))
        return 0;
    return byte >= 0xF0 ? 2 : 1;
}

bool isUnreserved(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
           c == '_';
}

} // namespace

bool isUtf8(std::string_view text)
{
    constexpr std::array<char32_t, 4> smallestWithTail{0, 0x80, 0x800, 0x10000};
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80)
            continue;
        const std::size_t tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        if (isContinuation(lead) || lead > 0xF4 || text.size() - i < tail)
            return false;
        char32_t point = lead & (0x3FU >> tail);
        for (const char c : text.substr(i, tail)) {
            const auto byte = static_cast<unsigned char>(c);
            if (!isContinuation(byte))
                return false;
            point = (point << 6) | (byte & 0x3FU);
        }
        const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
        if (point < smallestWithTail[tail] || point > 0x10FFFF || surrogate)
            return false;
        i += tail;
    }
    return true;
}

std::size_t codePoints(std::string_view text)
{
    return text.size() -
           static_cast<std::size_t>(std::count_if(text.begin(), text.end(), isContinuation));
}

std::size_t utf16Length(std::string_view text)
{
    std::size_t units = 0;
    for (const char c : text)
        units += unitsStartedBy(static_cast<unsigned char>(c));
    return units;
}

std::string_view utf16Prefix(std::string_view text, std::size_t units)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t needed = unitsStartedBy(static_cast<unsigned char>(text[i]));
        if (needed > units)
            return text.substr(0, i);
        units -= needed;
    }
    return text;
}

std::optional<int> parseInt(std::string_view text)
{
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

std::string encodeMeta(int coins)
{
    const std::string digits = std::to_string(coins);
    MetaBuffer meta{};
    const int size =
        EVP_EncodeBlock(meta.data(), reinterpret_cast<const unsigned char*>(digits.data()),
                        static_cast<int>(digits.size()));
    return {meta.begin(), meta.begin() + size};
}

std::optional<int> decodeMeta(std::string_view meta)
{
    MetaBuffer digits{};
    if (meta.empty() || meta.size() >= digits.size() ||
        EVP_DecodeBlock(digits.data(), reinterpret_cast<const unsigned char*>(meta.data()),
                        static_cast<int>(meta.size())) < 0)
        return std::nullopt;
    // The "=" fill decodes to zero bytes, which end the digits.
    return parseInt(reinterpret_cast<const char*>(digits.data()));
}

std::string percentEncode(std::string_view text)
{
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c))
            escaped += c;
        else
            escaped += {'%', hex[byte >> 4], hex[byte & 0xF]};
    }
    return escaped;
}

std::optional<std::string> percentDecode(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            plain += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        unsigned char byte = 0;
        const char* const digits = text.data() + i + 1;
        if (text.size() - i < 3 || std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2)
            return std::nullopt;
        plain += static_cast<char>(byte);
        i += 2;
    }
    if (!isUtf8(plain))
        return std::nullopt;
    return plain;
}

std::string_view rawField(std::string_view fields, std::string_view key)
{
    while (!fields.empty()) {
        const std::string_view field = fields.substr(0, fields.find('&'));
        if (field.size() > key.size() && field.starts_with(key) && field[key.size()] == '=')
            return field.substr(key.size() + 1);
        fields.remove_prefix(std::min(field.size() + 1, fields.size()));
    }
    return {};
}

} // namespace vendaro::protocol
