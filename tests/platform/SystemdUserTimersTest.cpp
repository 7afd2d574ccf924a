// Reminders handed to the user's service manager, on the test session's own D-Bus: a stand-in
// for systemd's Manager interface sees the units written, enabled, replaced and removed, and the
// notifier mode, run as a process, shows a request on a stand-in notification service.
#include "platform/DataFolderLock.h"
#include "platform/DesktopAppFiles.h"
#include "platform/DesktopNotificationCenter.h"
#include "platform/LockedAppFiles.h"
#include "platform/SettingsPreferences.h"
#include "platform/SystemdUserTimers.h"
#include "support/FakePlatform.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

using namespace vessora::platform;
using vessora::testing::FixedClock;
using vessora::testing::MemoryPreferences;

namespace {

// Stands in for systemd's user manager: records each call and what the unit folder held when
// a timer was enabled; refuses everything when told to.
class ManagerStandIn : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Manager")
public:
    explicit ManagerStandIn(QString folder) : unitFolder(std::move(folder)) {}

    struct Call {
        QString method;
        QStringList units;
    };
    QList<Call> calls;
    QHash<QString, QByteArray> enabledTexts; // timer name -> its text when enabled
    QSet<QString> running;
    bool refuse = false;
    QString unitFolder;

    QStringList methods() const
    {
        QStringList names;
        for (const Call &c : calls)
            names.append(c.method);
        return names;
    }

public slots:
    void Reload() { record(QStringLiteral("Reload"), {}); }
    bool EnableUnitFiles(const QStringList &files, bool, bool)
    {
        if (!record(QStringLiteral("EnableUnitFiles"), files))
            return false;
        for (const QString &file : files) {
            QFile f(unitFolder + u'/' + file);
            if (!f.open(QIODevice::ReadOnly))
                sendErrorReply(QStringLiteral("org.freedesktop.systemd1.NoSuchUnit"), file);
            enabledTexts.insert(file, f.readAll());
        }
        return true;
    }
    void DisableUnitFiles(const QStringList &files, bool) { record(QStringLiteral("DisableUnitFiles"), files); }
    QDBusObjectPath StartUnit(const QString &unit, const QString &)
    {
        if (record(QStringLiteral("StartUnit"), {unit}))
            running.insert(unit);
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/job/1"));
    }
    QDBusObjectPath StopUnit(const QString &unit, const QString &)
    {
        if (record(QStringLiteral("StopUnit"), {unit}) && !running.remove(unit))
            sendErrorReply(QStringLiteral("org.freedesktop.systemd1.NoSuchUnit"), unit);
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/job/1"));
    }

private:
    bool record(const QString &method, const QStringList &units)
    {
        calls.append({method, units});
        if (refuse)
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("refused"));
        return !refuse;
    }
};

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
class NotificationServerStandIn : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown {
        QString app;
        QString summary;
        QString body;
    };
    QList<Shown> shown;

