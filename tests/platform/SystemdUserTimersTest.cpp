// Reminders handed to the user's service manager, on the test session's own D-Bus: a stand-in
// for systemd's Manager interface sees the units written, enabled, replaced and removed, and
// loads them by systemd's rules (a command line it would refuse leaves the service unloaded);
// the notifier mode, run as a process, shows a request on a stand-in notification service.
#include "platform/DataFolderLock.h"
#include "platform/DesktopAppFiles.h"
#include "platform/DesktopNotificationCenter.h"
#include "platform/LockedAppFiles.h"
#include "platform/SettingsPreferences.h"
#include "platform/SystemdUserTimers.h"
#include "support/FakePlatform.h"
#include "support/FifoRelease.h"
#include "support/FileMode.h"
#include "support/ScopedTimeZone.h"
#include "support/SystemdManagerStandIn.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimeZone>

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

using namespace vessora::platform;
using vessora::testing::FifoRelease;
using vessora::testing::FixedClock;
using vessora::testing::HeldFifoReader;
using vessora::testing::ManagerStandIn;
using vessora::testing::MemoryPreferences;
using vessora::testing::systemdCommandLine;
using vessora::testing::WithoutFileModeOverrides;
using vessora::testing::unitSetting;

namespace {

// Registers a stand-in under a bus name on its own connection, and takes it away again.
class StandInRegistration {
public:
    StandInRegistration(const QString &connection, const QString &service, const QString &path, QObject *object)
        : m_connection(connection), m_service(service), m_path(path)
        , bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection))
    {
        ok = bus.isConnected() && bus.registerObject(path, object, QDBusConnection::ExportAllSlots)
            && bus.registerService(service);
    }
    ~StandInRegistration()
    {
        bus.unregisterService(m_service);
        bus.unregisterObject(m_path);
        QDBusConnection::disconnectFromBus(m_connection);
    }

private:
    QString m_connection, m_service, m_path;

public:
    QDBusConnection bus;
    bool ok = false;
};

// Stands in for the desktop's notification daemon.
class NotificationServerStandIn : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown {
        QString app;
        QString summary;
        QString body;
    };
    // What it shows, or shows once it recovers from a stall.
    QList<Shown> shown;
    QStringList capabilities;
    // A stalled service takes a call and answers it only when it has recovered, too late for
    // the caller; it shows the notification then.
    bool stalled = false;
    // A service that refuses answers with this error and shows nothing.
    QString refusal;
    int refused = 0;

public slots:
    QStringList GetCapabilities() { return capabilities; }
    uint Notify(const QString &app, uint, const QString &, const QString &summary, const QString &body,
                const QStringList &, const QVariantMap &, int)
    {
        if (!refusal.isEmpty()) {
            ++refused;
            sendErrorReply(refusal, QStringLiteral("not now"));
            return 0;
        }
        shown.append({app, summary, body});
        if (stalled)
            setDelayedReply(true); // never answered in time
        return uint(shown.size());
    }
};

NotificationRequest dailyAt(const QString &id, int hour, int minute, const QString &body = QStringLiteral("Check in"))
{
    NotificationRequest r;
    r.id = id;
    r.title = QStringLiteral("LUMÁE");
    r.body = body;
    r.repeat = NotificationRequest::Repeat::Daily;
    r.hour = hour;
    r.minute = minute;
    return r;
}

NotificationRequest onceAt(const QString &id, const QDateTime &at, const QString &body)
{
    NotificationRequest r;
    r.id = id;
    r.title = QStringLiteral("LUMÁE");
    r.body = body;
    r.repeat = NotificationRequest::Repeat::Once;
    r.fireAt = at;
    return r;
}

