/*
 * Decides what may be kept of the name, picture, flag and platform that a device sends. Unsuitable
 * values are replaced or emptied and never cause a refusal. checkedAppearance holds the common
 * rules; newcomerAppearance runs it first and then fills the gaps that a new profile must not
 * have.
 */
#include "server/appearance_rules.h"

#include "common/country_flags.h"
#include "server/id_source.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace vendaro::server {
namespace {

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

bool isAllowedPicture(std::string_view picture, std::string_view pictureHost)
{
    // An empty picture passes here too, since the test holds for no characters.
    if (picture.size() <= longestPictureName && std::ranges::all_of(picture, isNameCharacter))
        return true;
    for (const std::string_view scheme : {"https://", "http://"}) {
        if (pictureHost.empty() || !picture.starts_with(scheme))
            continue;
        const std::string_view rest = picture.substr(scheme.size());
        // The "/" must come directly after the host, so a longer host that merely begins with the
        // allowed one fails. Only the host ignores case; the scheme must be in lower case.
        return rest.size() > pictureHost.size() && rest[pictureHost.size()] == '/' &&
               equalsIgnoringCase(rest.substr(0, pictureHost.size()), pictureHost) &&
               std::ranges::all_of(rest, isAddressCharacter);
    }
    return false;
}

std::string_view checkedPlatform(std::string_view platform)
{
    return std::ranges::find(knownPlatforms, platform) != std::end(knownPlatforms)
               ? platform
               : defaultPlatform;
}

Appearance checkedAppearance(Appearance wanted, std::string_view pictureHost,
                             std::string_view fallbackPicture)
{
    wanted.name = withoutHiddenCharacters(wanted.name);
    if (!isAllowedPicture(wanted.profilePic, pictureHost))
        wanted.profilePic = fallbackPicture;
    if (!isCountryFlag(wanted.countryFlag))
        wanted.countryFlag.clear();
    return wanted;
}

Appearance newcomerAppearance(Appearance wanted, std::string_view pictureHost, IdSource& ids)
{
    // Noted before the cleaning, which can empty a name. Afterwards, a name sent empty, which
    // stays empty, could not be told from one of only hidden characters, which gets a guest's
    // name.
    const bool named = !wanted.name.empty();
    wanted = checkedAppearance(std::move(wanted), pictureHost, defaultPicture);
    if (named && wanted.name.empty())
        wanted.name = ids.guestName();
    if (wanted.countryFlag.empty())
        wanted.countryFlag = defaultCountryFlag;
    return wanted;
}

} // namespace vendaro::server
