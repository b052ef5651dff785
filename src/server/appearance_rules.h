#pragma once

#include "protocol/shown_text.h"
#include "server/profiles/player.h"

#include <string>
#include <string_view>

namespace vendaro::server {

class IdSource;

using protocol::withoutHiddenCharacters;

/// The picture of a profile that has not chosen one, or whose choice cannot be kept.
inline constexpr std::string_view defaultPicture = "userimage";

/// Whether a picture value may be kept: the name of a built-in picture, or an http or https
/// address on `pictureHost` (a host name, perhaps with ":" and a port). No address is allowed
/// while `pictureHost` is empty.
bool isAllowedPicture(std::string_view picture, std::string_view pictureHost);

/// The platforms that the game runs on, as devices name them, and the default: what is kept and
/// shown of a device's platform.
inline constexpr std::string_view knownPlatforms[] = {"android", "ios",     "linux",  "darwin",
                                                      "winnt",   "freebsd", "unknown"};
inline constexpr std::string_view defaultPlatform = "unknown";

/// `platform` if it is one of `knownPlatforms`, else the default.
std::string_view checkedPlatform(std::string_view platform);

/// What may be stored of what a device wants to show: the name without hidden characters,
/// `fallbackPicture` in place of a picture that may not be kept, and no flag in place of one that
/// the game does not package. A name of nothing but hidden characters becomes empty, which keeps
/// the name that a profile has; so does an empty flag.
Appearance checkedAppearance(Appearance wanted, std::string_view pictureHost,
                             std::string_view fallbackPicture);

/// The same for a profile that is about to be made: the built-in picture in place of one that may
/// not be kept, the default flag in place of one that the game lacks, and a guest's name in place
/// of a name of nothing but hidden characters.
Appearance newcomerAppearance(Appearance wanted, std::string_view pictureHost, IdSource& ids);

} // namespace vendaro::server