QByteArray readUnit(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the notifier mode as a process with the app's data and settings under these folders;
// its exit code, or -1 when it did not end within the time (or crashed).
int runNotifier(const QStringList &arguments, const QString &data, const QString &config, int timeoutMs = 10000,
                QByteArray *output = nullptr, const QString &program = QStringLiteral(VESSORA_NOTIFIER_PROBE),
                const QHash<QString, QString> &extraEnvironment = {}, const std::function<void()> &whileRunning = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    for (auto it = extraEnvironment.begin(); it != extraEnvironment.end(); ++it)
        env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (whileRunning)
        whileRunning();
    // The stand-ins answer from this event loop while the process waits for them.
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (output)
        *output = process.readAllStandardOutput() + process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Watches a path while it lives: whenever a FIFO stands there with a reader in it (waiting in
// its open, or reading), a writer opened without waiting finds it, lets it go on at once (it
// reads the FIFO's end) and records that it was there. Nothing else stands in a reader's way.
class FifoReaderWatch {
public:
    explicit FifoReaderWatch(QByteArray path)
        : m_thread([this, path = std::move(path)] {
            while (!m_done) {
                struct stat st {};
                if (::lstat(path.constData(), &st) == 0 && S_ISFIFO(st.st_mode)) {
                    if (const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0) {
                        m_seen = true;
                        ::close(fd);
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        })
    {
    }
    ~FifoReaderWatch() { stop(); }
    FifoReaderWatch(const FifoReaderWatch &) = delete;
    FifoReaderWatch &operator=(const FifoReaderWatch &) = delete;
    void stop()
    {
        m_done = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    bool readerSeen() const { return m_seen; }

private:
    std::atomic_bool m_done = false;
    std::atomic_bool m_seen = false;
    std::thread m_thread; // last: it starts once the flags are there
};

// A bus name of this process's own, so test programs sharing the session bus never meet.
QString managerServiceName()
{
    return QStringLiteral("org.vessora.test.systemd1.p%1").arg(QCoreApplication::applicationPid());
}

class SystemdUserTimersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no D-Bus session bus";
        registerSystemdUnitRow();
        registration = std::make_unique<StandInRegistration>(QStringLiteral("vessora-test-systemd1"), managerServiceName(),
                                                             QStringLiteral("/org/freedesktop/systemd1"), &manager);
        ASSERT_TRUE(registration->ok);
        timers = makeTimers(QStringLiteral("/opt/Vessora app/vessora"));
    }
    std::unique_ptr<SystemdUserTimers> makeTimers(const QString &program)
    {
        return std::make_unique<SystemdUserTimers>(
            SystemdUserTimers::Options{{}, managerServiceName(), unitFolder, program, "Europe/Berlin", &clock});
    }
    void TearDown() override { registration.reset(); }

    std::unique_ptr<DesktopNotificationCenter> makeCenter()
    {
        auto center = std::make_unique<DesktopNotificationCenter>(&preferences, &files, &clock);
        center->useServiceManager(timers.get());
        return center;
    }
    bool settle() { return QTest::qWaitFor([this] { return !timers->busy(); }, 5000); }
    bool add(DesktopNotificationCenter &center, const NotificationRequest &request)
    {
        return QCoro::waitFor(center.add(request));
    }
    QStringList unitFiles() const { return QDir(unitFolder).entryList(QDir::Files, QDir::Name); }
    // For the next case of a table: an empty unit folder, a manager that has nothing, and no
    // stored reminders (the case's own center is gone first).
    void startFromNothing()
    {
        QDir(unitFolder).removeRecursively();
        manager.enabled.clear();
        manager.enabledTexts.clear();
        manager.running.clear();
        manager.loaded.clear();
        ::unlink(QFile::encodeName(dataFolder + QStringLiteral("/Vessora/notifications.json")).constData());
    }

    QTemporaryDir temp;
    QString unitFolder = temp.path() + QStringLiteral("/config/systemd/user");
    // Where the notifier, as the app, finds the app's files with XDG_DATA_HOME at temp/data.
    QString dataFolder = temp.path() + QStringLiteral("/data/Vessora/Vessora");
    DesktopAppFiles files{dataFolder};
    MemoryPreferences preferences;
    FixedClock clock{QDateTime(QDate(2026, 4, 1), QTime(8, 0))};
    ManagerStandIn manager{unitFolder};
    std::unique_ptr<StandInRegistration> registration;
    std::unique_ptr<SystemdUserTimers> timers;
};

} // namespace

TEST_F(SystemdUserTimersTest, UnitsAreWrittenEnabledReplacedAndRemoved)
{
    auto center = makeCenter();
    ASSERT_EQ(center->delivery(), NotificationDelivery::System);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(manager.calls.isEmpty()) << "nothing pending, nothing to hand over";

    const QString checkin = SystemdUserTimers::unitName(QStringLiteral("vessora.checkin")) + QStringLiteral(".timer");
    ASSERT_TRUE(add(*center, dailyAt(QStringLiteral("vessora.checkin"), 20, 0)));
    EXPECT_EQ(manager.methods(), (QStringList{QStringLiteral("Reload"), QStringLiteral("EnableUnitFiles"), QStringLiteral("StartUnit"),
                                              QStringLiteral("ListUnitsByNames")}));
    EXPECT_EQ(manager.calls[1].units, QStringList{checkin});
    EXPECT_TRUE(manager.running.contains(checkin));
    const QByteArray timerText = manager.enabledTexts.value(checkin);
    EXPECT_TRUE(timerText.contains("\nOnCalendar=*-*-* 20:00:00\n")) << timerText.constData();
    EXPECT_TRUE(timerText.contains("\nWantedBy=timers.target\n"));
    EXPECT_FALSE(timerText.contains("Persistent=")) << "a missed daily reminder is not shown late";
    const QByteArray serviceText = readUnit(unitFolder + u'/' + SystemdUserTimers::unitName(QStringLiteral("vessora.checkin"))
                                            + QStringLiteral(".service"));
    EXPECT_EQ(unitSetting(serviceText, "ExecStart"), QStringLiteral("\"/opt/Vessora app/vessora\" \"--show-notification\" \"%1\"")
                                                           .arg(SystemdUserTimers::token(QStringLiteral("vessora.checkin"))))
        << serviceText.constData();
    // Bounded: a notifier that hangs is stopped; one that could not show is run again, a few times.
    EXPECT_FALSE(unitSetting(serviceText, "TimeoutStartSec").isEmpty());
    EXPECT_EQ(unitSetting(serviceText, "Restart"), QStringLiteral("on-failure"));
    EXPECT_FALSE(unitSetting(serviceText, "StartLimitBurst").isEmpty());
    for (const QString &file : unitFiles())
        EXPECT_EQ(QFile(unitFolder + u'/' + file).permissions() & 0x0077, 0) << file.toStdString() << " is owner-only";

    // A clinic reminder and the journal's: the names and the files say nothing of what they are
    // about (no id, kind, body or cycle word), as the unit list would show it.
    manager.calls.clear();
    const QString secret = QStringLiteral("Tái khám phụ khoa");
    ASSERT_TRUE(add(*center, onceAt(QStringLiteral("lumae.clinic.rem.r 1/x"), QDateTime(QDate(2026, 4, 19), QTime(9, 30)), secret)));
    ASSERT_TRUE(add(*center, onceAt(QStringLiteral("vessora.period"), QDateTime(QDate(2026, 4, 17), QTime(20, 0)),
                                    QStringLiteral("Your period may start in two days"))));
    ASSERT_TRUE(add(*center, dailyAt(QStringLiteral("vessora.pill"), 21, 0, QStringLiteral("Time for your pill"))));
    const QString clinic = SystemdUserTimers::unitName(QStringLiteral("lumae.clinic.rem.r 1/x")) + QStringLiteral(".timer");
    ASSERT_TRUE(manager.enabledTexts.contains(clinic)) << unitFiles().join(u' ').toStdString();
    EXPECT_TRUE(manager.enabledTexts.value(clinic).contains("\nOnCalendar=2026-04-19 09:30:00\n"));
    EXPECT_TRUE(manager.enabledTexts.value(clinic).contains("\nPersistent=true\n"));
    EXPECT_EQ(unitFiles().size(), 8);
    for (const QString &file : unitFiles()) {
        const QByteArray text = readUnit(unitFolder + u'/' + file);
        for (const char *word : {"clinic", "rem.r", "period", "pill", "checkin", "khám", "cycle", "kinh"}) {
            EXPECT_FALSE(file.contains(QString::fromUtf8(word), Qt::CaseInsensitive)) << file.toStdString();
            EXPECT_FALSE(text.toLower().contains(QByteArray(word))) << file.toStdString() << " holds " << word;
        }
        EXPECT_FALSE(text.contains(secret.toUtf8())) << file.toStdString();
        EXPECT_EQ(unitSetting(text, "Description"), QStringLiteral("Vessora reminder"));
    }
    center->removePending({QStringLiteral("vessora.period"), QStringLiteral("vessora.pill")});
    ASSERT_TRUE(settle());
    EXPECT_EQ(unitFiles().size(), 4);

    // The same id replaces: the running timer is stopped, rewritten, reloaded and started again.
    manager.calls.clear();
    ASSERT_TRUE(add(*center, dailyAt(QStringLiteral("vessora.checkin"), 7, 30)));
    EXPECT_EQ(manager.methods(), (QStringList{QStringLiteral("StopUnit"), QStringLiteral("Reload"), QStringLiteral("EnableUnitFiles"),
                                              QStringLiteral("StartUnit"), QStringLiteral("ListUnitsByNames")}));
    EXPECT_TRUE(manager.enabledTexts.value(checkin).contains("\nOnCalendar=*-*-* 07:30:00\n"));
    EXPECT_EQ(unitFiles().size(), 4);
    // An unchanged request is only made sure of: no rewrite, no reload.
    manager.calls.clear();
    ASSERT_TRUE(add(*center, dailyAt(QStringLiteral("vessora.checkin"), 7, 30)));
    EXPECT_EQ(manager.methods(),
              (QStringList{QStringLiteral("EnableUnitFiles"), QStringLiteral("StartUnit"), QStringLiteral("ListUnitsByNames")}));

    // Withdrawal stops, disables and removes the units; unknown ids cost nothing.
    manager.calls.clear();
    center->removePending({QStringLiteral("vessora.checkin"), QStringLiteral("vessora.pill")});
    ASSERT_TRUE(settle());
    EXPECT_EQ(manager.methods(), (QStringList{QStringLiteral("StopUnit"), QStringLiteral("DisableUnitFiles"), QStringLiteral("Reload")}));
    EXPECT_EQ(manager.calls[1].units, QStringList{checkin});
    EXPECT_FALSE(manager.running.contains(checkin));
    EXPECT_EQ(unitFiles().size(), 2);

    // The app shows nothing itself: at its time the one-shot request is its timer's notifier's;
    // once that one has ended with its record of showing it, the request goes with its units and
    // record.
    QSignalSpy delivered(center.get(), &DesktopNotificationCenter::delivered);
    EXPECT_EQ(center->nextDue(), QDateTime(QDate(2026, 4, 19), QTime(9, 31)));
    clock.current = QDateTime(QDate(2026, 4, 19), QTime(9, 30, 30));
    center->deliverDue();
    EXPECT_EQ(center->pending().size(), 1);
    const NotificationRequest clinicRequest = center->pending().constFirst();
    const QString record = dataFolder + QStringLiteral("/Vessora/") + DesktopNotificationCenter::shownRecordName(clinicRequest.id);
    ASSERT_TRUE(files.writeAtomic(record, DesktopNotificationCenter::shownRecord(clinicRequest)));
    manager.calls.clear();
    clock.current = QDateTime(QDate(2026, 4, 19), QTime(9, 31));
    center->deliverDue();
    ASSERT_TRUE(QTest::qWaitFor([&] { return center->pending().isEmpty(); }, 5000));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(unitFiles().isEmpty());
    EXPECT_FALSE(QFile::exists(record));
    EXPECT_EQ(manager.methods(), (QStringList{QStringLiteral("ListUnitsByNames"), QStringLiteral("StopUnit"),
                                              QStringLiteral("DisableUnitFiles"), QStringLiteral("Reload")}));
    EXPECT_TRUE(delivered.isEmpty());
}

// A FIFO where a reminder's unit files belong is neither waited on nor kept: the update ends on
// its own and leaves the units as files. (Should an update wait on one, a writer opened after a
// few seconds lets it go on, and the test fails instead of hanging.)
TEST_F(SystemdUserTimersTest, AFifoInAUnitFilesPlaceIsNeitherWaitedOnNorKept)
{
    auto center = makeCenter();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(DesktopAppFiles::makePrivateFolders(unitFolder));
    const QString base = unitFolder + u'/' + SystemdUserTimers::unitName(QStringLiteral("vessora.checkin"));
    const QList<QByteArray> units{QFile::encodeName(base + QStringLiteral(".timer")),
                                  QFile::encodeName(base + QStringLiteral(".service"))};
    for (const QByteArray &unit : units)
        ASSERT_EQ(::mkfifo(unit.constData(), 0600), 0);

    std::atomic_bool done = false;
    std::atomic_bool waitedOn = false;
    std::thread release([&] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        while (!done) {
            waitedOn = true;
            for (const QByteArray &unit : units) {
                struct stat st {};
                if (::lstat(unit.constData(), &st) == 0 && S_ISFIFO(st.st_mode)) {
                    if (const int fd = ::open(unit.constData(), O_WRONLY | O_NONBLOCK); fd >= 0)
                        ::close(fd);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    const bool added = add(*center, dailyAt(QStringLiteral("vessora.checkin"), 20, 0));
    done = true;
    release.join();
    EXPECT_FALSE(waitedOn) << "the update waited on a FIFO";
    EXPECT_TRUE(added);
    for (const QByteArray &unit : units) {
        struct stat st {};
        ASSERT_EQ(::lstat(unit.constData(), &st), 0) << unit.constData();
        EXPECT_TRUE(S_ISREG(st.st_mode)) << unit.constData();
    }
    EXPECT_TRUE(manager.running.contains(SystemdUserTimers::unitName(QStringLiteral("vessora.checkin")) + QStringLiteral(".timer")));
}

// Where the manager would be held opening a unit's file (a FIFO in its place, or where the
// timer's link in timers.target.wants leads), the app never asks the manager about the unit: a
// FIFO in the place of one of its own unit files goes (a manager still held in its open from
// before is let go first) and the unit is written there again; a link that leads to someone
// else's FIFO goes (the FIFO itself stays), and the manager links the timer again when it is
// enabled. The stand-in opens the files as the manager does: should the update ask it about a
// FIFO, a writer opened after a few seconds lets it go on, and the test fails instead of hanging.
TEST_F(SystemdUserTimersTest, AUnitTheManagerWouldBeHeldOpeningIsNeverHandedToIt)
{
    enum class Place { Timer, Service, WantsLink };
    enum class Change { SwitchedOff, Moved, SwitchedOn };
    struct Case {
        const char *name;
        Place place;
        Change change;
        bool managerHeldAlready; // a reader waits in the FIFO's open when the change comes
    };
    const Case cases[] = {
        {"a FIFO in the timer's place, the reminder switched off", Place::Timer, Change::SwitchedOff, false},
        {"a FIFO in the service's place, the reminder moved", Place::Service, Change::Moved, false},
        {"a FIFO in the timer's place the manager waits in, the reminder moved", Place::Timer, Change::Moved, true},
        {"the timer's link leads to a FIFO, the reminder switched on", Place::WantsLink, Change::SwitchedOn, false},
        {"the timer's link leads to a FIFO, the reminder switched off", Place::WantsLink, Change::SwitchedOff, false},
    };
    const QString id = QStringLiteral("vessora.checkin");
    const QString base = unitFolder + u'/' + SystemdUserTimers::unitName(id);
    const QString timer = SystemdUserTimers::unitName(id) + QStringLiteral(".timer");
    const QString wantsFolder = unitFolder + QStringLiteral("/timers.target.wants");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir elsewhere;
        auto center = makeCenter();
        ASSERT_TRUE(settle());
        manager.calls.clear();
        manager.running.clear();
        manager.loaded.clear();
        manager.fifoOpens = 0;
        if (c.change != Change::SwitchedOn) {
            ASSERT_TRUE(add(*center, dailyAt(id, 20, 0)));
            ASSERT_EQ(center->delivery(), NotificationDelivery::System);
            ASSERT_TRUE(settle());
            // A manager started since (a new login) has loaded nothing yet.
            manager.loaded.clear();
        }
        // The FIFO, and a second name of it that stays, so the test can always let a reader go.
        QString fifo;
        switch (c.place) {
        case Place::Timer: fifo = base + QStringLiteral(".timer"); break;
        case Place::Service: fifo = base + QStringLiteral(".service"); break;
        case Place::WantsLink: fifo = elsewhere.filePath(timer); break;
        }
        const QByteArray fifoName = QFile::encodeName(fifo);
        const QByteArray alias = QFile::encodeName(elsewhere.filePath(QStringLiteral("alias")));
        ASSERT_TRUE(DesktopAppFiles::makePrivateFolders(unitFolder));
        ::unlink(fifoName.constData());
        ASSERT_EQ(::mkfifo(fifoName.constData(), 0600), 0);
        ASSERT_EQ(::link(fifoName.constData(), alias.constData()), 0);
        if (c.place == Place::WantsLink) {
            ASSERT_TRUE(QDir().mkpath(wantsFolder));
            QFile::remove(wantsFolder + u'/' + timer);
            ASSERT_TRUE(QFile::link(fifo, wantsFolder + u'/' + timer));
        }
        HeldFifoReader heldReader;
        if (c.managerHeldAlready)
            heldReader.start(fifoName, alias);
        FifoRelease release(alias);

        switch (c.change) {
        case Change::SwitchedOff: center->removePending({id}); break;
        case Change::Moved: EXPECT_TRUE(add(*center, dailyAt(id, 7, 30))); break;
        case Change::SwitchedOn: EXPECT_TRUE(add(*center, dailyAt(id, 20, 0))); break;
        }
        const bool settled = settle();
        // A manager held in the FIFO's open since before the change is let go with it.
        if (c.managerHeldAlready) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return heldReader.letGo(); }, 2000)) << "the manager stays held";
        }
        release.stop();
        heldReader.end();
        EXPECT_TRUE(settled);
        EXPECT_FALSE(release.waitedOn()) << "the update waited on a FIFO";
        EXPECT_EQ(manager.fifoOpens, 0) << "the manager was asked to open a FIFO";

        struct stat st {};
        EXPECT_EQ(center->delivery(), NotificationDelivery::System);
        // Whatever is left in the unit's places is a regular file of the app's.
        for (const QString &suffix : {QStringLiteral(".timer"), QStringLiteral(".service")}) {
            if (::lstat(QFile::encodeName(base + suffix).constData(), &st) == 0) {
                EXPECT_TRUE(S_ISREG(st.st_mode)) << suffix.toStdString();
            }
        }
        EXPECT_EQ(manager.running.contains(timer), c.change != Change::SwitchedOff);
        EXPECT_EQ(manager.enabled.contains(timer), c.change != Change::SwitchedOff);
        if (c.change == Change::Moved) {
            EXPECT_TRUE(manager.enabledTexts.value(timer).contains("\nOnCalendar=*-*-* 07:30:00\n"));
        }
        // The timer's link is the manager's again (or gone with the reminder); someone else's
        // FIFO it led to stays where it is.
        const QString wants = wantsFolder + u'/' + timer;
        EXPECT_EQ(QFileInfo(wants).symLinkTarget().toStdString(), (c.change == Change::SwitchedOff ? QString() : base + QStringLiteral(".timer")).toStdString());
        if (c.place == Place::WantsLink) {
            ASSERT_EQ(::lstat(fifoName.constData(), &st), 0);
            EXPECT_TRUE(S_ISFIFO(st.st_mode));
        }
        center.reset();
        startFromNothing();
    }
}

// An enabled reminder's timer file removed or replaced by the user (while the app runs or while
// it is closed) leaves the manager's link in timers.target.wants leading nowhere. Such a link
// holds nobody: the next update writes the timer again and hands it over, and the manager, the
// unit files and the delivery are as before.
TEST_F(SystemdUserTimersTest, ARemovedOrReplacedTimerIsWrittenAgainAndHandedOver)
{
    enum class Next { Moved, Start };
    QTemporaryDir elsewhere;
    const QString id = QStringLiteral("vessora.checkin");
    const QString unit = SystemdUserTimers::unitName(id);
    const QString timerPath = unitFolder + u'/' + unit + QStringLiteral(".timer");
    const QByteArray timerName = QFile::encodeName(timerPath);
    const QString notes = elsewhere.filePath(QStringLiteral("notes.txt"));
    const QByteArray noteBytes("the user's own notes, not a unit");
    const struct {
        const char *name;
        std::function<bool()> put; // in the timer's place, which is gone already
        Next next;
    } cases[] = {
        {"a FIFO, the reminder moved", [&] { return ::mkfifo(timerName.constData(), 0600) == 0; }, Next::Moved},
        {"a link to a file, at the next start", [&] { return QFile::link(notes, timerPath); }, Next::Start},
        {"a link to a folder, the reminder moved", [&] { return QFile::link(elsewhere.path(), timerPath); }, Next::Moved},
        {"nothing (removed while the app was closed), at the next start", [] { return true; }, Next::Start},
    };
    {
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(noteBytes), noteBytes.size());
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto center = makeCenter();
        ASSERT_TRUE(add(*center, dailyAt(id, 20, 0)));
        ASSERT_TRUE(settle());
        ASSERT_EQ(center->delivery(), NotificationDelivery::System);
        ASSERT_EQ(QFileInfo(unitFolder + QStringLiteral("/timers.target.wants/") + unit + QStringLiteral(".timer")).symLinkTarget().toStdString(), timerPath.toStdString());

        ASSERT_TRUE(QFile::remove(timerPath));
        ASSERT_TRUE(c.put());
        FifoRelease release(timerName);
        if (c.next == Next::Moved) {
            EXPECT_TRUE(add(*center, dailyAt(id, 7, 30)));
        } else {
            center.reset();
            center = makeCenter();
        }
        const bool settled = settle();
        release.stop();
        EXPECT_TRUE(settled);
        EXPECT_FALSE(release.waitedOn()) << "the update waited on a FIFO";
        EXPECT_EQ(manager.fifoOpens, 0) << "the manager was asked to open a FIFO";

        // Written again, enabled, linked and started; still the manager's to show.
        EXPECT_EQ(center->delivery(), NotificationDelivery::System);
        const QString timer = unit + QStringLiteral(".timer");
        struct stat st {};
        EXPECT_EQ(::lstat(timerName.constData(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        EXPECT_EQ(manager.enabledTexts.value(timer), readUnit(timerPath));
        EXPECT_TRUE(readUnit(timerPath).contains(c.next == Next::Moved ? "\nOnCalendar=*-*-* 07:30:00\n"
                                                                      : "\nOnCalendar=*-*-* 20:00:00\n"));
        EXPECT_TRUE(manager.enabled.contains(timer));
        EXPECT_TRUE(manager.running.contains(timer));
        EXPECT_EQ(QFileInfo(unitFolder + QStringLiteral("/timers.target.wants/") + timer).symLinkTarget().toStdString(), timerPath.toStdString());
        EXPECT_EQ(center->pending().size(), 1);
        // What a link led to is as it was.
        EXPECT_EQ(readUnit(notes), noteBytes);
        EXPECT_TRUE(QFileInfo(elsewhere.path()).isDir());

        center.reset();
        startFromNothing();
    }
}

// The timer's link in timers.target.wants, made to lead to someone else's FIFO, is taken away
// (the FIFO stays) and the manager links the timer again: the reminder is shown once, by the
// manager, and the delivery says so. Were the unit left alone while the app showed the reminder
// itself, it would be shown twice.
TEST_F(SystemdUserTimersTest, ATimersLinkToAFifoElsewhereGoesAndTheReminderIsShownOnce)
{
    NotificationServerStandIn server;
    StandInRegistration notifications(QStringLiteral("vessora-test-notifications-wants"), QStringLiteral("org.freedesktop.Notifications"),
                                      QStringLiteral("/org/freedesktop/Notifications"), &server);
    if (!notifications.ok)
        GTEST_SKIP() << "another notification service owns the name on this bus";
    preferences.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
    const QString id = QStringLiteral("vessora.checkin");
    const QString timer = SystemdUserTimers::unitName(id) + QStringLiteral(".timer");
    const QString wants = unitFolder + QStringLiteral("/timers.target.wants/") + timer;
    auto center = makeCenter();
    ASSERT_TRUE(add(*center, dailyAt(id, 20, 0)));
    ASSERT_TRUE(settle());
    ASSERT_EQ(center->delivery(), NotificationDelivery::System);

    QTemporaryDir elsewhere;
    const QByteArray fifo = QFile::encodeName(elsewhere.filePath(timer));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    ASSERT_TRUE(QFile::remove(wants));
    ASSERT_TRUE(QFile::link(QFile::decodeName(fifo), wants));
    FifoRelease release(fifo);
    EXPECT_TRUE(add(*center, dailyAt(id, 20, 30)));
    const bool settled = settle();
    release.stop();
    EXPECT_TRUE(settled);
    EXPECT_FALSE(release.waitedOn()) << "the update waited on a FIFO";
    EXPECT_EQ(manager.fifoOpens, 0) << "the manager was asked to open a FIFO";
    struct stat st {};
    ASSERT_EQ(::lstat(fifo.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "someone else's FIFO stays";

    // At 20:30 the manager's timer fires if it is enabled and running; the app shows it itself
    // unless the manager has it.
    clock.current = QDateTime(QDate(2026, 4, 1), QTime(20, 30));
    center->deliverDue();
    QTest::qWait(100);
    const int byManager = manager.enabled.contains(timer) && manager.running.contains(timer) ? 1 : 0;
    const int byApp = int(server.shown.size());
    EXPECT_EQ(byManager + byApp, 1) << "by the manager " << byManager << ", by the app " << byApp;
    EXPECT_EQ(center->delivery() == NotificationDelivery::System, byManager == 1);
    if (byManager == 1) {
        EXPECT_TRUE(manager.enabledTexts.value(timer).contains("\nOnCalendar=*-*-* 20:30:00\n"));
    }
    EXPECT_EQ(QFileInfo(wants).symLinkTarget().toStdString(), (unitFolder + u'/' + timer).toStdString());
}

// A link put in a unit file's place while the app waits for the manager (here while it stops the
// running timer before writing the new one) is replaced, never written through: the file it leads
// to keeps its bytes, mode and inode.
TEST_F(SystemdUserTimersTest, ALinkPutInAUnitsPlaceWhileTheManagerAnswersIsReplacedNotWrittenThrough)
{
    const QString id = QStringLiteral("vessora.checkin");
    const QString unit = SystemdUserTimers::unitName(id);
    QTemporaryDir home;
    const QString important = home.filePath(QStringLiteral("important.txt"));
    const QByteArray importantBytes("nothing in here may be lost!!\n");
    for (const QString &suffix : {QStringLiteral(".service"), QStringLiteral(".timer")}) {
        SCOPED_TRACE(suffix.toStdString());
        {
            QFile::remove(important);
            QFile file(important);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(importantBytes), importantBytes.size());
        }
        ASSERT_EQ(::chmod(QFile::encodeName(important).constData(), 0644), 0);
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(important).constData(), &before), 0);

        auto center = makeCenter();
        ASSERT_TRUE(add(*center, dailyAt(id, 20, 0)));
        ASSERT_TRUE(settle());
        const QString place = unitFolder + u'/' + unit + suffix;
        bool swapped = false;
        manager.onCall = [&](const QString &method, const QStringList &) {
            if (method != u"StopUnit" || swapped)
                return;
            swapped = QFile::remove(place) && QFile::link(important, place);
        };
        EXPECT_TRUE(add(*center, dailyAt(id, 7, 30)));
        manager.onCall = {};
        ASSERT_TRUE(settle());
        ASSERT_TRUE(swapped);

        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(important).constData(), &after), 0);
        EXPECT_EQ(readUnit(important), importantBytes);
        EXPECT_EQ(after.st_mode & 07777, 0644u);
        EXPECT_EQ(after.st_ino, before.st_ino);
        // The unit's file took the link's place, and the manager has it.
        struct stat unitFile {};
        ASSERT_EQ(::lstat(QFile::encodeName(place).constData(), &unitFile), 0);
        EXPECT_TRUE(S_ISREG(unitFile.st_mode));
        EXPECT_EQ(unitFile.st_mode & 07777, 0600u);
        EXPECT_EQ(readUnit(place), suffix == u".timer" ? manager.enabledTexts.value(unit + suffix)
                                                         : *timers->serviceText(id));
        EXPECT_EQ(center->delivery(), NotificationDelivery::System);
        EXPECT_TRUE(manager.running.contains(unit + QStringLiteral(".timer")));

        center.reset();
        startFromNothing();
    }
}

// A FIFO put in a unit file's place while the app waits for the manager, with a reader (a
// manager asked about it meanwhile) waiting in its open: the unit's file takes its place, and
// the reader is let go first instead of waiting for a writer nobody can be once the name is gone.
TEST_F(SystemdUserTimersTest, AFifoPutInAUnitsPlaceWhileTheManagerAnswersLetsItsReaderGo)
{
    const QString id = QStringLiteral("vessora.checkin");
    const QString service = SystemdUserTimers::unitName(id) + QStringLiteral(".service");
    const QByteArray place = QFile::encodeName(unitFolder + u'/' + service);
    QTemporaryDir elsewhere;
    const QByteArray alias = QFile::encodeName(elsewhere.filePath(QStringLiteral("alias")));
    auto center = makeCenter();
    ASSERT_TRUE(add(*center, dailyAt(id, 20, 0)));
    ASSERT_TRUE(settle());

    HeldFifoReader reader;
    manager.onCall = [&](const QString &method, const QStringList &) {
        if (method != u"StopUnit" || reader.started())
            return;
        ASSERT_EQ(::unlink(place.constData()), 0);
        ASSERT_EQ(::mkfifo(place.constData(), 0600), 0);
        ASSERT_EQ(::link(place.constData(), alias.constData()), 0);
        reader.start(place, alias);
    };
    FifoRelease release(alias);
    EXPECT_TRUE(add(*center, dailyAt(id, 7, 30)));
    manager.onCall = {};
    const bool settled = settle();
    ASSERT_TRUE(reader.started());
    EXPECT_TRUE(QTest::qWaitFor([&] { return reader.letGo(); }, 2000)) << "the reader stays held";
    release.stop();
    reader.end();
    EXPECT_TRUE(settled);
    struct stat st {};
    ASSERT_EQ(::lstat(place.constData(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(readUnit(QFile::decodeName(place)), *timers->serviceText(id));
    EXPECT_EQ(center->delivery(), NotificationDelivery::System);
}

// A FIFO at a unit's place that the user may read but not write (mode 0400), with a manager
// waiting in its open: the waiting reader is let go before the FIFO goes, and the unit is written
// there again. The tests run as root, who may open any FIFO: this thread works without the
// capabilities that pass over file modes while the update runs.
TEST_F(SystemdUserTimersTest, AReadOnlyFifoInAUnitsPlaceLetsTheManagerWaitingInItGo)
{
    const QString id = QStringLiteral("vessora.checkin");
    const QString timer = SystemdUserTimers::unitName(id) + QStringLiteral(".timer");
    const QByteArray place = QFile::encodeName(unitFolder + u'/' + timer);
    QTemporaryDir elsewhere;
    // Without those capabilities a file of mode 0400 cannot be opened for writing.
    const QByteArray probe = QFile::encodeName(elsewhere.filePath(QStringLiteral("read-only")));
    ASSERT_EQ(::close(::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0400)), 0);
    ASSERT_EQ(::chmod(probe.constData(), 0400), 0);
    {
        WithoutFileModeOverrides asTheUser;
        ASSERT_TRUE(asTheUser.ok());
        const int written = ::open(probe.constData(), O_WRONLY);
        if (written >= 0)
            ::close(written);
        ASSERT_LT(written, 0) << "a file of mode 0400 may be written all the same";
    }

    auto center = makeCenter();
    ASSERT_TRUE(add(*center, dailyAt(id, 20, 0)));
    ASSERT_TRUE(settle());
    const QByteArray alias = QFile::encodeName(elsewhere.filePath(QStringLiteral("alias")));
    ASSERT_EQ(::unlink(place.constData()), 0);
    ASSERT_EQ(::mkfifo(place.constData(), 0400), 0);
    ASSERT_EQ(::chmod(place.constData(), 0400), 0);
    ASSERT_EQ(::link(place.constData(), alias.constData()), 0);
    HeldFifoReader reader;
    reader.start(place, alias);
    // Started before the capabilities go: it may always let the reader go.
    FifoRelease release(alias);
    bool settled = false;
    {
        WithoutFileModeOverrides asTheUser;
        EXPECT_TRUE(add(*center, dailyAt(id, 7, 30)));
        settled = settle();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return reader.letGo(); }, 2000)) << "the manager stays held";
    release.stop();
    reader.end();
    EXPECT_TRUE(settled);
    EXPECT_FALSE(release.waitedOn()) << "the reader was let go only by the test";
    struct stat st {};
    ASSERT_EQ(::lstat(place.constData(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(center->delivery(), NotificationDelivery::System);
    EXPECT_TRUE(manager.enabledTexts.value(timer).contains("\nOnCalendar=*-*-* 07:30:00\n"));
    EXPECT_TRUE(manager.running.contains(timer));
}

// The user's mask of a reminder's unit (`systemctl --user mask`: a link to /dev/null in its
// place) is the user's choice: a removal, an update and a start leave the link and the unit as
// they are and ask the manager nothing about it; the app shows that reminder itself and says
// which it is, while the manager keeps the others.
TEST_F(SystemdUserTimersTest, AUsersMaskStaysAndTheAppShowsTheReminder)
{
    NotificationServerStandIn server;
    StandInRegistration notifications(QStringLiteral("vessora-test-notifications-mask"), QStringLiteral("org.freedesktop.Notifications"),
                                      QStringLiteral("/org/freedesktop/Notifications"), &server);
    if (!notifications.ok)
        GTEST_SKIP() << "another notification service owns the name on this bus";
    preferences.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
    const QString id = QStringLiteral("vessora.checkin");
    const QString timer = SystemdUserTimers::unitName(id) + QStringLiteral(".timer");
    const QString place = unitFolder + u'/' + timer;
    auto center = makeCenter();
    ASSERT_TRUE(add(*center, dailyAt(id, 20, 0)));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(QFile::remove(place));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), place));
    manager.calls.clear();
    const auto expectMaskKept = [&] {
        EXPECT_EQ(QFileInfo(place).symLinkTarget().toStdString(), std::string("/dev/null"));
        // Stopped (a timer masked while it ran would fire beside the app), nothing more.
        for (const ManagerStandIn::Call &call : std::as_const(manager.calls)) {
            if (call.method != u"StopUnit") {
                EXPECT_FALSE(call.units.contains(timer)) << call.method.toStdString() << " about the masked timer";
            }
        }
        EXPECT_FALSE(manager.running.contains(timer)) << "the masked timer still runs";
    };

    // Switched off: nothing of the unit is touched; the other reminders stay the manager's.
    center->removePending({id});
    ASSERT_TRUE(settle());
    {
        SCOPED_TRACE("switched off");
        expectMaskKept();
        EXPECT_EQ(center->delivery(), NotificationDelivery::System);
    }
    // Switched on again: not handed over; the app shows it, and says why.
    ASSERT_TRUE(add(*center, dailyAt(id, 20, 30)));
    ASSERT_TRUE(settle());
    {
        SCOPED_TRACE("switched on");
        expectMaskKept();
        EXPECT_EQ(center->delivery(), NotificationDelivery::System);
        EXPECT_EQ(center->appOnly(), QStringList{id});
    }
    // The next start likewise.
    center.reset();
    center = makeCenter();
    ASSERT_TRUE(settle());
    {
        SCOPED_TRACE("at the next start");
        expectMaskKept();
        EXPECT_EQ(center->delivery(), NotificationDelivery::System);
        EXPECT_EQ(center->appOnly(), QStringList{id});
    }
    EXPECT_EQ(center->pending().size(), 1);
    clock.current = QDateTime(QDate(2026, 4, 1), QTime(20, 30));
    center->deliverDue();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.shown.size() == 1; }, 5000)) << "the app shows it";
}

