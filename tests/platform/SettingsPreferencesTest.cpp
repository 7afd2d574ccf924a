#include "platform/SettingsPreferences.h"
#include "support/FileMode.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRect>
#include <QScopeGuard>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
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

// Long beside the bounded wait of a sync, and beside anything a busy machine adds to it: a sync
// that waited for another program's lock instead returns only once that program lets it go.
constexpr std::chrono::seconds kOtherProgramsHold(60);

// The settings' lock as another run holds it (stopped, or hung in its own sync): taken at once,
// and let go at the end of its hold or when released, whichever comes first.
class SettingsLockHeldElsewhere {
public:
    SettingsLockHeldElsewhere(const QString &lockPath, std::chrono::seconds hold)
        : m_lock(lockPath)
    {
        m_lock.setStaleLockTime(0);
        m_taken = m_lock.tryLock(0);
        m_holding = m_taken;
        m_letGo = std::thread([this, hold] {
            std::unique_lock lock(m_mutex);
            m_released.wait_for(lock, hold, [this] { return m_releaseAsked; });
            if (m_holding)
                m_lock.unlock();
            m_holding = false;
        });
    }
    ~SettingsLockHeldElsewhere() { release(); }

    bool taken() const { return m_taken; }
    // Whether it still holds the lock: its hold has not run out, and it was not released.
    bool holding()
    {
        std::lock_guard lock(m_mutex);
        return m_holding;
    }
    void release()
    {
        {
            std::lock_guard lock(m_mutex);
            m_releaseAsked = true;
        }
        m_released.notify_all();
        if (m_letGo.joinable())
            m_letGo.join();
    }

private:
    QLockFile m_lock;
    bool m_taken = false;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_releaseAsked = false;
    bool m_holding = false;
    std::thread m_letGo;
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

    // A run that holds the lock and does not let go (stopped, or hung in its own sync) for far
    // longer than a sync may wait: one that waited for it would return only after the hold.
    {
        SettingsLockHeldElsewhere holder(lockPath, kOtherProgramsHold);
        ASSERT_TRUE(holder.taken());
        EndsWithin bounded(2 * kOtherProgramsHold, "a sync while another holds the settings' lock");
        SettingsPreferences prefs(file);
        prefs.setValue(QStringLiteral("app-language"), QStringLiteral("en"));
        EXPECT_FALSE(prefs.sync());
        EXPECT_TRUE(holder.holding()) << "the sync returned only once the other run let go of the lock";
        EXPECT_EQ(prefs.value(QStringLiteral("app-language")).toString(), QStringLiteral("en"));
        // The store QSettings would make from the event loop after a change.
        prefs.setValue(QStringLiteral("session-active"), true);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(holder.holding()) << "the store from the event loop returned only once the other run let go";
        EXPECT_EQ(SettingsPreferences(file).value(QStringLiteral("app-language")).toString(), QStringLiteral("vi"));

        // Once the lock is let go, the values kept are stored.
        holder.release();
        EXPECT_TRUE(prefs.sync());
        EXPECT_EQ(SettingsPreferences(file).value(QStringLiteral("app-language")).toString(), QStringLiteral("en"));
        EXPECT_TRUE(SettingsPreferences(file).value(QStringLiteral("session-active")).toBool());
    }

