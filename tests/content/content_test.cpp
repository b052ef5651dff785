#include "app/window/sprite_provider.h"
#include "common/board_tables.h"
#include "platform/audio.h"
#include "platform/json_file.h"
#include "platform/language_manager.h"
#include "platform/sprites.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

namespace vendaro {
namespace {

/// What the first group of `pattern` matches anywhere in the game's C++ and QML.
std::set<QString> namedInCode(const QString& pattern)
{
    const QRegularExpression expression(pattern);
    std::set<QString> names;
    for (const char* folder : {SOURCE_DIR "/src", SOURCE_DIR "/ui"}) {
        for (QDirIterator files(folder, {"*.cpp", "*.h", "*.qml"}, QDir::Files,
                                QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            file.open(QIODevice::ReadOnly);
            for (const auto& match : expression.globalMatch(QString(file.readAll())))
                names.insert(match.captured(1));
        }
    }
    return names;
}

bool draws(const QString& sprite)
{
    const QImage image = renderSprite(sprite, {48, 48});
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

TEST(Content, EveryLanguageHasEveryTextAndTheSameBoards)
{
    const QJsonObject english = readJsonObject(LanguageManager::fileOf(0)).object;
    auto keys = namedInCode(R"re((?:(?<![.\w])text|Texts\.of)\("(\w+)"\))re");
    keys.merge(namedInCode(R"re("([a-z]\w*_(?:lbl\d?|msg|editprofile))"(?! \+))re"));
    ASSERT_GT(keys.size(), 150U);
    for (const QString& key : english.keys())
        keys.insert(key);

    LanguageManager languages;
    for (int language = 0; language < LanguageManager::languageCount; ++language) {
        SCOPED_TRACE(LanguageManager::fileOf(language).toStdString());
        const auto text = [&](const QString& key) {
            return languages.getLanguageCode(language, key.toStdString());
        };
        for (const QString& key : keys)
            EXPECT_FALSE(text(key).isEmpty()) << key.toStdString();
        EXPECT_EQ(text("mainscreen_help_titlearray").count(','),
                  text("mainscreen_help_rulesarray").count('@'));
        EXPECT_EQ(text("mainscreen_help_rulesarray") ==
                      english["mainscreen_help_rulesarray"].toString(),
                  language == 0);

        const QStringList names = text("city_name").split('@');
        const QStringList boards = text("country_board_selection").split('#');
        ASSERT_EQ(boards.size(), boardCount);
        ASSERT_EQ(names.size(), boardCount);
        for (int index = 0; index < boardCount; ++index) {
            const QStringList rows = boards[index].split('@');
            ASSERT_EQ(rows.size(), squareCount);
            for (Square square : allSquares) {
                vendaro_city expected = boardTable(index)[square];
                expected.name = names[index].section(',', square, square).toStdString();
                EXPECT_EQ(parseBoardRow(rows[square].toStdString()), expected);
            }
        }
    }
    EXPECT_EQ(languages.getLanguageCode(11, "done_lbl"), "Done");
}

TEST(Content, EveryResourceThatTheCodeNamesLoads)
{
    // Whole names; those that are put together at run time follow below.
    std::set<QString> sprites = namedInCode(R"re("(Sprites/[\w/]*\w)"(?!\s*\+))re");
    ASSERT_GT(sprites.size(), 40U);
    for (const auto& [stem, count] :
         {std::pair{"Player", 4}, {"dice", 6}, {"usr", 16}, {"computer", 3}, {"chest_", 3}})
        for (int number = 1; number <= count; ++number)
            sprites.insert(QString("Sprites/%1%2").arg(stem).arg(number));
    ASSERT_EQ(flags().size(), 196U);
    for (const Flag& flag : flags())
        sprites.insert("Sprites/flag/" + flag.name);
    for (const QString& sprite : sprites)
        EXPECT_TRUE(draws(sprite)) << sprite.toStdString();

    const auto sounds = namedInCode(R"re("(Music&Sound/[\w ]+)")re");
    EXPECT_EQ(sounds.size(), 12U);
    for (const QString& sound : sounds)
        EXPECT_GT(QFile(soundFile(sound)).size(), 1000) << sound.toStdString();
    for (const QString& animation : namedInCode(R"re("(Animation/\w+)")re"))
        EXPECT_TRUE(QFile::exists(":/ui/Vendaro/" + animation + ".qml")) << animation.toStdString();
}

TEST(Content, EachCityHasAPictureOfItsOwn)
{
    std::set<QByteArray> cities;
    for (const char* board : {"World", "Indian", "Usa", "Canada", "Indonesia"}) {
        for (Square square : allSquares) {
            const QString sprite =
                QString("Sprites/CountryWiseBoard/%1_cities/%2").arg(board).arg(square);
            EXPECT_TRUE(draws(sprite)) << sprite.toStdString();
            QFile file(spriteFile(sprite));
            if (kindOf(square) == SquareKind::City && file.open(QIODevice::ReadOnly))
                cities.insert(file.readAll());
        }
    }
    EXPECT_EQ(cities.size(), 70U);
    EXPECT_TRUE(spriteFile("Sprites/flag/../bank").isEmpty());
}

} // namespace
} // namespace vendaro