TEST_F(SystemdUserTimersTest, StartMatchesTheUnitsToTheFileAndARefusalFallsBackToTheApp)
{
    // Requests pending from a run without the manager, and a unit of a request that is gone.
    {
        DesktopNotificationCenter before(&preferences, &files, &clock);
        ASSERT_TRUE(add(before, dailyAt(QStringLiteral("vessora.pill"), 21, 0)));
    }
    // Units an earlier version named after the ids: one of a request that is gone, and the
    // running timer of the pending pill request, which must not fire beside its new one.
    ASSERT_TRUE(DesktopAppFiles::makePrivateFolders(unitFolder));
    for (const char *stale : {"vessora-notification-vessora.period.timer", "vessora-notification-vessora.period.service",
                              "vessora-notification-vessora.pill.timer", "vessora-notification-vessora.pill.service"}) {
        QFile f(unitFolder + u'/' + QLatin1String(stale));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    manager.running.insert(QStringLiteral("vessora-notification-vessora.pill.timer"));
    QFile other(unitFolder + QStringLiteral("/someone-else.timer"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    auto center = makeCenter();
    ASSERT_TRUE(settle());
    const QString pill = SystemdUserTimers::unitName(QStringLiteral("vessora.pill"));
    EXPECT_EQ(unitFiles(), (QStringList{QStringLiteral("someone-else.timer"), pill + QStringLiteral(".service"), pill + QStringLiteral(".timer")}));
    EXPECT_EQ(manager.running, QSet<QString>{pill + QStringLiteral(".timer")});
    EXPECT_EQ(center->delivery(), NotificationDelivery::System);

    // The manager refuses: the request is kept, the units are taken back, and the app shows
    // the requests itself from then on.
    int changes = 0;
    center->onDeliveryChanged(this->timers.get(), [&changes] { ++changes; });
    manager.refuse = true;
    ASSERT_TRUE(add(*center, dailyAt(QStringLiteral("vessora.checkin"), 20, 0)));
    EXPECT_EQ(center->delivery(), NotificationDelivery::AppAfterRefusal);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(center->pending().size(), 2);
    ASSERT_TRUE(settle());
    EXPECT_EQ(unitFiles(), QStringList{QStringLiteral("someone-else.timer")});
    EXPECT_EQ(center->nextDue(), QDateTime(QDate(2026, 4, 1), QTime(20, 0)));
}

TEST_F(SystemdUserTimersTest, ARunWithoutTheDataFolderLeavesTheOwnersUnitsAlone)
{
    DataFolderLock owner(dataFolder);
    ASSERT_TRUE(owner.held());
    {
        auto center = makeCenter();
        ASSERT_TRUE(add(*center, dailyAt(QStringLiteral("vessora.pill"), 21, 0)));
        ASSERT_TRUE(settle());
    }
    const QStringList units = unitFiles();
    ASSERT_EQ(units.size(), 2);
    manager.calls.clear();

    DataFolderLock second(dataFolder);
    ASSERT_FALSE(second.held());
    LockedAppFiles elsewhere(files, second);
    DesktopNotificationCenter center(&preferences, &elsewhere, &clock);
    center.useServiceManager(timers.get());
    ASSERT_TRUE(settle());
    EXPECT_EQ(unitFiles(), units);
    EXPECT_TRUE(manager.calls.isEmpty());
}

TEST_F(SystemdUserTimersTest, WithoutAManagerOnTheBusTheAppKeepsTheReminders)
{
    SystemdUserTimers absent(SystemdUserTimers::Options{{}, QStringLiteral("org.vessora.test.nobody"), unitFolder, {}, {}, nullptr});
    EXPECT_FALSE(absent.available());
    DesktopNotificationCenter center(&preferences, &files, &clock);
    center.useServiceManager(&absent);
    EXPECT_EQ(center.delivery(), NotificationDelivery::AppOnly);
    ASSERT_TRUE(add(center, dailyAt(QStringLiteral("vessora.checkin"), 20, 0)));
    EXPECT_TRUE(unitFiles().isEmpty());
    EXPECT_EQ(center.nextDue(), QDateTime(QDate(2026, 4, 1), QTime(20, 0)));
}

TEST_F(SystemdUserTimersTest, ABinaryUnderAnyFolderNameIsWhatTheServiceRuns)
{
    // Folders named by the user; each of these characters means something to systemd.
    const QStringList folders{QStringLiteral("it's mine"), QStringLiteral("say \"hi\""), QStringLiteral("back\\slash"),
                              QStringLiteral("cost $HOME $$1"), QStringLiteral("100% sure %h"), QStringLiteral("plain")};
    const QString analyze = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
    const QString runtime = temp.path() + QStringLiteral("/runtime");
    ASSERT_TRUE(DesktopAppFiles::makePrivateFolders(runtime));
    const QString noSettings = temp.path() + QStringLiteral("/notifier-config");
    ASSERT_TRUE(QDir().mkpath(noSettings));
    bool systemdChecked = false;
    for (const QString &folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        const QString binary = temp.path() + QStringLiteral("/apps/") + folder + QStringLiteral("/vessora");
        ASSERT_TRUE(QDir().mkpath(QFileInfo(binary).path()));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VESSORA_NOTIFIER_PROBE), binary));
        ASSERT_TRUE(QFile::setPermissions(binary, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        auto pathTimers = makeTimers(binary);
        DesktopNotificationCenter center(&preferences, &files, &clock);
        center.useServiceManager(pathTimers.get());
        ASSERT_TRUE(add(center, dailyAt(QStringLiteral("vessora.pill"), 21, 0)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pathTimers->busy(); }, 5000));
        if (center.delivery() != NotificationDelivery::System) {
            // Not taken: the app keeps the request and Settings says why.
            EXPECT_EQ(center.delivery(), NotificationDelivery::AppAfterRefusal);
            continue;
        }
        // Taken: systemd loads the service, and what it would run is this binary, which finds the
        // request (without consent it ends at once, 0; an unknown request would be 3).
        const QString servicePath = unitFolder + u'/' + SystemdUserTimers::unitName(QStringLiteral("vessora.pill")) + QStringLiteral(".service");
        const QByteArray service = readUnit(servicePath);
        const auto command = systemdCommandLine(unitSetting(service, "ExecStart"));
        if (!command) {
            ADD_FAILURE() << "systemd would refuse: " << service.constData();
            continue;
        }
        EXPECT_EQ(runNotifier(command->mid(1), temp.path() + QStringLiteral("/data"), noSettings, 10000, nullptr, command->constFirst()), 0)
            << command->join(u" | ").toStdString();
        if (command->constFirst() == binary) {
            EXPECT_EQ(command->mid(1), (QStringList{QStringLiteral("--show-notification"), SystemdUserTimers::token(QStringLiteral("vessora.pill"))}));
        }
        // systemd's own reading of the unit, where it is installed.
        if (!analyze.isEmpty()) {
            QProcess verify;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
            verify.setProcessEnvironment(env);
            verify.start(analyze, {QStringLiteral("--user"), QStringLiteral("verify"), QStringLiteral("--man=no"), servicePath});
            ASSERT_TRUE(verify.waitForFinished(20000));
            const QByteArray said = verify.readAllStandardOutput() + verify.readAllStandardError();
            if (!said.contains("Failed to initialize manager")) {
                systemdChecked = true;
                EXPECT_EQ(verify.exitCode(), 0) << said.constData();
                EXPECT_FALSE(said.contains("special characters")) << said.constData();
            }
        }
        center.removePending({QStringLiteral("vessora.pill")});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pathTimers->busy(); }, 5000));
    }
    if (!systemdChecked)
        std::printf("systemd-analyze could not load the units here: their command lines were checked by the rule only\n");
}

