#include "platform/SettingsPreferences.h"
#include "support/FileMode.h"

#include <QFile>
#include <QRect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vessora::platform::SettingsPreferences;
using vessora::testing::modeOf;

TEST(SettingsPreferencesTest, AbsenceIsDistinctFromEveryValueAndSurvivesRestart)
{
    QTemporaryDir temp;
    const QString file = temp.path() + QStringLiteral("/settings.ini");
    {
        SettingsPreferences prefs(file);
        EXPECT_FALSE(prefs.contains(QStringLiteral("pin-failures")));
        EXPECT_FALSE(prefs.value(QStringLiteral("pin-failures")).isValid());

        prefs.setValue(QStringLiteral("pin-failures"), 0);
        prefs.setValue(QStringLiteral("session-active"), false);
        prefs.setValue(QStringLiteral("diagnostics-endpoint"), QString());
        prefs.setValue(QStringLiteral("pin-retry-after"), 1774512000.5);
        prefs.setValue(QStringLiteral("app-language"), QStringLiteral("en"));
        EXPECT_TRUE(prefs.contains(QStringLiteral("pin-failures")));
        EXPECT_EQ(prefs.value(QStringLiteral("pin-failures")).toInt(), 0);
        prefs.sync();
    }
    SettingsPreferences prefs(file);
    EXPECT_TRUE(prefs.contains(QStringLiteral("pin-failures")));
    EXPECT_EQ(prefs.value(QStringLiteral("pin-failures")).toInt(), 0);
    EXPECT_TRUE(prefs.contains(QStringLiteral("session-active")));
    EXPECT_FALSE(prefs.value(QStringLiteral("session-active")).toBool());
    EXPECT_TRUE(prefs.contains(QStringLiteral("diagnostics-endpoint")));
    EXPECT_DOUBLE_EQ(prefs.value(QStringLiteral("pin-retry-after")).toDouble(), 1774512000.5);
    EXPECT_EQ(prefs.value(QStringLiteral("app-language")).toString(), QStringLiteral("en"));

    prefs.remove(QStringLiteral("pin-failures"));
    prefs.sync();
    EXPECT_FALSE(SettingsPreferences(file).contains(QStringLiteral("pin-failures")));
}

TEST(SettingsPreferencesTest, KeysWithDotsAreKeptWhole)
{
    QTemporaryDir temp;
    const QString file = temp.path() + QStringLiteral("/settings.ini");
    const QString key = QStringLiteral("lumae.symptom_quiz.latest_record.v1");
    const QString json = QStringLiteral(R"({"answers":[1,2],"note":"a;b,c=d"})");
    {
        SettingsPreferences prefs(file);
        prefs.setValue(key, json);
        prefs.sync();
    }
    SettingsPreferences prefs(file);
    EXPECT_EQ(prefs.value(key).toString(), json);
    EXPECT_FALSE(prefs.contains(QStringLiteral("lumae")));
}

// The settings hold the PIN lock-out: no other user may read them.
TEST(SettingsPreferencesTest, TheFileIsTheOwnersAloneNewOrLeftWiderByAnOlderRun)
{
    QTemporaryDir temp;
    const QString file = temp.path() + QStringLiteral("/config/Vessora/prefs.ini");
    {
        SettingsPreferences prefs(file);
        prefs.setValue(QStringLiteral("pin-retry-after"), 1774512000.0);
        prefs.sync();
    }
    EXPECT_EQ(modeOf(file), 0600);
    EXPECT_EQ(modeOf(temp.path() + QStringLiteral("/config/Vessora")), 0700);

    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    {
        SettingsPreferences prefs(file);
        EXPECT_EQ(modeOf(file), 0600);
        EXPECT_DOUBLE_EQ(prefs.value(QStringLiteral("pin-retry-after")).toDouble(), 1774512000.0);
        prefs.setValue(QStringLiteral("pin-failures"), 3);
        prefs.sync();
    }
    // Rewriting keeps the mode.
    EXPECT_EQ(modeOf(file), 0600);
    EXPECT_EQ(SettingsPreferences(file).value(QStringLiteral("pin-failures")).toInt(), 3);
}

// A sync answers whether the file holds what was set: every kind of value the app keeps reads
// back as stored, so a sound write is never taken for a short one (and undone).
TEST(SettingsPreferencesTest, SyncAnswersTrueForEveryKindOfValueTheAppKeeps)
{
    QTemporaryDir temp;
    const QString file = temp.path() + QStringLiteral("/settings.ini");
    const QList<QPair<QString, QVariant>> values = {
        {QStringLiteral("pin-failures"), qint64(4)},
        {QStringLiteral("pin-retry-after"), 1774512000.123},
        {QStringLiteral("session-active"), true},
        {QStringLiteral("app-language"), QStringLiteral("vi")},
        {QStringLiteral("diagnostics-endpoint"), QString()},
        {QStringLiteral("window/geometry"), QRect(10, 20, 390, 844)},
        {QStringLiteral("update/latest"), QByteArray("{\"version\":\"1.4\"}\n\x01")},
        {QStringLiteral("note"), QStringLiteral("a;b,c=d \"quoted\" \\ ưu tiên\n@start")},
        {QStringLiteral("nothing"), QVariant()},
    };
    {
        SettingsPreferences prefs(file);
        for (const auto &[key, value] : values)
            prefs.setValue(key, value);
        EXPECT_TRUE(prefs.sync());
        EXPECT_TRUE(prefs.sync()); // nothing new: still stored
        prefs.remove(QStringLiteral("note"));
        EXPECT_TRUE(prefs.sync());
    }
    SettingsPreferences prefs(file);
    EXPECT_EQ(prefs.value(QStringLiteral("window/geometry")).toRect(), QRect(10, 20, 390, 844));
    EXPECT_FALSE(prefs.contains(QStringLiteral("note")));
    EXPECT_EQ(prefs.value(QStringLiteral("pin-failures")).toInt(), 4);
}
