#include "home/player_text.h"

#include "common/resource_manager.h"
#include "engine/engine.h"
#include "platform/settings.h"

#include <QTextBoundaryFinder>

namespace vendaro {

QString shorten(const QString& text, int longestWhole, int kept)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype cut = 0;
    for (int count = 1; characters.toNextBoundary() != -1; ++count) {
        if (count == kept)
            cut = characters.position();
        if (count > longestWhole)
            return text.left(cut) + "..";
    }
    return text;
}

QString shortenName(const QString& name)
{
    return shorten(name, 11, 10);
}

QString setUserName(Engine& engine, const QString& name)
{
    if (!name.isEmpty())
        return shortenName(name);
    QString guest = "Guest" + QString::number(engine.random().range(1, 10000));
    if (Settings& settings = engine.instance<Settings>();
        settings.getString(ResourceManager::USERNAME).isEmpty())
        settings.setString(ResourceManager::USERNAME, guest);
    return guest;
}

QString FormatNumber(int amount)
{
    QString digits = QString::number(amount);
    if (amount < 1000)
        return digits;

    const qsizetype groups = (digits.size() - 1) / 3;
    const qsizetype wholeDigits = digits.size() - 3 * groups;
    QString decimals = digits.mid(wholeDigits, 3 - wholeDigits);
    while (decimals.endsWith('0'))
        decimals.chop(1);
    return digits.left(wholeDigits) + (decimals.isEmpty() ? "" : '.' + decimals) +
           "KMB"[groups - 1];
}

} // namespace vendaro