TEST_F(SystemdUserTimersTest, AServiceTheManagerDidNotLoadFallsBackToTheApp)
{
    // StartUnit answers with a job even for a timer whose service systemd refused to load.
    manager.badSetting = true;
    auto center = makeCenter();
    ASSERT_TRUE(add(*center, dailyAt(QStringLiteral("vessora.pill"), 21, 0)));
    EXPECT_EQ(center->delivery(), NotificationDelivery::AppAfterRefusal);
    EXPECT_TRUE(manager.methods().contains(QStringLiteral("StartUnit")));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(unitFiles().isEmpty());
    EXPECT_EQ(center->nextDue(), QDateTime(QDate(2026, 4, 1), QTime(21, 0)));
}

TEST_F(SystemdUserTimersTest, AOneTimeReminderItsNotifierCouldNotShowShowsFromTheApp)
{
    NotificationServerStandIn server;
    StandInRegistration notifications(QStringLiteral("vessora-test-notifications-app"), QStringLiteral("org.freedesktop.Notifications"),
                                      QStringLiteral("/org/freedesktop/Notifications"), &server);
    if (!notifications.ok)
        GTEST_SKIP() << "another notification service owns the name on this bus";
    preferences.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
    const QString period = QStringLiteral("vessora.period");
    const QString service = SystemdUserTimers::unitName(period) + QStringLiteral(".service");
    const auto askedAbout = [&] {
        return std::count_if(manager.calls.begin(), manager.calls.end(),
                             [&](const ManagerStandIn::Call &c) { return c.method == u"ListUnitsByNames" && c.units == QStringList{service}; });
    };
    {
        auto center = makeCenter();
        ASSERT_TRUE(add(*center, onceAt(period, QDateTime(QDate(2026, 4, 17), QTime(20, 0)), QStringLiteral("Soon"))));
        ASSERT_TRUE(settle());

        // Its time passed; the notifier is still waiting for the desktop (or to run again).
        manager.serviceStates.insert(service, QStringLiteral("activating"));
        clock.current = QDateTime(QDate(2026, 4, 17), QTime(20, 5));
        center->deliverDue();
        ASSERT_TRUE(QTest::qWaitFor([&] { return askedAbout() == 1; }, 5000));
        QTest::qWait(50);
        EXPECT_EQ(center->pending().size(), 1);
        EXPECT_TRUE(server.shown.isEmpty());

        // It gave up without showing it: the app shows it and withdraws it.
        manager.serviceStates.insert(service, QStringLiteral("failed"));
        clock.current = QDateTime(QDate(2026, 4, 17), QTime(20, 7));
        center->deliverDue();
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.shown.size() == 1; }, 5000));
        EXPECT_EQ(server.shown[0].body, QStringLiteral("Soon"));
        // Withdrawn once the service took it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return center->pending().isEmpty(); }, 5000));
        ASSERT_TRUE(settle());
        EXPECT_TRUE(unitFiles().isEmpty());

        // Logged out through its time: the timer caught up at login before the desktop was there.
        ASSERT_TRUE(add(*center, onceAt(period, QDateTime(QDate(2026, 4, 18), QTime(9, 0)), QStringLiteral("Later"))));
        ASSERT_TRUE(settle());
    }
    // The next login's manager knows nothing of that run; there is no record of a showing: the
    // app shows it when it starts.
    manager.serviceStates.clear();
    clock.current = QDateTime(QDate(2026, 4, 19), QTime(8, 0));
    auto center = makeCenter();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.shown.size() == 2; }, 5000));
    EXPECT_EQ(server.shown[1].body, QStringLiteral("Later"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return center->pending().isEmpty(); }, 5000));
    ASSERT_TRUE(settle());
    QTest::qWait(100);
    EXPECT_EQ(server.shown.size(), 2);
}

