#pragma once

#include "server/profiles/player.h"

#include <string>
#include <string_view>

namespace vendaro::server {

/// The picture of a profile that has not chosen one, or whose choice cannot be kept.
inline constexpr std::string_view defaultPicture = "userimage";

/// `text` without what can hide or disguise it: control characters, line and paragraph
/// separators, and format characters, among them the marks that reorder right-to-left text.
/// Everything else is kept byte for byte. `text` must be UTF-8.
std::string withoutHiddenCharacters(std::string_view text);

/// Whether a picture value may be kept: the name of a built-in picture, or an http or https
/// address on `pictureHost` (a host name, perhaps with ":" and a port). No address is allowed
/// while `pictureHost` is empty.
bool isAllowedPicture(std::string_view picture, std::string_view pictureHost);

/// What may be stored of what a device wants to show: the name without hidden characters, and
/// `fallbackPicture` in place of a picture that may not be kept. Throws Refused for a name that
/// is nothing but hidden characters.
Appearance checkedAppearance(Appearance wanted, std::string_view pictureHost,
                             std::string_view fallbackPicture);

} // namespace vendaro::server
