/*
 * Checks the texts, pictures, sounds and animations against what the game asks for. Much of that
 * list comes from the source itself: regular expressions scan the C++ and QML under SOURCE_DIR for
 * text keys and resource names, so a newly named one is covered without an edit here. Names put
 * together at run time escape such a scan, and those checked here are listed by hand or taken from
 * tables. Minimum counts guard some of the scans, because a pattern that matched nothing would let
 * its loop pass without a single check.
 */
#include "app/window/sprite_provider.h"
#include "common/board_tables.h"
#include "platform/audio.h"
#include "platform/json_file.h"
#include "platform/language_manager.h"
#include "platform/sprites.h"
#include "protocol/refusals.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

namespace vendaro {
namespace {

/// What the first group of `pattern` matches anywhere in the game's C++ and QML.
std::set<QString> namedInCode(const QString& pattern)
{
    // The files are read as plain text, so names in comments count too, and literals keep their
    // escapes.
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
    // One pixel that is not fully transparent is enough. A null image has no rows to visit and
    // gives false.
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
    // Takes the key from a call of text("...") or Texts.of("..."). The lookbehind drops member
    // calls such as label.text("x") and longer names that end in text.
    auto keys = namedInCode(R"re((?:(?<![.\w])text|Texts\.of)\("(\w+)"\))re");
    // Takes keys that stand alone in a literal, known by their ending, such as "done_lbl". One
    // followed by " +" is only the start of a longer key and is left out.
    keys.merge(namedInCode(R"re("([a-z]\w*_(?:lbl\d?|msg|editprofile))"(?! \+))re"));
    ASSERT_GT(keys.size(), 150U);
    // With the keys of the English file added, a translation must also have those that the scan
    // did not find.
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
        // Titles are separated by commas and rules by '@', so equal separator counts mean equally
        // many of both: 3 titles and 3 rules have 2 each. A comma inside a translated title would
        // break the match.
        EXPECT_EQ(text("mainscreen_help_titlearray").count(','),
                  text("mainscreen_help_rulesarray").count('@'));
        EXPECT_EQ(text("mainscreen_help_rulesarray") ==
                      english["mainscreen_help_rulesarray"].toString(),
                  language == 0);

        // The separators differ between the two texts: in city_name '@' parts boards and ',' parts
        // squares, while in country_board_selection '#' parts boards and '@' parts squares.
        const QStringList names = text("city_name").split('@');
        const QStringList boards = text("country_board_selection").split('#');
        ASSERT_EQ(boards.size(), boardCount);
        ASSERT_EQ(names.size(), boardCount);
        for (int index = 0; index < boardCount; ++index) {
            const QStringList rows = boards[index].split('@');
            ASSERT_EQ(rows.size(), squareCount);
            for (Square square : allSquares) {
                // Only the name is taken from the language; everything else in the row must equal
                // the built-in table. Names are picked by position, so an extra comma in one
                // shifts those after it.
                vendaro_city expected = boardTable(index)[square];
                expected.name = names[index].section(',', square, square).toStdString();
                EXPECT_EQ(parseBoardRow(rows[square].toStdString()), expected);
            }
        }
    }
    EXPECT_EQ(languages.getLanguageCode(11, "done_lbl"), "Done");
}

TEST(Content, EveryReasonOfARefusalHasItsWordsInEveryLanguage)
{
    LanguageManager languages;
    for (const protocol::RefusalReason& reason : protocol::refusals::all) {
        const std::string key = "refused_" + std::string(reason.word);
        // A detail has its place where the player needs it, as in "for %1 players"; the one of
        // an invalid request is for the log.
        const auto places = languages.getLanguageCode(LanguageManager::ENGLISH, key).count("%1");
        // A text may leave the detail out, but not ask for one that the reason lacks.
        EXPECT_LE(places, std::ranges::count(reason.english, '%')) << reason.word;
        for (int language = 0; language < LanguageManager::languageCount; ++language) {
            const QString words = languages.getLanguageCode(language, key);
            EXPECT_FALSE(words.isEmpty()) << language << ' ' << key;
            // The English text sets the number, so a translation can neither lose the detail nor
            // repeat it.
            EXPECT_EQ(words.count("%1"), places) << language << ' ' << key;
        }
    }
}

TEST(Content, FlagCaptionsAreRegionNamesInTheLanguage)
{
    struct Case {
        int language;
        const char* flag;
        const char* caption;
    };
    // From the region table, its translations, the names written by hand and their gaps.
    for (const auto& [language, flag, caption] : {
             Case{LanguageManager::ENGLISH, "Central-African", "Central African Republic"},
             Case{LanguageManager::FRENCH, "Germany", "Allemagne"},
             Case{LanguageManager::HINDI, "India", "भारत"},
             Case{LanguageManager::RUSSIAN, "Korea", "Южная Корея"},
             Case{LanguageManager::JAPANESE, "Czech-Republic", "チェコ共和国"},
             Case{LanguageManager::ARABIC, "Turkey", "تركيا"},
             Case{LanguageManager::GUJARATI, "Kansas", "કેન્સાસ"},
             Case{LanguageManager::GUJARATI, "North-Korea", "ઉત્તર કોરિયા"}, // not New Caledonia
             Case{LanguageManager::MALAYSIAN, "Costa-Rica", "Costa Rica"},
             // A name in the inverted form "X, Y" is cut to X, unless another flag reads so.
             Case{LanguageManager::FRENCH, "Russian-Federation", "Russie"},
             Case{LanguageManager::HINDI, "Iran,-Islamic-Republic-of", "ईरान"},
             Case{LanguageManager::ARABIC, "Iran,-Islamic-Republic-of", "إيران"},
             Case{LanguageManager::ENGLISH, "Micronesia,-Federated-States-Of", "Micronesia"},
             Case{LanguageManager::ARABIC, "Korea", "جمهوريّة كوريا"},
             Case{LanguageManager::ARABIC, "Congo,-Democratic", "جمهوريّة الكونغو الدّيموقراطيّة"},
             Case{LanguageManager::ENGLISH, "Congo,-Democratic",
                  "Congo, The Democratic Republic of the"},
         }) {
        LanguageManager languages;
        EXPECT_EQ(languages.getLanguageCode(language, "flagname_" + std::string(flag)), caption)
            << flag;
    }

    LanguageManager languages;
    for (int language = 0; language < LanguageManager::languageCount; ++language) {
        std::set<QString> captions;
        for (const Flag& flag : flags())
            captions.insert(
                languages.getLanguageCode(language, "flagname_" + flag.name.toStdString()));
        EXPECT_FALSE(captions.contains(QString())) << language;
        // Equal captions merge in the set: if two of 196 flags read the same, it holds 195.
        EXPECT_EQ(captions.size(), flags().size()) << language; // no two flags read alike
    }
}

TEST(Content, NoShownTextIsLeftInEnglish)
{
    // Texts that stay in English whatever the language: the connection strips and messages,
    // the banker lines of other players' moves, the fixed chat phrases, the landing and build
    // messages, and the social sign-in's status lines.
    const std::set<QString> fixedEnglish = {
        "No Internet Connection!!", " has bought ", " has paid rent to ", "Back Online",
        "Couldn't Connect to server.\\n please try again!!",
        "Couldn't Connect to server due to poor connection.\\nplease try again!",
        "Either room is deleted or game is over", "server error!",
        "Don't have enough money, to buy or auction the city",
        "Please tap on no. of house/hotel to build", "Please tap on no. of house/hotel to sell",
        " has sold 1 house on ", " has sold 1 house  on ", " has built ", " on ", " city ",
        " has mortgaged ", " has redeemed ", "Trade is Running between ", " and ",
        " has accepted trade offer for ", " has denied trade offer for ",
        "Please login to continue.", "User cancelled login", "you have already logged in.",
        // What is shared with other applications, and names.
        "It's an amazing Game. \\nLet's play Vendaro Board! \\n\\nDownload it now : ",
        "Vendaro Board", "Guest", "Player"};
    // A literal of two words, or of a word that is capitalised or in capitals, in a call that
    // sets or fills a text.
    const QRegularExpression shown(
        R"re(\b(?:set(?!Sprite|Int|String|RawHeader|ObjectName|Application|Animation)[A-Z]\w*)re"
        R"re(|fill\w*|\w*Message\w*|\w*Msg\w*|PopUpactive)\(([^;]*);)re");
    // Matches the source form, in which \n is still a backslash and an n; the entries of
    // fixedEnglish are therefore written with \\n. The \\. part keeps an escaped quote from ending
    // the literal.
    const QRegularExpression literal(R"re("((?:[^"\\]|\\.)*)")re");
    // A call with a logging call among its arguments is passed over whole.
    const QRegularExpression logged(R"re(\bq\w*(?:Debug|Info|Warning)\()re");
    // Three forms count as prose: two words in a row, as in "Your turn", or a literal that is just
    // one capitalised word like "Done" or one in capitals like "START". A key such as "done_lbl"
    // fits none, as an underscore does not separate words.
    const QRegularExpression prose(
        R"re([A-Za-z]{2,}[ ,.!?:']+[A-Za-z]{2,}|^[A-Z][a-z]{2,}\W*$|^[A-Z]{3,}\W*$)re");
    std::set<QString> english;
    for (QDirIterator files(SOURCE_DIR "/src", {"*.cpp"}, QDir::Files,
                            QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        file.open(QIODevice::ReadOnly);
        for (const auto& call : shown.globalMatch(QString(file.readAll())))
            for (const auto& match : literal.globalMatch(call.captured(1)))
                if (const QString text = match.captured(1);
                    prose.match(text).hasMatch() && !fixedEnglish.contains(text) &&
                    !logged.match(call.captured(1)).hasMatch())
                    english.insert(file.fileName().section('/', -2) + ": " + text);
    }
    // Comparing the joined list makes a failure print every leftover text with its folder and
    // file.
    EXPECT_EQ(QStringList(english.begin(), english.end()).join('\n').toStdString(), "");
}

TEST(Content, EveryResourceThatTheCodeNamesLoads)
{
    // Whole names; those that are put together at run time follow below.
    std::set<QString> sprites = namedInCode(R"re("(Sprites/[\w/]*\w)"(?!\s*\+))re");
    ASSERT_GT(sprites.size(), 40U);
    // Expands each stem by its numbers, so "dice" stands for Sprites/dice1 to Sprites/dice6.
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
    // QFile gives size 0 for a file that does not exist, so this finds missing sounds as well as
    // empty ones.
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
            // Whole file contents go into the set, so two cities with the same picture count once.
            // The kind depends on the square alone, so the five boards have 14 cities each, hence
            // 70.
            if (kindOf(square) == SquareKind::City && file.open(QIODevice::ReadOnly))
                cities.insert(file.readAll());
        }
    }
    EXPECT_EQ(cities.size(), 70U);
    // A name with ".." gives no path, rather than being followed into another folder.
    EXPECT_TRUE(spriteFile("Sprites/flag/../bank").isEmpty());
}

} // namespace
} // namespace vendaro