// A one-time reminder whose notifier was killed while it waited for the desktop's notification
// service: at the app's next start its claim names a process that has ended, so the app shows
// it; the request goes only once the service took it, so a service that refuses it at first
// gets it again on the next look, and it shows once.
TEST_F(SystemdUserTimersTest, AOneTimeReminderWhoseNotifierWasKilledShowsFromTheAppOnceTheServiceTakesIt)
{
    if (QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications")))
        GTEST_SKIP() << "a notification service is on this bus";
    preferences.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
    const QString config = temp.path() + QStringLiteral("/config");
    SettingsPreferences notifierSettings(config + QStringLiteral("/Vessora/Vessora.conf"));
    notifierSettings.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
    ASSERT_TRUE(notifierSettings.sync());
    const QDateTime realNow = QDateTime::currentDateTime();
    const NotificationRequest period =
        onceAt(QStringLiteral("vessora.period"), QDateTime(realNow.date(), QTime(realNow.time().hour(), realNow.time().minute())).addSecs(-60),
               QStringLiteral("Soon"));
    const QString service = SystemdUserTimers::unitName(period.id) + QStringLiteral(".service");
    const QString record = dataFolder + QStringLiteral("/Vessora/") + DesktopNotificationCenter::shownRecordName(period.id);
    clock.current = period.fireAt.addSecs(-600);
    {
        auto center = makeCenter();
        ASSERT_TRUE(add(*center, period));
        ASSERT_TRUE(settle());
    }
    // Its timer ran with no notification service there; the notifier was killed while it waited.
    {
        QProcess notifier;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), temp.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        notifier.setProcessEnvironment(env);
        notifier.start(QStringLiteral(VESSORA_NOTIFIER_PROBE), {QStringLiteral("--show-notification"), SystemdUserTimers::token(period.id)});
        ASSERT_TRUE(notifier.waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor([&] { return readUnit(record).startsWith(DesktopNotificationCenter::shownRecord(period)); }, 5000));
        ASSERT_EQ(::kill(pid_t(notifier.processId()), SIGKILL), 0);
        ASSERT_TRUE(notifier.waitForFinished(5000));
    }
    manager.serviceStates.insert(service, QStringLiteral("failed"));

    // The next start: the service is there, but refuses it at first.
    NotificationServerStandIn server;
    server.refusal = QStringLiteral("org.freedesktop.Notifications.Error.Busy");
    StandInRegistration notifications(QStringLiteral("vessora-test-notifications-killed"), QStringLiteral("org.freedesktop.Notifications"),
                                      QStringLiteral("/org/freedesktop/Notifications"), &server);
    ASSERT_TRUE(notifications.ok);
    clock.current = realNow.addSecs(300);
    auto center = makeCenter();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.refused == 1; }, 5000)) << "the app took it for shown";
    QTest::qWait(100);
    EXPECT_EQ(center->pending().size(), 1) << "withdrawn before the service took it";

    server.refusal.clear();
    clock.current = clock.current.addSecs(120);
    center->deliverDue();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.shown.size() == 1; }, 5000));
    EXPECT_EQ(server.shown[0].body, QStringLiteral("Soon"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return center->pending().isEmpty(); }, 5000));
    ASSERT_TRUE(settle());
    clock.current = clock.current.addSecs(120);
    center->deliverDue();
    QTest::qWait(200);
    EXPECT_EQ(server.shown.size(), 1);
    EXPECT_EQ(server.refused, 1);
}

TEST_F(SystemdUserTimersTest, ANotifierThatShowsItWhileTheAppAsksAboutItIsNotShownAgain)
{
    NotificationServerStandIn server;
    StandInRegistration notifications(QStringLiteral("vessora-test-notifications-late"), QStringLiteral("org.freedesktop.Notifications"),
                                      QStringLiteral("/org/freedesktop/Notifications"), &server);
    if (!notifications.ok)
        GTEST_SKIP() << "another notification service owns the name on this bus";
    preferences.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
    const NotificationRequest period =
        onceAt(QStringLiteral("vessora.period"), QDateTime(QDate(2026, 4, 17), QTime(20, 0)), QStringLiteral("Soon"));
    auto center = makeCenter();
    ASSERT_TRUE(add(*center, period));
    ASSERT_TRUE(settle());

    // Its notifier, late (it waited for the desktop), has left no record when the app looks; it
    // shows the request, records it and ends just as the app asks the manager whether it still runs.
    const QString service = SystemdUserTimers::unitName(period.id) + QStringLiteral(".service");
    int asked = 0;
    manager.beforeListing = [&](const QStringList &units) {
        if (units != QStringList{service})
            return;
        ++asked;
        server.shown.append({QStringLiteral("notifier"), period.title, period.body});
        ASSERT_TRUE(files.writeAtomic(dataFolder + QStringLiteral("/Vessora/") + DesktopNotificationCenter::shownRecordName(period.id),
                                      DesktopNotificationCenter::shownRecord(period)));
    };
    clock.current = QDateTime(QDate(2026, 4, 17), QTime(20, 5));
    center->deliverDue();
    ASSERT_TRUE(QTest::qWaitFor([&] { return center->pending().isEmpty(); }, 5000));
    ASSERT_TRUE(settle());
    QTest::qWait(100);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(server.shown.size(), 1) << "shown by its notifier only";
    EXPECT_TRUE(unitFiles().isEmpty());
}

TEST_F(SystemdUserTimersTest, APastOneTimeReminderAnEarlierVersionHandedOverIsNotShownAgain)
{
    NotificationServerStandIn server;
    StandInRegistration notifications(QStringLiteral("vessora-test-notifications-upgrade"), QStringLiteral("org.freedesktop.Notifications"),
                                      QStringLiteral("/org/freedesktop/Notifications"), &server);
    if (!notifications.ok)
        GTEST_SKIP() << "another notification service owns the name on this bus";
    preferences.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
    {
        DesktopNotificationCenter before(&preferences, &files, &clock);
        ASSERT_TRUE(add(before, onceAt(QStringLiteral("vessora.period"), QDateTime(QDate(2026, 4, 1), QTime(7, 0)), QStringLiteral("Soon"))));
    }
    // Its timer, under the name that version gave it, fired an hour ago; its notifier left no record.
    ASSERT_TRUE(DesktopAppFiles::makePrivateFolders(unitFolder));
    for (const char *suffix : {".timer", ".service"}) {
        QFile f(unitFolder + u'/' + SystemdUserTimers::legacyUnitName(QStringLiteral("vessora.period")) + QLatin1String(suffix));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto center = makeCenter();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(center->pending().isEmpty());
    EXPECT_TRUE(unitFiles().isEmpty());
    QTest::qWait(100);
    EXPECT_TRUE(server.shown.isEmpty());
}

// Each occurrence of a reminder is shown once, whoever shows it, and only while it is due. Each
// service the stand-in manager runs is run as its unit says (the notifier mode, as a process,
// on a stand-in notification service): at its timer's time, and as systemd 252 does, at once
// when a timer started with a changed time is started again after that time passed. The user
// moves the check-in and the pill to this minute; the check-in's notifier shows it at its time;
// the pill's timer the user masked, and the app shows the pill itself. The user unmasks it and
// the app starts again with its binary moved (every unit rewritten, stopped, reloaded, enabled
// and started): the manager runs both services at once, and neither shows again. Then timers
// left from before a change (a quit that gave up on the manager left them, while
// notifications.json holds the new times) run: nothing shows.
TEST_F(SystemdUserTimersTest, EachOccurrenceShowsOnceWhoeverShowsItAndOnlyAtItsTime)
{
    NotificationServerStandIn server;
    StandInRegistration notifications(QStringLiteral("vessora-test-notifications-once"), QStringLiteral("org.freedesktop.Notifications"),
                                      QStringLiteral("/org/freedesktop/Notifications"), &server);
    if (!notifications.ok)
        GTEST_SKIP() << "another notification service owns the name on this bus";
    preferences.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
    const QString config = temp.path() + QStringLiteral("/config");
    SettingsPreferences notifierSettings(config + QStringLiteral("/Vessora/Vessora.conf"));
    notifierSettings.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
    ASSERT_TRUE(notifierSettings.sync());
    manager.now = [this] { return clock.current; };
    int notifierRuns = 0;
    const auto runServices = [&] {
        for (const QString &service : std::exchange(manager.ran, {})) {
            const auto command = systemdCommandLine(unitSetting(readUnit(unitFolder + u'/' + service), "ExecStart"));
            EXPECT_TRUE(command && command->size() == 3) << service.toStdString();
            if (!command || command->size() != 3)
                continue;
            EXPECT_EQ(runNotifier(command->mid(1), temp.path() + QStringLiteral("/data"), config), 0);
            ++notifierRuns;
        }
    };
    // The notifier reads the time of day; the app and the manager are told it.
    const QDateTime realNow = QDateTime::currentDateTime();
    const QTime due(realNow.time().hour(), realNow.time().minute());
    const QDateTime occurrence(realNow.date(), due);
    const QString checkIn = QStringLiteral("vessora.checkin");
    const QString pill = QStringLiteral("vessora.pill");
    const QString checkInTimer = SystemdUserTimers::unitName(checkIn) + QStringLiteral(".timer");
    const QString pillTimer = unitFolder + u'/' + SystemdUserTimers::unitName(pill) + QStringLiteral(".timer");

    clock.current = occurrence.addSecs(-120);
    {
        auto center = makeCenter();
        for (const int hour : {(due.hour() + 3) % 24, due.hour()}) {
            ASSERT_TRUE(add(*center, dailyAt(checkIn, hour, due.minute(), QStringLiteral("Check in"))));
            ASSERT_TRUE(add(*center, dailyAt(pill, hour, due.minute(), QStringLiteral("Pill"))));
        }
        ASSERT_TRUE(settle());
        runServices();
        EXPECT_EQ(notifierRuns, 0) << "nothing runs before its time";
        // The user masks the pill's timer; the app's next update of it leaves it to the app.
        ASSERT_TRUE(QFile::remove(pillTimer));
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), pillTimer));
        ASSERT_TRUE(add(*center, dailyAt(pill, due.hour(), due.minute(), QStringLiteral("Pill"))));
        ASSERT_TRUE(settle());

        // Their time: the check-in's timer elapses and its notifier shows it; the app shows the pill.
        clock.current = QDateTime::currentDateTime();
        manager.elapse(checkInTimer);
        runServices();
        EXPECT_EQ(notifierRuns, 1);
        center->deliverDue();
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.shown.size() >= 2; }, 5000));
        QTest::qWait(100);
        ASSERT_EQ(server.shown.size(), 2);
        EXPECT_EQ(server.shown[0].body, QStringLiteral("Check in"));
        EXPECT_EQ(server.shown[1].body, QStringLiteral("Pill"));
    }

    ASSERT_TRUE(QFile::remove(pillTimer));
    timers = makeTimers(QStringLiteral("/opt/Vessora app 2/vessora"));
    manager.calls.clear();
    {
        auto center = makeCenter();
        ASSERT_TRUE(settle());
        EXPECT_EQ(manager.methods().count(QStringLiteral("StartUnit")), 2) << manager.methods().join(u' ').toStdString();
        EXPECT_EQ(manager.ran.size(), 2) << "the manager runs both at once";
        runServices();
        EXPECT_EQ(center->delivery(), NotificationDelivery::System);
    }
    EXPECT_EQ(notifierRuns, 3);
    EXPECT_EQ(server.shown.size(), 2) << "an occurrence shown is not shown again";

    // Timers left at this time while the reminders moved: the check-in hours later, the pill hours
    // earlier, a one-time reminder later today.
    const NotificationRequest period = onceAt(QStringLiteral("vessora.period"), occurrence.addSecs(3 * 3600), QStringLiteral("Period"));
    {
        DesktopNotificationCenter fileOnly(&preferences, &files, &clock);
        ASSERT_TRUE(add(fileOnly, dailyAt(checkIn, (due.hour() + 11) % 24, due.minute(), QStringLiteral("Check in later"))));
        ASSERT_TRUE(add(fileOnly, dailyAt(pill, (due.hour() + 20) % 24, due.minute(), QStringLiteral("Pill earlier"))));
        ASSERT_TRUE(add(fileOnly, period));
    }
    manager.elapse(checkInTimer);
    manager.elapse(SystemdUserTimers::unitName(pill) + QStringLiteral(".timer"));
    runServices();
    EXPECT_EQ(runNotifier({QStringLiteral("--show-notification"), SystemdUserTimers::token(period.id)},
                          temp.path() + QStringLiteral("/data"), config),
              0);
    EXPECT_EQ(notifierRuns, 5);
    QTest::qWait(100);
    EXPECT_EQ(server.shown.size(), 2) << "a timer's run for no occurrence due now shows nothing";
}

