#include "platform/SettingsPreferences.h"
#include "support/FileMode.h"

#include <QFile>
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
