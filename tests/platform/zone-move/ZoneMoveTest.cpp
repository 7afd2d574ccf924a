// The device moved to another zone while the app runs, the way the system moves it: its zone file
// (/etc/localtime) is pointed at another zone. The process has a mount namespace of its own in
// which a copy of /etc stands over the real one, so the test changes the zone the whole process
// sees (the C library's local time, Qt's, the zone watch) and the machine's /etc stays as it is.
// Hence its own executable and its own main: the copy is in place, and TZ unset, before anything
// in the process reads the zone.
#include "platform/DesktopAppFiles.h"
#include "platform/DesktopNotificationCenter.h"
#include "platform/DeviceTimeZone.h"
#include "platform/SystemdUserTimers.h"
#include "support/FakePlatform.h"
#include "support/SystemdManagerStandIn.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace vessora::platform;
using vessora::testing::FixedClock;
using vessora::testing::ManagerStandIn;
using vessora::testing::MemoryPreferences;

namespace {

constexpr const char *kSaigon = "/usr/share/zoneinfo/Asia/Ho_Chi_Minh";
constexpr const char *kBerlin = "/usr/share/zoneinfo/Europe/Berlin";

// Points /etc/localtime at a zone file as timedatectl does: a new link renamed over the old one.
bool pointZoneFileAt(const char *zoneFile)
{
    ::unlink("/etc/.localtime-moving");
    return ::symlink(zoneFile, "/etc/.localtime-moving") == 0 && ::rename("/etc/.localtime-moving", "/etc/localtime") == 0;
}

// This process's private /etc: why there is none (refused: the system does not let the process
// have a mount namespace or mount in it; otherwise a fault), and the copy to remove at the end.
struct PrivateEtc {
    bool ready = false;
    bool refused = false;
    std::string problem;
    std::string copyFolder;

    void setUp()
    {
        if (::unshare(CLONE_NEWNS) != 0) {
            refused = errno == EPERM || errno == EINVAL || errno == ENOSYS;
            problem = std::string("no mount namespace of its own: ") + std::strerror(errno);
            return;
        }
        // Nothing mounted here reaches the machine's namespace.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            refused = errno == EPERM || errno == EACCES;
            problem = std::string("mounts cannot be made private: ") + std::strerror(errno);
            return;
        }
        char folder[] = "/tmp/vessora-zone-etc-XXXXXX";
        if (!::mkdtemp(folder)) {
            problem = std::string("no folder for the copy of /etc: ") + std::strerror(errno);
            return;
        }
        copyFolder = folder;
        const std::string copy = copyFolder + "/etc";
        if (std::system(("cp -a /etc '" + copy + "'").c_str()) != 0) {
            problem = "/etc could not be copied to " + copy;
            return;
        }
        if (::mount(copy.c_str(), "/etc", nullptr, MS_BIND, nullptr) != 0) {
            refused = errno == EPERM || errno == EACCES;
            problem = std::string("the copy of /etc cannot be mounted over it: ") + std::strerror(errno);
            return;
        }
        if (!pointZoneFileAt(kSaigon)) {
            problem = std::string("the copy's zone file cannot be pointed at Ho Chi Minh City: ") + std::strerror(errno);
            return;
        }
        // The device's zone is the system's zone file's.
        ::unsetenv("TZ");
        ready = true;
    }
    ~PrivateEtc()
    {
        if (ready)
            ::umount2("/etc", MNT_DETACH);
        if (!copyFolder.empty())
            QDir(QString::fromStdString(copyFolder)).removeRecursively();
    }
};

PrivateEtc *privateEtc = nullptr;

// A timer's OnCalendar= lines, one after the other.
std::string calendarLines(const QString &unitPath)
{
    QFile file(unitPath);
    QByteArrayList lines;
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.startsWith("OnCalendar="))
                lines.append(line);
        }
    }
    return lines.join(" | ").toStdString();
}

} // namespace