TEST_F(SystemdUserTimersTest, AOneTimeReminderInASkippedHourFiresWhenTheClockJumps)
{
    // The device is in Berlin, where 02:00 became 03:00 on 28 March 2027; the request was made
    // while it was in a zone without that change.
    vessora::testing::ScopedTimeZone berlin("Europe/Berlin");
    ASSERT_FALSE(QDateTime(QDate(2027, 3, 28), QTime(2, 30)).isValid());
    const QByteArray pending = R"({"version":1,"requests":[{"id":"vessora.period","title":"LUMÁE","body":"Soon",)"
                               R"("repeat":"once","fireAt":"2027-03-28T02:30"}]})";
    ASSERT_TRUE(files.writeAtomic(dataFolder + QStringLiteral("/Vessora/notifications.json"), pending));
    clock.current = QDateTime(QDate(2027, 3, 1), QTime(8, 0));

    // The app's scheduler shows it when the clock has jumped, as far past 03:00 as it was past 02:00.
    {
        DesktopNotificationCenter inApp(&preferences, &files, &clock);
        ASSERT_EQ(inApp.pending().size(), 1);
        EXPECT_EQ(inApp.nextDue(), QDateTime(QDate(2027, 3, 28), QTime(3, 30)));
    }
    // Its timer fires at that moment, and its notifier finds it.
    auto center = makeCenter();
    ASSERT_TRUE(settle());
    const QString timer = SystemdUserTimers::unitName(QStringLiteral("vessora.period")) + QStringLiteral(".timer");
    ASSERT_TRUE(manager.enabledTexts.contains(timer)) << unitFiles().join(u' ').toStdString();
    EXPECT_EQ(unitSetting(manager.enabledTexts.value(timer), "OnCalendar"), QStringLiteral("2027-03-28 03:30:00"));
    const QString noSettings = temp.path() + QStringLiteral("/notifier-config");
    ASSERT_TRUE(QDir().mkpath(noSettings));
    EXPECT_EQ(runNotifier({QStringLiteral("--show-notification"), SystemdUserTimers::token(QStringLiteral("vessora.period"))},
                          temp.path() + QStringLiteral("/data"), noSettings, 10000, nullptr, QStringLiteral(VESSORA_NOTIFIER_PROBE),
                          {{QStringLiteral("TZ"), QStringLiteral("Europe/Berlin")}}),
              0);
}

// The next moment systemd itself lets a timer with these OnCalendar= values elapse after `from`,
// in the zone it is in (systemd-analyze calendar); nothing when systemd-analyze is not there.
std::optional<QDateTime> nextElapseBySystemd(const QByteArrayList &calendarLines, const QByteArray &zone, const QDateTime &from)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
    if (tool.isEmpty())
        return std::nullopt;
    static const QRegularExpression line(
        QStringLiteral(R"((?:Next elapse|\(in UTC\)): \w+ (\d{4}-\d\d-\d\d \d\d:\d\d:\d\d) UTC)"));
    QDateTime next;
    for (const QByteArray &calendar : calendarLines) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TZ"), QString::fromLatin1(zone));
        process.setProcessEnvironment(env);
        process.start(tool, {QStringLiteral("calendar"), QStringLiteral("--base-time=@%1").arg(from.toSecsSinceEpoch()),
                             QString::fromUtf8(calendar.mid(int(qstrlen("OnCalendar="))))});
        if (!process.waitForFinished(10000) || process.exitCode() != 0)
            return QDateTime();
        const QRegularExpressionMatch m = line.match(QString::fromUtf8(process.readAllStandardOutput()));
        if (!m.hasMatch())
            return QDateTime();
        QDateTime at = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        at.setTimeSpec(Qt::UTC);
        if (!next.isValid() || at < next)
            next = at;
    }
    return next;
}

QByteArrayList calendarLines(const QByteArray &unitText)
{
    QByteArrayList lines;
    for (const QByteArray &line : unitText.split('\n')) {
        if (line.startsWith("OnCalendar="))
            lines.append(line);
    }
    return lines;
}

// After the device moves to another zone, the reminders come at their local hour and minute
// there: with the app closed (the units say the local time only, which the manager reads in
// the zone it is in then) and while it runs (the units are made again for the new zone's days
// whose clock skips a time).
TEST_F(SystemdUserTimersTest, RemindersComeAtTheirLocalTimeAfterTheDeviceMovesToAnotherZone)
{
    NotificationServerStandIn server;
    StandInRegistration notifications(QStringLiteral("vessora-test-notifications-zone"), QStringLiteral("org.freedesktop.Notifications"),
                                      QStringLiteral("/org/freedesktop/Notifications"), &server);
    if (!notifications.ok)
        GTEST_SKIP() << "another notification service owns the name on this bus";
    const QString config = temp.path() + QStringLiteral("/config");
    SettingsPreferences notifierSettings(config + QStringLiteral("/Vessora/Vessora.conf"));
    notifierSettings.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
    ASSERT_TRUE(notifierSettings.sync());
    const auto deviceZoneTimers = [this] {
        return std::make_unique<SystemdUserTimers>(
            SystemdUserTimers::Options{{}, managerServiceName(), unitFolder, QStringLiteral("/opt/vessora/vessora"), {}, &clock});
    };
    const QString checkIn = QStringLiteral("vessora.checkin");
    const QString timer = SystemdUserTimers::unitName(checkIn) + QStringLiteral(".timer");

    // Closed: the units were written in Berlin; the device is in Ho Chi Minh City now, six hours
    // ahead, where the check-in's time of day is now.
    const QDateTime realNow = QDateTime::currentDateTimeUtc();
    const QTimeZone saigon("Asia/Ho_Chi_Minh");
    const QDateTime saigonNow = realNow.toTimeZone(saigon);
    {
        vessora::testing::ScopedTimeZone berlin("Europe/Berlin");
        timers = deviceZoneTimers();
        auto center = makeCenter();
        ASSERT_TRUE(add(*center, dailyAt(checkIn, saigonNow.time().hour(), saigonNow.time().minute())));
        ASSERT_TRUE(settle());
    }
    const QByteArrayList calendar = calendarLines(readUnit(unitFolder + u'/' + timer));
    ASSERT_FALSE(calendar.isEmpty());
    const QDateTime minuteStart = QDateTime(saigonNow.date(), QTime(saigonNow.time().hour(), saigonNow.time().minute()), saigon).toUTC();
    if (const auto elapse = nextElapseBySystemd(calendar, "Asia/Ho_Chi_Minh", minuteStart.addSecs(-60))) {
        EXPECT_EQ(*elapse, minuteStart) << "systemd in the new zone: " << calendar.join(" | ").constData();
    } else {
        EXPECT_EQ(calendar, QByteArrayList{"OnCalendar=*-*-* " + saigonNow.time().toString(QStringLiteral("HH:mm:00")).toLatin1()});
    }
    // Its notifier, run in the new zone at that time, shows it.
    EXPECT_EQ(runNotifier({QStringLiteral("--show-notification"), SystemdUserTimers::token(checkIn)}, temp.path() + QStringLiteral("/data"),
                          config, 10000, nullptr, QStringLiteral(VESSORA_NOTIFIER_PROBE),
                          {{QStringLiteral("TZ"), QStringLiteral("Asia/Ho_Chi_Minh")}}),
              0);
    EXPECT_EQ(server.shown.size(), 1);

    // Running: a pill at 02:30 set in Ho Chi Minh City, which has no clock changes; the device
    // moves to Berlin, where 02:30 does not come on 28 March: that day it comes at 03:30.
    startFromNothing();
    clock.current = QDateTime(QDate(2027, 3, 1), QTime(8, 0));
    const QString pill = QStringLiteral("vessora.pill");
    const QString pillTimer = SystemdUserTimers::unitName(pill) + QStringLiteral(".timer");
    vessora::testing::ScopedTimeZone before("Asia/Ho_Chi_Minh");
    timers = deviceZoneTimers();
    auto center = makeCenter();
    ASSERT_TRUE(add(*center, dailyAt(pill, 2, 30)));
    ASSERT_TRUE(settle());
    EXPECT_EQ(calendarLines(readUnit(unitFolder + u'/' + pillTimer)), QByteArrayList{"OnCalendar=*-*-* 02:30:00"});
    vessora::testing::ScopedTimeZone after("Europe/Berlin");
    center->deliverDue();
    ASSERT_TRUE(QTest::qWaitFor([&] { return calendarLines(readUnit(unitFolder + u'/' + pillTimer)).size() == 2; }, 5000))
        << readUnit(unitFolder + u'/' + pillTimer).constData();
    ASSERT_TRUE(settle());
    EXPECT_EQ(calendarLines(readUnit(unitFolder + u'/' + pillTimer)),
              (QByteArrayList{"OnCalendar=*-*-* 02:30:00", "OnCalendar=2027-03-28 03:30:00"}));
    EXPECT_TRUE(manager.running.contains(pillTimer));
}

// The app's files and settings where the notifier, as the app, looks for them, with the consent
// to notify given.
struct NotifierHome {
    NotifierHome()
    {
        preferences.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
        preferences.sync();
    }
    // Leaves the requests pending, as the app does, made at `madeAt` (long ago by default).
    bool add(const QList<NotificationRequest> &requests, const QDateTime &madeAt = {})
    {
        FixedClock clock;
        if (madeAt.isValid())
            clock.current = madeAt;
        DesktopNotificationCenter center(&preferences, &files, &clock);
        return std::all_of(requests.begin(), requests.end(),
                           [&center](const NotificationRequest &r) { return QCoro::waitFor(center.add(r)); });
    }

    QString recordPath(const QString &id) const
    {
        return data + QStringLiteral("/Vessora/Vessora/Vessora/") + DesktopNotificationCenter::shownRecordName(id);
    }
    // The notifier started for the request, left running.
    std::unique_ptr<QProcess> start(const QString &id) const
    {
        auto notifier = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), data);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        notifier->setProcessEnvironment(env);
        notifier->start(QStringLiteral(VESSORA_NOTIFIER_PROBE), {QStringLiteral("--show-notification"), SystemdUserTimers::token(id)});
        return notifier;
    }
    int run(const QString &id, const QHash<QString, QString> &environment = {})
    {
        return runNotifier({QStringLiteral("--show-notification"), SystemdUserTimers::token(id)}, data, config, 10000, nullptr,
                           QStringLiteral(VESSORA_NOTIFIER_PROBE), environment);
    }

    QTemporaryDir home;
    const QString data = home.path() + QStringLiteral("/data");
    const QString config = home.path() + QStringLiteral("/config");
    DesktopAppFiles files{data + QStringLiteral("/Vessora/Vessora")};
    SettingsPreferences preferences{config + QStringLiteral("/Vessora/Vessora.conf")};
};

