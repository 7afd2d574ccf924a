#include "platform/SettingsPreferences.h"
#include "support/FileMode.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRect>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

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

namespace {

// Ends the test program when what it watches has not ended within its time: QSettings waits
// for its lock without end, and a test that waited with it would never report.
class EndsWithin {
public:
    EndsWithin(std::chrono::seconds limit, const char *what)
        : m_watch([this, limit, what] {
            std::unique_lock lock(m_mutex);
            if (!m_ended.wait_for(lock, limit, [this] { return m_done; })) {
                std::fprintf(stderr, "still waiting after %llds: %s\n", static_cast<long long>(limit.count()), what);
                std::_Exit(1);
            }
        })
    {
    }
    ~EndsWithin()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_all();
        m_watch.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::thread m_watch;
};

} // namespace

// A settings lock that cannot be had never holds the caller up: a sync answers false within a
// bounded time and keeps the values for a later sync, the store that follows a change from the
// event loop and the end of the preferences return as well. A lock left by a process that has
// ended, in a folder that can be written, is taken over as before.
TEST(SettingsPreferencesTest, ALockThatCannotBeHadNeverHoldsUpASync)
{
    QTemporaryDir temp;
    const QString file = temp.path() + QStringLiteral("/settings.ini");
    const QString lockPath = file + QStringLiteral(".lock");
    {
        SettingsPreferences prefs(file);
        prefs.setValue(QStringLiteral("app-language"), QStringLiteral("vi"));
        ASSERT_TRUE(prefs.sync());
    }

    // A run that holds the lock and does not let go (stopped, or hung in its own sync).
    auto holder = std::make_unique<QLockFile>(lockPath);
    holder->setStaleLockTime(0);
    ASSERT_TRUE(holder->tryLock(0));
    {
        EndsWithin bounded(std::chrono::seconds(10), "a sync while another holds the settings' lock");
        SettingsPreferences prefs(file);
        prefs.setValue(QStringLiteral("app-language"), QStringLiteral("en"));
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(prefs.sync());
        EXPECT_LT(timer.elapsed(), 3000);
        EXPECT_EQ(prefs.value(QStringLiteral("app-language")).toString(), QStringLiteral("en"));
        // The store QSettings would make from the event loop after a change.
        prefs.setValue(QStringLiteral("session-active"), true);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(SettingsPreferences(file).value(QStringLiteral("app-language")).toString(), QStringLiteral("vi"));

        // Once the lock is let go, the values kept are stored.
        holder.reset();
        EXPECT_TRUE(prefs.sync());
        EXPECT_EQ(SettingsPreferences(file).value(QStringLiteral("app-language")).toString(), QStringLiteral("en"));
        EXPECT_TRUE(SettingsPreferences(file).value(QStringLiteral("session-active")).toBool());
    }

    // The preferences' end while the lock is held stores nothing and returns.
    holder = std::make_unique<QLockFile>(lockPath);
    ASSERT_TRUE(holder->tryLock(0));
    {
        EndsWithin bounded(std::chrono::seconds(10), "the end of preferences while another holds the lock");
        SettingsPreferences prefs(file);
        prefs.setValue(QStringLiteral("app-language"), QStringLiteral("vi"));
    }
    holder.reset();
    EXPECT_EQ(SettingsPreferences(file).value(QStringLiteral("app-language")).toString(), QStringLiteral("en"));

    // The lock of a run that ended is taken over.
    {
        QFile stale(lockPath);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        const pid_t ended = ::fork();
        if (ended == 0)
            ::_exit(0);
        ::waitpid(ended, nullptr, 0);
        stale.write(QByteArray::number(ended) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
                    + QSysInfo::machineHostName().toUtf8() + '\n');
    }
    EndsWithin bounded(std::chrono::seconds(10), "a sync over the lock of a run that ended");
    SettingsPreferences prefs(file);
    prefs.setValue(QStringLiteral("app-language"), QStringLiteral("vi"));
    EXPECT_TRUE(prefs.sync());
    EXPECT_FALSE(QFileInfo::exists(lockPath));
}
