/*
 * Resolves sprite names to packaged SVG files, and flag sprites to emoji built from the region
 * codes in the shared list of flags.
 */
#include "platform/sprites.h"

#include "common/country_flags.h"

#include <QFile>

namespace vendaro {
namespace {

/// The one list that the server checks flags against too.
std::vector<Flag> readFlags()
{
    std::vector<Flag> list;
    for (const CountryFlag& flag : countryFlags())
        list.push_back({QString::fromStdString(flag.name), QString::fromStdString(flag.code)});
    return list;
}

QString packagedFile(const QString& sprite)
{
    const QString file = ":/" + sprite + ".svg";
    return QFile::exists(file) ? file : QString();
}

} // namespace

const std::vector<Flag>& flags()
{
    // Built at the first call and kept, so references into the list stay valid.
    static const std::vector<Flag> list = readFlags();
    return list;
}

QString spriteFile(const QString& sprite)
{
    if (!sprite.startsWith("Sprites/") || sprite.contains(".."))
        return {};
    QString file = packagedFile(sprite);
    const QString boards = "Sprites/CountryWiseBoard/";
    // Only the last part of the name is kept: "Sprites/CountryWiseBoard/a/b" falls back to
    // "Sprites/CountryWiseBoard/Fixed/b".
    if (file.isEmpty() && sprite.startsWith(boards))
        return packagedFile(boards + "Fixed/" + sprite.section('/', -1));
    return file;
}

QString flagEmoji(const QString& sprite)
{
    constexpr char32_t regionalIndicatorA = 0x1F1E6;
    const QLatin1StringView folder("Sprites/flag/");
    if (!sprite.startsWith(folder))
        return {};

    std::u32string emoji;
    const auto flag = std::ranges::find(flags(), sprite.mid(folder.size()), &Flag::name);
    // Each capital letter moves as far from the indicator A as it stands from 'A': "IN" gives
    // 0x1F1EE and 0x1F1F3, which are drawn as one flag. An empty code or an unknown name leaves
    // the text empty.
    if (flag != flags().end())
        for (QChar letter : flag->code)
            emoji += static_cast<char32_t>(regionalIndicatorA + letter.unicode() - u'A');
    return QString::fromStdU32String(emoji);
}

} // namespace vendaro