// A daily reminder whose timer runs late (the machine slept through its time, the manager was
// held) still shows, once, when it runs; a time that came before the request asked for it does
// not: one set after it had passed, or the time of a timer left from before a change.
TEST(NotifierModeTest, ADailyReminderShowsOnceWhenItsTimerRunsLateAndOnlyForTimesItAskedFor)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no D-Bus session bus";
    NotificationServerStandIn server;
    StandInRegistration registration(QStringLiteral("vessora-test-notifier-late-timer"), QStringLiteral("org.freedesktop.Notifications"),
                                     QStringLiteral("/org/freedesktop/Notifications"), &server);
    if (!registration.ok)
        GTEST_SKIP() << "another notification service owns the name on this bus";
    const QDateTime now = QDateTime::currentDateTime();
    const auto at = [&](int minutes) { return now.addSecs(qint64(minutes) * 60); };
    const struct {
        const char *name;
        QDateTime madeAt; // invalid: long ago
        int minutes;      // its time of day, from now
        bool shown;
    } cases[] = {
        {"its timer runs 17 minutes late", {}, -17, true},
        {"its timer runs 3 hours late", {}, -180, true},
        {"set 10 minutes ago for 3 minutes ago", at(-10), -3, true},
        {"set 5 minutes ago for 8 minutes ago, after it had passed", at(-5), -8, false},
        {"moved 2 minutes ago from 30 minutes ago to an hour ahead; the old timer runs late", at(-2), 60, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server.shown.clear();
        NotifierHome app;
        const QTime time = at(c.minutes).time();
        ASSERT_TRUE(app.add({dailyAt(QStringLiteral("vessora.pill"), time.hour(), time.minute(), QStringLiteral("Pill")),
                             dailyAt(QStringLiteral("vessora.checkin"), time.hour(), time.minute())},
                            c.madeAt));
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(app.run(QStringLiteral("vessora.pill")), 0);
            EXPECT_EQ(app.run(QStringLiteral("vessora.checkin")), 0);
        }
        EXPECT_EQ(server.shown.size(), c.shown ? 2 : 0) << "each shown once, or not at all";
    }
}

// A notifier claims the occurrence in its record before it shows it: while it waits for the
// desktop's notification service the record already names it, so nobody else shows it too; a
// notifier ended meanwhile gives its claim back, so the next run shows it. The record is a new
// file each time: whatever stood at its name (a second name of another file) is not written in.
TEST(NotifierModeTest, AnOccurrenceIsClaimedBeforeItShowsAndItsRecordIsReplaced)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no D-Bus session bus";
    NotifierHome app;
    const QTime due = QTime::currentTime();
    const NotificationRequest pill = dailyAt(QStringLiteral("vessora.pill"), due.hour(), due.minute(), QStringLiteral("Pill"));
    ASSERT_TRUE(app.add({pill}));
    const QByteArray occurrence = DesktopNotificationCenter::shownRecord(pill, QDate::currentDate());
    // Yesterday's record, under a second name of a file elsewhere.
    const QString elsewhere = app.home.path() + QStringLiteral("/elsewhere");
    const QByteArray yesterday = DesktopNotificationCenter::shownRecord(pill, QDate::currentDate().addDays(-1));
    {
        QFile f(elsewhere);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(yesterday) == yesterday.size());
    }
    ASSERT_EQ(::link(QFile::encodeName(elsewhere).constData(), QFile::encodeName(app.recordPath(pill.id)).constData()), 0);

    // No notification service yet: the notifier waits for one, its claim made. SIGTERM (the
    // manager stopping it) ends the wait and gives the claim back.
    {
        QProcess notifier;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), app.data);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), app.config);
        notifier.setProcessEnvironment(env);
        notifier.start(QStringLiteral(VESSORA_NOTIFIER_PROBE), {QStringLiteral("--show-notification"), SystemdUserTimers::token(pill.id)});
        ASSERT_TRUE(notifier.waitForStarted());
        EXPECT_TRUE(QTest::qWaitFor([&] { return readUnit(app.recordPath(pill.id)).startsWith(occurrence + '\n'); }, 5000))
            << "not claimed while it waits: " << readUnit(app.recordPath(pill.id)).constData();
        EXPECT_EQ(readUnit(elsewhere), yesterday) << "written through a second name";
        notifier.terminate();
        ASSERT_TRUE(notifier.waitForFinished(15000));
        EXPECT_EQ(notifier.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(notifier.exitCode(), 0);
        EXPECT_EQ(readUnit(app.recordPath(pill.id)), yesterday) << "the claim was not given back";
    }

    // Its next run, with the service there, shows it once; the run after shows nothing.
    NotificationServerStandIn server;
    StandInRegistration registration(QStringLiteral("vessora-test-notifier-claim"), QStringLiteral("org.freedesktop.Notifications"),
                                     QStringLiteral("/org/freedesktop/Notifications"), &server);
    if (!registration.ok)
        GTEST_SKIP() << "another notification service owns the name on this bus";
    EXPECT_EQ(app.run(pill.id), 0);
    EXPECT_EQ(app.run(pill.id), 0);
    EXPECT_EQ(server.shown.size(), 1);
    EXPECT_EQ(readUnit(app.recordPath(pill.id)), occurrence);
    EXPECT_EQ(readUnit(elsewhere), yesterday) << "written through a second name";
}

TEST(NotifierModeTest, ShowsTheOneRequestAsAProcessAndExits)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no D-Bus session bus";
    NotificationServerStandIn server;
    StandInRegistration registration(QStringLiteral("vessora-test-notifier"), QStringLiteral("org.freedesktop.Notifications"),
                                     QStringLiteral("/org/freedesktop/Notifications"), &server);
    if (!registration.ok)
        GTEST_SKIP() << "another notification service owns the name on this bus";

    NotifierHome app;
    // Due now: the notifier shows a daily request at its time of day.
    const QTime due = QTime::currentTime();
    ASSERT_TRUE(app.add({dailyAt(QStringLiteral("vessora.pill"), due.hour(), due.minute(), QStringLiteral("Đến giờ uống thuốc")),
                         dailyAt(QStringLiteral("vessora.checkin"), due.hour(), due.minute())}));
    const QTemporaryDir &home = app.home;
    const QString &data = app.data;
    const QString &config = app.config;
    SettingsPreferences &preferences = app.preferences;

    const auto run = [&](const QStringList &arguments, QByteArray *output = nullptr, int timeoutMs = 10000) {
        return runNotifier(arguments, data, config, timeoutMs, output);
    };

    EXPECT_EQ(run({QStringLiteral("--show-notification"), QStringLiteral("vessora.pill")}), 0);
    ASSERT_EQ(server.shown.size(), 1);
    EXPECT_EQ(server.shown[0].app, QStringLiteral("Vessora"));
    EXPECT_EQ(server.shown[0].summary, QStringLiteral("LUMÁE"));
    EXPECT_EQ(server.shown[0].body, QStringLiteral("Đến giờ uống thuốc"));

    // An unknown id and malformed arguments end quietly, non-zero, and show nothing.
    QByteArray output;
    EXPECT_NE(run({QStringLiteral("--show-notification"), QStringLiteral("vessora.period")}, &output), 0);
    EXPECT_TRUE(output.isEmpty()) << output.constData();
    EXPECT_NE(run({QStringLiteral("--show-notification")}), 0);
    EXPECT_NE(run({QStringLiteral("--show-notification"), QStringLiteral("vessora.pill\n")}), 0);
    EXPECT_NE(run({QStringLiteral("--show-notification"), QStringLiteral("vessora.pill"), QStringLiteral("extra")}), 0);
    EXPECT_EQ(server.shown.size(), 1);

    // The units' argument is the id's token; the request is found by it.
    EXPECT_EQ(run({QStringLiteral("--show-notification"), SystemdUserTimers::token(QStringLiteral("vessora.checkin"))}), 0);
    ASSERT_EQ(server.shown.size(), 2);
    EXPECT_EQ(server.shown[1].body, QStringLiteral("Check in"));

    // The pending file as it must not be read: each ends with "no such request" and shows
    // nothing (a FIFO in its place would block the open until a writer came, which the watch
    // below is at once, and says so; a huge file would be read whole, here one that holds the
    // request and would be shown).
    const QString pendingPath = data + QStringLiteral("/Vessora/Vessora/Vessora/notifications.json");
    const QByteArray pendingBytes = readUnit(pendingPath);
    ASSERT_FALSE(pendingBytes.isEmpty());
    const auto replacePending = [&](const QByteArray &bytes) {
        QFile::remove(pendingPath);
        QFile f(pendingPath);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    const struct {
        const char *name;
        std::function<bool()> put;
    } unreadable[] = {
        {"a FIFO", [&] { return QFile::remove(pendingPath) && ::mkfifo(QFile::encodeName(pendingPath).constData(), 0600) == 0; }},
        {"a file of more than a megabyte", [&] { return replacePending(pendingBytes + QByteArray(2 * 1024 * 1024, ' ')); }},
        {"a symbolic link to a FIFO elsewhere", [&] {
             const QString elsewhere = home.path() + QStringLiteral("/elsewhere.fifo");
             QFile::remove(elsewhere);
             return ::mkfifo(QFile::encodeName(elsewhere).constData(), 0600) == 0 && QFile::remove(pendingPath)
                 && QFile::link(elsewhere, pendingPath);
         }},
    };
    for (const auto &c : unreadable) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.put());
        FifoReaderWatch watch(QFile::encodeName(pendingPath));
        EXPECT_EQ(run({QStringLiteral("--show-notification"), QStringLiteral("vessora.pill")}, nullptr, 60000), 3);
        watch.stop();
        EXPECT_FALSE(watch.readerSeen()) << "the notifier waited in the FIFO's open";
        EXPECT_EQ(server.shown.size(), 2);
        QFile::remove(pendingPath);
        ASSERT_TRUE(replacePending(pendingBytes));
    }

    // Without the user's consent a due request passes silently (this one as if never shown).
    ASSERT_TRUE(QFile::remove(data + QStringLiteral("/Vessora/Vessora/Vessora/")
                              + DesktopNotificationCenter::shownRecordName(QStringLiteral("vessora.checkin"))));
    preferences.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("denied"));
    preferences.sync();
    EXPECT_EQ(run({QStringLiteral("--show-notification"), QStringLiteral("vessora.checkin")}), 0);
    EXPECT_EQ(server.shown.size(), 2);
    // With no settings at all likewise, and the notifier creates none.
    const QString noSettings = home.path() + QStringLiteral("/no-config");
    ASSERT_TRUE(QDir().mkpath(noSettings));
    EXPECT_EQ(runNotifier({QStringLiteral("--show-notification"), QStringLiteral("vessora.checkin")}, data, noSettings), 0);
    EXPECT_EQ(server.shown.size(), 2);
    EXPECT_TRUE(QDir(noSettings).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
        << QDir(noSettings).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u' ').toStdString();
}

// The notifier shows a reminder's text as it was written: escaped for a service that reads
// markup in its bodies, as it stands for one that does not.
TEST(NotifierModeTest, ShowsABodyAsWrittenWhetherTheServiceReadsMarkupOrNot)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no D-Bus session bus";
    const QString written = QStringLiteral("<i>Khám lại</i> & <img src=\"https://example.test/x.png\">");
    const struct {
        QStringList capabilities;
        QString body;
    } cases[] = {
        {{QStringLiteral("body"), QStringLiteral("body-markup")},
         QStringLiteral("&lt;i&gt;Khám lại&lt;/i&gt; &amp; &lt;img src=&quot;https://example.test/x.png&quot;&gt;")},
        {{QStringLiteral("body")}, written},
    };
    for (const auto &c : cases) {
        NotificationServerStandIn server;
        server.capabilities = c.capabilities;
        StandInRegistration registration(QStringLiteral("vessora-test-notifier"), QStringLiteral("org.freedesktop.Notifications"),
                                         QStringLiteral("/org/freedesktop/Notifications"), &server);
        if (!registration.ok)
            GTEST_SKIP() << "another notification service owns the name on this bus";
        NotifierHome app;
        // Due now, so the notifier shows it.
        const QTime due = QTime::currentTime();
        ASSERT_TRUE(app.add({dailyAt(QStringLiteral("vessora.pill"), due.hour(), due.minute(), written)}));
        EXPECT_EQ(runNotifier({QStringLiteral("--show-notification"), QStringLiteral("vessora.pill")}, app.data, app.config), 0);
        ASSERT_EQ(server.shown.size(), 1);
        EXPECT_EQ(server.shown[0].body.toStdString(), c.body.toStdString()) << c.capabilities.join(u' ').toStdString();
    }
}

