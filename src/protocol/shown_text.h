#pragma once

#include <string>
#include <string_view>

namespace vendaro::protocol {

/// `text` without what can hide or disguise it: control characters, line and paragraph
/// separators, and format characters, among them the marks that reorder right-to-left text.
/// The zero-width non-joiner and joiner stay: Indic and Persian names and many emoji need them;
/// so do the tags that spell out a flag after the black flag.
/// Everything else is kept byte for byte. `text` must be UTF-8.
std::string withoutHiddenCharacters(std::string_view text);

} // namespace vendaro::protocol