public slots:
    uint Notify(const QString &app, uint, const QString &, const QString &summary, const QString &body,
                const QStringList &, const QVariantMap &, int)
    {
        shown.append({app, summary, body});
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
        registration = std::make_unique<StandInRegistration>(QStringLiteral("vessora-test-systemd1"), managerServiceName(),
                                                             QStringLiteral("/org/freedesktop/systemd1"), &manager);
        ASSERT_TRUE(registration->ok);
        timers = std::make_unique<SystemdUserTimers>(SystemdUserTimers::Options{
            {}, managerServiceName(), unitFolder, QStringLiteral("/opt/Vessora app/vessora"), "Europe/Berlin"});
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

    QTemporaryDir temp;
    QString unitFolder = temp.path() + QStringLiteral("/config/systemd/user");
    DesktopAppFiles files{temp.path() + QStringLiteral("/data")};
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

    const QString checkin = QStringLiteral("vessora-notification-vessora.checkin.timer");
    ASSERT_TRUE(add(*center, dailyAt(QStringLiteral("vessora.checkin"), 20, 0)));
    EXPECT_EQ(manager.methods(), (QStringList{QStringLiteral("Reload"), QStringLiteral("EnableUnitFiles"), QStringLiteral("StartUnit")}));
    EXPECT_EQ(manager.calls[1].units, QStringList{checkin});
    EXPECT_TRUE(manager.running.contains(checkin));
    const QByteArray timerText = manager.enabledTexts.value(checkin);
    EXPECT_TRUE(timerText.contains("\nOnCalendar=*-*-* 20:00:00 Europe/Berlin\n")) << timerText.constData();
    EXPECT_TRUE(timerText.contains("\nWantedBy=timers.target\n"));
    EXPECT_FALSE(timerText.contains("Persistent=")) << "a missed daily reminder is not shown late";
    const QByteArray serviceText = readUnit(unitFolder + QStringLiteral("/vessora-notification-vessora.checkin.service"));
    EXPECT_TRUE(serviceText.contains("\nExecStart=\"/opt/Vessora app/vessora\" \"--show-notification\" \"vessora.checkin\"\n"))
        << serviceText.constData();
    for (const QString &file : unitFiles())
        EXPECT_EQ(QFile(unitFolder + u'/' + file).permissions() & 0x0077, 0) << file.toStdString() << " is owner-only";

    // A clinic reminder: its id escaped in the names, its body in no name and no unit.
    manager.calls.clear();
    const QString secret = QStringLiteral("Tái khám phụ khoa");
    ASSERT_TRUE(add(*center, onceAt(QStringLiteral("lumae.clinic.rem.r 1/x"), QDateTime(QDate(2026, 4, 19), QTime(9, 30)), secret)));
    const QString clinic = QStringLiteral("vessora-notification-lumae.clinic.rem.r\\x201\\x2fx.timer");
    ASSERT_TRUE(manager.enabledTexts.contains(clinic)) << unitFiles().join(u' ').toStdString();
    EXPECT_TRUE(manager.enabledTexts.value(clinic).contains("\nOnCalendar=2026-04-19 09:30:00 Europe/Berlin\n"));
    EXPECT_TRUE(manager.enabledTexts.value(clinic).contains("\nPersistent=true\n"));
    for (const QString &file : unitFiles()) {
        EXPECT_FALSE(file.contains(QStringLiteral("khám"))) << file.toStdString();
        EXPECT_FALSE(readUnit(unitFolder + u'/' + file).contains(secret.toUtf8())) << file.toStdString();
    }
    EXPECT_EQ(unitFiles().size(), 4);

    // The same id replaces: the running timer is stopped, rewritten, reloaded and started again.
    manager.calls.clear();
    ASSERT_TRUE(add(*center, dailyAt(QStringLiteral("vessora.checkin"), 7, 30)));
    EXPECT_EQ(manager.methods(), (QStringList{QStringLiteral("StopUnit"), QStringLiteral("Reload"),
                                              QStringLiteral("EnableUnitFiles"), QStringLiteral("StartUnit")}));
    EXPECT_TRUE(manager.enabledTexts.value(checkin).contains("\nOnCalendar=*-*-* 07:30:00 Europe/Berlin\n"));
    EXPECT_EQ(unitFiles().size(), 4);
    // An unchanged request is only made sure of: no rewrite, no reload.
    manager.calls.clear();
    ASSERT_TRUE(add(*center, dailyAt(QStringLiteral("vessora.checkin"), 7, 30)));
    EXPECT_EQ(manager.methods(), (QStringList{QStringLiteral("EnableUnitFiles"), QStringLiteral("StartUnit")}));

    // Withdrawal stops, disables and removes the units; unknown ids cost nothing.
    manager.calls.clear();
    center->removePending({QStringLiteral("vessora.checkin"), QStringLiteral("vessora.pill")});
    ASSERT_TRUE(settle());
    EXPECT_EQ(manager.methods(), (QStringList{QStringLiteral("StopUnit"), QStringLiteral("DisableUnitFiles"), QStringLiteral("Reload")}));
    EXPECT_EQ(manager.calls[1].units, QStringList{checkin});
    EXPECT_FALSE(manager.running.contains(checkin));
    EXPECT_EQ(unitFiles().size(), 2);

    // The app shows nothing itself: the one-shot request stays for its timer's notifier a day
    // after its time, then goes with its units.
    QSignalSpy delivered(center.get(), &DesktopNotificationCenter::delivered);
    EXPECT_EQ(center->nextDue(), QDateTime(QDate(2026, 4, 20), QTime(9, 30)));
    clock.current = QDateTime(QDate(2026, 4, 19), QTime(9, 31));
    center->deliverDue();
    EXPECT_EQ(center->pending().size(), 1);
    manager.calls.clear();
    clock.current = QDateTime(QDate(2026, 4, 20), QTime(9, 30));
    center->deliverDue();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(center->pending().isEmpty());
    EXPECT_TRUE(unitFiles().isEmpty());
    EXPECT_EQ(manager.methods(), (QStringList{QStringLiteral("StopUnit"), QStringLiteral("DisableUnitFiles"), QStringLiteral("Reload")}));
    EXPECT_TRUE(delivered.isEmpty());
}