// A pill reminder at 02:30, set in Ho Chi Minh City (no clock changes there) and handed to the
// user's manager, is all that is pending: the app has nothing of its own to wake for. The device
// moves to Berlin, whose clock skips 02:30 on 28 March: the running app rewrites the units for
// the new zone by itself, so that day's reminder comes at 03:30.
TEST(DeviceZoneMoveTest, DailyRemindersWithTheManagerFollowTheDeviceIntoAnotherZoneWhileTheAppRuns)
{
    if (!privateEtc->ready) {
        if (privateEtc->refused)
            GTEST_SKIP() << "the device's zone cannot be changed for this process alone: " << privateEtc->problem;
        FAIL() << privateEtc->problem;
    }
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no D-Bus session bus";

    QTemporaryDir temp;
    const QString unitFolder = temp.path() + QStringLiteral("/config/systemd/user");
    const QString service = QStringLiteral("org.vessora.test.systemd1.zone%1").arg(QCoreApplication::applicationPid());
    const QString connection = QStringLiteral("vessora-test-systemd1-zone");
    ManagerStandIn manager{unitFolder};
    registerSystemdUnitRow();
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection);
    ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/systemd1"), &manager, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(service));

    FixedClock clock{QDateTime(QDate(2027, 3, 1), QTime(8, 0))};
    MemoryPreferences preferences;
    DesktopAppFiles files{temp.path() + QStringLiteral("/data")};
    {
        SystemdUserTimers timers(SystemdUserTimers::Options{{}, service, unitFolder, QStringLiteral("/opt/vessora/vessora"), {}, &clock});
        DesktopNotificationCenter center(&preferences, &files, &clock);
        center.useServiceManager(&timers);
        ASSERT_EQ(center.delivery(), NotificationDelivery::System);
        ASSERT_EQ(currentTimeZone().value_or(QTimeZone()).id(), QByteArray("Asia/Ho_Chi_Minh"));

        NotificationRequest pill;
        pill.id = QStringLiteral("vessora.pill");
        pill.title = QStringLiteral("LUMÁE");
        pill.body = QStringLiteral("Pill");
        pill.repeat = NotificationRequest::Repeat::Daily;
        pill.hour = 2;
        pill.minute = 30;
        ASSERT_TRUE(QCoro::waitFor(center.add(pill)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !timers.busy(); }, 5000));
        const QString timer = SystemdUserTimers::unitName(pill.id) + QStringLiteral(".timer");
        const QString unitPath = unitFolder + u'/' + timer;
        ASSERT_EQ(calendarLines(unitPath), "OnCalendar=*-*-* 02:30:00");
        EXPECT_FALSE(center.nextDue().isValid()) << "the app has its own time to wake: " << center.nextDue().toString().toStdString();

        ASSERT_TRUE(pointZoneFileAt(kBerlin)) << std::strerror(errno);
        // The process's local time follows the zone file: Berlin's, an hour ahead of UTC in winter.
        EXPECT_EQ(QDateTime(QDate(2027, 1, 15), QTime(12, 0)).offsetFromUtc(), 3600);

        const std::string berlinLines = "OnCalendar=*-*-* 02:30:00 | OnCalendar=2027-03-28 03:30:00";
        // Nobody calls the center: it has nothing of its own to wake for.
        (void)QTest::qWaitFor([&] { return calendarLines(unitPath) == berlinLines && !timers.busy(); }, 10000);
        EXPECT_EQ(calendarLines(unitPath), berlinLines);
        EXPECT_TRUE(manager.running.contains(timer));
    }
    bus.unregisterService(service);
    bus.unregisterObject(QStringLiteral("/org/freedesktop/systemd1"));
    QDBusConnection::disconnectFromBus(connection);
}

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    PrivateEtc etc;
    etc.setUp();
    privateEtc = &etc;
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VessoraTests"));
    QCoreApplication::setApplicationName(QStringLiteral("VessoraTests"));
    return RUN_ALL_TESTS();
}