TEST(NotifierModeTest, WaitsForTheNotificationServiceAndRecordsAOneTimeRequestShown)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no D-Bus session bus";
    QTemporaryDir home;
    const QString data = home.path() + QStringLiteral("/data");
    const QString config = home.path() + QStringLiteral("/config");
    const QString appData = data + QStringLiteral("/Vessora/Vessora");
    DesktopAppFiles files(appData);
    SettingsPreferences preferences(config + QStringLiteral("/Vessora/Vessora.conf"));
    preferences.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
    preferences.sync();
    FixedClock clock;
    const NotificationRequest period =
        onceAt(QStringLiteral("vessora.period"), QDateTime(QDate(2026, 4, 17), QTime(20, 0)), QStringLiteral("Soon"));
    {
        DesktopNotificationCenter center(&preferences, &files, &clock);
        ASSERT_TRUE(QCoro::waitFor(center.add(period)));
    }

    // A timer catching up at login runs the notifier before the desktop's notification service
    // is there; the service comes a moment later.
    NotificationServerStandIn server;
    std::unique_ptr<StandInRegistration> registration;
    bool registered = false;
    const int exitCode = runNotifier({QStringLiteral("--show-notification"), SystemdUserTimers::token(period.id)}, data, config,
                                     20000, nullptr, QStringLiteral(VESSORA_NOTIFIER_PROBE), {}, [&] {
                                         QTest::qWait(2500);
                                         registration = std::make_unique<StandInRegistration>(
                                             QStringLiteral("vessora-test-notifier-late"), QStringLiteral("org.freedesktop.Notifications"),
                                             QStringLiteral("/org/freedesktop/Notifications"), &server);
                                         registered = registration->ok;
                                     });
    if (!registered)
        GTEST_SKIP() << "another notification service owns the name on this bus";
    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(server.shown.size(), 1);
    EXPECT_EQ(server.shown[0].body, QStringLiteral("Soon"));
    // Its record tells the app that this request, at this time, was shown.
    EXPECT_EQ(readUnit(appData + QStringLiteral("/Vessora/") + DesktopNotificationCenter::shownRecordName(period.id)),
              DesktopNotificationCenter::shownRecord(period));
}

// A stand-in notification service under its well-known name on a connection of its own.
struct RegisteredNotificationServer {
    explicit RegisteredNotificationServer(const QString &connection)
        : registration(connection, QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"), &server)
    {
    }
    NotificationServerStandIn server;
    StandInRegistration registration;
};

// A notifier killed (SIGKILL, the OOM killer, a power cut) while it waits for the desktop's
// notification service leaves its claim in the record, naming a process that has ended before
// its call left: the next run takes the claim over and shows the occurrence, once.
TEST(NotifierModeTest, AClaimWhoseNotifierWasKilledBeforeItsCallLeftIsTakenOverAndShownOnce)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no D-Bus session bus";
    if (QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications")))
        GTEST_SKIP() << "a notification service is on this bus";
    NotifierHome app;
    const QTime due = QTime::currentTime();
    const NotificationRequest pill = dailyAt(QStringLiteral("vessora.pill"), due.hour(), due.minute(), QStringLiteral("Pill"));
    ASSERT_TRUE(app.add({pill}));
    const QByteArray occurrence = DesktopNotificationCenter::shownRecord(pill, QDate::currentDate());
    {
        const std::unique_ptr<QProcess> notifier = app.start(pill.id);
        ASSERT_TRUE(notifier->waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor([&] { return readUnit(app.recordPath(pill.id)).startsWith(occurrence); }, 5000))
            << "not claimed while it waits";
        ASSERT_EQ(::kill(pid_t(notifier->processId()), SIGKILL), 0);
        ASSERT_TRUE(notifier->waitForFinished(5000));
    }

    // The service is there by the time the manager runs the notifier again.
    RegisteredNotificationServer service(QStringLiteral("vessora-test-notifier-killed"));
    NotificationServerStandIn &server = service.server;
    if (!service.registration.ok)
        GTEST_SKIP() << "another notification service owns the name on this bus";
    EXPECT_EQ(app.run(pill.id), 0);
    EXPECT_EQ(app.run(pill.id), 0);
    ASSERT_EQ(server.shown.size(), 1) << "shown once after the kill";
    EXPECT_EQ(server.shown[0].body, QStringLiteral("Pill"));
    EXPECT_EQ(readUnit(app.recordPath(pill.id)), occurrence);
}

// A call that left for a service that stalls (it takes the call and shows it only when it
// recovers, after the caller stopped waiting) counts as shown: the notifier sends it once, the
// record says it was shown from the moment it left, and neither the manager ending the notifier
// (SIGTERM) nor its next runs send it again.
TEST(NotifierModeTest, ACallThatLeftForAStalledServiceCountsAsShownAndIsNeverSentAgain)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no D-Bus session bus";
    RegisteredNotificationServer service(QStringLiteral("vessora-test-notifier-stalled"));
    NotificationServerStandIn &server = service.server;
    server.stalled = true;
    if (!service.registration.ok)
        GTEST_SKIP() << "another notification service owns the name on this bus";
    NotifierHome app;
    const QTime due = QTime::currentTime();
    const NotificationRequest pill = dailyAt(QStringLiteral("vessora.pill"), due.hour(), due.minute(), QStringLiteral("Pill"));
    ASSERT_TRUE(app.add({pill}));
    const QByteArray occurrence = DesktopNotificationCenter::shownRecord(pill, QDate::currentDate());

    const std::unique_ptr<QProcess> notifier = app.start(pill.id);
    ASSERT_TRUE(notifier->waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.shown.size() == 1; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return readUnit(app.recordPath(pill.id)) == occurrence; }, 2000))
        << "not recorded as shown once its call left: " << readUnit(app.recordPath(pill.id)).constData();
    // The manager stops it while it waits for the answer.
    notifier->terminate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notifier->state() == QProcess::NotRunning; },
                                DesktopNotificationCenter::kNotifyTimeoutMs + 5000));
    EXPECT_EQ(notifier->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(notifier->exitCode(), 0);
    EXPECT_EQ(readUnit(app.recordPath(pill.id)), occurrence);

    // Run again (the unit's restart, the timer started anew), stalled or recovered: nothing more.
    EXPECT_EQ(app.run(pill.id), 0);
    server.stalled = false;
    EXPECT_EQ(app.run(pill.id), 0);
    EXPECT_EQ(server.shown.size(), 1);
}

// The pending file is read by the notifier as by the app: a link to a regular file elsewhere
// (a data folder kept on another drive) is followed by both. One the app cannot parse is kept
// aside before a new one is written, as an unreadable one is.
TEST(NotifierModeTest, ThePendingFileIsReadByTheAppsRuleAndOneThatDoesNotParseIsKeptAside)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no D-Bus session bus";
    RegisteredNotificationServer service(QStringLiteral("vessora-test-notifier-linked"));
    NotificationServerStandIn &server = service.server;
    if (!service.registration.ok)
        GTEST_SKIP() << "another notification service owns the name on this bus";
    NotifierHome app;
    const QTime due = QTime::currentTime();
    const NotificationRequest pill = dailyAt(QStringLiteral("vessora.pill"), due.hour(), due.minute(), QStringLiteral("Pill"));
    ASSERT_TRUE(app.add({pill}));
    const QString folder = app.data + QStringLiteral("/Vessora/Vessora/Vessora");
    const QString pendingPath = folder + QStringLiteral("/notifications.json");
    const QString elsewhere = app.home.path() + QStringLiteral("/other-drive/notifications.json");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(elsewhere).path()));
    ASSERT_TRUE(QFile::rename(pendingPath, elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, pendingPath));

    FixedClock clock;
    EXPECT_EQ(DesktopNotificationCenter(&app.preferences, &app.files, &clock).pending().size(), 1) << "the app reads it";
    EXPECT_EQ(app.run(pill.id), 0) << "the notifier reads it";
    ASSERT_EQ(server.shown.size(), 1);

    // Not a file of requests: the app's next write keeps it aside first.
    ASSERT_TRUE(QFile::remove(pendingPath));
    const QByteArray damaged = "{\"version\": 1, \"requests\": [{\"id\": \"vessora.pill\", \"repeat\": \"da";
    {
        QFile f(pendingPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(damaged) == damaged.size());
    }
    {
        DesktopNotificationCenter center(&app.preferences, &app.files, &clock);
        EXPECT_TRUE(center.pending().isEmpty());
        ASSERT_TRUE(QCoro::waitFor(center.add(dailyAt(QStringLiteral("vessora.checkin"), 9, 0))));
    }
    const QStringList aside = QDir(folder).entryList({QStringLiteral("notifications.json.unreadable-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1) << QDir(folder).entryList(QDir::Files).join(u' ').toStdString();
    EXPECT_EQ(readUnit(folder + u'/' + aside[0]), damaged);
    EXPECT_EQ(DesktopNotificationCenter(&app.preferences, &app.files, &clock).pending().size(), 1);
}

// A reminder set while the clock was fast keeps a `since` later than now once the clock is put
// right: it counts as now, so the reminder's times from now on come, from the notifier as from
// the app, and the app keeps no such value when it writes the file again.
TEST(NotifierModeTest, ASinceLaterThanNowCountsAsNow)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no D-Bus session bus";
    RegisteredNotificationServer service(QStringLiteral("vessora-test-notifier-fast-clock"));
    NotificationServerStandIn &server = service.server;
    if (!service.registration.ok)
        GTEST_SKIP() << "another notification service owns the name on this bus";
    // Its timer runs in this minute, with time to spare on a busy machine.
    if (QTime::currentTime().second() > 40)
        QTest::qWait((61 - QTime::currentTime().second()) * 1000);
    const QDateTime now = QDateTime::currentDateTime();
    NotifierHome app;
    const NotificationRequest pill = dailyAt(QStringLiteral("vessora.pill"), now.time().hour(), now.time().minute(), QStringLiteral("Pill"));
    ASSERT_TRUE(app.add({pill}, now.addSecs(3 * 3600)));
    EXPECT_EQ(app.run(pill.id), 0);
    EXPECT_EQ(app.run(pill.id), 0);
    EXPECT_EQ(server.shown.size(), 1) << "the notifier showed it once";

    // The app, started with the clock put right, shows the next time of a daily reminder set then.
    const QString pendingPath = app.data + QStringLiteral("/Vessora/Vessora/Vessora/notifications.json");
    const NotificationRequest checkIn = dailyAt(QStringLiteral("vessora.checkin"), 9, 0);
    ASSERT_TRUE(QFile::remove(pendingPath));
    ASSERT_TRUE(app.add({checkIn}, QDateTime(QDate(2026, 4, 1), QTime(11, 0))));
    FixedClock clock{QDateTime(QDate(2026, 4, 1), QTime(8, 0))};
    DesktopNotificationCenter center(&app.preferences, &app.files, &clock);
    clock.current = QDateTime(QDate(2026, 4, 1), QTime(9, 0, 2));
    center.deliverDue();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.shown.size() == 2; }, 5000)) << "the app did not show it";
    // Written again (a new wording), the file holds no moment later than the app's now.
    NotificationRequest reworded = checkIn;
    reworded.body = QStringLiteral("How are you today?");
    ASSERT_TRUE(QCoro::waitFor(center.add(reworded)));
    const QJsonArray requests = QJsonDocument::fromJson(readUnit(pendingPath)).object().value(QStringLiteral("requests")).toArray();
    ASSERT_EQ(requests.size(), 1);
    const QDateTime since = QDateTime::fromString(requests[0].toObject().value(QStringLiteral("since")).toString(), Qt::ISODate);
    ASSERT_TRUE(since.isValid());
    EXPECT_LE(since, clock.current);
}

#include "SystemdUserTimersTest.moc"