    // The preferences' end while the lock is held stores nothing and returns.
    auto holder = std::make_unique<QLockFile>(lockPath);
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

// A sync used to check the settings' lock, let it go, and then have QSettings take it again to
// write, waiting for it without end: another program that took the lock in between (here one
// trying for it from the moment the sync first takes it, and keeping it) held the sync, and the
// quit behind it, for as long as it kept the lock. The sync now holds the lock it took, within its bounded wait, until
// its write is done; a later one that cannot have it answers false within the bound.
TEST(SettingsPreferencesTest, ASyncKeepsTheLockItTookUntilItsWriteIsDone)
{
    QTemporaryDir temp;
    const QString file = temp.path() + QStringLiteral("/settings.ini");
    const QString quizKey = QStringLiteral("lumae.symptom_quiz.latest_record.v1");
    {
        // A file of some size (the quiz's saved answers): reading it takes a moment.
        SettingsPreferences prefs(file);
        prefs.setValue(quizKey, QString(3'000'000, u'q'));
        ASSERT_TRUE(prefs.sync());
    }
    SettingsPreferences prefs(file);
    prefs.setValue(QStringLiteral("app-language"), QStringLiteral("en"));

    // Another program that wants the lock from the moment it is next taken, and keeps it once it
    // has it, for far longer than a sync may wait: it tries again and again while the lock file
    // is there. A sync that waited for it would return only after it let go.
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(temp.path()).constData(), IN_CREATE), 0);
    std::atomic<bool> stop{false};
    std::atomic<bool> holding{false};
    std::atomic<bool> letGo{false};
    std::thread other([&] {
        const QByteArray lockName = QFileInfo(file).fileName().toUtf8() + ".lock";
        bool taken = false;
        while (!stop && !taken) {
            pollfd created{watch, POLLIN, 0};
            if (::poll(&created, 1, 50) <= 0)
                continue;
            alignas(inotify_event) char events[4096];
            const ssize_t n = ::read(watch, events, sizeof events);
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(events + at);
                taken = taken || (event->len > 0 && lockName == event->name);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        QLockFile lock(file + QStringLiteral(".lock"));
        while (!stop && !lock.tryLock(0)) {
        }
        holding = true;
        const auto until = std::chrono::steady_clock::now() + kOtherProgramsHold;
        while (!stop && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        lock.unlock();
        letGo = true;
    });
    const auto endOther = qScopeGuard([&] {
        stop = true;
        if (other.joinable())
            other.join();
        ::close(watch);
    });

    {
        EndsWithin bounded(2 * kOtherProgramsHold, "a sync while another program takes the settings' lock");
        EXPECT_TRUE(prefs.sync());
        EXPECT_FALSE(letGo) << "the sync returned only once the other program let go of the lock";
    }
    EXPECT_EQ(SettingsPreferences(file).value(QStringLiteral("app-language")).toString(), QStringLiteral("en"));
    for (int i = 0; i < 6000 && !holding; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(holding);
    {
        EndsWithin bounded(2 * kOtherProgramsHold, "a sync while another program holds the settings' lock");
        prefs.setValue(QStringLiteral("app-language"), QStringLiteral("vi"));
        EXPECT_FALSE(prefs.sync());
        EXPECT_FALSE(letGo) << "the sync returned only once the other program let go of the lock";
        EXPECT_EQ(prefs.value(QStringLiteral("app-language")).toString(), QStringLiteral("vi"));
    }
    stop = true;
    other.join();
    EXPECT_TRUE(prefs.sync());
    EXPECT_EQ(SettingsPreferences(file).value(QStringLiteral("app-language")).toString(), QStringLiteral("vi"));
    EXPECT_EQ(SettingsPreferences(file).value(quizKey).toString().size(), 3'000'000);
}

// The app's own settings are the file QSettings keeps the application's user settings in, so a
// user's settings of earlier builds are the ones read.
TEST(SettingsPreferencesTest, TheAppsOwnFileIsTheOneQSettingsKeepsForIt)
{
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    const auto restore = qScopeGuard([&] {
        QCoreApplication::setOrganizationName(organization);
        QCoreApplication::setApplicationName(application);
    });
    QCoreApplication::setOrganizationName(QStringLiteral("Vessora"));
    QCoreApplication::setApplicationName(QStringLiteral("Vessora"));
    EXPECT_EQ(SettingsPreferences::defaultFile(), QSettings().fileName());
    EXPECT_TRUE(SettingsPreferences::defaultFile().endsWith(QStringLiteral("/Vessora/Vessora.conf")));
}
