/*
 * Exercises the settings file and the configuration override on real files in a temporary folder,
 * one for each test. The settings cases follow values from memory to disk and back through a
 * second SettingsFile on the same path, including what happens when the file is damaged or cannot
 * be written. The configuration case checks that an override is taken whole or not at all.
 */
#include "platform/config.h"
#include "platform/desktop/settings_file.h"
#include "support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vendaro {
namespace {

struct Storage : testing::Test {
    void write(const QByteArray& content) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // A file that cannot be opened reads as empty, so this does not tell a missing file from an
    // empty one.
    QByteArray content() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Must stay declared before path, whose initializer uses it.
    QTemporaryDir folder;
    QString path = folder.filePath("file.json");
};

TEST_F(Storage, SettingsSurviveARestart)
{
    {
        // Nothing calls flush() here: the values must be in the file by the time this object is
        // gone.
        SettingsFile settings(path);
        settings.setInt("count", -7);
        settings.setString("name", "आशा 😀");
    }
    const SettingsFile settings(path);
    EXPECT_EQ(settings.getInt("count"), -7);
    EXPECT_EQ(settings.getString("name"), "आशा 😀");
    // A text read as a number gives 0, as a missing key would.
    EXPECT_EQ(settings.getInt("name"), 0);
}

TEST_F(Storage, EachUnreadableSettingsFileIsKept)
{
    for (const char* aside : {".unreadable", ".unreadable.2"}) {
        // Cut off inside its second key, 16 bytes long. The second pass overwrites the good file
        // of the first, and its copy needs a new name because ".unreadable" is taken.
        write("{\"count\": 3, \"na");
        SettingsFile settings(path);
        // Not 3: nothing is salvaged from the readable beginning.
        EXPECT_EQ(settings.getInt("count"), 0);
        settings.setInt("count", 1);
        EXPECT_TRUE(settings.flush());
        EXPECT_EQ(QFile(path + aside).size(), 16);
    }
}

TEST_F(Storage, AFailedWriteIsReported)
{
    // The folder "missing" does not exist, so there is nowhere to write.
    SettingsFile settings(folder.filePath("missing/file.json"));
    settings.setInt("count", 1);
    EXPECT_FALSE(settings.flush());
}

TEST_F(Storage, SettingsThatMeetAFullDiskLeaveTheFileAsItWasAndAreWrittenOnceThereIsRoom)
{
    SettingsFile settings(path);
    settings.setString("name", "Asha");
    ASSERT_TRUE(settings.flush());
    const QByteArray before = content();
    // Kept to compare with storedValues(), which must go on describing the file while values()
    // moves ahead of it.
    const Settings::Values stored = settings.values();

    settings.setString("name", "Asha Rao");
    {
        const test::FullDisk full;
        EXPECT_FALSE(settings.flush());
        settings.setInt("count", 2);
        EXPECT_FALSE(settings.flush());
    }
    EXPECT_EQ(content(), before);
    EXPECT_EQ(settings.storedValues(), stored);
    // The failed attempts may leave no partial file beside the real one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"file.json"});

    // Nothing has changed since, and yet what is in memory goes out now.
    EXPECT_TRUE(settings.flush());
    EXPECT_EQ(settings.storedValues(), settings.values());
    const SettingsFile restarted(path);
    EXPECT_EQ(restarted.getString("name"), "Asha Rao");
    EXPECT_EQ(restarted.getInt("count"), 2);
}

TEST_F(Storage, ABadConfigChangesNothing)
{
    Config config;
    const QString standard = config.text("serverUrl");
    // The result is true when there is something to report, and a file that does not exist yet is
    // such a case.
    EXPECT_TRUE(config.overrideFrom(path));
    // Cut off, not an object, a value of the wrong type, and a good value next to an unknown key.
    // The last shows that one bad entry rejects the good ones too.
    for (const char* content :
         {"{", "[]", R"({"serverUrl": 3})", R"({"serverUrl": "x", "zzz": 1})"}) {
        write(content);
        EXPECT_TRUE(config.overrideFrom(path)) << content;
        EXPECT_EQ(config.text("serverUrl"), standard);
    }
    write(R"({"serverUrl": "https://example.org"})");
    EXPECT_FALSE(config.overrideFrom(path));
    EXPECT_EQ(config.text("serverUrl"), "https://example.org");
}

} // namespace
} // namespace vendaro
