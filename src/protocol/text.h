#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vendaro::protocol {

/// Whether `text` is well-formed UTF-8.
bool isUtf8(std::string_view text);

/// The number of code points in UTF-8 `text`.
std::size_t codePoints(std::string_view text);

/// The number of UTF-16 code units that UTF-8 `text` takes.
std::size_t utf16Length(std::string_view text);

/// The longest start of UTF-8 `text` that takes at most `units` UTF-16 code units.
std::string_view utf16Prefix(std::string_view text, std::size_t units);

/// The number that the whole of `text` spells in decimal digits, if it fits an int.
std::optional<int> parseInt(std::string_view text);

/// A coin amount as it travels in "meta": the Base64 text of its decimal digits.
std::string encodeMeta(int coins);
std::optional<int> decodeMeta(std::string_view meta);

/// Escapes `text` so that it is one path segment or one form value.
std::string percentEncode(std::string_view text);

/// Undoes `percentEncode`. Gives nothing for a broken escape or a result that is not UTF-8.
std::optional<std::string> percentDecode(std::string_view text);

/// The value of `key` in a form body or query, still escaped; empty when the key is absent.
std::string_view rawField(std::string_view fields, std::string_view key);

} // namespace vendaro::protocol