TEST_F(SystemdUserTimersTest, StartMatchesTheUnitsToTheFileAndARefusalFallsBackToTheApp)
{
    // Requests pending from a run without the manager, and a unit of a request that is gone.
    {
        DesktopNotificationCenter before(&preferences, &files, &clock);
        ASSERT_TRUE(add(before, dailyAt(QStringLiteral("vessora.pill"), 21, 0)));
    }
    ASSERT_TRUE(DesktopAppFiles::makePrivateFolders(unitFolder));
    for (const char *stale : {"vessora-notification-vessora.period.timer", "vessora-notification-vessora.period.service"}) {
        QFile f(unitFolder + u'/' + QLatin1String(stale));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QFile other(unitFolder + QStringLiteral("/someone-else.timer"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    auto center = makeCenter();
    ASSERT_TRUE(settle());
    EXPECT_EQ(unitFiles(), (QStringList{QStringLiteral("someone-else.timer"), QStringLiteral("vessora-notification-vessora.pill.service"),
                                        QStringLiteral("vessora-notification-vessora.pill.timer")}));
    EXPECT_TRUE(manager.running.contains(QStringLiteral("vessora-notification-vessora.pill.timer")));
    EXPECT_EQ(center->delivery(), NotificationDelivery::System);

    // The manager refuses: the request is kept, the units are taken back, and the app shows
    // the requests itself from then on.
    int changes = 0;
    center->onDeliveryChanged(this->timers.get(), [&changes] { ++changes; });
    manager.refuse = true;
    ASSERT_TRUE(add(*center, dailyAt(QStringLiteral("vessora.checkin"), 20, 0)));
    EXPECT_EQ(center->delivery(), NotificationDelivery::AppOnly);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(center->pending().size(), 2);
    ASSERT_TRUE(settle());
    EXPECT_EQ(unitFiles(), QStringList{QStringLiteral("someone-else.timer")});
    EXPECT_EQ(center->nextDue(), QDateTime(QDate(2026, 4, 1), QTime(20, 0)));
}

TEST_F(SystemdUserTimersTest, ARunWithoutTheDataFolderLeavesTheOwnersUnitsAlone)
{
    const QString dataFolder = temp.path() + QStringLiteral("/data");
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
    SystemdUserTimers absent(SystemdUserTimers::Options{{}, QStringLiteral("org.vessora.test.nobody"), unitFolder, {}, {}});
    EXPECT_FALSE(absent.available());
    DesktopNotificationCenter center(&preferences, &files, &clock);
    center.useServiceManager(&absent);
    EXPECT_EQ(center.delivery(), NotificationDelivery::AppOnly);
    ASSERT_TRUE(add(center, dailyAt(QStringLiteral("vessora.checkin"), 20, 0)));
    EXPECT_TRUE(unitFiles().isEmpty());
    EXPECT_EQ(center.nextDue(), QDateTime(QDate(2026, 4, 1), QTime(20, 0)));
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

    // The app's files and settings where the notifier, as the app, looks for them.
    QTemporaryDir home;
    const QString data = home.path() + QStringLiteral("/data");
    const QString config = home.path() + QStringLiteral("/config");
    DesktopAppFiles files(data + QStringLiteral("/Vessora/Vessora"));
    SettingsPreferences preferences(config + QStringLiteral("/Vessora/Vessora.conf"));
    preferences.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("authorized"));
    preferences.sync();
    FixedClock clock;
    {
        DesktopNotificationCenter center(&preferences, &files, &clock);
        ASSERT_TRUE(QCoro::waitFor(center.add(dailyAt(QStringLiteral("vessora.pill"), 20, 0, QStringLiteral("Đến giờ uống thuốc")))));
        ASSERT_TRUE(QCoro::waitFor(center.add(dailyAt(QStringLiteral("vessora.checkin"), 20, 0))));
    }

    const auto run = [&](const QStringList &arguments, QByteArray *output = nullptr) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), data);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(VESSORA_NOTIFIER_PROBE), arguments);
        // The stand-in answers from this event loop while the process waits for it.
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        if (output)
            *output = process.readAllStandardOutput() + process.readAllStandardError();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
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

    // Without the user's consent a due request passes silently.
    preferences.setValue(DesktopNotificationCenter::kAuthorizationKey, QStringLiteral("denied"));
    preferences.sync();
    EXPECT_EQ(run({QStringLiteral("--show-notification"), QStringLiteral("vessora.checkin")}), 0);
    EXPECT_EQ(server.shown.size(), 1);
}

#include "SystemdUserTimersTest.moc"
